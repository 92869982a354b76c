/*
 * Builds the statements that replace an operator's role, time, station and contract-type rights,
 * and the selects that fill the matching lists. A Get function starts with a delete of the
 * operator's rows and then inserts the current ones, so the order inside the text must be kept.
 * The statements end in semicolons and are returned as one text; nothing is executed here. The
 * role, station and contract selects return every item on offer with a hasright flag of 1 or 0.
 */
#include "admin/operators/dialog/OperatorRightsSQL.h"

#include "platform/base/QuotedStr.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString number(int value) {
    return QString::number(value);
}

} // namespace

QString GetRoleRightSQL(int code, bool listed, const std::vector<int>& roleIds) {
    QString sql = QStringLiteral("delete TOPROLERIGHTS where l_operator_no = ") + number(code) + u';' + kCrLf;
    // Without a list the operator merely loses his roles; neither the inserts nor the closing
    // procedure call follow.
    if (!listed)
        return sql;
    for (const int role : roleIds) {
        sql += QStringLiteral("insert into TOPROLERIGHTS (l_operator_no, l_role_id) values (") + number(code) +
               QStringLiteral(", ") + number(role) + QStringLiteral(");") + kCrLf;
    }
    // The call stands last, so the procedure runs when the new role rows are already in place.
    return sql + QStringLiteral("sp_refresh_remindmode(") + number(code) + QStringLiteral(");");
}

QString GetTimeRightSQL(int code, const std::vector<TTimeWindow>& windows) {
    // Only rows with vc_menu_no '-1' are deleted, the value the inserts below write, so time
    // windows stored for a particular menu survive.
    QString sql = QStringLiteral("delete TOPTIMECONTROL where l_role_id=-1 and vc_menu_no='-1' and l_operator_no = ") +
                  number(code) + u';' + kCrLf;
    for (const TTimeWindow& window : windows) {
        sql +=
            QStringLiteral("insert into TOPTIMECONTROL (l_role_id, l_operator_no, ") +
            QStringLiteral("c_subsystem_no, vc_menu_no, l_begin_date, l_begin_time, l_end_date, l_end_time) values ") +
            QStringLiteral(" (-1, ") + number(code) + QStringLiteral(", 0, '-1', 0, ") + number(window.Begin) +
            QStringLiteral(", 0, ") + number(window.End) + QStringLiteral(");") + kCrLf;
    }
    return sql;
}

QString GetStationRightSQL(int code, const std::vector<TStationRight>& rows, bool useIpControl, bool isolation,
                           int org) {
    // No rows at all means no statement, and the stored stations stay. Rows with none ticked are a
    // different case: the delete is still issued and clears them.
    if (rows.empty())
        return {};
    QString sql =
        QStringLiteral("delete TOPSTATION where l_role_id=-1 and l_operator_no = ") + number(code) + u';' + kCrLf;
    for (const TStationRight& row : rows) {
        if (!row.HasRight)
            continue;
        // The IP is stored only under IP control; otherwise the column gets an empty text.
        sql += QStringLiteral("insert into TOPSTATION (l_role_id, l_operator_no, vc_station_no, vc_ip) values (-1, ") +
               number(code) + QStringLiteral(", ") + QuotedStr(row.StationNo) + QStringLiteral(", ") +
               QuotedStr(useIpControl ? row.Ip : QString()) + QStringLiteral(");") + kCrLf;
        // Assigns a ticked station to the organisation only while its l_org_id is -1, so one that
        // already belongs to an organisation is not moved.
        if (isolation) {
            sql += QStringLiteral("update TWORKSTATION set l_org_id = ") + number(org) +
                   QStringLiteral(" where vc_station_no = ") + QuotedStr(row.StationNo) +
                   QStringLiteral(" and l_org_id = -1;") + kCrLf;
        }
    }
    return sql;
}

QString GetContractRightSQL(int code, const QStringList& codes) {
    QString sql = QStringLiteral("delete TOPINVESTCONTRACTTYPE where l_role_id=-1 and l_operator_no = ") +
                  number(code) + u';' + kCrLf;
    if (codes.isEmpty())
        return sql;
    QString joined;
    // Takes the first character of each item and leaves a trailing comma: items starting with 1
    // and 3 are stored as "1,3,". ContractRightSelect searches this text with instr.
    for (const QString& item : codes)
        joined += item.left(1) + u',';
    return sql +
           QStringLiteral("insert into TOPINVESTCONTRACTTYPE (l_role_id, l_operator_no, VC_INVESTCONTRACT_TYPE) ") +
           QStringLiteral(" values (-1,") + number(code) + QStringLiteral(", ") + QuotedStr(joined) +
           QStringLiteral(");") + kCrLf;
}

QString RoleRightSelect(int code, int org) {
    // Offers the roles of the organisation, those with a negative id and those with l_org_id -1.
    // The outer join keeps the roles the operator does not have, with hasright 0.
    return QStringLiteral("select decode(b.l_operator_no, NULL, 0, 1) hasright, a.l_role_id, a.vc_role_name from TROLE "
                          "a, (select * from TOPROLERIGHTS where l_operator_no= ") +
           number(code) + QStringLiteral(") b ") + QStringLiteral(" where (a.l_org_id = ") + number(org) +
           QStringLiteral("  or a.l_role_id < 0 or a.l_org_id = -1) and a.l_role_id=b.l_role_id(+)") +
           QStringLiteral(" order by a.l_role_id");
}

QString StationRightSelect(int code, bool isolation, int org) {
    QString sql = QStringLiteral("select decode(b.l_operator_no, NULL, 0, 1) hasright, a.vc_station_no, "
                                 "a.vc_station_name, a.vc_mac, a.vc_volserial_no, a.vc_ip, l_login_date  from (select "
                                 "vc_station_no, vc_station_name, vc_mac, vc_volserial_no, vc_ip, l_login_date from "
                                 "TWORKSTATION  ");
    if (isolation) {
        // decode reads an unassigned station (-1) as belonging to `org`. With org 5, stations of
        // -1 and 5 match while one of 7 does not.
        sql += QStringLiteral(" where decode(l_org_id, -1, ") + number(org) + QStringLiteral(", l_org_id) = ") +
               number(org);
    }
    // The union adds the entry '-1' for all stations. Both halves must list the same columns in
    // the same order, so a new column has to go into each. Its login date of 0 sorts it behind
    // stations with a later date.
    return sql +
           QStringLiteral(
               " union all select '-1', '所有站点', '' vc_mac, '' vc_volserial_no, '' vc_ip, 0 from dual) a, "
               "(select * from TOPSTATION where l_role_id=-1 and l_operator_no= ") +
           number(code) + QStringLiteral(") b where a.vc_station_no=b.vc_station_no(+) ") +
           QStringLiteral(" order by a.l_login_date desc");
}

QString ContractRightSelect(int code) {
    // max without group by always returns one row, so the join without a condition neither loses
    // nor repeats items. For an operator with no stored types, nvl supplies '!', and since the
    // item '!' is left out of the list, none is marked as held.
    return QStringLiteral("select case when instr(b.type,a.c_lemma_item) > 0 then 1 else 0 end hasright, "
                          "a.c_lemma_item, a.vc_item_name  from (select c_lemma_item, vc_item_name from TDICTIONARY "
                          "where l_dictionary_no = 40401 and c_lemma_item <> '!') a,  (select "
                          "NVL(MAX(VC_INVESTCONTRACT_TYPE),'!') type from TOPINVESTCONTRACTTYPE where l_role_id=-1 and "
                          "l_operator_no= ") +
           number(code) + QStringLiteral(" ) b order by a.c_lemma_item");
}

QString TimeRightSelect(int code) {
    return QStringLiteral(
               "select l_begin_time, l_end_time from TOPTIMECONTROL where l_role_id=-1 and l_operator_no= ") +
           number(code) + QStringLiteral(" order by l_begin_time");
}

QString IpControlSelect(int org) {
    return QStringLiteral("select a.c_use_ip_control from torganizationinfo a where a.l_org_id = ") + number(org);
}

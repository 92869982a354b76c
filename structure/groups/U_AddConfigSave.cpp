// The candidates of the member add dialog and what its OK writes.
#include "structure/groups/U_AddConfig.h"

#include "common/comm/MainDatabase.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/core/StatementText.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/memtable/Tabmem.h"
#include "platform/sql/TransactionGuard.h"

namespace {

QString num(int value) {
    return QString::number(value);
}

QString quotedNum(int value) {
    return QuotedStr(num(value));
}

QString fundName(int fund) {
    return FundInfoA(fund).vc_fund_name;
}

/// The operator's pending duplicate of the entry in the review queue.
bool pendingExists(const TMemberKey& m) {
    // Matches on group, fund, asset unit and combi, with no condition on who entered the row. Flag
    // 1 is the value checkRow writes, so an entry queued by this dialog counts until its flag
    // changes.
    return ExecuteSQL(QStringLiteral("select count(1) from tcheckgroupfundcombi,tcheck b where l_group_id=") +
                      num(m.Group) + QStringLiteral(" and l_fund_id=") + num(m.Fund) +
                      QStringLiteral(" and l_asset_id=") + num(m.Asset) + QStringLiteral(" and l_basecombi_id=") +
                      num(m.Combi) + QStringLiteral(" and tcheckgroupfundcombi.l_input_no = b.l_input_no ") +
                      QStringLiteral(" and b.c_check_flag = '1' "))
               .toInt() > 0;
}

QString pendingMessage(const TMemberKey& m) {
    return QStringLiteral("账户组[") + num(m.Group) + QStringLiteral("]已存在未复核记录[") + GetFundCaption() + u':' +
           num(m.Fund) + QStringLiteral(";资产单元:") + num(m.Asset) + QStringLiteral(";组合:") + num(m.Combi) + u']';
}

// The arguments enter the text unquoted, so they have to be number texts. The closing semicolon
// matters because the statement is joined with others into one block.
QString checkRow(const QString& inputNo, const QString& date, const QString& time, const QString& op) {
    return QStringLiteral(" insert into tcheck (l_input_no,l_input_date, ") +
           QStringLiteral("    l_input_time,l_input_operator,c_input_flag,c_check_flag) ") +
           QStringLiteral(" values (") + inputNo + u',' + date + u',' + time + u',' + op +
           QStringLiteral(",'1','1'); ");
}

// Drawn from the sequence while the statements are still being built; a sequence value is not
// given back, so a later refusal leaves a gap in the numbers.
QString newInputNo() {
    return ExecuteSQL(QStringLiteral("select seqCheckInputNo.Nextval from dual")).toString();
}

// Names and values are joined by | and the pairs by ^, for example
// l_group_id|5^l_fund_id|12^l_asset_id|34^l_basecombi_id|-1.
QString memberKeyText(const TMemberKey& m) {
    return QStringLiteral("l_group_id|") + num(m.Group) + QStringLiteral("^l_fund_id|") + num(m.Fund) +
           QStringLiteral("^l_asset_id|") + num(m.Asset) + QStringLiteral("^l_basecombi_id|") + num(m.Combi);
}

/// Runs the statements and writes their operation log in one transaction; false after the message when either fails.
bool runLoggedBlock(const QString& sql, const QString& failure, const QString& operation, const QString& log) {
    try {
        mavu::sql::TransactionGuard transaction(GetMainDatabase());
        // Sends the whole text as one block, so each statement in it must bring its own semicolon
        // and the text must not be empty.
        ExecuteSQLCmd(QStringLiteral(" begin ") + sql + kBlockEnd);
        // Written before the commit, so a failing log also keeps the members from being saved.
        WriteOperateLog(5, operation, log);
        transaction.commit();
        return true;
    } catch (const MavuError& error) {
        WriteLogLine(error.message());
        // An empty `failure` shows the database's own message; otherwise the caller's fixed text
        // appears and the detail goes only to the log line.
        ShowInfoBox(failure.isEmpty() ? error.message() : failure);
        return false;
    }
}

// The add for types whose CombiParam is 1. All entries are checked while the SQL text grows, and
// nothing is written before the loop has ended, so one refusal drops the whole batch. `locateKey`
// is meaningful only after a true result.
bool addProductMembers(const TAddMembersRequest& r, QString& locateKey) {
    const QString date = GetInitDateStr();
    const QString time = GetServerTimeStr();
    const QString op = GetLoginOperNo();
    const QString table = r.Reviewed ? QStringLiteral("tcheckgroupfundcombi") : QStringLiteral("tgroupfundcombi");
    QString sql;
    QString log = QStringLiteral("向账户组：") + num(r.GroupId) + QStringLiteral("添加资产单元,") +
                  QStringLiteral("添加的资产单元序号为：");
    for (const TMemberKey& m : r.Entries) {
        // The check also gets the rest of the batch, because members ticked together are not in
        // the database yet and could not be found there.
        QList<TTickedMember> others;
        for (const TMemberKey& other : r.Entries) {
            if (!(other == m)) {
                others.append({other, r.Type.Type});
            }
        }
        const TMemberCheck check = CheckMemberAdd(r.Type, m, others);
        if (!check.Allowed) {
            // A refusal without text still ends the add, just without a box from here.
            if (!check.Message.isEmpty()) {
                ShowInfoBox(check.Message);
            }
            return false;
        }
        if (r.Reviewed && pendingExists(m)) {
            ShowInfoBox(pendingMessage(m));
            return false;
        }
        // The combi column gets -1, as the member here is an asset unit. The values follow the
        // column order of this statement, which differs from the one in addSharedMembers.
        sql += QStringLiteral(" insert into ") + table +
               QStringLiteral("(l_group_id,l_fund_id,l_asset_id,l_basecombi_id") +
               (r.Reviewed ? QStringLiteral(",l_input_no") : QString()) + QStringLiteral(") values(") + num(m.Group) +
               u',' + num(m.Fund) + u',' + num(m.Asset) + QStringLiteral(",-1");
        if (r.Reviewed) {
            // The same number goes into the queue row and its tcheck row; pendingExists joins the
            // two tables on it.
            const QString inputNo = newInputNo();
            sql += u',' + inputNo + QStringLiteral(");") + checkRow(inputNo, date, time, op);
        } else {
            sql += QStringLiteral(");");
            locateKey = memberKeyText(m);
            // The setup statements join the same block, so a member and its setup are saved
            // together or not at all. A reviewed entry gets no setup here, only its queue rows.
            sql += MemberSetupSQL(r.Type, m);
        }
        log += num(m.Asset) + u',';
    }
    // Removes the comma after the last unit: 34,35, becomes 34,35. This relies on at least one
    // entry, which btnaddassetClick ensures.
    log.chop(1);
    if (!runLoggedBlock(sql, QStringLiteral("添加账户组对应资产单元信息出错！"),
                        r.Reviewed ? QStringLiteral("添加账户组的资产单元,[未复核]")
                                   : QStringLiteral("添加账户组的资产单元"),
                        log)) {
        return false;
    }
    ShowInfoBox(QStringLiteral("添加账户组对应资产单元信息成功！"));
    if (!r.Reviewed) {
        QList<int> funds;
        for (const TMemberKey& m : r.Entries) {
            funds.append(m.Fund);
        }
        // Runs after the commit, so a fund whose defaults cannot be reset leads to a warning and
        // does not undo the add. The result holds fund names, which is why the loop below compares
        // by name.
        const QStringList failed = ResetFundDefaults(funds);
        const QString word = r.Type.Type == u"4" ? QStringLiteral("设置年金账户") : QStringLiteral("设置理财专户");
        for (const TMemberKey& m : r.Entries) {
            if (!failed.contains(fundName(m.Fund))) {
                WriteOperateLog(5, QStringLiteral("重置缺省资产单元和缺省组合"),
                                word + fundName(m.Fund) + QStringLiteral("下的缺省资产单元和缺省组合"));
            }
        }
        if (!failed.isEmpty()) {
            ShowWarningBox(QStringLiteral("以下") + GetFundCaption() +
                           QStringLiteral("的缺省资产单元和缺省组合未能重置：") + failed.join(u','));
        }
    }
    if (GetSysParameter(60276, true)) {
        for (const char* name : {"TEntruststockholder", "TTradeseat", "TCombi", "TGroupfundcombi", "tfundinfo"}) {
            SysSendMsg(QString::fromLatin1(name), 0);
        }
    }
    if (r.Reviewed) {
        ShowInfoBox(QStringLiteral("该操作需要复核！"));
    }
    return true;
}

// Builds the log text of one member. The fund part is always present; the combi and asset unit
// parts are left out when their id is -1, so a fund-level member logs only its fund.
QString memberLogText(const TMemberKey& m, const QString& word) {
    QString text = QStringLiteral("添加账户组对应") + word + QStringLiteral("组合:[TGROUPFUNDCOMBI:(账户组序号:") +
                   num(m.Group) + u',' + word + QStringLiteral("序号:") + num(m.Fund) + u',' + word +
                   QStringLiteral("名称:") + fundName(m.Fund);
    if (m.Combi != -1) {
        text +=
            QStringLiteral(",组合序号:") + num(m.Combi) + QStringLiteral(",组合名称:") + CombiA(m.Combi).vc_combi_name;
    }
    if (m.Asset != -1) {
        text += QStringLiteral(",资产单元序号:") + num(m.Asset) + QStringLiteral(",资产单元名称:") +
                AssetA(m.Asset).vc_asset_name;
    }
    return text + QStringLiteral(")]");
}

// The add for all other types. An existing member or a pending duplicate stops it at once, while
// conflict texts are gathered over all entries and shown in one box. The write comes only after
// the loop, so each of these refusals leaves the database unchanged.
bool addSharedMembers(const TAddMembersRequest& r, QString& locateKey) {
    const QString date = GetInitDateStr();
    const QString time = GetServerTimeStr();
    const QString op = GetLoginOperNo();
    const QString word = GetFundCaption();
    const QString table = r.Reviewed ? QStringLiteral("tcheckgroupfundcombi") : QStringLiteral("tgroupfundcombi");
    QString sql, conflicts, log;
    for (const TMemberKey& m : r.Entries) {
        if (const TMemberCheck exists = CheckMemberExists(r.Type, m); !exists.Allowed) {
            ShowInfoBox(exists.Message);
            return false;
        }
        // A member of another group of a single-ownership type is collected: the entries go on.
        if (const TMemberCheck check = CheckMemberAdd(r.Type, m, {}); !check.Allowed) {
            conflicts += check.Message;
            continue;
        }
        if (r.Reviewed && pendingExists(m)) {
            ShowInfoBox(pendingMessage(m));
            return false;
        }
        // Combi comes before asset unit in this column list, and the values have to keep that
        // order; swapping only one side would store the ids in each other's columns.
        sql += QStringLiteral("  insert into ") + table +
               QStringLiteral("(l_group_id,l_fund_id,l_basecombi_id,l_asset_id") +
               (r.Reviewed ? QStringLiteral(",l_input_no") : QString()) + QStringLiteral(") values( ") +
               quotedNum(m.Group) + u',' + quotedNum(m.Fund) + u',' + quotedNum(m.Combi) + u',' + quotedNum(m.Asset);
        if (r.Reviewed) {
            const QString inputNo = newInputNo();
            sql += u',' + inputNo + QStringLiteral(");") + checkRow(inputNo, date, time, op);
        } else {
            sql += QStringLiteral(");");
        }
        // Overwritten for each entry, so the last one remains. It is set before the write, so it
        // may be used only when the function returns true.
        locateKey = memberKeyText(m);
        log += memberLogText(m, word);
    }
    if (!conflicts.isEmpty()) {
        ShowInfoBox(conflicts);
        return false;
    }
    // With no failure text given, the user sees the database's own message.
    if (!runLoggedBlock(sql, QString(),
                        r.Reviewed ? QStringLiteral("添加账户组的组合信息,[未复核]")
                                   : QStringLiteral("添加账户组的组合信息"),
                        log)) {
        return false;
    }
    if (GetSysParameter(60276, true)) {
        for (const TMemberKey& m : r.Entries) {
            // Sends one message per member, built from the table written and its ids, for example
            // tgroupfundcombi|5|12|34|56. Reviewed entries name the review table instead.
            SysSendMsg(table + u'|' + num(m.Group) + u'|' + num(m.Fund) + u'|' + num(m.Asset) + u'|' + num(m.Combi), 1);
        }
    }
    if (r.Reviewed) {
        ShowInfoBox(QStringLiteral("该操作需要复核！"));
    }
    return true;
}

// Values 1 and 2 give instr(column,'1') > 0 or instr(column,'2') > 0. The parentheses are needed
// because the caller joins the parts with "and", which binds tighter than "or". The list must not
// be empty, as "( )" is not valid SQL.
QString instrTerms(const QString& column, const QStringList& values) {
    QStringList terms;
    for (const QString& value : values) {
        terms.append(QStringLiteral(" instr(") + column + u',' + QuotedStr(value) + QStringLiteral(") > 0 "));
    }
    return QStringLiteral("( ") + terms.join(QStringLiteral(" or ")) + u')';
}

} // namespace

bool AddGroupMembers(const TAddMembersRequest& request, QString& locateKey) {
    return request.Type.CombiParam == u"1" ? addProductMembers(request, locateKey)
                                           : addSharedMembers(request, locateKey);
}

// The inner query joins funds, units and combis under the aliases a, b and c and is itself named
// d. `investCondition` and `combiFilter` are placed inside and use a, b and c; `rightFilter` is
// placed outside, can see only d and has to start with "and".
QString AddCandidatesSQL(const QString& layer, const QString& fundTypes, const QString& investCondition,
                         const QString& combiFilter, int groupId, const QString& rightFilter) {
    const QString inner =
        QStringLiteral(" from ( select a.l_fund_id,a.l_fund_id||'-'||a.vc_fund_name as vc_fund_name, "
                       "b.l_asset_id,b.vc_asset_name,c.l_combi_id,c.vc_combi_name from  tfundinfo a,tasset b,tcombi c "
                       "where a.l_fund_id = b.l_fund_id and b.l_asset_id = c.l_asset_id   and instr(") +
        QuotedStr(fundTypes) + QStringLiteral(",a.c_fund_type ) > 0  ") + investCondition +
        (layer == u"3" && !combiFilter.isEmpty() ? QStringLiteral(" and ") + combiFilter : QString()) +
        QStringLiteral(" ) d  ");
    const QString group = quotedNum(groupId);
    QString sql;
    // Each layer excludes members by its own id column. Levels below the member are stored as -1
    // rather than null, which matters here: one null in a "not in" list would leave no candidates
    // at all. The -1 columns of the result keep the same six fields for LoadCandidates.
    if (layer == u"1") {
        sql = QStringLiteral("select l_fund_id,vc_fund_name,-1 l_asset_id, '' vc_asset_name,-1 l_combi_id,'' "
                             "vc_combi_name ") +
              inner + QStringLiteral(" where ") +
              QStringLiteral("d.l_fund_id not in (select l_fund_id from tgroupfundcombi where l_group_id = ") + group +
              QStringLiteral(" ) ");
    } else if (layer == u"2") {
        sql = QStringLiteral("select l_fund_id,vc_fund_name,l_asset_id,vc_asset_name,-1 l_combi_id,'' vc_combi_name ") +
              inner + QStringLiteral(" where ") +
              QStringLiteral("d.l_asset_id not in (select l_asset_id from tgroupfundcombi where l_group_id = ") +
              group + QStringLiteral(" ) ");
    } else {
        sql = QStringLiteral("select l_fund_id,vc_fund_name,l_asset_id,vc_asset_name,l_combi_id,vc_combi_name ") +
              inner + QStringLiteral(" where ") +
              QStringLiteral("d.l_combi_id not in (select l_basecombi_id from tgroupfundcombi where l_group_id = ") +
              group + QStringLiteral(" ) ");
    }
    // LoadCandidates groups neighbouring rows into nodes, so the sort by fund and then asset unit
    // must stay.
    return sql + rightFilter + QStringLiteral(" order by l_fund_id,l_asset_id,l_combi_id ");
}

// Each filled field adds one or more conditions, and all of them must hold. With nothing filled in
// the result is empty, which AddCandidatesSQL takes as no filter; it also adds the leading "and",
// so none is written here.
QString CombiFilterSQL(const QStringList& combiClasses, const QStringList& markets, const QStringList& businessClasses,
                       const QString& combiName, const QString& funds, const QString& operatorNo) {
    QStringList parts;
    if (!combiClasses.isEmpty()) {
        parts.append(instrTerms(QStringLiteral("C.C_COMBI_CLASS"), combiClasses));
    }
    if (!markets.isEmpty()) {
        parts.append(instrTerms(QStringLiteral("C.VC_PERMIT_MARKET"), markets));
    }
    if (!businessClasses.isEmpty()) {
        parts.append(instrTerms(QStringLiteral("C.VC_PERMIT_BUSIN_CLASS"), businessClasses));
    }
    if (!combiName.isEmpty()) {
        // instr compares the text literally: an underscore or a quote is only itself.
        parts.append(QStringLiteral("instr(C.VC_COMBI_NAME, ") + QuotedStr(combiName) + QStringLiteral(") > 0"));
    }
    QStringList fundIds;
    for (const QString& fund : funds.split(u',', Qt::SkipEmptyParts)) {
        // The round trip through int lets only numbers into the unquoted list: 12,15 stays as it
        // is, and a part that is not a number becomes 0.
        fundIds.append(QString::number(fund.toInt()));
    }
    if (!fundIds.isEmpty()) {
        parts.append(QStringLiteral("(a.l_fund_id in(") + fundIds.join(u',') + QStringLiteral("))"));
    }
    if (!operatorNo.isEmpty()) {
        const QString op = QString::number(operatorNo.toInt());
        // The operator needs right 1 on the fund, on the asset unit and on the combi; lacking it
        // at one of the three levels removes the row.
        parts.append(QStringLiteral("a.l_fund_id in ( select l_fund_id from topfundright where l_operator_no = ") + op +
                     QStringLiteral(" and instr(vc_rights, '1') > 0)"));
        parts.append(QStringLiteral("b.l_asset_id in ( select l_asset_id from topfundright where l_operator_no = ") +
                     op + QStringLiteral(" and instr(vc_rights, '1') > 0)"));
        parts.append(
            QStringLiteral("c.l_combi_id in ( select l_basecombi_id from topfundright where l_operator_no = ") + op +
            QStringLiteral(" and instr(vc_rights, '1') > 0)"));
    }
    return parts.join(QStringLiteral(" and "));
}

/*
 * Builds the text of the operator list query and of the conditions that narrow it. OperatorListSQL
 * ends inside its where clause, so the status, organisation and dialog conditions, which start
 * with " and", can be appended straight to its text. They refer to the operator table by the alias
 * a, so that alias cannot change in one place alone. The typed number and the organisation ids are
 * parsed as integers before they enter the text, while the other typed values go through the
 * quoting helpers.
 */
#include "admin/operators/OperatorListSQL.h"

#include "common/z9/Z9Public.h"
#include "framework/templates/core/ConditionText.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"

namespace {

// Starts and ends without a comma, because OperatorListSQL puts "select " before it and ",
// b.vc_item_name" behind it.
const QString kOperatorColumns = QStringLiteral(
    "a.l_operator_no, a.vc_operator_name, a.vc_address, a.vc_email, a.vc_tel_no, a.c_card_type, a.vc_card_no, "
    "a.c_password_type, a.l_modi_password, a.l_expire_days, a.c_operator_status, a.vc_manage_right, "
    "a.l_register_date, a.l_cancel_date, a.c_force_chg_password, a.vc_domain_name, a.vc_operator_no, "
    "a.c_connect_type, a.vc_busin_classes, a.l_password_minlength, a.c_stockcode_type, a.vc_fax, a.vc_stamp, "
    "a.vc_pre_stamp, a.l_fund_validity, a.l_transactor_no, a.c_ref_shm, a.vc_teller_code, a.c_login_type, "
    "a.vc_fund_def_rights, a.l_org_id, a.l_dept_id, a.c_combi_asset_rights, a.vc_add_stockpool_rights, "
    "a.vc_add_stockpool_type, a.c_carightaddbyf, a.c_allow_sendinmsg, a.vc_operaptor_postion, a.c_isadmin, "
    "a.l_mould_id, a.l_last_login_date");

/// The integer text of `text`, raising `message` when it is none.
QString checkedInteger(const QString& text, const char* message) {
    // The result is rebuilt from the parsed number, so outer spaces and leading zeros vanish: "
    // 007" becomes "7". An empty text fails the conversion and raises as well.
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw MavuError(QString::fromUtf8(message) + text);
    return QString::number(value);
}

} // namespace

// The (+) stands on the literal tests as well as on the joins. Without it on a test such as
// l_dictionary_no = 10032, an operator whose code has no dictionary row would drop out of the list
// instead of showing an empty name.
QString OperatorListSQL() {
    return QStringLiteral("select ") + kOperatorColumns +
           QStringLiteral(", b.vc_item_name New_CARD_TYPE, c.vc_item_name New_PASSWORD_TYPE, "
                          "d.vc_item_name New_OPERATOR_STATUS, e.vc_item_name New_force_chg_password, "
                          "f.vc_mould_name "
                          "from TOPERATOR a, tdictionary b, tdictionary c, tdictionary d, tdictionary e, "
                          "tconnectmould f "
                          "where b.l_dictionary_no(+) = 10032 and b.c_lemma_item(+) <> '!' "
                          "and b.c_lemma_item(+) = a.c_card_type "
                          "and c.l_dictionary_no(+) = 10033 and c.c_lemma_item(+) <> '!' "
                          "and c.c_lemma_item(+) = a.c_password_type "
                          "and d.l_dictionary_no(+) = 10034 and d.c_lemma_item(+) <> '!' "
                          "and d.c_lemma_item(+) = a.c_operator_status "
                          "and e.l_dictionary_no(+) = 10035 and e.c_lemma_item(+) <> '!' "
                          "and e.c_lemma_item(+) = a.c_force_chg_password "
                          "and f.l_mould_id(+) = a.l_mould_id "
                          "and a.l_operator_no > 0 ");
}

QString OperatorStatusFilter(bool showCancelled, bool showFrozen) {
    // A ticked box takes a condition away, so with both ticked nothing is left to filter.
    if (showCancelled && showFrozen)
        return {};
    if (showFrozen)
        return QStringLiteral(" and a.C_OPERATOR_STATUS <> '3' ");
    if (showCancelled)
        return QStringLiteral(" and a.C_OPERATOR_STATUS <> '2' ");
    return QStringLiteral(" and a.C_OPERATOR_STATUS <> '2'  and a.C_OPERATOR_STATUS <> '3' ");
}

bool OperatorOrgIsolation() {
    return GetSysParameter(61021, false) || GetSysParameter(60673, false) || GetSysParameter(60480, false);
}

QString OperatorOrgFilter(const QString& loginOrg, bool isolation) {
    // Checked ahead of the isolation test, so a malformed organisation raises even when isolation
    // is off.
    const QString org = checkedInteger(loginOrg, "机构编号无效:");
    if (!isolation || org == u"0")
        return {};
    return QStringLiteral(" and a.l_org_id =") + org + u' ';
}

QString OperatorQueryCondition(const TOperatorQueryInput& input, const QString& orgFilter) {
    QString condition;
    // Oracle converts the number to text for the pattern: 12 gives like 12||'%', which matches 12,
    // 120 and 1234.
    if (!input.OperatorId.trimmed().isEmpty())
        condition += QStringLiteral(" and a.l_operator_no like ") +
                     checkedInteger(input.OperatorId, "操作员代码无效:") + QStringLiteral("||'%'");
    // This text and the name are tested untrimmed, so a lone space counts as input.
    if (!input.OperatorNo.isEmpty())
        condition += QStringLiteral(" and ") + LikeContains(QStringLiteral("a.VC_OPERATOR_NO"), input.OperatorNo);
    if (!input.OperatorName.isEmpty())
        condition += QStringLiteral(" and  ") + LikeContains(QStringLiteral("a.vc_operator_name"), input.OperatorName);
    if (!input.Position.isEmpty())
        condition += QStringLiteral(" and a.vc_operaptor_postion = ") + QuotedStr(input.Position);
    // Ids 3 and 7 give " and a.l_org_id in (3,7)". An empty list would leave "in ()", which Oracle
    // rejects, hence the test.
    if (!input.Orgs.isEmpty()) {
        QStringList orgs;
        for (const QString& org : input.Orgs)
            orgs.append(checkedInteger(org, "机构编号无效:"));
        condition += QStringLiteral(" and a.l_org_id in (") + orgs.join(u',') + u')';
    } else {
        condition += orgFilter;
    }
    return condition;
}

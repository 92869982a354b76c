/*
 * Decides which flag a flow row shows and builds the SQL that goes with a changed flag. Grid and
 * dialogs share one item list, so a code reads the same in both, and a non-blank login overrides
 * the stored flag with 2. The SQL comes back as one string for the caller to run.
 */
#include "flows/lists/FlowRowRules.h"

#include "common/valuation/MainQuery.h"
#include "flows/steps/FlowStepCall.h"
#include "framework/templates/GridFieldTexts.h"

QStringList DealFlagItems() {
    return {QStringLiteral("0|未处理"), QStringLiteral("1|已处理"), QStringLiteral("2|正处理")};
}

QString DealFlagText(const QString& code) {
    return ItemName(DealFlagItems(), code);
}

QString ShownDealFlag(const QString& loginId, const QString& dealFlag) {
    return loginId.trimmed().isEmpty() ? dealFlag : QString::fromUtf16(kRunningFlag);
}

TFieldText DealFlagCellText() {
    return [](const QString& text, const TRowField& row) {
        return DealFlagText(ShownDealFlag(row(QStringLiteral("L_LOGIN_ID")), text));
    };
}

QString FlowFlagChangeSQL(const TFlowFlagChange& change) {
    if (change.newCode == change.oldCode) {
        return QString();
    }
    QString sql;
    if (change.flowName == change.initStep && change.newCode == u"1") {
        sql += change.initReset;
    }
    QString line;
    BuildFlowInfoSQL(QStringLiteral("4"), change.flowName,
                     change.flowName + QStringLiteral(" 处理标志更新:") + DealFlagText(change.oldCode) +
                         QStringLiteral(" -> ") + DealFlagText(change.newCode),
                     change.fundId, line);
    sql += line;
    if (change.running) {
        sql += QStringLiteral(" update ") + change.table + QStringLiteral(" set l_login_id = null where l_flow_id = ") +
               CheckedInteger(change.flowId, QStringLiteral("流程序号"));
        // Flow 5 of fund 12 is matched by both ids, while fund 0 marks a system row, which is
        // matched by its flow id alone.
        if (change.fundId != u"0") {
            sql += QStringLiteral(" and l_fund_id = ") + CheckedInteger(change.fundId, QStringLiteral("基金编号"));
        }
        sql += u';';
    }
    return sql;
}

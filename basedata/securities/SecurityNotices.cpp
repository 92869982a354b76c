/*
 * Carries out the follow-up work of a changed or deleted security. For a deletion,
 * DependentRowNotices collects texts from the database first, the rights clean-up then removes the
 * rows, and SendDeletedNotices sends what was collected. For the valuation interface,
 * ValuationWanted decides, BuildStockValuation fills a block and a serial, and RunStockValuation
 * executes the one and pushes the row named by the other. Failures reported by the services reach
 * the operator as message boxes or as returned text.
 */
#include "basedata/securities/SecurityNotices.h"

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/valuation/ValuationPush.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"

namespace {

// The order of these names is the order of the values in the TFEE text. Values are sent without
// their names, so moving an entry changes what a receiver reads at each position.
const QStringList kFeeKeys = {QStringLiteral("L_FUND_ID"),
                              QStringLiteral("VC_SEAT_ID"),
                              QStringLiteral("VC_STOCKHOLDER_ID"),
                              QStringLiteral("C_FEE_TYPE"),
                              QStringLiteral("VC_INTER_CODE"),
                              QStringLiteral("C_STOCK_TYPE"),
                              QStringLiteral("C_MARKET_NO"),
                              QStringLiteral("C_BUSIN_CLASS"),
                              QStringLiteral("C_ENTRUST_DIRECTION"),
                              QStringLiteral("C_STOCK_COUNT"),
                              QStringLiteral("EN_MIN"),
                              QStringLiteral("EN_MAX"),
                              QStringLiteral("VC_BROKER_NO"),
                              QStringLiteral("C_LAUNCH_FLAG"),
                              QStringLiteral("C_DMA"),
                              QStringLiteral("L_KIND_NO"),
                              QStringLiteral("C_CLOSE_DIRECTION"),
                              QStringLiteral("VC_TARGET_TYPE"),
                              QStringLiteral("l_combi_id")};

// The last four names are column aliases given by the select in DependentRowNotices, so both
// places have to change together.
const QStringList kArbitrageKeys = {QStringLiteral("l_date"),
                                    QStringLiteral("c_type"),
                                    QStringLiteral("vc_fir_intercode"),
                                    QStringLiteral("vc_sec_intercode"),
                                    QStringLiteral("firstcode_marketno"),
                                    QStringLiteral("firstcode_reportcode"),
                                    QStringLiteral("secondcode_marketno"),
                                    QStringLiteral("secondcode_reportcode")};

/// table + "|" + the named fields of every row of the select, joined by "|".
void addRowNotices(QStringList& notices, const QString& table, const QString& sql, const QStringList& keys) {
    // A select without rows adds no notice, not even one with the bare table name.
    for (const auto query = ExecuteSQLQuery(sql); !query->Eof(); query->Next()) {
        QStringList values = {table};
        for (const QString& key : keys) {
            values.append(query->FieldByName(key)->AsString());
        }
        notices.append(values.join(u'|'));
    }
}

bool inList(const QString& item, const QString& list) {
    // Splitting an empty list gives one empty item, which an empty search text would match, hence
    // the first test. The comparison is case-sensitive: "k" is in "R,C,k" but "K" is not.
    return !item.isEmpty() && list.split(u',').contains(item);
}

/// Asset classes reported by class: one character of "2347".
bool byAssetClass(const QString& assetClass) {
    // contains() looks for a substring, so without the length test an empty class or "23" would
    // pass as well.
    return assetClass.size() == 1 && QStringLiteral("2347").contains(assetClass);
}

} // namespace

QStringList DependentRowNotices(const QString& interCode, const QString& market, const QString& reportCode) {
    const QString q = QuotedStr(interCode);
    // The shared tail of the texts built by hand below. With inter code 1001, market 1 and report
    // code 600000, the futures text becomes "TFuturesInfo|1001|1|600000".
    const QString keys = u'|' + market + u'|' + reportCode;
    QStringList notices;
    addRowNotices(notices, QStringLiteral("TFEE"), QStringLiteral("select * from tfee where vc_inter_code = ") + q,
                  kFeeKeys);
    // One text per ratio row, ending in the market and report code passed in rather than in row
    // fields. The columns are read by position, so the select has to keep the inter code first and
    // the parameter type second.
    for (const auto query = ExecuteSQLQuery(
             QStringLiteral("select vc_inter_code, c_parameter_type from THGRATIO where vc_inter_code = ") + q);
         !query->Eof(); query->Next()) {
        notices.append(QStringLiteral("THGRATIO|") + query->Fields(0)->AsString() + u'|' +
                       query->Fields(1)->AsString() + keys);
    }
    // These two texts are added without looking whether such rows exist, so the returned list
    // always has at least two entries.
    notices.append(QStringLiteral("TFuturesInfo|") + interCode + keys);
    notices.append(QStringLiteral("TBONDPROPERTY|") + interCode + keys);
    // The security can be the first leg, the second leg or the arbitrage code itself. Joining
    // tstockinfo twice supplies market and report code of both legs, so this has to run while the
    // security is still in that table. The parentheses keep the or-terms from bypassing the join
    // conditions.
    addRowNotices(notices, QStringLiteral("tfuturearbitrageinfo"),
                  QStringLiteral("select a.l_date, a.c_type,  a.vc_fir_intercode,b.c_market_no "
                                 "firstcode_marketno,b.vc_report_code firstcode_reportcode,  "
                                 "a.vc_sec_intercode,c.c_market_no secondcode_marketno,c.vc_report_code "
                                 "secondcode_reportcode  from tfuturearbitrageinfo a, tstockinfo b, tstockinfo c  "
                                 "where a.vc_fir_intercode = b.vc_inter_code and a.vc_sec_intercode = "
                                 "c.vc_inter_code  and (vc_fir_intercode = ") +
                      q + QStringLiteral(" or vc_sec_intercode = ") + q +
                      QStringLiteral(" or vc_arbitrageinfo_code = ") + q + QStringLiteral(")"),
                  kArbitrageKeys);
    return notices;
}

void SendDeletedNotices(const QStringList& notices) {
    for (const QString& notice : notices) {
        SysSendMsg(notice, 2);
    }
}

QString SecurityRightsCleanUpFailure(const QString& interCode, const QString& reportCode) {
    QString reply;
    // A negative result is the only sign of failure. The fixed wording around the reply keeps the
    // returned text non-empty even when the service gave no reason, so callers can take an empty
    // text as success. The 2 equals the one clear type that deleteRight in SecurityServices.cpp
    // accepts.
    if (CallDeleteRight(interCode, 2, reply) < 0) {
        return QStringLiteral("删除证券[") + reportCode + QStringLiteral("]失败！原因：") + reply;
    }
    return QString();
}

bool DeleteSecurityRights(const QString& interCode, const QString& reportCode) {
    const QString failure = SecurityRightsCleanUpFailure(interCode, reportCode);
    if (!failure.isEmpty()) {
        ShowInfoBox(failure);
        return false;
    }
    return true;
}

void AdjustInstructions(const QString& interCode) {
    TqmPackage request;
    request.Add(QStringLiteral("vc_inter_code"), interCode);
    QString reply;
    // The function returns nothing, so a caller cannot tell from it whether the adjustment
    // succeeded.
    if (Tuxedo::CallService(QStringLiteral("svc_instradjust"), request.GetText(), reply) < 0) {
        ShowInfoBox(QStringLiteral("调服务svc_instradjust出错\r\n错误原因：") + reply);
    }
}

bool ValuationWanted(const QString& assetClass, const QString& stockType) {
    // The class and type tests are the same as in BuildStockValuation. If the two differ, a
    // security accepted here could end up with an empty block, which RunStockValuation silently
    // skips.
    return GetSysParameter(60208, false) &&
           (byAssetClass(assetClass) || inList(stockType, QStringLiteral("R,C,k,8,9,I")));
}

void BuildStockValuation(const QString& interCode, const QString& assetClass, const QString& stockType,
                         const QString& operateFlag, QString& block, QString& serial) {
    // Clearing first keeps values of an earlier security from surviving when neither branch
    // applies. RunStockValuation takes the empty block as nothing to do.
    block.clear();
    serial.clear();
    // The asset class takes precedence over the type. Class 2 with type R is built with "2", the
    // class and an empty type, while class 1 with type R is built with "1", the type and an empty
    // class.
    if (byAssetClass(assetClass)) {
        BuildValuationStockChange(interCode, QStringLiteral("2"), QString(), assetClass, operateFlag, serial, block);
    } else if (inList(stockType, QStringLiteral("R,C,k,8,9,I"))) {
        BuildValuationStockChange(interCode, QStringLiteral("1"), stockType, QString(), operateFlag, serial, block);
    }
}

void RunStockValuation(const QString& block, const QString& serial) {
    if (block.isEmpty()) {
        return;
    }
    try {
        // Only the text before the first bar is executed: of "a|b" just "a" runs. A statement
        // placed in the block therefore must not contain a bar itself.
        ExecSQLWithLog(block.section(u'|', 0, 0), QStringLiteral("估值证券接口"), QStringLiteral("新增"), QString(), 9,
                       0);
        QString message;
        // The push selects the interface row by its serial, so it comes after the block has run.
        // The serial is appended unquoted and must be a number. When the push reports failure, its
        // message is shown and the executed block is not undone here.
        if (!PushValuationData(1, QStringLiteral("TIFStock"), QStringLiteral("l_serial_no =") + serial, message)) {
            ShowInfoBox(message);
        }
    } catch (const std::exception& error) {
        // Exceptions derived from std::exception, from the block or the push, end here. The log
        // gets the cause, the operator only the general message.
        WriteHostLog(1, QStringLiteral("估值证券接口新增失败!") + QString::fromUtf8(error.what()));
        ShowInfoBox(QStringLiteral("估值证券接口新增失败!"));
    }
}

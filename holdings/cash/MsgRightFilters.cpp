/*
 * Decides whether the operator may get a cash message, from its text and the operator's rights.
 * Each exported filter hands MsgText to a check and turns an exception into false, so a failing
 * check withholds the message. The cash review check splits the text at '|' and goes to the
 * database for a transfer batch of several rows.
 */
#include "holdings/cash/MsgRightFilters.h"

#include <optional>

#include <QStringList>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/RightLimits.h"

namespace {

// Ends in AND because the operator's asset unit condition is appended to it; the text is no
// complete statement by itself.
const QString kBatchCount =
    QStringLiteral(" SELECT COUNT(*) FROM TCASHBUSINESS a WHERE a.l_batch_no = :l_batch_no AND ");

/// A whole number, or nothing.
std::optional<qint64> wholeNumber(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

bool reviewsFundAndUnit(const QStringList& items) {
    return CheckObjectRight(items.value(2), 1, QStringLiteral("3")) &&
           CheckObjectRight(items.value(3), 2, QStringLiteral("3"));
}

/// Some row of the batch lies on an asset unit of the operator's right '3'.
bool reviewsSomeUnitOfBatch(qint64 batchNo) {
    // Declared outside the try block so that the handler can log it; still empty when the failure
    // came before the statement was built.
    QString statement;
    try {
        TQMQuery query;
        query.setDatabaseName(GetMainDatabaseName());
        query.SQL().Add(kBatchCount + qmAssetRightLimitSQL(QStringLiteral("a.l_asset_id"), QStringLiteral("3")));
        statement = query.SqlText();
        query.ParamByName(QStringLiteral("l_batch_no"))->setAsInteger(batchNo);
        query.Open();
        return query.Fields(0)->AsInteger() > 0;
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("资金划转消息发送失败!\r\n") + errorMessage(error));
        WriteHostLog(0, QStringLiteral("[ERROR](工程/文件/函数)xxx失败!") + errorMessage(error) +
                            QStringLiteral(" The Sql is:") + statement);
        return false;
    }
}

bool judgeCashMessage(const QString& keyText) {
    // Without this extra right no field of the text is looked at.
    if (!HaveExtraRight(QStringLiteral("3801"), QStringLiteral("2"))) {
        return false;
    }
    const QStringList items = keyText.split(u'|');
    const QString code = items.value(0);
    // "107|5012|12|34|3" is a batch of three rows and passes on any reviewable unit of batch 5012;
    // with a last field of 1, fund 12 and unit 34 must both be reviewable.
    if (code != QLatin1String("107") && code != QLatin1String("112")) {
        return reviewsFundAndUnit(items);
    }
    // A count that is no whole number counts as one row.
    if (wholeNumber(items.value(4)).value_or(1) < 2) {
        return reviewsFundAndUnit(items);
    }
    const std::optional<qint64> batchNo = wholeNumber(items.value(1));
    return batchNo && reviewsSomeUnitOfBatch(*batchNo);
}

} // namespace

bool MsgRight_CashMg(const TqmMsg& msg) {
    try {
        return judgeCashMessage(msg.MsgText);
    } catch (...) {
        return false;
    }
}

bool MsgRight_FundCashMg(const TqmMsg& msg) {
    try {
        return IsOperatorFund(msg.MsgText);
    } catch (...) {
        return false;
    }
}

bool msgright_202_1(const TqmMsg& msg) {
    try {
        return CheckObjectRight(msg.MsgText, 1, QStringLiteral("2"));
    } catch (...) {
        return false;
    }
}

// The derivative margins of an asset unit, asked of the middleware directly.
#include <functional>

#include <QStringList>

#include "common/comm/qmComm.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/FinPubFuncChecks.h"
#include "platform/base/MavuError.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"

namespace {

// The two services answer in different shapes: the reply of this one is read as a package with a
// named item, the reply of the other as one record of fields parted by "|".
const QString kIfBalance = QStringLiteral("svc_if_balance");
const QString kFutureBalance = QStringLiteral("svc_mavu_futurebalce");

/// The number of a reply text; a text that is no number raises.
double number(const QString& text) {
    // An empty text fails the conversion too, so a missing item or field raises here and is not
    // taken for a balance of 0.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok) {
        throw MavuError(QStringLiteral("应答[%1]不是数值").arg(text));
    }
    return value;
}

/// Calls the service and hands its reply to `read`. A failed call is logged; an exception (a reply that is no
/// number among them) is logged and, with `showError`, shown.
bool askMargin(const QString& service, const TqmPackage& request, const QString& failure, bool showError,
               const std::function<void(const QString& reply)>& read) {
    // Declared outside the try so that the handler below can still log what the service answered.
    QString reply;
    try {
        // A negative result is only logged, whatever showError says; the box is kept for
        // exceptions. `read` does not run in this case.
        if (Tuxedo::CallService(service, request.GetText(), reply) < 0) {
            finpubfunc::LogQuietly(0, failure + QStringLiteral("\r\n") + reply);
            return false;
        }
        read(reply);
        return true;
    } catch (const std::exception& error) {
        // The box gives the text of the exception, the log line gives the raw reply instead.
        if (showError) {
            ShowInfoBox(failure + errorMessage(error));
        }
        finpubfunc::LogQuietly(0, failure + reply);
        return false;
    }
}

double balanceItem(const QString& reply) {
    // Stays empty when no text is put into it, and number() then raises.
    QString text;
    TqmPackage(reply).GetItem(QStringLiteral("en_balance"), text);
    return number(text);
}

// Both foreign future routines send this same request and differ only in the fields they read from
// the reply.
TqmPackage futureBalanceRequest(const QString& currencyNo, const QString& assetId) {
    TqmPackage request;
    request.Add(QStringLiteral("record0"), FutureBalanceRecord(currencyNo, assetId));
    request.Add(QStringLiteral("vc_query_type"), QStringLiteral("ENTRUSTENABLE"));
    request.Add(QStringLiteral("l_query_count"), 1);
    request.Add(QStringLiteral("c_need_exchange"), QStringLiteral("1"));
    return request;
}

} // namespace

// The value is assigned only after the reply has been parsed, so on false it still holds what the
// caller put there.
bool GetIndexFutureEnable(const QString& assetId, double& value, bool showError) {
    TqmPackage request;
    request.Add(QStringLiteral("l_asset_id"), assetId);
    return askMargin(kIfBalance, request, QStringLiteral("取股指期货可用失败!"), showError,
                     [&value](const QString& reply) { value = balanceItem(reply); });
}

bool GetOptionEnable(const QString& assetId, double& value, bool showError) {
    TqmPackage request;
    request.Add(QStringLiteral("l_asset_id"), assetId);
    request.Add(QStringLiteral("c_busin_class"), QStringLiteral("r"));
    request.Add(QStringLiteral("c_market_no"), QStringLiteral("1"));
    return askMargin(kIfBalance, request, QStringLiteral("取期权可用失败!"), showError,
                     [&value](const QString& reply) { value = balanceItem(reply); });
}

// The third field of the reply is the answer: "a|b|12.5|c|3" gives 12.5. A reply with fewer fields
// yields an empty text there, which raises and ends in false.
bool GetForeignFutureEnable(const QString& currencyNo, const QString& assetId, double& value, bool showError) {
    return askMargin(kFutureBalance, futureBalanceRequest(currencyNo, assetId), QStringLiteral("取境外期货可用失败!"),
                     showError, [&value](const QString& reply) { value = number(reply.split(u'|').value(2)); });
}

// Takes two figures from one call, the third and the fifth field. Use them only when the result is
// true, since enable is assigned before the fifth field is parsed.
bool FinGetmavuFutures(const QString& currencyNo, const QString& assetId, double& enable, double& occupied,
                       bool showError) {
    return askMargin(kFutureBalance, futureBalanceRequest(currencyNo, assetId), FinGetmavuFuturesFailure(), showError,
                     [&enable, &occupied](const QString& reply) {
                         const QStringList fields = reply.split(u'|');
                         enable = number(fields.value(2));
                         occupied = number(fields.value(4));
                     });
}

// Asset "12" and currency "USD" give "12|USD|0||0||"; the fields are told by position, so the
// empty ones must stay.
QString FutureBalanceRecord(const QString& currencyNo, const QString& assetId) {
    return assetId + u'|' + currencyNo + QStringLiteral("|0||0||");
}

QString FinGetmavuFuturesFailure() {
    return QStringLiteral("FinGetmavuFutures调用服务svc_mavu_futurebalce失败!");
}

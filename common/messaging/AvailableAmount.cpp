// Client side of the availability services: request packets, batches by business date, reply checks.
#include "common/messaging/AvailableAmount.h"

#include <functional>

#include "common/z9/Z9Public.h"
#include "platform/base/MavuError.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"

namespace {

// The query type tells the service which side is asked. Both sides share the same service names,
// so this header text is what separates an instruction query from an entrust query.
const QString kInstr = QStringLiteral("INSTRENABLE");
const QString kEntrust = QStringLiteral("ENTRUSTENABLE");
// Key prefix of the rows in a packet: request rows are written as record0, record1 and so on, and
// reply rows are read with the same prefix and an index that starts at 0.
const QString kRecord = QStringLiteral("record");
const QString kBalanceService = QStringLiteral("svc_mavu_qrybalce");
const QString kT2Service = QStringLiteral("svc_qry_T2blnc");
const QString kAmountService = QStringLiteral("svc_mavu_qryamt");

/// The error texts of one operation: for a failed call and for an error in the reply.
struct TQueryTexts {
    // Put before the reply text when the service call itself returns a negative result.
    QString failed;
    // Put before ErrMsg when the reply header carries an error code, and before the no-row message
    // of a single query.
    QString error;
};

const TQueryTexts kInstrCash{QStringLiteral("取指令端资金可用失败：\r\n"),
                             QStringLiteral("取指令端资金可用出错：\r\n")};
const TQueryTexts kEntrustCash{QStringLiteral("取委托端资金可用失败：\r\n"),
                               QStringLiteral("取委托端资金可用出错：\r\n")};
const TQueryTexts kInstrT2{QStringLiteral("取指令端T+2可用失败：\r\n"), QStringLiteral("取指令端T+2可用出错：\r\n")};
const TQueryTexts kEntrustT2{QStringLiteral("取委托端T+2可用失败：\r\n"), QStringLiteral("取委托端T+2可用出错：\r\n")};
const TQueryTexts kInstrAmount{QStringLiteral("取指令端数量可用失败：\r\n"),
                               QStringLiteral("取指令端数量可用出错：\r\n")};
const TQueryTexts kEntrustAmount{QStringLiteral("取委托端数量可用失败：\r\n"),
                                 QStringLiteral("取委托端数量可用出错：\r\n")};
const TQueryTexts kFuture{QStringLiteral("取境外期货可用数量失败：\r\n"),
                          QStringLiteral("取境外期货可用数量出错：\r\n")};

/// The caller's settings of a request header; what an operation does not take stays empty or 0.
struct TQuerySettings {
    // Goes into the header as it stands; the other text settings are trimmed first.
    QString queryType;
    QString amountType;
    QString enablePoint;
    QString needExchange;
    QString requestFlag;
    QString judgeDate;
    QString businClass;
    // Stays 0 for entrust-side queries, whose operations take no batch serial number.
    int batchSerialNo = 0;
    int clearSpeed = 0;
    int hgDays = 0;
};

// Builds the request header shared by the cash and quantity services. `count` has to equal the
// number of rows in the same packet, because it is sent as l_query_count.
QIN_PUBLIC_NEW publicHeader(const TQuerySettings& s, int count) {
    QIN_PUBLIC_NEW header;
    header.vc_query_type = s.queryType;
    header.l_query_count = count;
    header.c_amount_type = s.amountType.trimmed();
    // A blank setting leaves the field as the header object was constructed, instead of
    // overwriting it with an empty text.
    if (!s.enablePoint.trimmed().isEmpty()) {
        header.c_enable_point = s.enablePoint.trimmed();
    }
    header.c_need_exchange = s.needExchange.trimmed();
    header.l_batch_serial_no = s.batchSerialNo;
    header.c_request = s.requestFlag.trimmed();
    header.c_judge_date = s.judgeDate.trimmed();
    const QString businClass = s.businClass.trimmed();
    // "0" counts as not given, just like a blank text: " 0 " is trimmed to "0" and c_busin_class
    // keeps its initial value, while "1" is sent.
    if (!businClass.isEmpty() && businClass != QLatin1String("0")) {
        header.c_busin_class = businClass;
    }
    header.l_clear_speed = s.clearSpeed;
    header.l_hg_days = s.hgDays;
    return header;
}

/// Calls the service and reads the reply header; raises for a failed call or an error in the reply. The reply,
/// read once.
template <typename ReplyHeader>
TqmPackage callChecked(const QString& service, const TqmPackage& request, const TQueryTexts& texts,
                       ReplyHeader& header) {
    QString replyText;
    // On a negative result replyText holds the error text rather than a packet, so it goes into
    // the exception unparsed.
    if (Tuxedo::CallService(service, request.GetText(), replyText) < 0) {
        throw MavuError(texts.failed + replyText);
    }
    TqmPackage reply(replyText);
    // The header has to be read before any row, since its error code and row count decide whether
    // there are rows to read. ReplyHeader can be any packet type with ErrCode and ErrMsg, which
    // lets the T+2 service use its own header type.
    PackageToObject(reply, &header);
    if (header.ErrCode != 0) {
        throw MavuError(texts.error + header.ErrMsg);
    }
    return reply;
}

/// A single query answers with exactly its one row.
void requireRow(const QOUT_PUBLIC_NEW& header, const TQueryTexts& texts) {
    // A reply without an error code can still be empty. This check stops a single query before it
    // reads row 0 of such a reply.
    if (header.l_return_count <= 0) {
        throw MavuError(texts.error + QStringLiteral("后台服务返回的记录条数为0！"));
    }
}

// Writes one object as a '|'-separated text under the key "record" plus its position, so position
// 2 becomes "record2". Positions start at 0 in each packet, not in the whole request list.
void addRow(TqmPackage& packet, int position, TPacketObject* row) {
    QString text;
    ObjectToDelimited(row, u'|', text);
    packet.Add(kRecord + QString::number(position), text);
}

void defaultCurrency(QIN_BALANCE_NEW& request) {
    // Only a truly empty text is replaced; a currency made of spaces is sent unchanged.
    if (request.vc_currency_no.isEmpty()) {
        request.vc_currency_no = QStringLiteral("CNY");
    }
}

// One request, one row, one new reply object. Row is written as it stands, so a caller that needs
// a default filled in has to do that first.
template <typename Row, typename Out>
void singleQuery(const QString& service, const TQuerySettings& settings, const TQueryTexts& texts, Row& request,
                 std::unique_ptr<Out>& reply) {
    // Cleared before anything can raise, so after a failure the caller holds null and not the
    // result of an earlier query.
    reply.reset();
    TqmPackage packet;
    addRow(packet, 0, &request);
    QIN_PUBLIC_NEW header = publicHeader(settings, 1);
    AddObjectToPackage(&header, &packet);
    QOUT_PUBLIC_NEW answer;
    const TqmPackage replied = callChecked(service, packet, texts, answer);
    requireRow(answer, texts);
    // Filled in a local pointer first: if reading the row raises, `reply` is still null and no
    // half-filled object reaches the caller.
    auto object = std::make_unique<Out>();
    ReadRecordToObject(object.get(), replied, kRecord, 0);
    reply = std::move(object);
}

// The three date functions differ only in how they reach the fund: a cash request names it
// directly, a T+2 request through its asset, a quantity request through its base combination.
// batchQuery uses the date only to decide where a batch ends.
int fundDate(const QIN_BALANCE_NEW& request) {
    return GetFundBusinessDate(request.l_fund_id);
}

int assetFundDate(const QIN_BALANCE_NEW& request) {
    return GetFundBusinessDate(AssetA(request.l_asset_id).l_fund_id);
}

int combiFundDate(const QIN_AMOUNT_NEW& request) {
    return GetFundBusinessDate(CombiA(request.l_basecombi_id).l_fund_id);
}

/// Sends the requests in batches of at most `batchSize` rows of one fund business date and collects the
/// reply rows. Each request is prepared before it is written; `addHeader` adds the header of a batch.
template <typename Row, typename Out, typename ReplyHeader>
bool batchQuery(const QString& service, const TQueryTexts& texts, int batchSize, const std::vector<Row*>& requests,
                std::vector<std::unique_ptr<Out>>& replies, int (*businessDate)(const Row&),
                const std::function<void(Row&)>& prepare,
                const std::function<void(TqmPackage&, int count)>& addHeader) {
    // Replies of an earlier call are dropped, but those collected below stay in place when a later
    // batch raises, so the caller can find a partial list after an exception.
    replies.clear();
    size_t next = 0;
    while (next < requests.size()) {
        TqmPackage packet;
        int count = 0;
        int previousDate = 0;
        // `next` is the first unsent request and `count` the rows already in this packet. With 900
        // requests of one date and a batch size of 400, the packets carry 400, 400 and 100 rows.
        // batchSize has to be positive, otherwise count stays 0 and `next` does not advance.
        while (next + size_t(count) < requests.size() && count < batchSize) {
            Row& request = *requests[next + size_t(count)];
            const int date = businessDate(request);
            // Only neighbouring requests are compared and nothing is sorted: dates A, A, B, A give
            // batches of 2, 1 and 1 rows, so a list grouped by date needs fewer calls. A row that
            // follows one with date 0 joins the batch whatever its own date. The first row is
            // taken without a comparison, which guarantees progress.
            if (count > 0 && previousDate != 0 && date != previousDate) {
                break;
            }
            // Runs on the caller's own object, and before addRow, because the row text is made
            // from the object's current fields.
            prepare(request);
            addRow(packet, count, &request);
            previousDate = date;
            ++count;
        }
        // The header comes after the rows because the number of rows is known only once the batch
        // is closed.
        addHeader(packet, count);
        ReplyHeader answer;
        const TqmPackage reply = callChecked(service, packet, texts, answer);
        // The reply's own count decides how many rows are read, not the number sent. A batch that
        // answers with 0 rows adds nothing and raises nothing, unlike a single query.
        for (int i = 0; i < answer.l_return_count; ++i) {
            auto object = std::make_unique<Out>();
            ReadRecordToObject(object.get(), reply, kRecord, i);
            replies.push_back(std::move(object));
        }
        // Advances by the requests sent, whatever the number of rows returned, so a request is not
        // sent twice.
        next += size_t(count);
    }
    // False means there was nothing to ask; a failure leaves by exception and does not reach this
    // line.
    return !requests.empty();
}

/// Adds the public header of the caller's settings.
std::function<void(TqmPackage&, int)> publicHeaderOf(const TQuerySettings& settings) {
    // Holds a reference, not a copy, so the settings have to outlive the returned function. They
    // do here: the settings temporaries made by the public operations live until the whole call,
    // with all its batches, has ended.
    return [&settings](TqmPackage& packet, int count) {
        QIN_PUBLIC_NEW header = publicHeader(settings, count);
        AddObjectToPackage(&header, &packet);
    };
}

bool balances(const TQinputArray& requests, TOutputArray& replies, const TQuerySettings& settings,
              const TQueryTexts& texts) {
    // defaultCurrency is the prepare step, so each request gets its currency just before its row
    // is written; requests after a failed batch are left untouched.
    return batchQuery<QIN_BALANCE_NEW, QOUT_BALANCE_NEW, QOUT_PUBLIC_NEW>(
        kBalanceService, texts, 400, requests, replies, fundDate, defaultCurrency, publicHeaderOf(settings));
}

bool t2Balances(const TInputHKStockArray& requests, TOutputHKStockArray& replies, const QString& queryType,
                const TQueryTexts& texts) {
    // This service has its own request and reply headers, and takes only the query type and the
    // row count. No currency is filled in, so the prepare step is empty.
    return batchQuery<QIN_BALANCE_NEW, QOUT_BALANCET2_NEW, Q_OUT_FUTURE_PUBLIC>(
        kT2Service, texts, 400, requests, replies, assetFundDate, [](QIN_BALANCE_NEW&) {},
        [&queryType](TqmPackage& packet, int count) {
            QIN_PUBLIC_NEWT2 header;
            header.vc_query_type = queryType;
            header.l_query_count = count;
            AddObjectToPackage(&header, &packet);
        });
}

bool amounts(const TInAmountArray& requests, TOutAmountArray& replies, const TQuerySettings& settings,
             const TQueryTexts& texts) {
    // Quantity batches hold at most 300 rows, against 400 for the cash queries, and their requests
    // need no preparation.
    return batchQuery<QIN_AMOUNT_NEW, QOUT_AMOUNT_NEW, QOUT_PUBLIC_NEW>(
        kAmountService, texts, 300, requests, replies, combiFundDate, [](QIN_AMOUNT_NEW&) {}, publicHeaderOf(settings));
}

// The settings builders take only what their side supports, so an unused field keeps its default.
// The instruction side has a batch serial number but no request flag; the entrust side is the
// reverse.
TQuerySettings instrCash(const QString& amountType, int batchSerialNo, const QString& enablePoint,
                         const QString& needExchange, const QString& judgeDate) {
    TQuerySettings s;
    s.queryType = kInstr;
    s.amountType = amountType;
    s.batchSerialNo = batchSerialNo;
    s.enablePoint = enablePoint;
    s.needExchange = needExchange;
    s.judgeDate = judgeDate;
    return s;
}

TQuerySettings entrustCash(const QString& amountType, const QString& enablePoint, const QString& needExchange,
                           const QString& requestFlag, const QString& judgeDate) {
    TQuerySettings s;
    s.queryType = kEntrust;
    s.amountType = amountType;
    s.enablePoint = enablePoint;
    s.needExchange = needExchange;
    s.requestFlag = requestFlag;
    s.judgeDate = judgeDate;
    return s;
}

// Serves both sides, so the query type is a parameter here and not fixed as in the two cash
// builders.
TQuerySettings quantity(const QString& queryType, const QString& businClass, int batchSerialNo, int clearSpeed,
                        int hgDays) {
    TQuerySettings s;
    s.queryType = queryType;
    s.businClass = businClass;
    s.batchSerialNo = batchSerialNo;
    s.clearSpeed = clearSpeed;
    s.hgDays = hgDays;
    return s;
}

} // namespace

bool GetInstrEnableBalance(QIN_BALANCE_NEW& request, std::unique_ptr<QOUT_BALANCE_NEW>& reply,
                           const QString& amountType, int batchSerialNo, const QString& enablePoint,
                           const QString& needExchange, const QString& judgeDate) {
    // Has to come before singleQuery, which has no prepare step and would send the empty currency.
    defaultCurrency(request);
    singleQuery(kBalanceService, instrCash(amountType, batchSerialNo, enablePoint, needExchange, judgeDate), kInstrCash,
                request, reply);
    return true;
}

bool GetInstrEnableBalances(const TQinputArray& requests, TOutputArray& replies, const QString& amountType,
                            int batchSerialNo, const QString& enablePoint, const QString& needExchange,
                            const QString& judgeDate) {
    return balances(requests, replies, instrCash(amountType, batchSerialNo, enablePoint, needExchange, judgeDate),
                    kInstrCash);
}

bool GetEntrustEnableBalance(QIN_BALANCE_NEW& request, std::unique_ptr<QOUT_BALANCE_NEW>& reply,
                             const QString& amountType, const QString& enablePoint, const QString& needExchange,
                             const QString& requestFlag, const QString& judgeDate) {
    defaultCurrency(request);
    singleQuery(kBalanceService, entrustCash(amountType, enablePoint, needExchange, requestFlag, judgeDate),
                kEntrustCash, request, reply);
    return true;
}

bool GetEntrustEnableBalances(const TQinputArray& requests, TOutputArray& replies, const QString& amountType,
                              const QString& enablePoint, const QString& needExchange, const QString& requestFlag,
                              const QString& judgeDate) {
    return balances(requests, replies, entrustCash(amountType, enablePoint, needExchange, requestFlag, judgeDate),
                    kEntrustCash);
}

bool GetInstrT2EnableBalances(const TInputHKStockArray& requests, TOutputHKStockArray& replies) {
    return t2Balances(requests, replies, kInstr, kInstrT2);
}

bool GetEntrustT2EnableBalances(const TInputHKStockArray& requests, TOutputHKStockArray& replies) {
    return t2Balances(requests, replies, kEntrust, kEntrustT2);
}

bool GetInstrEnableAmount(QIN_AMOUNT_NEW& request, std::unique_ptr<QOUT_AMOUNT_NEW>& reply, const QString& businClass,
                          int batchSerialNo, int clearSpeed, int hgDays) {
    singleQuery(kAmountService, quantity(kInstr, businClass, batchSerialNo, clearSpeed, hgDays), kInstrAmount, request,
                reply);
    return true;
}

bool GetInstrEnableAmounts(const TInAmountArray& requests, TOutAmountArray& replies, const QString& businClass,
                           int batchSerialNo, int clearSpeed, int hgDays) {
    return amounts(requests, replies, quantity(kInstr, businClass, batchSerialNo, clearSpeed, hgDays), kInstrAmount);
}

bool GetEntrustEnableAmount(QIN_AMOUNT_NEW& request, std::unique_ptr<QOUT_AMOUNT_NEW>& reply, const QString& businClass,
                            int clearSpeed, int hgDays) {
    // The 0 is the batch serial number, which the entrust side does not take.
    singleQuery(kAmountService, quantity(kEntrust, businClass, 0, clearSpeed, hgDays), kEntrustAmount, request, reply);
    return true;
}

bool GetEntrustEnableAmounts(const TInAmountArray& requests, TOutAmountArray& replies, const QString& businClass,
                             int clearSpeed, int hgDays) {
    return amounts(requests, replies, quantity(kEntrust, businClass, 0, clearSpeed, hgDays), kEntrustAmount);
}

// Adds its header fields one by one instead of through publicHeader, with batch serial number 0
// and c_need_exchange "1" fixed. The query type comes from the caller, and one pair of error texts
// serves both sides.
bool GetFutureEnableAmount(Q_IN_HK_INSAMOUNT& request, Q_OUT_HK_INSAMOUNT& reply, const QString& queryType) {
    TqmPackage packet;
    packet.Add(QStringLiteral("vc_query_type"), queryType.trimmed());
    packet.Add(QStringLiteral("l_query_count"), 1);
    addRow(packet, 0, &request);
    packet.Add(QStringLiteral("l_batch_serial_no"), 0);
    packet.Add(QStringLiteral("c_need_exchange"), QStringLiteral("1"));
    QOUT_PUBLIC_NEW answer;
    const TqmPackage replied = callChecked(QStringLiteral("svc_mavu_futureamt"), packet, kFuture, answer);
    requireRow(answer, kFuture);
    // The caller's object is written only after the header and row count have passed, so those
    // failures leave its earlier contents in place, where singleQuery would leave null.
    ReadRecordToObject(&reply, replied, kRecord, 0);
    return true;
}

/*
 * Turns request packages into counter requests for password changes, cash freezes, cash changes
 * and journal cancels. prepare does the common start: it checks the items, loads the asset unit's
 * account data and opens the link; the operation then builds its field list and passes it to
 * exchange. The journal cancel makes two exchanges over the same link, first a query and then the
 * cancel of the row found. The shared query and request number come from syncBarState, which
 * InitSyncBar has to fill beforehand.
 */
#include "common/r7/QmSyncBarOperations.h"

#include <QMap>
#include <QStringList>

#include "common/comm/qmComm.h"
#include "common/r7/QmSyncBar.h"
#include "common/r7/QmSyncBarLink.h"
#include "common/r7/QmSyncBarState.h"
#include "platform/base/MavuError.h"
#include "platform/middleware/Cipher.h"
#include "platform/middleware/QmPackage.h"

namespace mavu::common {

namespace {

/// A required request item and the message for its absence.
struct Item {
    // Both pointers refer to string literals, so copying an Item or a list of them needs no
    // ownership.
    const char* name;
    const char* missing;
};

/// The counter data of an asset unit.
struct AssetCounter {
    QString branchCode;
    QString capitalAccount;
    // Holds the deciphered password after LoadAssetCounterData, so this struct and the fields
    // built from it must stay out of the debug lines.
    QString password;
};

const QString kPasswordPrefix = QStringLiteral("修改资金账户的资金密码或交易密码:");
const QString kFreezePrefix = QStringLiteral("资金冻结、解冻:");
const QString kCashPrefix = QStringLiteral("资金增加、减少:");

SyncBarTexts passwordTexts() {
    SyncBarTexts t;
    t.debug = kPasswordPrefix;
    t.connect = kPasswordPrefix + QStringLiteral("连接AR服务器失败！");
    t.reconnect = kPasswordPrefix + QStringLiteral("连接AR失败");
    t.send = kPasswordPrefix + QStringLiteral("向AR发送数据时失败！");
    // Extends t.send, which therefore has to be set before it.
    t.sendError = t.send + QStringLiteral("错误代码[");
    t.receive = kPasswordPrefix + QStringLiteral("从AR接收数据失败!");
    t.answerError = kPasswordPrefix + QStringLiteral("从AR接收数据失败[");
    t.noData = kPasswordPrefix + QStringLiteral("没有找到相关的数据!");
    t.passwordAnswers = true;
    return t;
}

/// The texts of the cash operations and the journal: `prefix` before each, `sendPrefix` before the send error.
SyncBarTexts cashTexts(const QString& debug, const QString& prefix, const QString& reconnectPrefix,
                       const QString& sendPrefix) {
    SyncBarTexts t;
    // The debug prefix is separate from the message prefixes, so the log can name the operation
    // even where the message for the user does not.
    t.debug = debug;
    t.connect = prefix + QStringLiteral("连接AR服务器失败！");
    t.reconnect = reconnectPrefix + QStringLiteral("连接AR失败");
    t.send = prefix + QStringLiteral("向AR发送数据时失败！");
    t.sendError = sendPrefix + QStringLiteral("向AR发送数据时失败！错误代码[");
    t.receive = prefix + QStringLiteral("从AR接收数据失败!");
    t.answerError = prefix + QStringLiteral("从AR接收数据失败[");
    t.noData = prefix + QStringLiteral("没有在柜台查询到相关业务数据!");
    return t;
}

SyncBarTexts freezeTexts() {
    // The empty argument leaves the reconnect message without a prefix; the other messages name
    // the freeze.
    return cashTexts(kFreezePrefix, kFreezePrefix, QString(), kFreezePrefix);
}

SyncBarTexts changeTexts() {
    // Here the send error is the one message without a prefix.
    return cashTexts(kCashPrefix, kCashPrefix, kCashPrefix, QString());
}

SyncBarTexts journalTexts() {
    // Only the debug lines carry the operation's name; the messages begin with the bare text.
    return cashTexts(QStringLiteral("冻结流水查询、取消:"), QString(), QString(), QString());
}

/// The request's items; `missing` collects the messages of the required ones that are empty.
QMap<QString, QString> readItems(const TqmPackage& package, const QList<Item>& required, QString& missing) {
    QMap<QString, QString> items;
    // The loop does not stop at the first gap, so one message lists them all: without teller code
    // and currency it reads "柜员编号为空,币种为空,".
    for (const Item& item : required) {
        QString value;
        package.GetItem(QString::fromLatin1(item.name), value);
        if (value.isEmpty())
            missing += QString::fromUtf8(item.missing);
        // Empty values are stored too, but prepare gives up when missing is not empty, so the
        // operations find a value for each required item.
        items.insert(QString::fromLatin1(item.name), value);
    }
    return items;
}

AssetCounter LoadAssetCounterData(const QString& assetId) {
    try {
        bool whole = false;
        const qlonglong id = assetId.trimmed().toLongLong(&whole);
        // Only a whole number may reach the SQL text below: " 12 " is trimmed and becomes 12,
        // while "12a" or an empty text ends here.
        if (!whole)
            throw MavuError(QStringLiteral("资产单元编号[%1]不是整数").arg(assetId));
        TQMQuery& query = *syncBarState().query;
        query.Close();
        query.SQL().Clear();
        // The join needs a securities branch other than 0, so an asset unit without one gives no
        // row and counts as having no counter data.
        query.SQL().Add(QStringLiteral("select a.l_asset_id, a.vc_capital_account, a.vc_capital_password, "
                                       "b.vc_branch_name, b.vc_branch_code from tasset a, tsecuritiesbranch b "
                                       "where a.l_securities_branch = b.l_serial_no and a.l_securities_branch <> 0 "
                                       "and a.l_asset_id = %1")
                            .arg(id));
        query.Open();
        if (query.IsEmpty())
            throw MavuError(QStringLiteral("资产单元[%1]没有柜台资料").arg(id));
        // The values are taken into the struct before the query is closed, because the query is
        // shared and is used again by the next load.
        AssetCounter counter{query.FieldByName(QStringLiteral("vc_branch_code"))->AsString(),
                             query.FieldByName(QStringLiteral("vc_capital_account"))->AsString(),
                             query.FieldByName(QStringLiteral("vc_capital_password"))->AsString()};
        query.Close();
        // The stored password is enciphered under the installation's own cipher secret.
        counter.password = qmDecryptEx(4, GetCounterCipherKey(), counter.password, 2);
        return counter;
    } catch (const std::exception& error) {
        // Failures caught here leave as MavuError, the type that prepare catches and turns into
        // errorText.
        throw MavuError(QStringLiteral("加载数据出错:") + errorMessage(error));
    }
}

/// The fields every request starts with.
SyncBarFields headFields(const AssetCounter& counter, bool withOperatorBranch) {
    // version has to stay the first entry: SyncBarChangePassword cuts off exactly one field from
    // the front to put its own start there.
    SyncBarFields fields{{QStringLiteral("version"), QStringLiteral("1")}};
    // The operator's branch is the account's own branch code, so it appears twice in a cash
    // request, here and as branch_no.
    if (withOperatorBranch)
        fields.append({QStringLiteral("op_branch_no"), counter.branchCode});
    fields.append({{QStringLiteral("op_entrust_way"), QStringLiteral("4")},
                   {QStringLiteral("op_station"), QStringLiteral("morbrane")},
                   {QStringLiteral("branch_no"), counter.branchCode},
                   {QStringLiteral("fund_account"), counter.capitalAccount},
                   {QStringLiteral("password"), counter.password}});
    return fields;
}

QString currencyType(const QString& currency) {
    static const QMap<QString, QString> codes{
        {QStringLiteral("CNY"), QStringLiteral("0")},
        {QStringLiteral("USD"), QStringLiteral("1")},
        {QStringLiteral("HKD"), QStringLiteral("2")},
    };
    // A currency outside the table goes through unchanged: "USD" becomes "1", while "EUR" stays
    // "EUR".
    return codes.value(currency, currency);
}

QString remark(const QMap<QString, QString>& items, bool withCurrentNo) {
    // Joins the parts with '@': serial number 15 and flag 2 give "15@2", and with current number 7
    // added "15@2@7".
    QString text =
        items.value(QStringLiteral("l_serial_no")) + QLatin1Char('@') + items.value(QStringLiteral("l_busin_flag"));
    if (withCurrentNo)
        text += QLatin1Char('@') + items.value(QStringLiteral("l_current_no"));
    return text;
}

// The order matters twice: it is the order of the messages in errorText, and SyncBarChangeCash
// removes l_end_date by its index 5. A new item belongs after that entry, or the index has to
// change with it.
const QList<Item> kFreezeItems{
    {"l_asset_id", "资产单元编号为空,"}, {"c_busin_type", "操作类型为空,"},     {"vc_teller_code", "柜员编号为空,"},
    {"vc_currency_no", "币种为空,"},     {"en_occur_balance", "发生金额为空,"}, {"l_end_date", "到期日期为空,"},
    {"l_serial_no", "业务编号为空,"},    {"l_busin_flag", "业务标志为空,"},     {"l_current_no", "流水序号为空."}};

/// Steps shared by the operations: the request items, the asset unit's counter data and a connected link.
struct Prepared {
    QMap<QString, QString> items;
    AssetCounter counter;
};

bool prepare(const QString& request, const QList<Item>& required, const QString& missingPrefix,
             const SyncBarTexts& texts, SyncBarLink& link, Prepared& out, QString& errorText) {
    QString missing;
    // The checks run from cheap to costly: an incomplete request ends before the database is read,
    // and an unknown asset unit ends before a connection to the counter is opened.
    out.items = readItems(TqmPackage(request), required, missing);
    if (!missing.isEmpty()) {
        errorText = missingPrefix + missing;
        return false;
    }
    try {
        out.counter = LoadAssetCounterData(out.items.value(QStringLiteral("l_asset_id")));
    } catch (const MavuError& error) {
        // Already begins with the load error's own prefix, so missingPrefix is not put before it.
        errorText = error.message();
        return false;
    }
    // The link belongs to the caller and stays connected after the return; its destructor
    // disconnects it on whichever path the operation ends.
    return link.open(texts, errorText);
}

/// Freeze (211) or cash change (214): the cash fields after the head.
SyncBarFields cashFields(const Prepared& p, bool withBackDate) {
    // Freeze and change share this list so that their common fields keep one order; back_date is
    // the only difference and sits between the amount and the remark.
    SyncBarFields fields = headFields(p.counter, true);
    fields.append({{QStringLiteral("op_code"), p.items.value(QStringLiteral("vc_teller_code"))},
                   {QStringLiteral("currency_type"), currencyType(p.items.value(QStringLiteral("vc_currency_no")))},
                   {QStringLiteral("operate_type"), p.items.value(QStringLiteral("c_busin_type"))},
                   {QStringLiteral("occur_balance"), p.items.value(QStringLiteral("en_occur_balance"))}});
    if (withBackDate)
        fields.append({QStringLiteral("back_date"), p.items.value(QStringLiteral("l_end_date"))});
    fields.append({{QStringLiteral("remark_info"), remark(p.items, true)},
                   {QStringLiteral("sysdepartment"), p.counter.branchCode}});
    return fields;
}

bool cancelJournalEntry(SyncBarLink& link, const Prepared& p, const QString& serialNo, QString& errorText) {
    SyncBarTexts texts = journalTexts();
    // Changed on a copy made for this call, so the texts of the journal query before it keep the
    // usual wording.
    texts.sendErrorMiddle = QStringLiteral("],错误信息:");
    const QString busin = p.items.value(QStringLiteral("c_busin_type"));
    // Reads busin_date from the journal row on which the search stopped. The text has to be built
    // before exchange, which frees that packet and receives another answer in its place.
    texts.noData = QStringLiteral("资金冻结、解冻取消:没有在柜台查询到流水号为:") + serialNo +
                   QStringLiteral(",业务编号为:") + link.comm().FieldByName(QStringLiteral("busin_date")) +
                   QStringLiteral("的") +
                   (busin == QLatin1String("0") ? QStringLiteral("冻结数据!") : QStringLiteral("解冻数据!"));
    SyncBarFields fields = headFields(p.counter, true);
    fields.append({{QStringLiteral("op_code"), p.items.value(QStringLiteral("vc_teller_code"))},
                   {QStringLiteral("operate_type"), busin},
                   {QStringLiteral("busin_date"), p.items.value(QStringLiteral("l_trade_date"))},
                   {QStringLiteral("serial_no"), serialNo},
                   {QStringLiteral("remark_info"), remark(p.items, true)},
                   {QStringLiteral("sysdepartment"), p.counter.branchCode}});
    // Runs on the link that delivered the journal. The new request gets a higher number, so a late
    // answer to the query is skipped as an older one.
    return link.exchange(212, p.counter.branchCode, fields, texts, errorText);
}

} // namespace

bool SyncBarChangePassword(const QString& request, QString& errorText) {
    const SyncBarTexts texts = passwordTexts();
    SyncBarLink link;
    Prepared p;
    // Only the asset unit is required here; the password items are read afterwards and do not add
    // to the list of absent items.
    if (!prepare(request, {{"l_asset_id", "资产单元编号为空,"}}, QString(), texts, link, p, errorText))
        return false;
    const TqmPackage package(request);
    QString passwordType;
    QString newPassword;
    package.GetItem(QStringLiteral("password_type"), passwordType);
    package.GetItem(QStringLiteral("new_password"), newPassword);
    SyncBarFields fields{{QStringLiteral("version"), QStringLiteral("1")},
                         {QStringLiteral("identity_type"), QString()}};
    // Drops the version field of headFields, as it is already in the list. The result begins
    // version, identity_type, op_entrust_way, with identity_type in the second place and no
    // op_branch_no.
    fields.append(headFields(p.counter, false).mid(1));
    // An absent or empty password_type is sent as "1".
    fields.append({{QStringLiteral("password_type"), passwordType.isEmpty() ? QStringLiteral("1") : passwordType},
                   {QStringLiteral("new_password"), newPassword}});
    return link.exchange(201, p.counter.branchCode, fields, texts, errorText);
}

bool SyncBarFreezeCash(const QString& request, QString& errorText) {
    const SyncBarTexts texts = freezeTexts();
    SyncBarLink link;
    Prepared p;
    // The order of the || matters: cashFields reads the items and account data that prepare fills,
    // and it is evaluated only after prepare has succeeded.
    if (!prepare(request, kFreezeItems, kFreezePrefix, texts, link, p, errorText) ||
        !link.exchange(211, p.counter.branchCode, cashFields(p, true), texts, errorText))
        return false;
    // The numbers can still differ after a successful exchange, because answer stops skipping
    // after a fixed number of packets and does not skip higher numbers. The counter reported no
    // error, so the result stays true and the text asks for a check.
    if (link.comm().SenderId != syncBarState().requestNumber) {
        WriteSyncBarDebug(QStringLiteral("发送、接收 ID不一致！"));
        errorText = kFreezePrefix + QStringLiteral("柜台应答的请求编号与本次请求不一致,请到柜台核对本次操作!");
    }
    return true;
}

bool SyncBarChangeCash(const QString& request, QString& errorText) {
    // A copy, so that removing an entry leaves the shared list intact for SyncBarFreezeCash.
    QList<Item> required = kFreezeItems;
    required.removeAt(5); // no l_end_date
    const SyncBarTexts texts = changeTexts();
    SyncBarLink link;
    Prepared p;
    // No request is sent when prepare fails, since the && ends there; errorText then holds the
    // reason from whichever of the two steps failed.
    return prepare(request, required, QString(), texts, link, p, errorText) &&
           link.exchange(214, p.counter.branchCode, cashFields(p, false), texts, errorText);
}

bool SyncBarFreezeJournal(const QString& request, QString& errorText) {
    static const QList<Item> required{{"l_asset_id", "资产单元编号为空,"}, {"vc_teller_code", "柜员编号为空,"},
                                      {"c_busin_type", "操作类型为空,"},   {"l_trade_date", "业务日期为空,"},
                                      {"l_serial_no", "业务编号为空,"},    {"l_busin_flag", "业务标志为空,"},
                                      {"l_current_no", "流水序号为空."}};
    const SyncBarTexts texts = journalTexts();
    SyncBarLink link;
    Prepared p;
    if (!prepare(request, required, QString(), texts, link, p, errorText))
        return false;
    // Used as both begin and end of the query, so the journal comes back for this one day.
    const QString tradeDate = p.items.value(QStringLiteral("l_trade_date"));
    SyncBarFields fields = headFields(p.counter, true);
    fields.append({{QStringLiteral("op_code"), p.items.value(QStringLiteral("vc_teller_code"))},
                   {QStringLiteral("begin_date"), tradeDate},
                   {QStringLiteral("end_date"), tradeDate},
                   {QStringLiteral("operate_type"), p.items.value(QStringLiteral("c_busin_type"))},
                   {QStringLiteral("sysdepartment"), p.counter.branchCode}});
    // Also false when the day has no journal rows at all, with the no-data text; the notice
    // further down is for rows among which none matches.
    if (!link.exchange(213, p.counter.branchCode, fields, texts, errorText))
        return false;
    const QString wanted = remark(p.items, false);
    mavu::counter::TZiDoviVComm& comm = link.comm();
    // Eof is tested first, so fields are read only while there is a current row. The loop stops on
    // the first match and leaves the client there for the reads below.
    while (comm.Eof() == 0 && comm.FieldByName(QStringLiteral("remark_info")) != wanted)
        comm.MoveBy(1);
    if (comm.Eof() != 0) {
        errorText = QStringLiteral("柜台没有业务编号:") + p.items.value(QStringLiteral("l_serial_no")) +
                    QStringLiteral(",业务标志:") + p.items.value(QStringLiteral("l_busin_flag")) +
                    QStringLiteral("的冻结流水,没有取消任何数据!");
        // Nothing was there to cancel, which counts as success; the caller learns of it only from
        // the notice in errorText.
        return true;
    }
    // Kept in local strings because the cancel's exchange frees the journal packet before it sends
    // the new fields.
    const QString serialNo = comm.FieldByName(QStringLiteral("serial_no"));
    const QString businDate = comm.FieldByName(QStringLiteral("busin_date"));
    // A matching row without a serial number or a date cannot be named to the counter, so the
    // cancel is not sent and the text shows both values as found. Values of blanks only count as
    // empty.
    if (serialNo.trimmed().isEmpty() || businDate.trimmed().isEmpty()) {
        errorText = QStringLiteral("根据业务编号:") + p.items.value(QStringLiteral("l_serial_no")) +
                    QStringLiteral(",业务标志:") + p.items.value(QStringLiteral("l_busin_flag")) +
                    QStringLiteral(",查到的流水号为:[") + serialNo + QStringLiteral("],业务日期为:[") + businDate +
                    QStringLiteral("]");
        return false;
    }
    return cancelJournalEntry(link, p, serialNo, errorText);
}

} // namespace mavu::common

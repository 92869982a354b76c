// The table-refresh notification: refresh service, host message, memory tables of this host and the servers.
#include "common/messaging/SysSendMsg.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/comm/qmComm.h"
#include "common/messaging/RefreshKeyCatalogue.h"
#include "common/messaging/qmMsgClient.h"
#include "common/syspublic/SysPublic.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/PackEx.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"
#include "platform/msgclient/TqmMsg.h"

namespace {

// Every split yields exactly this many key slots, so code that cuts the first n keys from the list
// finds n entries even when the text carried fewer.
constexpr int kKeyCount = 18;
const QString kSystemInfo = QStringLiteral("TSYSTEMINFO");
const QString kBusinessDateTitle = QStringLiteral("业务日期已经更新,请关闭所有功能界面重新打开");
const QString kBuySaleUnit = QStringLiteral("refreshbuysaleunit");

/// The notification text split: the table as spelled and key1..key18 (keys.value(n - 1) is key n).
struct TNotification {
    QString table;
    QStringList keys;

    // Keys count from 1. QStringList::value gives an empty text for an index outside the list, so
    // a number beyond 18 reads as a missing key.
    QString key(int n) const { return keys.value(n - 1); }
    // Empty keys keep their place: the keys "a", "" and "b" up to 2 give "a|".
    QString keysUpTo(int n) const { return QStringList(keys.mid(0, n)).join(u'|'); }
};

// The text "t|5|7" gives table "t", key(1) "5" and key(2) "7". Keys past the last slot are dropped
// here, though SysSendMsg's keyText still carries them.
TNotification splitNotification(const QString& text) {
    TNotification split{SplitField(text, 0, u'|'), {}};
    for (int n = 1; n <= kKeyCount; ++n) {
        split.keys.append(SplitField(text, n, u'|'));
    }
    return split;
}

void logLine(int level, const QString& table, const QString& what) {
    WriteHostLog(level, QStringLiteral("发送消息刷新表") + table + what);
}

void showServiceError(const QString& reply) {
    ShowInfoBox(QStringLiteral("调服务出错\r\n错误原因：") + reply);
}

/// Whether the keys after the plain ones are all given and stand in for the looked-up codes.
bool codesGiven(const TKeyPacketTable& entry, const TNotification& n) {
    // Without this test the loop below would run zero times and report true, and a table that has
    // no such keys would skip its lookups.
    if (entry.givenKeys == 0) {
        return false;
    }
    // With plainKeys 2 and givenKeys 2 this checks keys 3 and 4. One empty key is enough to send
    // the whole row back to the lookups.
    for (int k = entry.plainKeys + 1; k <= entry.plainKeys + entry.givenKeys; ++k) {
        if (n.key(k).isEmpty()) {
            return false;
        }
    }
    return true;
}

void packKeyRow(const TKeyPacketTable& entry, const TNotification& n, TPackEx& pack) {
    // Values are matched to columns by position: plain keys first, then either the given codes or
    // the looked-up ones. Both ways must therefore supply as many values as the entry has columns
    // left, in the same order.
    pack.SetRange(int(entry.columns.size()), 1);
    for (const char* column : entry.columns) {
        pack.AddField(QString::fromLatin1(column));
    }
    for (int k = 1; k <= entry.plainKeys; ++k) {
        pack.AddValue(n.key(k));
    }
    if (codesGiven(entry, n)) {
        for (int k = entry.plainKeys + 1; k <= entry.plainKeys + entry.givenKeys; ++k) {
            pack.AddValue(n.key(k));
        }
        return;
    }
    for (const TStockCodeLookup& lookup : entry.lookups) {
        PackStockCodes(n.key(lookup.interCodeKey), pack, lookup.withMarket);
    }
}

/// Sends the key row to svc_sendrefmsg; returns the text this host's memory tables are told.
QString notifyKeyPacketTable(const TKeyPacketTable& entry, const TNotification& n, const QString& text, int type,
                             TPackEx& pack) {
    const bool buySaleUnit = entry.buySaleUnitForm && n.key(1).compare(kBuySaleUnit, Qt::CaseInsensitive) == 0;
    if (buySaleUnit) {
        pack.SetRange(1, 1);
        pack.AddField(kBuySaleUnit);
        // Takes everything behind the second bar with its own bars kept, so
        // "t|refreshbuysaleunit|a|b" packs the single value "a|b". Reading the text rather than
        // the split keys avoids the limit on their number.
        pack.AddValue(text.section(u'|', 2));
    } else {
        packKeyRow(entry, n, pack);
    }
    TqmPackage request;
    request.Add(QStringLiteral("vc_table_name"), n.table);
    request.Add(QStringLiteral("c_refresh_type"), type);
    request.Add(QStringLiteral("vc_key_word"), pack.GetPackText());
    QString reply;
    const int result = entry.async ? Tuxedo::CallAService(QStringLiteral("svc_sendrefmsg"), request.GetText(), reply)
                                   : Tuxedo::CallService(QStringLiteral("svc_sendrefmsg"), request.GetText(), reply);
    // A failed call is shown but does not end the notification; the text is still returned and the
    // caller goes on to the memory tables.
    if (result < 0) {
        showServiceError(reply);
    }
    if (buySaleUnit) {
        return text;
    }
    // The conditional covers the whole && expression. With plainKeys 2, givenKeys 2 and shortText
    // set, "t|1|2|x|y" becomes "t|1|2"; if key 4 is empty, the full text is returned.
    return entry.shortText && codesGiven(entry, n) ? n.table + u'|' + n.keysUpTo(entry.plainKeys) : text;
}

/// The select key as an SQL literal: a checked number written as a number, or a quoted text. Logs and
/// gives nothing for a missing or malformed key.
std::optional<QString> keyLiteral(const TSelectKey& key, const QString& value, const QString& table) {
    if (value.isEmpty()) {
        logLine(0, table, QStringLiteral("时主键不全"));
        return std::nullopt;
    }
    bool ok = true;
    QString literal;
    switch (key.kind) {
    case TKeyKind::Int:
        // The literal is rebuilt from the parsed number, so "007" becomes 7. A text that is no
        // integer clears ok, and the 0 it converts to is discarded below.
        literal = QString::number(value.toInt(&ok));
        break;
    case TKeyKind::Num: {
        const double number = value.toDouble(&ok);
        ok = ok && std::isfinite(number);
        // Seventeen significant digits identify a double exactly, so the value survives the trip
        // through text; 0.1 is written as 0.10000000000000001.
        literal = QString::number(number, 'g', 17);
        break;
    }
    case TKeyKind::Text:
        literal = QuotedStr(value);
        break;
    }
    if (!ok) {
        logLine(0, table, QStringLiteral("时主键类型错误"));
        return std::nullopt;
    }
    return literal;
}

/// Packs the changed row or the deleted keys of a row-select table; false when the change was not handled.
bool packRowSelectTable(const TRowSelectTable& entry, const TNotification& n, int type, TPackEx& pack) {
    // Types 1 and 3 read the row as it now stands in the database. Type 2 sends only the key
    // columns and their values, without a query.
    if (type == 1 || type == 3) {
        QStringList conditions;
        for (int i = 0; i < int(entry.keys.size()); ++i) {
            const TSelectKey& key = entry.keys[size_t(i)];
            const std::optional<QString> literal = keyLiteral(key, n.key(i + 1), n.table);
            // One unusable key gives up the whole select before anything is packed, since a
            // shorter condition could match other rows. The caller then falls back to a full
            // refresh.
            if (!literal) {
                return false;
            }
            conditions.append(QString::fromLatin1(key.column) + QStringLiteral(" = ") + *literal);
        }
        PackChangedRow(n.table, type,
                       QStringLiteral("select * from ") + QString::fromLatin1(entry.name) + QStringLiteral(" where ") +
                           conditions.join(QStringLiteral(" and ")),
                       pack);
        // Also true when the query found no row: the pack then stays without fields, and
        // sendHostMessage keeps the type but uses the plain title.
        return true;
    }
    if (type == 2) {
        QStringList names;
        for (const TSelectKey& key : entry.keys) {
            names.append(QString::fromLatin1(key.column));
        }
        // The key list is cut to the number of key columns so that names and values pair up one to
        // one.
        PackFieldLists(n.table, type, names, n.keys.mid(0, names.size()), pack);
        return true;
    }
    return false;
}

/// Fills and sends the host message of a table without a key packet.
void sendHostMessage(TqmMsg& msg, const TNotification& n, const QString& text, const QString& keyText, int type,
                     TPackEx& pack) {
    if (n.table.toUpper() == kSystemInfo) {
        msg.MsgTitle = kBusinessDateTitle;
        msg.MsgText = text;
    } else {
        const TRowSelectTable* entry = FindRowSelectTable(n.table.toLower());
        const bool handled = entry && packRowSelectTable(*entry, n, type, pack);
        // The type has to drop to 0 before the message text is built, because that text carries
        // it. Only this function's copy changes.
        if (type != 0 && !handled) {
            logLine(0, n.table, QStringLiteral("，进行一次全量刷新"));
            type = 0;
        }
        // Unlike the caller's text, this one has the type between table and keys: "t|5" with type
        // 1 becomes "t|1|5".
        msg.MsgText = n.table + u'|' + QString::number(type) + u'|' + keyText;
        const QString packText = pack.GetPackText();
        // The packet text is unpacked again to see whether a row was really packed; a select
        // without a result leaves no fields, and the title must then be the readable one.
        const bool packed = TUnPackEx(packText).FieldCount() > 0;
        msg.MsgTitle = type != 0 && packed ? packText : n.table + QStringLiteral("表数据更新");
    }
    msg.MsgCaption = QStringLiteral("内存表刷新");
    msg.Receivers = QStringLiteral("-1");
    SendMsg(msg);
}

// A table with a fixed key order gets its keys rearranged: the order 2, 1 turns "a|b" into "b|a".
// Other tables get the key text unchanged.
QString memoryKeyWord(const TNotification& n, const QString& keyText) {
    const TKeyWordOrder* order = FindKeyWordOrder(n.table.toUpper());
    if (!order) {
        return keyText;
    }
    QStringList keys;
    for (int k : order->keys) {
        keys.append(n.key(k));
    }
    return keys.join(u'|');
}

/// The entries of a server list: the text before each ';', the last one without.
QStringList serverEntries(const QString& value) {
    // Splitting always gives at least one entry, so last() is valid. "a;b;" yields a and b, while
    // an empty entry in the middle, as in "a;;b", stays and later fails the port check.
    QStringList entries = value.split(u';');
    if (entries.last().isEmpty()) {
        entries.removeLast();
    }
    return entries;
}

void logStep(const TServerListTexts& texts, const QString& text) {
    if (texts.logSteps) {
        WriteHostLog(5, text);
    }
}

/// Calls one server; false when connecting or calling raised (the round ends).
bool refreshServer(const QString& address, int port, const QString& service, const QString& request,
                   const TServerListTexts& texts) {
    // Declared outside the try block so that the catch branch can disconnect it too.
    TTuxedoService connection;
    try {
        logStep(texts, QStringLiteral("开始创建多机部署的连接,参数为") + address + u':' + QString::number(port));
        logStep(texts, QStringLiteral("多机部署创建连接成功"));
        if (!connection.IniTuxedoConnection(address, port)) {
            // Turns a refused connection into an exception, so it takes the same path as one
            // raised by the call: messages, disconnect, end of the round.
            throw MavuError(QStringLiteral("无法连接服务器") + address + u':' + QString::number(port));
        }
        logStep(texts, QStringLiteral("多机部署连接成功"));
        QString reply;
        // A negative result is only shown. The function still returns true, so the remaining
        // servers get their call.
        if (connection.CallService(service, request, reply, true) < 0) {
            showServiceError(reply);
            ShowInfoBox(texts.callFailed + address);
        }
    } catch (const std::exception& error) {
        ShowWarningBox(errorMessage(error));
        if (texts.connectFailedAsWarning) {
            ShowWarningBox(texts.connectFailed + address);
        } else {
            ShowInfoBox(texts.connectFailed + address);
        }
        connection.Disconnect();
        return false;
    }
    connection.Disconnect();
    return true;
}

} // namespace

// Returns false only when the round was broken off by a bad entry or a raised error. A service
// that answers with a failure is reported to the user but still counts as true, also in the single
// call.
bool SendToServerList(const QString& service, const QString& request, const TServerListTexts& texts) {
    const QString value = SysParameterA(60961).vc_value;
    const qsizetype semicolon = value.indexOf(u';');
    // The list is used only if something follows the first semicolon: "h1:7001" and "h1:7001;"
    // both lead to the single call, "h1:7001;h2:7002" to two connections.
    if (semicolon < 0 || semicolon + 1 == value.size()) {
        logStep(texts, QStringLiteral("未支持多机部署,采用单刷服务"));
        QString reply;
        if (Tuxedo::CallService(service, request, reply) < 0) {
            showServiceError(reply);
        }
        return true;
    }
    logStep(texts, QStringLiteral("支持多机部署,参数为") + value);
    for (const QString& entry : serverEntries(value)) {
        const qsizetype colon = entry.indexOf(u':');
        bool portOk = false;
        // "h1:7001" splits into address "h1" and port 7001. Without a colon portOk keeps its
        // false, so a missing port and a non-numeric one end in the same warning. Entries are
        // checked one at a time, so servers listed earlier have already been called.
        const int port = colon < 0 ? 0 : entry.mid(colon + 1).toInt(&portOk);
        if (!portOk) {
            ShowWarningBox(QStringLiteral("多机部署服务器配置中IP或端口配置错误!"));
            return false;
        }
        if (!refreshServer(entry.left(colon), port, service, request, texts)) {
            return false;
        }
    }
    return true;
}

// Packs the first row of the result only, with column names in capitals. Without a row the pack is
// left untouched, which callers recognise by its missing fields.
bool PackRowBySQL(const QString& sql, TPackEx& pack) {
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    query.SQL().Add(sql);
    query.Open();
    const bool found = !query.IsEmpty();
    if (found) {
        pack.SetRange(query.FieldCount(), 1);
        for (int i = 0; i < query.FieldCount(); ++i) {
            pack.AddField(query.Fields(i)->FieldName().toUpper());
        }
        for (int i = 0; i < query.FieldCount(); ++i) {
            pack.AddValue(query.Fields(i)->AsString());
        }
    }
    query.Close();
    return found;
}

void PackChangedRow(const QString& table, int /*refreshType*/, const QString& sql, TPackEx& pack) {
    if (!PackRowBySQL(sql, pack)) {
        logLine(0, table, QStringLiteral("数据库不存在对应主键的数据,SQL=") + sql);
    }
}

void PackFieldLists(const QString& /*table*/, int /*refreshType*/, const QStringList& names, const QStringList& values,
                    TPackEx& pack) {
    pack.SetRange(int(names.size()), 1);
    for (const QString& name : names) {
        pack.AddField(name.toUpper());
    }
    for (const QString& value : values) {
        pack.AddValue(value);
    }
}

// Adds values only, one or two; range and column names must already be set by the caller. The
// market comes first, so a table's column list needs the same order.
void PackStockCodes(const QString& interCode, TPackEx& pack, bool withMarket) {
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    query.ParamByName(QStringLiteral("vc_inter_code"))->setAsString(interCode);
    const auto codeOf = [&query](const QString& column) {
        return RunSQLOnQuery(query,
                             QStringLiteral("select ") + column +
                                 QStringLiteral(" from tstockinfo where vc_inter_code = :vc_inter_code"),
                             20, 0, 0, TSQLAction::Open)
            .toString();
    };
    if (withMarket) {
        pack.AddValue(codeOf(QStringLiteral("c_market_no")));
    }
    pack.AddValue(codeOf(QStringLiteral("vc_report_code")));
}

bool IsKeyRefreshTable(const QString& table) {
    const QString upper = table.toUpper();
    const std::vector<const char*>& tables = KeyRefreshTables();
    // The comparison is case-sensitive after the table name is raised to capitals, so the
    // catalogue names must be spelled in capitals to match.
    return std::any_of(tables.cbegin(), tables.cend(),
                       [&upper](const char* name) { return upper == QLatin1String(name); });
}

bool IsMemExTable(const QString& table) {
    return table.toUpper() == QLatin1String(kMemExTable);
}

// Runs in a fixed order: key row or host message, then this host's memory tables, then the refresh
// service on the servers, and svc_ref_newmem last. The first step also produces the text the
// second one needs.
void SysSendMsg(const QString& text, int refreshType) {
    WriteHostLog(5, QStringLiteral("刷新表参数:") + text + QStringLiteral(",刷新类型:") + QString::number(refreshType));
    // Kept because refreshType may be reset to 0 below, while the refresh service is told the type
    // the caller passed for tables in the key refresh list.
    const int requestedType = refreshType;
    TqmMsg msg;
    msg.MsgType = text.toUpper() == kSystemInfo ? QStringLiteral("302") : QStringLiteral("301");
    msg.MsgSubType = QStringLiteral("1");
    const int bar = text.indexOf(u'|');
    // Without the test for a missing bar, mid(0) would return the table name itself as the keys.
    const QString keyText = bar < 0 ? QString() : text.mid(bar + 1);
    const TNotification n = splitNotification(text);

    // The first key alone decides: "t||5" with type 1 becomes a full refresh although a second key
    // is given.
    if (n.key(1).isEmpty()) {
        if (refreshType != 0) {
            logLine(0, n.table, QStringLiteral("时设置不是全表刷新，但是主键不全，默认为全表刷新"));
        }
        refreshType = 0;
    }

    TPackEx pack(true);
    if (const TKeyPacketTable* entry = FindKeyPacketTable(n.table.toLower())) {
        // On this branch no host message is sent; msg serves only to carry the text to
        // RefreshTabmem.
        msg.MsgText = notifyKeyPacketTable(*entry, n, text, refreshType, pack);
    } else {
        sendHostMessage(msg, n, text, keyText, refreshType, pack);
    }
    RefreshTabmem(msg.MsgText);

    TqmPackage request;
    request.Add(QStringLiteral("vc_table_name"), n.table);
    request.Add(QStringLiteral("c_refresh_type"),
                IsKeyRefreshTable(n.table) ? QString::number(requestedType) : QStringLiteral("0"));
    request.Add(QStringLiteral("vc_key_word"), memoryKeyWord(n, keyText));
    const QString service = IsMemExTable(n.table) ? QStringLiteral("svc_ref_memex") : QStringLiteral("svc_ref_tabmem");
    const TServerListTexts texts{QStringLiteral("多机环境出错的机器的IP为"),
                                 QStringLiteral("连接多机部署环境机器的IP为"), true, true};
    // A broken-off round also skips svc_ref_newmem below.
    if (!SendToServerList(service, request.GetText(), texts)) {
        return;
    }

    TqmPackage newMem;
    newMem.Add(QStringLiteral("vc_table_name"), n.table);
    QString reply;
    if (Tuxedo::CallService(QStringLiteral("svc_ref_newmem"), newMem.GetText(), reply) < 0) {
        ShowInfoBox(QStringLiteral("调svc_ref_newmem服务出错\r\n错误原因：") + reply);
    }
}

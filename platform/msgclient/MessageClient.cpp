/*
 * Sends messages by storing them as rows of tmavumessage, and announces to the logged-in operator
 * those that arrive for him. Once start has run, a timer and the database's alerts both lead to
 * poll, which marks each new message as read and then emits a signal for it. A receiver of
 * messageArrived gets only the number; GetMessage fetches the record, and OpenMessage hands the
 * number on to the registered windows. Message rights are edited in memory between LoadMsgRight
 * and UpdateMsgRight, and poll applies what is stored.
 */
#include "platform/msgclient/MessageClient.h"

#include <array>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "platform/base/MavuError.h"
#include "platform/base/Session.h"
#include "platform/host/HostEvents.h"
#include "platform/sql/Database.h"
#include "platform/sql/MissingRow.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::cellString;
using mavu::sql::Database;
using mavu::sql::ResultSet;
using mavu::sql::textValue;
using mavu::sql::Value;

// The receiver number of a broadcast. selectSql and poll write it as a literal -1 in their SQL, so
// the three must change together.
constexpr int kEveryOperator = -1;
// Also written as a literal '1' in selectSql, which therefore finds records but no simple
// messages.
constexpr char kRecordKind = '1';
constexpr char kSimpleKind = '2';
constexpr int kPollIntervalMs = 1000;
/// The poll once the database signals every message: a fallback for signals a lost connection missed.
constexpr int kFallbackPollMs = 30000;
/// The signal a stored message sends, its receiver's number as its message.
constexpr const char* kMessageAlert = "mavu_message";
// A simple message with exactly this text, letter case included, raises rightsReset in addition to
// its normal signal.
constexpr const char* kRightsReset = "rEsEt";

// The names GetQuillnetProc accepts. A method that asks for a name not listed here throws as soon
// as the client is available.
const std::array<const char*, 5> kExports = {"SendMsg", "GetMessage", "MessageRight", "UpdateMsgRight",
                                             "SendSimpleMsg"};

/// The living clients in the order they were created.
std::vector<TMessageClient*> g_clients;

/// The record's fields that are stored as sent, with their columns. The sender fields are not among them:
/// the sender is the logged-in operator of the sending host.
struct TextColumn {
    const char* column;
    QString TqmMsg::*field;
};
// The order matters: recordColumns builds the select list from it, and GetMessage reads the cells
// back by position.
const std::array<TextColumn, 11> kTextColumns = {{
    {"vc_msg_type", &TqmMsg::MsgType},
    {"vc_msg_subtype", &TqmMsg::MsgSubType},
    {"vc_msg_text", &TqmMsg::MsgText},
    {"vc_msg_title", &TqmMsg::MsgTitle},
    {"vc_msg_date", &TqmMsg::MsgDate},
    {"vc_msg_time", &TqmMsg::MsgTime},
    {"vc_msg_caption", &TqmMsg::MsgCaption},
    {"vc_msg_flag", &TqmMsg::MsgFlag},
    {"vc_receivers", &TqmMsg::Receivers},
    {"vc_receivers2", &TqmMsg::Receivers2},
    {"vc_msg_extra", &TqmMsg::MsgExtra},
}};
struct WordColumn {
    const char* column;
    int TqmMsg::*field;
};
const std::array<WordColumn, 6> kWordColumns = {{
    {"l_reserved1", &TqmMsg::Reserved1},
    {"l_reserved2", &TqmMsg::Reserved2},
    {"l_reserved3", &TqmMsg::Reserved3},
    {"l_reserved4", &TqmMsg::Reserved4},
    {"l_reserved5", &TqmMsg::Reserved5},
    {"l_reserved6", &TqmMsg::Reserved6},
}};

/// The record's columns, each written as `prefix` + column, joined by ", ".
std::string recordColumns(const char* prefix) {
    std::string list;
    // With the prefix ":" the list runs from ":vc_msg_type" to ":l_reserved6". The text columns
    // come before the number columns, an order that GetMessage relies on.
    for (const TextColumn& c : kTextColumns)
        list += (list.empty() ? "" : ", ") + std::string(prefix) + c.column;
    for (const WordColumn& c : kWordColumns)
        list += ", " + std::string(prefix) + c.column;
    return list;
}

// Each parameter bears the name of its column, which lets insertMessage bind the fields straight
// from the column tables. The send time is the database's clock, not the host's.
const std::string& insertSql() {
    static const std::string sql =
        "insert into tmavumessage (l_msg_no, c_msg_kind, l_send_operator, l_receiver, d_send_time, " +
        recordColumns("") + ") values (:l_msg_no, :c_msg_kind, :l_send_operator, :l_receiver, sysdate, " +
        recordColumns(":") + ")";
    return sql;
}

/// Stores a message and signals its receiver's hosts, in one transaction.
const std::string& sendSql() {
    // Oracle delivers an alert only when its transaction commits, so a host that is signalled can
    // already read the row.
    static const std::string sql =
        "begin " + insertSql() + "; dbms_alert.signal('" + kMessageAlert + "', :l_receiver); end;";
    return sql;
}

// A message is found only by its receiver or when it is a broadcast, so knowing a number is not
// enough to read another operator's message.
const std::string& selectSql() {
    static const std::string sql = "select l_send_operator, " + recordColumns("") +
                                   " from tmavumessage where l_msg_no = :handle and c_msg_kind = '1'"
                                   " and l_receiver in (-1, :operator)";
    return sql;
}

/// The logged-in operator: the sender of everything this host sends, and the one who saves rights.
int requireLoggedInOperator() {
    const int op = mavu::Session::operatorNo();
    if (op == 0)
        throw MavuError(QStringLiteral("没有登录的操作员"));
    return op;
}

// Takes exactly one receiver: "42" and "-1" are valid, while "0", "-5", an empty text and a list
// such as "3,4" are refused.
int receiverOf(const QString& receivers) {
    bool ok = false;
    const int receiver = receivers.trimmed().toInt(&ok);
    if (!ok || (receiver <= 0 && receiver != kEveryOperator))
        throw MavuError(QStringLiteral("消息接收人无效:") + receivers);
    return receiver;
}

// Unlike receiverOf this accepts 0 and refuses -1, since rights belong to single operators and not
// to a broadcast.
int operatorOf(const QString& operatorNo) {
    bool ok = false;
    const int op = operatorNo.trimmed().toInt(&ok);
    if (!ok || op < 0)
        throw MavuError(QStringLiteral("操作员编号无效:") + operatorNo);
    return op;
}

} // namespace

TMessageClient::TMessageClient(Database& db, QObject* parent) : QObject(parent), m_db(db), m_timer(this) {
    // Broadcasts up to this number are never announced by this client, messages to the operator
    // himself are, however old. With a floor of 500, broadcast 500 is passed over and 501
    // announced, but an unread personal message 480 still arrives. An empty table gives 0.
    m_broadcastFloor = m_db.query("select nvl(max(l_msg_no), 0) from tmavumessage").integer(0, 0);
    m_timer.setInterval(kPollIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &TMessageClient::pollFromTimer);
    g_clients.push_back(this);
}

TMessageClient::~TMessageClient() {
    // Keeps instance from returning a destroyed client; the one created before it takes its place.
    std::erase(g_clients, this);
}

TMessageClient* TMessageClient::instance() {
    return g_clients.empty() ? nullptr : g_clients.back();
}

// Has three outcomes: false when the client is not available, true for a listed name, and an
// exception for any other. Callers turn the false into their own "nothing done" result.
bool TMessageClient::GetQuillnetProc(const QString& name) const {
    if (!m_available)
        return false;
    for (const char* exported : kExports) {
        if (name == QLatin1String(exported))
            return true;
    }
    throw MavuError(QStringLiteral("Quillnet.dll中找不到函数") + name);
}

int TMessageClient::SendMsg(const TqmMsg& msg) {
    if (!GetQuillnetProc(QStringLiteral("SendMsg")))
        return 0;
    // The receiver is taken from the Receivers text, which is also stored as sent. The result is
    // the new message's number, so 0 is left to mean that nothing was sent.
    return insertMessage(kRecordKind, receiverOf(msg.Receivers), msg);
}

int TMessageClient::SendSimpleMsg(const QString& text) {
    if (!GetQuillnetProc(QStringLiteral("SendSimpleMsg")))
        return 0;
    TqmMsg msg;
    msg.MsgText = text;
    return insertMessage(kSimpleKind, kEveryOperator, msg);
}

int TMessageClient::insertMessage(char kind, int receiver, const TqmMsg& msg) {
    // Checked first, so that without a login no number is drawn from the sequence.
    const int sender = requireLoggedInOperator();
    const int64_t no = m_db.query("select seqmavumessage.nextval from dual").integer(0, 0);
    Binds binds;
    binds.set("l_msg_no", Value::integer(no));
    binds.set("c_msg_kind", Value::text(std::string(1, kind)));
    binds.set("l_send_operator", Value::integer(sender));
    binds.set("l_receiver", Value::integer(receiver));
    for (const TextColumn& c : kTextColumns)
        binds.set(c.column, textValue(msg.*c.field));
    for (const WordColumn& c : kWordColumns)
        binds.set(c.column, Value::integer(msg.*c.field));
    m_db.execute(sendSql(), &binds);
    return static_cast<int>(no);
}

int TMessageClient::GetMessage(TqmMsg& msg, int handle) {
    const int op = mavu::Session::operatorNo();
    if (!GetQuillnetProc(QStringLiteral("GetMessage")) || op == 0)
        return 0;
    Binds binds;
    binds.set("handle", Value::integer(handle));
    binds.set("operator", Value::integer(op));
    const ResultSet rows = m_db.query(selectSql(), binds);
    if (rows.rowCount() == 0)
        return 0;
    // The caller's record is reset only once a row is found; when the result is 0 it keeps its old
    // contents.
    msg = TqmMsg();
    msg.MsgNo = handle;
    msg.SendOperator = msg.SendOperator2 = cellString(rows, 0, 0);
    // Column 0 was the sender, so the 11 text fields are columns 1 to 11 and the 6 number fields
    // columns 12 to 17.
    size_t col = 1;
    for (const TextColumn& c : kTextColumns)
        msg.*c.field = cellString(rows, 0, col++);
    for (const WordColumn& c : kWordColumns)
        msg.*c.field = static_cast<int>(rows.integer(0, col++));
    return 1;
}

bool TMessageClient::LoadMsgRight(const QString& operatorNo) {
    if (!GetQuillnetProc(QStringLiteral("MessageRight")))
        return false;
    Binds binds;
    binds.set("operator", Value::integer(operatorOf(operatorNo)));
    const ResultSet rows =
        m_db.query("select vc_msg_type, c_receive from tmavumsgright where l_operator_no = :operator", binds);
    // Cleared only after the query has succeeded, so a failing one leaves the earlier rights in
    // place. Any stored value other than "0" counts as allowed.
    m_editedRights.clear();
    for (size_t r = 0; r < rows.rowCount(); ++r)
        m_editedRights.insert(cellString(rows, r, 0), cellString(rows, r, 1) != QLatin1String("0"));
    m_rightsForm = nullptr;
    return true;
}

QList<QPair<QString, QString>> TMessageClient::MsgTypes() const {
    const ResultSet rows = m_db.query("select vc_msg_type, vc_msg_name from tmavumsgtype order by vc_msg_type");
    QList<QPair<QString, QString>> types;
    for (size_t r = 0; r < rows.rowCount(); ++r)
        types.append({cellString(rows, r, 0), cellString(rows, r, 1)});
    return types;
}

void TMessageClient::RegisterMsgWindow(QObject* window, const QStringList& msgTypes) {
    // Removing the window first keeps it to one entry, so registering again replaces its types and
    // OpenMessage posts to it once.
    UnregisterMsgWindow(window);
    m_windows.push_back({window, msgTypes});
}

void TMessageClient::UnregisterMsgWindow(QObject* window) {
    // Entries whose window pointer has become null are dropped on the same occasion.
    std::erase_if(m_windows, [window](const MsgWindow& w) { return !w.window || w.window == window; });
}

// Replaces all stored rights of the named operator with the edited set, so LoadMsgRight has to
// fill that set first. With an empty set his rows are just deleted, and poll treats a type without
// a row as allowed.
int TMessageClient::UpdateMsgRight(const QString& operatorNo) {
    if (!GetQuillnetProc(QStringLiteral("UpdateMsgRight")))
        return 0;
    requireLoggedInOperator();
    Binds binds;
    binds.set("operator", Value::integer(operatorOf(operatorNo)));
    // The delete and the inserts form one transaction; if an insert fails, the rollback brings the
    // old rights back and the error goes on to the caller.
    m_db.begin();
    try {
        m_db.execute("delete from tmavumsgright where l_operator_no = :operator", &binds);
        for (auto it = m_editedRights.cbegin(); it != m_editedRights.cend(); ++it) {
            binds.set("msg_type", textValue(it.key()));
            binds.set("receive", Value::text(it.value() ? "1" : "0"));
            m_db.execute("insert into tmavumsgright (l_operator_no, vc_msg_type, c_receive) "
                         "values (:operator, :msg_type, :receive)",
                         &binds);
        }
        m_db.commit();
    } catch (...) {
        m_db.rollback();
        throw;
    }
    return 1;
}

void TMessageClient::start() {
    // The timer starts at the short interval and is slowed down only when watchAlerts reports
    // success, so messages are also found without alerts.
    m_timer.start();
    const auto arrived = [this](const std::string& receiver) {
        // Read at each signal, not once in start, so that a later login or change of operator is
        // respected.
        const int op = mavu::Session::operatorNo();
        if (op != 0 && (receiver == std::to_string(kEveryOperator) || receiver == std::to_string(op)))
            pollFromTimer();
    };
    try {
        if (m_db.watchAlerts(kMessageAlert, this, arrived))
            m_timer.setInterval(kFallbackPollMs);
    } catch (const MavuError&) {
        // The polls keep finding the messages.
    }
}

// Qt does not support exceptions leaving a slot, so a MavuError from poll has to end here.
void TMessageClient::pollFromTimer() {
    try {
        poll();
    } catch (const MavuError&) {
        // A busy or unreachable database: the messages stay unread and the next tick takes them.
    }
}

void TMessageClient::poll() {
    const int op = mavu::Session::operatorNo();
    if (!m_available || op == 0)
        return;
    Binds binds;
    binds.set("operator", Value::integer(op));
    binds.set("floor", Value::integer(m_broadcastFloor));
    // The outer join keeps messages whose type has no rights row and reads them as allowed ('1').
    // Rows already marked for this operator are left out, and the order by number announces older
    // messages first.
    const ResultSet rows =
        m_db.query("select m.l_msg_no, m.c_msg_kind, m.l_receiver, m.vc_msg_text, nvl(g.c_receive, '1') "
                   "from tmavumessage m, tmavumsgright g "
                   "where g.l_operator_no(+) = :operator and g.vc_msg_type(+) = m.vc_msg_type "
                   "and (m.l_receiver = :operator or (m.l_receiver = -1 and m.l_msg_no > :floor)) "
                   "and not exists (select 1 from tmavumessageread r where r.l_msg_no = m.l_msg_no "
                   "and r.l_operator_no = :operator) "
                   "order by m.l_msg_no",
                   binds);
    for (size_t r = 0; r < rows.rowCount(); ++r) {
        // The mark is taken before the announcement and by one host of the operator only; messages his
        // rights refuse are marked too, so that later polls pass over them.
        binds.set("msg_no", Value::integer(rows.integer(r, 0)));
        if (!takeMessage(binds))
            continue;
        // The right applies to broadcasts only: a message sent to the operator himself is
        // announced even when his right for its type is "0".
        const bool refused = rows.integer(r, 2) == kEveryOperator && cellString(rows, r, 4) == QLatin1String("0");
        if (refused)
            continue;
        // A simple message travels as its text inside the signal, a record only as its number.
        if (cellString(rows, r, 1) == QLatin1Char(kSimpleKind)) {
            const QString text = cellString(rows, r, 3);
            emit simpleMessageArrived(text);
            if (text == QLatin1String(kRightsReset))
                emit rightsReset();
        } else {
            emit messageArrived(static_cast<int>(rows.integer(r, 0)));
        }
    }
}

// Needs msg_no and operator in the binds. True means that this call inserted the mark, and only
// then may poll announce the message.
bool TMessageClient::takeMessage(Binds& binds) {
    // False also when another host of the operator marked it at the same moment.
    return mavu::sql::InsertMissingRow(m_db,
                                       "insert into tmavumessageread (l_msg_no, l_operator_no, d_read_time) "
                                       "select :msg_no, :operator, sysdate from dual where not exists "
                                       "(select 1 from tmavumessageread where l_msg_no = :msg_no "
                                       "and l_operator_no = :operator)",
                                       binds);
}

// True says that the message could be read, even if no window is registered for its type. The
// events are posted, so the windows handle them after this returns, and each gets its own because
// Qt deletes a posted event after delivery.
bool TMessageClient::OpenMessage(int handle) {
    TqmMsg msg;
    if (!GetMessage(msg, handle))
        return false;
    for (const MsgWindow& w : m_windows) {
        if (w.window && w.msgTypes.contains(msg.MsgType))
            QCoreApplication::postEvent(
                w.window, new mavu::host::HostMessageEvent(mavu::host::HostEvent::MessageArrived, handle));
    }
    return true;
}

#include "platform/counter/ZiDoviVComm.h"

#include <algorithm>

#include <QMutex>

#include "platform/base/MavuError.h"
#include "platform/base/PasswordHash.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/sql/Binds.h"
#include "platform/sql/ResultSet.h"

namespace mavu::counter {

namespace {

constexpr int kWrongPassword = -51;
constexpr int kPasswordChangeFailed = -61;
constexpr int kPasswordTooShort = -68;
constexpr int kMinPasswordLength = 6;

struct ScriptState {
    Script script;
    int connects = 0;
};

QMutex& scriptMutex() {
    static QMutex m;
    return m;
}

ScriptState& scriptState() {
    static ScriptState s;
    return s;
}

/// Uses up one failure of the count `member` points to; true when one struck.
bool strikes(int Script::*member) {
    QMutexLocker lock(&scriptMutex());
    int& left = scriptState().script.*member;
    if (left <= 0)
        return false;
    --left;
    return true;
}

QString text(const sql::ResultSet& rows, size_t row, size_t col) {
    return QString::fromStdString(rows.value(row, col).toText());
}

sql::Binds bindsOf(std::initializer_list<std::pair<const char*, QVariant>> values) {
    sql::Binds binds;
    for (const auto& [name, value] : values)
        binds.set(name, sql::Value::fromVariant(value));
    return binds;
}

} // namespace

TZiDoviVComm::TZiDoviVComm() = default;
TZiDoviVComm::~TZiDoviVComm() = default;

void TZiDoviVComm::create() {
    m_db = std::make_unique<TQMDataBase>();
    m_db->SetDataBaseName(QStringLiteral("ZiDoviV.Comm"));
}

int TZiDoviVComm::connectx(int /*serverNo*/, const QString& address, int /*port*/, int, const QString&, int) {
    if (!m_db || address.trimmed().isEmpty() || (!strikes(&Script::goodConnects) && strikes(&Script::connectFailures)))
        return -1;
    try {
        m_db->setConnected(true);
    } catch (const std::exception&) {
        return -1;
    }
    QMutexLocker lock(&scriptMutex());
    ++scriptState().connects;
    return 0;
}

void TZiDoviVComm::freepack() {
    m_branch.clear();
    m_function = 0;
    m_fields.clear();
    m_values.clear();
}

void TZiDoviVComm::SetHead(const QString& branchCode, int functionNo) {
    m_branch = branchCode;
    m_function = functionNo;
}

void TZiDoviVComm::SetRange(int /*fieldCount*/, int /*rowCount*/) {}

void TZiDoviVComm::AddField(const QString& name) {
    m_fields.append(name);
}

void TZiDoviVComm::AddValue(const QString& value) {
    m_values.append(value);
}

void TZiDoviVComm::setError(int errorNo, const QString& message) {
    m_errorNo = errorNo;
    m_errorMsg = message;
}

int TZiDoviVComm::Send() {
    setError(0, QString());
    if (!m_db || !m_db->Connected() || strikes(&Script::sendFailures))
        return -1;
    if (m_fields.size() != m_values.size() || m_fields.isEmpty()) {
        setError(-1, QStringLiteral("请求包的字段与值不相符"));
        return 0;
    }
    Answer answer;
    try {
        answer = serve();
    } catch (const std::exception& error) {
        answer.errorNo = -1;
        answer.errorMsg = errorMessage(error);
    }
    answer.senderId = SenderId;
    for (int stale = 0; strikes(&Script::staleAnswers); ++stale) {
        Answer older;
        older.senderId = SenderId - 1;
        m_answers.append(older);
    }
    m_answers.append(answer);
    return 0;
}

int TZiDoviVComm::Receive() {
    if (m_answers.isEmpty() || strikes(&Script::receiveFailures))
        return -1;
    m_current = m_answers.takeFirst();
    m_row = 0;
    SenderId = m_current.senderId;
    setError(m_current.errorNo, m_current.errorMsg);
    return 0;
}

int TZiDoviVComm::Eof() const {
    return m_row >= m_current.rows.size() ? 1 : 0;
}

QString TZiDoviVComm::FieldByName(const QString& name) const {
    return Eof() ? QString() : m_current.rows.at(m_row).value(name);
}

void TZiDoviVComm::MoveBy(int count) {
    m_row = int(std::clamp<qsizetype>(qsizetype(m_row) + count, 0, m_current.rows.size()));
}

void TZiDoviVComm::DisConnect() {
    if (m_db)
        m_db->setConnected(false);
}

void TZiDoviVComm::Free() {
    m_db.reset();
    m_answers.clear();
}

TZiDoviVComm::Answer TZiDoviVComm::serve() {
    QMap<QString, QString> request;
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        request.insert(m_fields.at(i), m_values.at(i));
    sql::Database& db = m_db->database();
    const QString account = request.value(QStringLiteral("fund_account"));
    const QString branch = request.value(QStringLiteral("branch_no"));
    const sql::ResultSet stored =
        db.query("select vc_password_hash from tcounteraccount where vc_branch_no = :b and vc_fund_account = :a",
                 bindsOf({{"b", branch}, {"a", account}}));
    const bool passwordOk =
        stored.rowCount() == 1 && verifyPassword(text(stored, 0, 0), request.value(QStringLiteral("password")));
    Answer answer;
    if (m_function == 201) {
        const QString newPassword = request.value(QStringLiteral("new_password"));
        if (!passwordOk) {
            answer.errorNo = kPasswordChangeFailed;
            answer.errorMsg = QStringLiteral("资金账户或原密码不正确");
        } else if (newPassword.size() < kMinPasswordLength) {
            answer.errorNo = kPasswordTooShort;
            answer.errorMsg = QStringLiteral("新密码不足%1位").arg(kMinPasswordLength);
        } else {
            sql::Binds binds = bindsOf({{"h", hashPassword(newPassword)}, {"b", branch}, {"a", account}});
            db.execute(
                "update tcounteraccount set vc_password_hash = :h where vc_branch_no = :b and vc_fund_account = :a",
                &binds);
            answer.rows.append({{QStringLiteral("fund_account"), account}});
        }
        return answer;
    }
    if (!passwordOk) {
        answer.errorNo = kWrongPassword;
        answer.errorMsg = QStringLiteral("资金账户或密码不正确");
        return answer;
    }
    const int today = db.now().date().toString(QStringLiteral("yyyyMMdd")).toInt();
    switch (m_function) {
    case 211:
    case 214: {
        const sql::ResultSet serial = db.query("select seqcounterjournal.nextval from dual");
        const QString serialNo = text(serial, 0, 0);
        sql::Binds binds = bindsOf({{"s", serialNo},
                                    {"b", branch},
                                    {"a", account},
                                    {"f", m_function},
                                    {"d", today},
                                    {"t", request.value(QStringLiteral("operate_type"))},
                                    {"c", request.value(QStringLiteral("currency_type"))},
                                    {"m", request.value(QStringLiteral("occur_balance")).toDouble()},
                                    {"k", request.value(QStringLiteral("back_date")).toInt()},
                                    {"r", request.value(QStringLiteral("remark_info"))}});
        db.execute("insert into tcounterjournal (l_serial_no, vc_branch_no, vc_fund_account, l_function_no, "
                   "l_busin_date, c_operate_type, vc_currency_type, en_occur_balance, l_back_date, vc_remark_info, "
                   "c_status) values (:s, :b, :a, :f, :d, :t, :c, :m, :k, :r, '0')",
                   &binds);
        answer.rows.append({{QStringLiteral("serial_no"), serialNo},
                            {QStringLiteral("busin_date"), QString::number(today)},
                            {QStringLiteral("remark_info"), request.value(QStringLiteral("remark_info"))}});
        return answer;
    }
    case 213: {
        const sql::ResultSet rows = db.query(
            "select l_serial_no, l_busin_date, vc_remark_info from tcounterjournal where vc_branch_no = :b and "
            "vc_fund_account = :a and l_function_no = 211 and c_status = '0' and c_operate_type = :t and "
            "l_busin_date >= :d1 and l_busin_date <= :d2 order by l_serial_no",
            bindsOf({{"b", branch},
                     {"a", account},
                     {"t", request.value(QStringLiteral("operate_type"))},
                     {"d1", request.value(QStringLiteral("begin_date")).toInt()},
                     {"d2", request.value(QStringLiteral("end_date")).toInt()}}));
        for (size_t row = 0; row < rows.rowCount(); ++row) {
            answer.rows.append({{QStringLiteral("serial_no"), text(rows, row, 0)},
                                {QStringLiteral("busin_date"), text(rows, row, 1)},
                                {QStringLiteral("remark_info"), text(rows, row, 2)}});
        }
        return answer;
    }
    case 212: {
        sql::Binds binds = bindsOf({{"b", branch},
                                    {"a", account},
                                    {"s", request.value(QStringLiteral("serial_no")).toLongLong()},
                                    {"d", request.value(QStringLiteral("busin_date")).toInt()}});
        if (db.execute("update tcounterjournal set c_status = '1' where vc_branch_no = :b and vc_fund_account = :a "
                       "and l_serial_no = :s and l_busin_date = :d and c_status = '0'",
                       &binds) > 0) {
            answer.rows.append({{QStringLiteral("serial_no"), request.value(QStringLiteral("serial_no"))},
                                {QStringLiteral("busin_date"), request.value(QStringLiteral("busin_date"))},
                                {QStringLiteral("remark_info"), request.value(QStringLiteral("remark_info"))}});
        }
        return answer;
    }
    default:
        answer.errorNo = -1;
        answer.errorMsg = QStringLiteral("柜台不支持功能号%1").arg(m_function);
        return answer;
    }
}

void setScript(const Script& script) {
    QMutexLocker lock(&scriptMutex());
    scriptState() = {script, 0};
}

int connectCount() {
    QMutexLocker lock(&scriptMutex());
    return scriptState().connects;
}

} // namespace mavu::counter

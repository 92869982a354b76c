#include "platform/counter/ZiDoviVComm.h"

#include <algorithm>

#include <QMutex>

#include "platform/base/MavuError.h"
#include "platform/counter/CounterServer.h"
#include "platform/dataset/QMDataBase.h"

namespace mavu::counter {

namespace {

/// The test hook's script and the connects made, under their lock.
struct ScriptState {
    QMutex lock;
    Script script;
    int connects = 0;
};

ScriptState& scriptState() {
    static ScriptState s;
    return s;
}

/// Uses up one failure of the count `member` points to; true when one struck.
bool strikes(int Script::*member) {
    QMutexLocker lock(&scriptState().lock);
    int& left = scriptState().script.*member;
    if (left <= 0)
        return false;
    --left;
    return true;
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
    QMutexLocker lock(&scriptState().lock);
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
    CounterRequest request;
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        request.insert(m_fields.at(i), m_values.at(i));
    Answer answer;
    try {
        answer.body = serveCounter(m_db->database(), m_function, request);
    } catch (const std::exception& error) {
        answer.body = CounterAnswer{-1, errorMessage(error), {}};
    }
    answer.senderId = SenderId;
    while (strikes(&Script::staleAnswers)) {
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
    setError(m_current.body.errorNo, m_current.body.errorMsg);
    return 0;
}

int TZiDoviVComm::Eof() const {
    return m_row >= m_current.body.rows.size() ? 1 : 0;
}

QString TZiDoviVComm::FieldByName(const QString& name) const {
    return Eof() ? QString() : m_current.body.rows.at(m_row).value(name);
}

void TZiDoviVComm::MoveBy(int count) {
    m_row = int(std::clamp<qsizetype>(qsizetype(m_row) + count, 0, m_current.body.rows.size()));
}

void TZiDoviVComm::DisConnect() {
    if (m_db)
        m_db->setConnected(false);
}

void TZiDoviVComm::Free() {
    m_db.reset();
    m_answers.clear();
}

void setScript(const Script& script) {
    QMutexLocker lock(&scriptState().lock);
    scriptState().script = script;
    scriptState().connects = 0;
}

int connectCount() {
    QMutexLocker lock(&scriptState().lock);
    return scriptState().connects;
}

} // namespace mavu::counter

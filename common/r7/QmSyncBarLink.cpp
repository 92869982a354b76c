/*
 * Carries a request to the counter client and brings back its answer, replacing the connection
 * when a send or receive fails. open must succeed before exchange, because it creates the client
 * that the other steps use. exchange builds the request, sends it, receives, and hands over to
 * answer, which skips older answers and turns counter errors into text. Request numbers and the
 * counter configuration come from the shared state, so numbering goes on from one link to the
 * next.
 */
#include "common/r7/QmSyncBarLink.h"

#include "common/r7/QmSyncBar.h"
#include "common/r7/QmSyncBarState.h"
#include "platform/base/MavuError.h"

namespace mavu::common {

namespace {

// Besides both timeouts this sets how many failed receives exchange allows, since it takes
// ReceiveTimeOut as that limit.
constexpr int kTimeOut = 10;
constexpr int kRetryLimit = 3;
constexpr int kStaleAnswers = 10;
constexpr int kSettlePauses = 10;
constexpr int kSettlePause = 100;
constexpr int kRetryPause = 1000;

QString counterError(const QString& prefix, int errorNo, const QString& middle, const QString& message,
                     const QString& end) {
    return prefix + QString::number(errorNo) + middle + message + end;
}

QString passwordAnswerError(int errorNo, const QString& message) {
    if (errorNo == -61)
        return QStringLiteral("修改资金账户的资金密码或交易密码:密码更改失败!") + message;
    if (errorNo == -68)
        return QStringLiteral("修改资金账户的资金密码或交易密码:密码长度不足!");
    return counterError(QStringLiteral("修改资金账户的资金密码或交易密码:从AR接收数据时失败！错误代码["), errorNo,
                        QStringLiteral("],错误信息["), message, QStringLiteral("]"));
}

/// Counts a failed send or receive. At `limit` failures: false with `failure` (its debug line ending in
/// `marker`); else true once the retry is logged and its pause is over.
bool retry(int& failures, int limit, const QString& failure, const QString& marker, const QString& debug,
           QString& error) {
    // With a limit of 3, the first and second failure are logged and waited for, and the third
    // returns false without a pause.
    if (++failures >= limit) {
        error = failure;
        WriteSyncBarDebug(error + marker);
        return false;
    }
    WriteSyncBarDebug(debug + QStringLiteral("重试") + QString::number(failures) + QStringLiteral("次，") + failure);
    syncBarPause(kRetryPause);
    return true;
}

} // namespace

SyncBarLink::~SyncBarLink() {
    release();
}

void SyncBarLink::release() {
    // The client is null after a failed create or an earlier release, so a repeated call does
    // nothing.
    if (!m_comm)
        return;
    m_comm->DisConnect();
    m_comm->Free();
    m_comm.reset();
}

bool SyncBarLink::create(QString& error) {
    // Held until the function returns, so links on different threads create their clients one
    // after another.
    QMutexLocker lock(&syncBarState().createLock);
    try {
        m_comm = std::make_unique<mavu::counter::TZiDoviVComm>();
        m_comm->create();
        m_comm->SendTimeOut = kTimeOut;
        m_comm->ReceiveTimeOut = kTimeOut;
        return true;
    } catch (const std::exception&) {
        // Drops the half-made client, so that release does not call DisConnect on it.
        m_comm.reset();
        error = QStringLiteral("创建COM接口失败，请查询是否已用regsvr32对ZiDoviV.dll进行了注册？");
        return false;
    }
}

int SyncBarLink::connect() {
    const TFcConfig& config = syncBarState().config;
    return m_comm->connectx(config.ServerNo, config.Address, config.Port, 0, QString(), 0);
}

bool SyncBarLink::open(const SyncBarTexts& texts, QString& error) {
    if (!create(error))
        return false;
    WriteSyncBarDebug(texts.debug + QStringLiteral("连接AR服务器"));
    if (connect() != 0) {
        // The first connection gets a single try; the repeated attempts belong to reconnect.
        error = texts.connect;
        WriteSyncBarDebug(error);
        return false;
    }
    return true;
}

bool SyncBarLink::reconnect(const SyncBarTexts& texts, QString& error) {
    for (int attempt = 1; attempt <= kRetryLimit; ++attempt) {
        release();
        // When create fails there is no client, and the && keeps connect from using the null
        // pointer.
        if (create(error) && connect() == 0) {
            // Ten pauses of 100 ms give the new connection one second before the next request.
            for (int i = 0; i < kSettlePauses; ++i)
                syncBarPause(kSettlePause);
            return true;
        }
        WriteSyncBarDebug(texts.debug + QStringLiteral("重连AR失败") + QString::number(attempt) + QStringLiteral("次"));
        // No pause follows the last attempt, as nothing is tried after it.
        if (attempt < kRetryLimit)
            syncBarPause(kRetryPause);
    }
    // Replaces the text that a failed create may have left in error.
    error = texts.reconnect;
    return false;
}

void SyncBarLink::request(int functionNo, const QString& branchCode, const SyncBarFields& fields) {
    // A resend passes here too and gets a number of its own: after a failed 42 the same fields go
    // out as 43, so a late answer to 42 can be told apart.
    m_comm->SenderId = ++syncBarState().requestNumber;
    m_comm->freepack();
    m_comm->SetHead(branchCode, functionNo);
    m_comm->SetRange(int(fields.size()), 1);
    // All names go in before the first value, and both loops keep the list's order, so the values
    // line up with their names in the one row set above.
    for (const auto& field : fields)
        m_comm->AddField(field.first);
    for (const auto& field : fields)
        m_comm->AddValue(field.second);
}

bool SyncBarLink::answer(const SyncBarTexts& texts, QString& error) {
    const int requestNumber = syncBarState().requestNumber;
    // A lower SenderId marks the answer to an earlier request. Waiting for 43 and holding 42, the
    // loop drops the packet and receives again. After 10 such rounds it goes on with the answer it
    // has, so a caller that needs the exact number compares SenderId itself.
    for (int i = 0; i < kStaleAnswers && m_comm->SenderId < requestNumber; ++i) {
        m_comm->freepack();
        if (m_comm->Receive() != 0) {
            error = counterError(texts.answerError, m_comm->ErrorNo(), QStringLiteral("]"), m_comm->ErrorMsg(),
                                 QStringLiteral("!"));
            WriteSyncBarDebug(error + QStringLiteral("22222"));
            return false;
        }
    }
    if (m_comm->ErrorNo() != 0) {
        error = texts.passwordAnswers ? passwordAnswerError(m_comm->ErrorNo(), m_comm->ErrorMsg())
                                      : counterError(texts.answerError, m_comm->ErrorNo(), QStringLiteral("]"),
                                                     m_comm->ErrorMsg(), QStringLiteral("!"));
        WriteSyncBarDebug(error + QStringLiteral("22222"));
        return false;
    }
    // A nonzero Eof means an answer without rows, so after a true result the caller can read the
    // first row at once.
    if (m_comm->Eof() != 0) {
        error = texts.noData;
        WriteSyncBarDebug(error);
        return false;
    }
    return true;
}

bool SyncBarLink::exchange(int functionNo, const QString& branchCode, const SyncBarFields& fields,
                           const SyncBarTexts& texts, QString& error) {
    int sendFailures = 0;
    int receiveFailures = 0;
    // The loop ends through its returns. Send and receive failures count separately, with limits 3
    // and 10, so at most 2 + 9 failures are survived and the twelfth pass is the last.
    for (int pass = 0;; ++pass) {
        if (pass > 0 && !reconnect(texts, error))
            return false;
        request(functionNo, branchCode, fields);
        WriteSyncBarDebug(texts.debug + QStringLiteral("向AR发送请求包"));
        if (m_comm->Send() != 0) {
            if (!retry(sendFailures, kRetryLimit, texts.send, QStringLiteral("11111"), texts.debug, error))
                return false;
            continue;
        }
        // An error reported after a completed send ends the exchange at once; only failed
        // transfers are repeated.
        if (m_comm->ErrorNo() != 0) {
            error = counterError(texts.sendError, m_comm->ErrorNo(), texts.sendErrorMiddle, m_comm->ErrorMsg(),
                                 QStringLiteral("]"));
            WriteSyncBarDebug(error + QStringLiteral("11111"));
            return false;
        }
        m_comm->freepack();
        WriteSyncBarDebug(texts.debug + QStringLiteral("从AR接收应答信息"));
        if (m_comm->Receive() != 0) {
            if (!retry(receiveFailures, m_comm->ReceiveTimeOut, texts.receive, QStringLiteral("22222"), texts.debug,
                       error))
                return false;
            // The next pass reconnects and sends the whole request again, not just the receive.
            continue;
        }
        return answer(texts, error);
    }
}

} // namespace mavu::common

#pragma once

#include <memory>
#include <utility>

#include <QList>
#include <QString>

#include "platform/counter/ZiDoviVComm.h"

namespace mavu::common {

/// The failure texts and the debug prefix of one counter operation.
struct SyncBarTexts {
    QString debug;
    QString connect;
    QString reconnect;
    QString send;
    QString sendError; ///< followed by ErrorNo, sendErrorMiddle, ErrorMsg and "]"
    QString sendErrorMiddle = QStringLiteral("],错误信息[");
    QString receive;
    QString answerError; ///< followed by ErrorNo, "]", ErrorMsg and "!"
    QString noData;
    bool passwordAnswers = false; ///< ErrorNo of an answer read as the password change reads it
};

/// A request's fields and values, in order.
using SyncBarFields = QList<std::pair<QString, QString>>;

/// One counter client for one operation, disconnected and freed when the link goes.
class SyncBarLink {
public:
    SyncBarLink() = default;
    ~SyncBarLink();
    SyncBarLink(const SyncBarLink&) = delete;
    SyncBarLink& operator=(const SyncBarLink&) = delete;

    /// Creates the client and connects it; false with the failure text.
    bool open(const SyncBarTexts& texts, QString& error);
    /// Sends the request and takes its answer, with the retries of the link; false with the failure text.
    bool exchange(int functionNo, const QString& branchCode, const SyncBarFields& fields, const SyncBarTexts& texts,
                  QString& error);
    mavu::counter::TZiDoviVComm& comm() { return *m_comm; }

private:
    bool create(QString& error);
    int connect();
    bool reconnect(const SyncBarTexts& texts, QString& error);
    void release();
    void request(int functionNo, const QString& branchCode, const SyncBarFields& fields);
    bool answer(const SyncBarTexts& texts, QString& error);

    std::unique_ptr<mavu::counter::TZiDoviVComm> m_comm;
};

} // namespace mavu::common

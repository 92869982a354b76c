#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QValidator>

class QWidget;
class TQMForm;
class TQMQuery;

// What the mail settings' windows share.

/// Drops every typed character above code 128, so that no double-byte text enters a mail address, and refuses a
/// text longer than the field's bytes.
class TMailAddressValidator : public QValidator {
    Q_OBJECT
public:
    TMailAddressValidator(int maxBytes, QObject* parent) : QValidator(parent), m_maxBytes(maxBytes) {}
    State validate(QString& input, int& pos) const override;

private:
    int m_maxBytes;
};

/// The foreign brokers (country other than 'CN'), by number.
QList<QPair<QString, QString>> ForeignBrokerPairs();
/// The database server's date as yyyymmdd.
QString MailToday();
/// Closes the query and opens it on `sql`.
void ReopenMailQuery(TQMQuery* query, const QString& sql);
/// Shows `form` without border in `page`, filling it.
void EmbedMailWindow(QWidget* page, TQMForm* form);

#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QCheckBox;
class TMessageClient;

/// The message client's rights form: a "receive" check box for each message code (the codes the
/// installation knows and those the rights name), ticked when the operator receives the messages of that
/// code sent to every operator. It shows the rights the client loaded and edits them while it is the
/// client's rights form; the client's UpdateMsgRight saves them.
class TMessageRightForm : public QWidget {
    Q_OBJECT
public:
    explicit TMessageRightForm(TMessageClient& client, QWidget* parent = nullptr);

    /// The box of a message code (object name "chkMsg" + code); nullptr for a code the form does not show.
    QCheckBox* ReceiveBox(const QString& msgType) const;

private:
    void receiveToggled(const QString& msgType, bool receive);

    QPointer<TMessageClient> m_client;
};

/// The export MessageRight: loads the operator's message rights ("0" for a new operator) and returns a new
/// rights form on them, without a parent (the caller places and owns it); nullptr while the library is
/// unavailable.
QWidget* CreateMessageRightForm(TMessageClient& client, const QString& operatorNo);

/*
 * Builds a scrolling column of check boxes from the client's edited rights and writes each toggle
 * straight back into them, so the form keeps no copy of the choices. The rights must be loaded
 * before the form is constructed, because the constructor reads them to set the ticks. Registering
 * a new form with the client leaves older ones usable on screen but without effect.
 */
#include "platform/msgclient/MessageRightForm.h"

#include <QCheckBox>
#include <QMap>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/msgclient/MessageClient.h"

namespace {

const QString kBoxPrefix = QStringLiteral("chkMsg");

/// The codes to show with their names: the installation's, then those only the rights name.
QMap<QString, QString> shownTypes(const TMessageClient& client) {
    // Installation names go in first, so a code found in both places keeps its name; one known
    // only from the rights gets an empty name and is captioned with the code alone.
    QMap<QString, QString> types;
    for (const auto& [code, name] : client.MsgTypes())
        types.insert(code, name);
    for (auto it = client.editedRights().cbegin(); it != client.editedRights().cend(); ++it) {
        if (!types.contains(it.key()))
            types.insert(it.key(), QString());
    }
    return types;
}

} // namespace

TMessageRightForm::TMessageRightForm(TMessageClient& client, QWidget* parent) : QWidget(parent), m_client(&client) {
    setObjectName(QStringLiteral("frmMessageRight"));
    auto* boxes = new QWidget;
    auto* boxLayout = new QVBoxLayout(boxes);
    const QMap<QString, QString> types = shownTypes(client);
    for (auto it = types.cbegin(); it != types.cend(); ++it) {
        const QString code = it.key();
        auto* box = new QCheckBox(it.value().isEmpty() ? code : code + u' ' + it.value(), boxes);
        box->setObjectName(kBoxPrefix + code);
        // A code without a right row is received.
        box->setChecked(client.editedRights().value(code, true));
        // Connected after the initial tick is set, so that building the form does not count as an
        // edit.
        connect(box, &QCheckBox::toggled, this, [this, code](bool on) { receiveToggled(code, on); });
        boxLayout->addWidget(box);
    }
    boxLayout->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("sbMsgTypes"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(boxes);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

QCheckBox* TMessageRightForm::ReceiveBox(const QString& msgType) const {
    // The search is recursive, which it has to be: the boxes sit inside the scroll area, not
    // directly under the form.
    return findChild<QCheckBox*>(kBoxPrefix + msgType);
}

void TMessageRightForm::receiveToggled(const QString& msgType, bool receive) {
    // A form of rights loaded earlier no longer edits them.
    if (m_client && m_client->rightsForm() == this)
        m_client->setEditedRight(msgType, receive);
}

QWidget* CreateMessageRightForm(TMessageClient& client, const QString& operatorNo) {
    if (!client.LoadMsgRight(operatorNo))
        return nullptr;
    auto* form = new TMessageRightForm(client);
    client.setRightsForm(form);
    return form;
}

/*
 * Provides the common frame of the add and modify dialogs: a bold title, an empty panel for the
 * fields and the two buttons, plus the shared way of refusing input. Cancel is connected here,
 * while derived forms lay out pnl2 and connect btnOK to their own save.
 */
#include "basedata/brokers/trading/BaseAdd.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "platform/base/Gbk.h"
#include "platform/controls/QmEdit.h"

TbaseAddForm::TbaseAddForm(QWidget* owner)
    : TQMForm(owner), pnlTitle(new QFrame(this)), lblTitle(new QLabel(pnlTitle)), pnl2(new QFrame(this)),
      btnOK(new QPushButton(QStringLiteral("确定"), this)), btnCancel(new QPushButton(QStringLiteral("取消"), this)) {
    setWindowTitle(QStringLiteral("新增窗体"));
    SetPosition(poMainFormCenter);
    SetBorderIcons(biSystemMenu);
    pnlTitle->setObjectName(QStringLiteral("pnlTitle"));
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    pnl2->setObjectName(QStringLiteral("pnl2"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    (new QHBoxLayout(pnlTitle))->addWidget(lblTitle);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnlTitle);
    layout->addWidget(pnl2, 1);
    layout->addLayout(buttons);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns false in every case, so a validator can warn, move the focus and fail in one return
// statement.
bool TbaseAddForm::RefuseField(QWidget* field, const QString& message) {
    ShowWarningBox(message);
    SafeSetFocus(field);
    return false;
}

bool TbaseAddForm::CheckCodeText(TQmEdit* edit, const QString& emptyMessage, const QString& longMessage) {
    const QString text = edit->valueAsString();
    if (text.isEmpty()) {
        return RefuseField(edit, emptyMessage);
    }
    // The limit applies to the GBK length, where a Chinese character takes two bytes: 64 of them
    // make 128 and pass, 65 make 130 and are refused.
    if (gbkLength(text.toStdString()) > 128) {
        return RefuseField(edit, longMessage);
    }
    return true;
}

/*
 * Builds the dialog that asks how a batch review is to end, and turns the answer into the dialog's
 * result code. The constructor creates the prompt, the picture and the buttons as children of the
 * form, lays them out and connects each button to its own handler. The handlers end the dialog
 * through done(), cancelling by way of reject() so that the button and the close box share one
 * path.
 */
#include "framework/form/CheckConfirm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/controls/QmButtons.h"
#include "platform/host/UiDriver.h"

TfrmCheckConfirm::TfrmCheckConfirm(QWidget* owner)
    : TQMForm(owner), lblPrompt(new QLabel(QStringLiteral("请您选择将要进行的操作:"), this)),
      lblDescrible(new QLabel(QStringLiteral("当前正在进行交易对手批量复核操作"), this)),
      qmBitAcess(new TQmBitBtn(this)), QmBitReject(new TQmBitBtn(this)), QmBitCancel(new TQmBitBtn(this)) {
    setObjectName(QStringLiteral("frmCheckConfirm"));
    setWindowTitle(QStringLiteral("交易对手批量复核"));
    lblDescrible->setObjectName(QStringLiteral("lblDescrible"));
    const std::pair<TQmBitBtn*, const char*> buttons[] = {
        {qmBitAcess, "复核通过(&A)"}, {QmBitReject, "复核拒绝(&R)"}, {QmBitCancel, "取消(&C)"}};
    // Made without a parent; the addLayout() call further down hands it to the form's main layout,
    // which then owns it.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (const auto& [button, caption] : buttons) {
        // The captions are plain UTF-8 bytes, so they need fromUtf8(); the & makes the following
        // letter the shortcut, such as Alt+A.
        button->setText(QString::fromUtf8(caption));
        row->addWidget(button);
    }
    qmBitAcess->setObjectName(QStringLiteral("qmBitAcess"));
    QmBitReject->setObjectName(QStringLiteral("QmBitReject"));
    QmBitCancel->setObjectName(QStringLiteral("QmBitCancel"));
    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));
    auto* texts = new QVBoxLayout;
    texts->addWidget(lblPrompt);
    texts->addWidget(lblDescrible);
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(row);
    connect(qmBitAcess, &QPushButton::clicked, this, &TfrmCheckConfirm::qmBitAcessClick);
    connect(QmBitReject, &QPushButton::clicked, this, &TfrmCheckConfirm::QmBitRejectClick);
    connect(QmBitCancel, &QPushButton::clicked, this, &TfrmCheckConfirm::QmBitCancelClick);
}

void TfrmCheckConfirm::qmBitAcessClick() {
    done(mavu::host::MbResult::Yes);
}

void TfrmCheckConfirm::QmBitRejectClick() {
    done(mavu::host::MbResult::No);
}

void TfrmCheckConfirm::QmBitCancelClick() {
    reject();
}

// Cancel is 2, not 0, so a caller must compare the result with the named values and not merely
// test for non-zero.
void TfrmCheckConfirm::reject() {
    // Closing by the close box, like "取消(&C)", is a cancel.
    done(mavu::host::MbResult::Cancel);
}

#pragma once

#include "framework/form/QMForm.h"

class QLabel;
class TQmBitBtn;

/// The three-way choice of a batch review: "复核通过(&A)" ends with Yes, "复核拒绝(&R)" with No, "取消(&C)" and the
/// close box with Cancel (the message-box results 6, 7 and 2).
class TfrmCheckConfirm : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmCheckConfirm(QWidget* owner = nullptr);

    QLabel* lblPrompt;
    QLabel* lblDescrible;
    TQmBitBtn* qmBitAcess;
    TQmBitBtn* QmBitReject;
    TQmBitBtn* QmBitCancel;

    void qmBitAcessClick();
    void QmBitRejectClick();
    void QmBitCancelClick();
    void reject() override;
};

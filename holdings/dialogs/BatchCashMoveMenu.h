#pragma once

#include <QString>

#include "framework/form/QMForm.h"

class QPushButton;
class QWidget;
class TQmComboBox;

/// "资金批量划转复核": asks for the batch to review; the combo lists the pending batch transfers of the operator's
/// reviewable asset units and takes a typed number too.
class TfrmChooseMoveBatch : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmChooseMoveBatch(QWidget* owner = nullptr);

    TQmComboBox* cboBatch; ///< "batch|date|maker|rows|amount" items
    QPushButton* btnOk;
    QPushButton* btnCancel;

    /// The chosen or typed batch number; "" when it is no number.
    QString BatchNo() const;
};

/// The batch transfer window, docked by the host.
QWidget* OpenBatchCashMove(QWidget* owner);
/// The review of a batch transfer from the menu: the batch is asked for; an own batch is refused while system
/// parameter 30301 is 0 ("不允许复核自己的操作记录!"); when the re-entry matches, svc_move_asset passes the batch
/// ("3" with the reviewer). 1 when a batch was passed, else 0.
int ReviewBatchCashMove(QWidget* owner);

#pragma once

#include "basedata/derivatives/contracts/ForeignContractFrame.h"

/// The foreign option contracts (tmavuoptionproperty). No table-refresh notice follows a change.
class TOptionInfoSetFrameForm : public TForeignContractFrame {
    Q_OBJECT
public:
    explicit TOptionInfoSetFrameForm(QWidget* owner = nullptr);
};

#pragma once

#include <cstdint>

#include "import/QmImportDataConfigfrm.h"

class QCheckBox;

/// The configuration of the fund net-value import (interface type "9", subtype "a"): Excel and DBF files or a
/// database table, and whether the run refreshes the history assets of the history dates it changed (kept in
/// the transfer configuration for an interface task).
class TStockNetPriceConfigForm : public TQmImportDataConfigform {
    Q_OBJECT
public:
    TStockNetPriceConfigForm(QWidget* owner, std::uint8_t mode);

    /// The history option of an interface task from its transfer configuration.
    void ReadHistoryOption();

    QCheckBox* chkHisNetPrice;

public slots:
    void btnOKClick();

protected:
    void showEvent(QShowEvent* event) override;
};

#pragma once

#include <cstdint>

#include <QString>

#include "basedata/securities/valuation/ValuationConfig.h"

using TCSIBondFieldRec = TValuationFieldRec;

/// The field table of the index-provider file, shared by the dialog and the parser: 交易市场 JYSC, 债券代码
/// ZQDM, 估值日期 GZRQ, 估价净价 GZJJ.
TValuationFields& CSIBondFields();
/// Resets the field table to its defaults (the first four columns).
void InitFieldRecs();

/// The configuration of the index-provider bond valuation import (interface type "9", subtype "T"); its
/// settings live in the operator configuration under "CSI_BOND_IMPORT".
class TCSIBondInfoConfigForm : public TValuationConfigForm {
    Q_OBJECT
public:
    TCSIBondInfoConfigForm(QWidget* owner, std::uint8_t mode);

    /// The settings as the dialog last read or stored them.
    QString MarketSetting;
    bool UpdateSetting = true;
    bool OnlyYesPriceSetting = false;

public slots:
    void btnOKClick();

private:
    void ApplySettings(const QString& fieldSetting, const QString& defaultSel);
};

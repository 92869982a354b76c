#pragma once

#include "flows/lists/FundFlowWindows.h"

/// The liquidation flows of the funds liquidated alone (tmavufundflow), a page of frame kind 23 for extra-right
/// digit '3'.
class TMavuFundLiquidFlowSetFrameForm : public TFundFlowFrameBase {
    Q_OBJECT
public:
    explicit TMavuFundLiquidFlowSetFrameForm(QWidget* owner = nullptr);
};

class TMavuFundFlowQueryForm : public TFundFlowQueryBase {
    Q_OBJECT
public:
    explicit TMavuFundFlowQueryForm(QWidget* owner = nullptr) : TFundFlowQueryBase(owner, MavuFundFlowTable()) {
        setObjectName(QStringLiteral("frmMavuFundFlowQuery"));
    }
};

class TMavuFundFlowEdit : public TFundFlowEditBase {
    Q_OBJECT
public:
    explicit TMavuFundFlowEdit(QWidget* owner = nullptr) : TFundFlowEditBase(owner, MavuFundFlowTable()) {
        setObjectName(QStringLiteral("frmMavuFundFlowEdit"));
    }
};

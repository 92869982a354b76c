/*
 * Binds the shared fund flow list, query dialog and edit dialog to the settings of
 * FundFlowTable(), so that all three work on the same table. The classes add only construction and
 * object names; the behaviour lives in their bases.
 */
#pragma once

#include "flows/lists/FundFlowWindows.h"

/// The per-fund flows (tfundflow), a page of frame kind 23 for extra-right digit '2'.
class TFundFlowSetFrameForm : public TFundFlowFrameBase {
    Q_OBJECT
public:
    explicit TFundFlowSetFrameForm(QWidget* owner = nullptr);
};

class TFundFlowQueryForm : public TFundFlowQueryBase {
    Q_OBJECT
public:
    explicit TFundFlowQueryForm(QWidget* owner = nullptr) : TFundFlowQueryBase(owner, FundFlowTable()) {
        setObjectName(QStringLiteral("frmFundFlowQuery"));
    }
};

class TFundFlowEditForm : public TFundFlowEditBase {
    Q_OBJECT
public:
    explicit TFundFlowEditForm(QWidget* owner = nullptr) : TFundFlowEditBase(owner, FundFlowTable()) {
        setObjectName(QStringLiteral("frmFundFlowEdit"));
    }
};

#pragma once

#include "framework/form/QMForm.h"

class QLabel;
class TDBGridEh;
class TQMQuery;

/// "检查债券属性": the bonds (asset class '3') without a tbondproperty row.
class TfrmCheckBond : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmCheckBond(QWidget* owner = nullptr);

    TQMQuery* qryBond;
    TDBGridEh* dbgBond;
    QLabel* lblHint;
    QLabel* lblCount;

protected:
    void FormClose(TCloseAction& action) override;
};

/// Shows the bond check modally; true when it closed with OK.
bool ShowCheckBondForm();

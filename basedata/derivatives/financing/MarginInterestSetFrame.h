#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

class QCheckBox;

/// The margin-financing interest rates (tkrelmargininterestrate) in force, per fund, asset unit, currency,
/// rate type and adjustment date, each for an interval of the margin ratio.
class TMarginInterestSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TMarginInterestSetFrameForm(QWidget* owner = nullptr);

    /// Import of the central bank's rates and the "same as" action: kept hidden, they do nothing.
    QToolButton* btnImport;
    QToolButton* btnSame;
    /// The hidden options that would add the rates not yet in force ("2") and the expired ones ("3").
    QCheckBox* chkNotInForce;
    QCheckBox* chkExpired;

protected:
    void DoInit(const QString& params) override;
    void DoBeforeQuery() override;

private:
    /// The list select as designed, with its "#ORGCON" and "#INTEREFUND" placeholders.
    QString m_designSQL;
};

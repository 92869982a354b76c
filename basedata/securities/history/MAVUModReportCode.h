#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The report-code adjustment (frame kind 29): the market-"8" securities with fixed-price deals still traded under a
/// temporary report code, switched to their ISIN through "调整".
class TfmMAVUModReportCode : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TfmMAVUModReportCode(QWidget* owner = nullptr);

protected:
    void DoInit(const QString& params) override;
    void DoAfterModify(const QString& key) override;
};

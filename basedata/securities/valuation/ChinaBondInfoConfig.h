#pragma once

#include <cstdint>
#include <functional>

#include <QString>

#include "basedata/securities/valuation/ValuationConfig.h"

class QLabel;
class Tqmcheckcombo;

using TchinaBondFieldRec = TValuationFieldRec;

/// The field table of the depository file, shared by the dialog and the parser (thirteen entries, from
/// 债券代码 ZQDM to 估价利率久期 LLJQ).
TValuationFields& ChinaBondFields();
/// Resets the field table to its defaults.
void InitChinaBondFieldRecs();
/// Selects the entries whose captions the chosen-fields text holds, and always entries 0 to 3 and 10.
void MarkSelectedFields(const QString& chosenFields);

/// The configuration of the depository bond valuation import (interface type "9", subtype "l"); its settings
/// live under "CHINA_BOND_IMPORT" in the operator configuration, or in the transfer configuration of an
/// interface task.
class TChinaBondInfoConfigForm : public TValuationConfigForm {
    Q_OBJECT
public:
    TChinaBondInfoConfigForm(QWidget* owner, std::uint8_t mode);

    void LoadConfig(TTranConfig& config) override;
    void SaveConfig(TTranConfig& config) override;

    QString MarketSetting;
    QString FieldsSetting;
    bool UpdateSetting = false;
    bool OnlyYesPriceSetting = false;

    QLabel* Label3;
    Tqmcheckcombo* ckCombFields;

public slots:
    void btnOKClick();
    void ckCombFieldsChange();

private:
    void ApplySettings(const QString& fieldSetting, const QString& defaultSel);
    void SetChinaBondField(const QString& text);
    void takeControls();
    /// The six settings from `read` (second key to its stored text); the Booleans default to false.
    void readSettings(const std::function<QString(const QString& key)>& read);
};

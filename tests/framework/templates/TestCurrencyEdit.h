#pragma once

#include <functional>

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmComboBox;
class TQmEdit;

/// A small edit dialog on tcurrencyinfo, as an entity's dialog is made on the template: its bound
/// controls and the hooks a test sets.
class TTestCurrencyEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TTestCurrencyEditForm(QWidget* owner = nullptr);

    /// The table description a currency frame hands to its dialogs.
    static TSQLParams Tables();

    TQmEdit* edtCurrencyNo;
    TQmEdit* edtCurrencyName;
    TQmEdit* edtCurrencyUnit;
    TQmEdit* edtPrecision;
    TQmEdit* edtExchangeUnit;
    TQmComboBox* cboUseFlag;

    /// What the tests make of the hooks.
    bool countLimited = false;
    int currentCount = 0;
    bool refuseInput = false;
    int nextAdds = 0;
    std::function<void()> beforeSave;
    /// The value a field is saved with; the shown value when empty.
    std::function<QString(const QString& field, const QString& shown)> saveValue;
    /// The dialog's own part of a review decision; none when empty.
    std::function<bool(bool approve, QString& failure)> decisionWork;

protected:
    void DoFormInit() override { CountLimited = countLimited; }
    void DoBeforeSave() override;
    QString SaveFieldValue(const QString& field, const QString& shown) const override;
    int GetCurrentCount() override { return currentCount; }
    int DoCheckInput() override { return refuseInput ? 0 : 1; }
    void DoNextAddInit() override { ++nextAdds; }
    bool DoDecisionWork(bool approve, QString& failure) override {
        return decisionWork ? decisionWork(approve, failure) : true;
    }
};

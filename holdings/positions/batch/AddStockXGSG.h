#pragma once

#include "framework/form/QMForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TQmDateTimePicker;
class TfmListFrame;

/// "新增" / "修改": one IPO subscription entitlement of a stockholder account and seat for a registration date,
/// Shanghai rows in TSHANGJSZQY, Shenzhen rows (dated the next trading day) in TSJSKS.
class TfrmAddXGSG : public TQMForm {
    Q_OBJECT
public:
    /// `modify`: the market, stockholder, seat and date the caller fills stay locked and only the quantity changes.
    explicit TfrmAddXGSG(QWidget* owner = nullptr, bool modify = false);

    QLabel* lblTitle;
    TfmListFrame* fmrkt1;
    TfmListFrame* fmstckhldr5;
    TfmListFrame* fmst5;
    TQmDateTimePicker* qmdtmpckr1;
    QLineEdit* edt1;
    QPushButton* btn1;
    QPushButton* btn2;

    /// Locks the market, stockholder, seat and date of a modification.
    void LockKeys();
    void fmrkt1Change();
    void fmstckhldr5Change();
    void edt1Change();
    void btn1Click();

private:
    /// The checks before the save; false when one refused (its message shown).
    bool checkEntry(const QString& market, int date);
    /// Writes the entitlement; a declined overwrite writes nothing.
    void save(const QString& market, int date);

    bool m_modify;
};

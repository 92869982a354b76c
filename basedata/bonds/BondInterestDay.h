#pragma once

#include "framework/form/QMForm.h"

class TClsBase;
class TDBGridEh;
class TQMQuery;
class TQmBitBtn;
class TQmDateTimePicker;
class TfmListFrame;
class TfmWzStockCode;

/// "付息周期维护": the interest periods of bonds (tbondinterestday); a new period must not cross another of the bond.
class TBondInterestDayForm : public TQMForm {
    Q_OBJECT
public:
    enum TMode { mdNone = 0, mdFiltering = 1, mdAdding = 2 };

    explicit TBondInterestDayForm(QWidget* owner = nullptr);

    TMode Mode() const { return m_mode; }

    TDBGridEh* dbgStock;
    TDBGridEh* dbgDate;
    TfmListFrame* fmMarket1;
    TfmWzStockCode* fmStockCode1;
    TQmDateTimePicker* dtpValueDate;
    TQmDateTimePicker* dtpInterestDate;
    TQmBitBtn* btnOK;
    TQmBitBtn* btnCancel;
    TQmBitBtn* btnQuery;
    TQmBitBtn* btnAdd;
    TQmBitBtn* btnDelete;
    TQmBitBtn* btnImport;
    TQmBitBtn* btnClose;
    TQMQuery* queryStockCode;
    TQMQuery* queryDate;

    void dsStockCodeDataChange();
    void dsDateDataChange();
    void fmMarket1Change();
    bool fmStockCode1Validate();
    void N1Click();
    void btnQueryClick();
    void btnAddClick();
    void btnOKClick();
    void btnCancelClick();
    void btnDeleteClick();
    void btnImportClick();

private:
    void layOut();
    void setToolButtons(bool enabled);
    void filter();
    void add();
    /// Reopens the bond list on the bond, switching the filter off when the bond is outside it.
    void locateBond(const QString& interCode);
    QString stockField(const char* name) const;

    TMode m_mode = mdNone;
    TClsBase* m_parser = nullptr;
};

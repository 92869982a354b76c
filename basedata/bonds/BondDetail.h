#pragma once

#include "framework/form/QMForm.h"

class TDBGridEh;
class TQMQuery;
class TQmBitBtn;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// "利息税率维护": the interest-tax rate of each pair of tax-rate type and bond stock type (tbonddetailproperty).
class TfrmBondDetail : public TQMForm {
    Q_OBJECT
public:
    enum TState { stView = 0, stAdding = 1, stModifying = 2 };

    explicit TfrmBondDetail(QWidget* owner = nullptr);

    TState State() const { return m_state; }

    TDBGridEh* dbgDetail;
    TfmDictionary* fmTaxType;
    TfmListFrame* fmStockType;
    TQmEdit* edtInterestTax;
    TQmBitBtn* btnOk;
    TQmBitBtn* btnCancel;
    TQmBitBtn* btnAdd;
    TQmBitBtn* btnModify;
    TQmBitBtn* btnDelete;
    TQmBitBtn* btnClose;
    TQMQuery* qryDetail;

    void btnAddClick();
    void btnModifyClick();
    void btnOkClick();
    void btnCancelClick();
    void btnDeleteClick();
    void btnCloseClick();

private:
    void layOut();
    void setState(TState state);
    void showCurrent();
    void reopen();
    /// The fund word, "类别:", the pair and the stored or new rate: the operation-log texts.
    QString pairText(const char* separator) const;
    QString current(const char* field) const;
    /// Runs a write; false after the box and the host log line of `prefix` + the database message.
    bool runWrite(const QString& sql, const QString& prefix, const QString& logPrefix);
    void notify(int refreshType) const;

    TState m_state = stView;
};

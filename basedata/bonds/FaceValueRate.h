#pragma once

#include "framework/form/QMForm.h"

class TClsBase;
class TDBGridEh;
class TQMQuery;
class TQmBitBtn;
class TQmDateTimePicker;
class TQmEdit;
class TfmListFrame;
class TfmWzStockCode;

/// "债券兑付信息维护": the principal repayments of bonds that repay in instalments (tbondpayratio).
class TTfrmFaceValueRate : public TQMForm {
    Q_OBJECT
public:
    enum TMode { mdIdle, mdAdding, mdModifying, mdFiltering };

    explicit TTfrmFaceValueRate(QWidget* owner = nullptr);

    TMode Mode() const { return m_mode; }

    TDBGridEh* dxdbgrdStock;
    TDBGridEh* dxdbgrdRateDate;
    TfmListFrame* fmMarket1;
    TfmWzStockCode* fmStockCode1;
    TQmDateTimePicker* qmdtpPayDate;
    TQmEdit* qmedtRatio;
    TQmEdit* qmedtPayAmount;
    TQmDateTimePicker* qmdtpEndDate;
    TQmBitBtn* QmbitBtnOk;
    TQmBitBtn* btnCancel;
    TQmBitBtn* btnSearch;
    TQmBitBtn* qmbitBtnAdd;
    TQmBitBtn* qmbitBtnModify;
    TQmBitBtn* qmbitBtnDelete;
    TQmBitBtn* qmbitBtnImportFaceValue;
    TQmBitBtn* qmbitBtnExit;
    TQMQuery* qmqryStock;
    TQMQuery* qmqryDetail;

    void dxdbgrdStockChangeNode();
    void dxdbgrdRateDateChangeNode();
    bool fmStockCode1Validate();
    bool qmdtpEndDateValidate();
    void mItemSearchAllClick();
    void btnSearchClick();
    void qmbitBtnAddClick();
    void qmbitBtnModifyClick();
    void QmbitBtnOkClick();
    void btnCancelClick();
    void qmbitBtnDeleteClick();
    void qmbitBtnImportFaceValueClick();

protected:
    void FormShow() override;

private:
    void layOut();
    void lockInputs(bool locked);
    void resetInputs();
    void loadFocused();
    void endFiltering();
    void filter();
    void add();
    void modify();
    void openDetail();
    /// The log text of an entry: code and name, day, ratio in percent, amount, final day, each quoted.
    static QString entryText(const QString& stock, const QString& day, const QString& ratio, const QString& amount,
                             const QString& endDay);
    QString typedText() const;
    QString detailField(const char* name) const;
    /// The typed amount as a number literal; "null" when it is empty.
    /// The ratio's and amount's own rules, told and focused at the first refusal.
    bool amountsAccepted();
    QString amountLiteral() const;
    QString endDateLiteral() const;

    TMode m_mode = mdIdle;
    TClsBase* m_parser = nullptr;
};

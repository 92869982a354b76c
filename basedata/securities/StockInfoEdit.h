#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class QTabWidget;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// The security edit dialog: one tstockinfo row, its inter code made from the report code and its
/// linked codes and limits from the market's security models.
class TStockInfoEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TStockInfoEditForm(QWidget* owner = nullptr);

    QTabWidget* pgcStock;
    QWidget* tsBase;
    QWidget* tsOther;
    QWidget* tsQuote;
    TfmListFrame* fmMarket1;
    TfmListFrame* fmStockType1;
    TfmDictionary* fmDicAssetClass;
    TQmEdit* edtReportCode;
    TQmEdit* edtInterCode;
    TQmEdit* edtStockName;
    TQmEdit* edtFrozenCode;
    TQmEdit* edtRelativeFrozenCode;
    TQmEdit* edtAssignCode;
    TQmEdit* edtAssetRelativeCode;
    TQmEdit* edtMatchRelative1Code;
    TQmEdit* edtMatchRelative2Code;
    TQmEdit* edtReferenceFaCode;
    TQmEdit* edtAccountantCode;
    TfmDictionary* fmDicMixedType;
    TfmDictionary* fmDicBusinClasses;
    TQmEdit* edtUpRatio;
    TQmEdit* edtDownRatio;
    TQmEdit* edtFaceValues;
    TQmEdit* edtYesterdayClosePrice;
    TQmEdit* edtLastPrice;
    TQmEdit* edtAvgPrice;
    TQmEdit* edtFairprice2;

protected:
    void DoFormInit() override;
    void DoAddInit() override;
    void DoAfterLoadRecord() override;
    int DoCheckInput() override;

private:
    /// Add mode, or the review of a queued add with re-entry.
    bool addLike() const;
    void fmMarket1Change();
    void fmStockType1Change();
    bool edtReportCodeValidate();
    bool edtStockNameValidate();
    void setInterCode(const QString& interCode);
};

/// The edit-dialog function of the security frames: `flags` carries the review switch in its low
/// byte, whether the entering operator may review in the next and the re-entry switch in its high half.
int ShowStockInfoEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables, int flags,
                         TMgntLogs& logs);

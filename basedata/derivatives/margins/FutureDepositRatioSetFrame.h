#pragma once

#include "basedata/derivatives/margins/DepositRatioSelection.h"
#include "framework/templates/BaseMgntTemplateFrame.h"

class QAction;
class QMenu;
class TClsBase;
struct TFrameDialogs;

/// What tells the current margin-ratio list from its dated history.
struct TDepositRatioListKind {
    /// The table listed.
    const char* Table;
    /// Where a contract's kind is looked up when the selection names no kind.
    const char* ContractKindTable;
    /// The key fields of a row, joined by ';', by which the list finds its row again.
    const char* RowKeys;
    const char* OrderBy;
    /// The entity word of the frame and its query dialog.
    const char* Caption;
    const char* QueryCaption;
    /// The selection text carries the two dates.
    bool Dated;
};

/// The current margin ratios of foreign futures and options (tmavufuturedepositratio): per broker, fund,
/// asset unit, contract (or every contract of a kind) and position direction. Its own query builds the list
/// from the query dialog's selection; Add offers a batch add by kind; the hidden import button loads a
/// margin-ratio file.
class TFutureDepositRatioSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TFutureDepositRatioSetFrameForm(QWidget* owner = nullptr);

    QToolButton* btnImport;
    QMenu* popAdd;
    QAction* mnuBatchAdd;

    /// System parameter 61022.
    QString SiteType;
    /// The query dialog's last condition and selection texts, and the selection's parts.
    QString QueryCondition;
    QString SelectionText;
    TDepositRatioSelection Selection;
    /// The three parts of the frame's own list select.
    QString OwnSelect;
    QString OwnCondition;
    QString OwnOrder;

    /// The frame's own Query, while the host's form is active and the frame can take the focus.
    void btnQueryOwnClick();
    /// The selection query, then the list built from it; on Cancel the last texts stay.
    void RunQuery();
    /// Steps 4 and 5 of the query: the list select built from the last selection, reopened on the row.
    void RunSelection();
    /// The list select of the last selection.
    QString BuildSelectionSQL() const;
    void btnAddOwnClick();
    void btnModifyOwnClick();
    void btnDeleteOwnClick();
    /// The batch add by kind; true when the dialog inserted the rows.
    bool mnuBatchAddClick();
    /// The margin-ratio file import; the parser, made on the first press, is kept while the frame lives.
    void btnImportClick();

protected:
    /// The list of `kind`, edited and queried by `dialogs`.
    TFutureDepositRatioSetFrameForm(QWidget* owner, const TDepositRatioListKind& kind, const TFrameDialogs& dialogs);

    void DoInit(const QString& params) override;
    /// The selection query of the frame's own dialog; true on OK.
    virtual bool ShowSelectionQuery(QString& condition, QString& selection, const TQueryDlgParams& params);

private:
    /// Modify with the row's asset unit as the frame parameter text the dialog reads.
    void modifyRow();

    const TDepositRatioListKind& m_kind;
    TClsBase* m_import = nullptr;
};

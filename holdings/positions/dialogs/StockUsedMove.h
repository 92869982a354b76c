#pragma once

#include <QString>

#include "framework/form/QMForm.h"
#include "holdings/positions/dialogs/StockUsableRules.h"

class QMenu;
class QPushButton;
class TDBGridEh;
class TLayoutBtn;
class TQMQuery;
class TfmCombi;
class TfmFund;
class TfmListFrame;
class TfmWzStockCode;

/// "证券可用内部划转": moves usable quantity of the source combi's holdings to a target combi, one transfer (261,
/// svc_move_stock, applied at once) per checked row of the source grid; the result goes to the SQL viewer.
class TfrmStockUsedMove : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmStockUsedMove(QWidget* owner = nullptr);

    TfmFund* fmfundS;
    TfmCombi* fmSrcCombi;
    TfmListFrame* fmStockHolder;
    TfmWzStockCode* fmWzSC;
    TfmFund* fmFundT;
    TfmCombi* fmDesCombi;
    TDBGridEh* dbehSourceholder;
    TDBGridEh* dbehTargetholder;
    TQMQuery* qrySource;
    TQMQuery* qryTarget;
    TLayoutBtn* lytbtnStock;
    QPushButton* btnMove;
    QPushButton* btnRefreash;
    QPushButton* btnClose;
    QMenu* pmSelect;

    /// The window never rebuilds its list after the dialog.
    bool Done() const { return false; }

    bool fmfundSValidate();
    bool fmSrcCombiValidate();
    bool fmStockHolderValidate();
    bool fmfundTValidate();
    bool fmDesCombiChange();
    bool fmWzSCValidate();
    /// Loads the source grid (`source`) or the target grid of the fund, combi and stockholder.
    void GetUsedStockInfo(const QString& fund, const QString& combi, const QString& holder, bool source);
    void RefreashQuryHold();
    /// The update of the quantity column on the current row: the typed text or "0.00" with its message.
    void dbehSourceholderColumns7UpdateData(const QString& text);
    void btnMoveClick();
    /// "全选" (0), "反选" (1), "撤消选择" (2).
    void SelectRows(int how);

protected:
    void FormShow() override;

private:
    void buildControls();
    void setUpGrids();
    void editQuantity();
    bool checkChoices();
    /// Counts the rows with an earlier open transfer and unchecks those of quantity 0.
    void PreCheck(TUsableMoveRun& run);
    void SendRows(TUsableMoveRun& run);
    TUsableMoveEntry rowEntry() const;
    QString rowText(const char* field) const;
    bool rowChecked() const;
    void setRow(bool checked, const QString& amount);
};

#pragma once

#include <map>

#include "framework/templates/BaseMgntTemplateFrame.h"

class QAction;
class TClsBase;
class QMenu;
class QToolButton;
class TQMQuery;

/// The security list (frame kind 10): tstockinfo with its review rows, foreign securities added through the
/// finder, deletion through the rights clean-up service, and the link-code, bond and lock-day checks.
class TStockInfoSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TStockInfoSetFrameForm(QWidget* owner = nullptr);

    /// The login operator's extra rights of the frame's menu.
    QString ExtraRights;
    QString MenuCode;
    /// Ticked review rows.
    int CheckedCount = 0;
    TQMQuery* WorkQuery;
    /// Reads the rows a deletion announces.
    TQMQuery* NoticeQuery = nullptr;

    QToolButton* btnJW;
    QToolButton* btnCheckCode;
    QToolButton* btnCheckBond;
    QToolButton* btnLockDaysSet;
    QToolButton* btnimport;

    // The import split button (StockInfoImportMenu.cpp): its menu of five imports and the hidden buttons each
    // import disables while it runs.
    QMenu* pmimport;
    QAction* N4;
    QAction* N5;
    QAction* N6;
    QAction* N9;
    QAction* N10;
    QAction* N7;
    QToolButton* btnGBxxImport;
    QToolButton* btnChinaBondImport;
    QToolButton* btnNetPriceImport;
    QToolButton* btnCurb;
    QToolButton* btnCSIBondImport;

    /// Runs the item the button stands for.
    void btnimportClick();
    /// Marks the item and runs the marked import.
    void ImportItemClick(QAction* item);
    /// "设置当前选项为默认": the marked item becomes the menu's default.
    void N7Click();
    /// "银行间": the interbank net-price import (InterbankImport.cpp).
    void btnCurbClick();

    /// "添加境外证券": the finder's foreign page adds the chosen vendor securities.
    void btnJWClick();
    /// "删除(&D)": the checks, then the queued or the direct deletion of the current security.
    void btnDeleteClick();
    void btnCheckCodeClick();
    void btnCheckBondClick();
    void btnLockDaysSetClick();
    void pgClientChange();

    /// The tick menu of the review grid.
    QMenu* pmselect;
    QAction* mniSelectAll;
    QAction* mniNoneSelect;
    QAction* mniNotSelect;

    /// "复核(&C)": more than one ticked row reviews them in one go, else the ticks are cleared and the
    /// current row is reviewed through the edit dialog.
    void btnCheckClick();
    /// A click in the tick column toggles a pending row.
    void dbgridEhChkInfoCellClick(int column);
    /// A typed tick is taken on a pending row only; any other row gets "0".
    void fltfldChkInfoISCHECKSetText(const QString& text);
    void dbgridEhChkInfoDblClick();

protected:
    void DoInit(const QString& params) override;
    void GetDeleteSQL(TQmDataSet* dataSet, QString& sql) override;
    void DoAfterModify(const QString& key) override;
    void DoAfterDelete() override;

private:
    bool hasRight(char digit) const { return ExtraRights.contains(QLatin1Char(digit)); }
    /// The security row the template operations work on: the review row under review, else the list row.
    TQmDataSet* sourceRow() const;
    /// False after telling why, when holdings, a frozen-code use or the futures question stop the deletion.
    bool deleteAllowed(const QString& interCode, const QString& reportCode) const;
    void deleteDirectly();
    void hideColumns();
    /// The notices of a modified security: its own and, with 60113 on, its assigned security's.
    void sendModifiedNotices(const QString& interCode);

    // The batch review (StockInfoBatchCheck.cpp).
    void connectBatchCheck();
    /// True while the review page shows an open review list with rows.
    bool tickingAllowed() const;
    /// Gives every tickable row the tick `change` makes of its old one (0 or 1), keeping the count.
    void changeTicks(int (*change)(int tick));
    void batchCheck();
    /// Approves ("2") or refuses ("3") every ticked row, each in its own transaction.
    void applyChecks(const QString& flag);
    void applyCheckRow(const QString& flag, bool overwriteQuotes, const QString& columns);

    // The import menu (StockInfoImportMenu.cpp).
    void createImportMenu();
    /// The default item of import.ini, or the first visible one.
    void initImportDefault();
    /// The button's caption and click follow the item.
    void setImportDefault(QAction* item);
    QList<QAction*> importItems() const;
    /// The framework import of an item: its parser (made once), configuration, progress form and run.
    void runFrameworkImport(int index);
    QAction* m_defaultImport = nullptr;
    /// The framework parsers by class name, made at their first use.
    std::map<QString, TClsBase*> m_parsers;
};

/*
 * Shows the securities in a list page and a review page, and adds deletion, foreign entry, link
 * and bond checks and lock days to the template frame. A description of selects, columns and
 * dialogs drives the base class, while DoInit reads the menu rights that decide which buttons
 * appear. Deletion first passes deleteAllowed, then goes to the base class when review is on or is
 * carried out directly when it is off. Direct deletion must gather its notices and valuation
 * before the rows vanish and send them afterwards. Changes are announced to other parts of the
 * system by message, with the row taken from the page that review mode points to.
 */
#include "basedata/securities/stockinfo/StockInfoSetFrame.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "basedata/securities/CheckLinkCode.h"
#include "basedata/securities/FindStockCode.h"
#include "basedata/securities/SecurityNotices.h"
#include "basedata/securities/U_CheckBond.h"
#include "basedata/securities/stockinfo/StockInfoEdit.h"
#include "basedata/securities/stockinfo/StockInfoQuery.h"
#include "basedata/securities/stockinfo/StockInfoSetLists.h"
#include "basedata/securities/stockinfo/StockInfoTable.h"
#include "basedata/securities/stockinfo/StockLockDaysSet.h"
#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateBar.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// The review select whose tick column can be ticked on a pending row (0) and on no other (2).
QString checkSQL() {
    QString review = StockCheckSQL();
    // Depends on StockCheckSQL containing the text "0 ISCHECK", in any case. If that text changes,
    // nothing is replaced and each row keeps the plain 0, so rows already decided could be ticked
    // too.
    review.replace(QStringLiteral("0 ISCHECK"), QStringLiteral("decode(checktable.c_check_flag,'1',0,2) ischeck "),
                   Qt::CaseInsensitive);
    return review;
}

// Gives the base class its selects, grid columns and dialogs in one object. The table is the first
// entry of StockInfoSQLParams, which therefore must not be empty.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmStockInfoSet"),
        .listSQL = StockListSQL(),
        .checkSQL = checkSQL(),
        .table = StockInfoSQLParams().first(),
        .columns = StockListGridColumns(),
        .checkColumns = StockCheckGridColumns(),
        .fieldTexts = StockGridTexts(),
        .dialogs = TemplateDialogs<TStockInfoEditForm, TStockInfoQueryForm>(),
        .caption = QStringLiteral("证券资料"),
        .orderBy = QStringLiteral(" order by c_market_no, vc_inter_code "),
        .reviewParameter = 30119,
        .logKind = 5,
        .titleLayoutMenu = true,
    };
}

QString fieldOf(const TQmDataSet* row, const char* name) {
    return row->FieldByName(QString::fromLatin1(name))->AsString();
}

} // namespace

MAVU_REGISTER_FRAME(TStockInfoSetFrameForm)

TStockInfoSetFrameForm::TStockInfoSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()), WorkQuery(new TQMQuery(this)),
      btnJW(NewBarButton(tbrExtraBtn, QStringLiteral("btnJW"), QStringLiteral("添加境外证券"))),
      btnCheckCode(NewBarButton(tbrExtraBtn, QStringLiteral("btnCheckCode"), QStringLiteral("检查关联代码"))),
      btnCheckBond(NewBarButton(tbrExtraBtn, QStringLiteral("btnCheckBond"), QStringLiteral("检查债券属性"))),
      btnLockDaysSet(NewBarButton(tbrExtraBtn, QStringLiteral("btnLockDaysSet"), QStringLiteral("锁定期设置"))),
      btnimport(NewBarButton(tbrExtraBtn, QStringLiteral("btnimport"), QStringLiteral("导入-境外"))),
      pmselect(new QMenu(this)), mniSelectAll(pmselect->addAction(QStringLiteral("全选"))),
      mniNoneSelect(pmselect->addAction(QStringLiteral("全不选"))),
      mniNotSelect(pmselect->addAction(QStringLiteral("反选"))) {
    btnimport->setPopupMode(QToolButton::MenuButtonPopup);
    btnimport->setMenu(new QMenu(btnimport));
    createImportMenu();
    // Takes the frame's existing click handler off the button before its own is connected.
    // Otherwise one click would run both, and the base deletion would start without the checks in
    // deleteAllowed.
    disconnect(btnDelete, &QToolButton::clicked, this, nullptr);
    connect(btnDelete, &QToolButton::clicked, this, reported([this] { btnDeleteClick(); }));
    connect(btnJW, &QToolButton::clicked, this, reported([this] { btnJWClick(); }));
    connect(btnCheckCode, &QToolButton::clicked, this, reported([this] { btnCheckCodeClick(); }));
    connect(btnCheckBond, &QToolButton::clicked, this, reported([this] { btnCheckBondClick(); }));
    connect(btnLockDaysSet, &QToolButton::clicked, this, reported([this] { btnLockDaysSetClick(); }));
    connect(pgClient, &QTabWidget::currentChanged, this, &TStockInfoSetFrameForm::pgClientChange);
    connectBatchCheck();
    // Drawing the current row's mixed type decides the lock-day button: only private issues (7) are locked up.
    dbgridEhInfo->OnGetCellParams = [this](int column, int row, QFont&, QColor&, QColor&) {
        // The other rows and columns are skipped, because the callback runs for each cell drawn
        // and the last one drawn would otherwise decide the button.
        if (row == dbgridEhInfo->currentIndex().row() &&
            dbgridEhInfo->Columns().value(column).FieldName == u"VC_MIXED_TYPE") {
            btnLockDaysSet->setEnabled(dbgridEhInfo->Records()->cellText(row, column).contains(u'7'));
        }
    };
}

// Prepares the frame once the base class is ready. The order matters: MenuCode is the part of
// params before the first semicolon, ExtraRights is looked up with it, and only then can hasRight
// be asked. Right 1 covers entering and changing, 3 the import and 4 the deletion.
void TStockInfoSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    CanEdit = true;
    UsePaging = true;
    RefreshOnShow = false;
    MenuCode = SplitField(params, 0, u';');
    ExtraRights = MenuRight().GetExtraRight(MenuCode);
    // Uses the same right as the Add button. The edit dialog refuses its OK when its own
    // DialogText is "0".
    DialogText = hasRight('1') ? QStringLiteral("1") : QStringLiteral("0");
    btnAdd->setVisible(hasRight('1'));
    btnDelete->setVisible(hasRight('4'));
    for (QToolButton* entering : {btnJW, btnLockDaysSet, btnCheckCode}) {
        entering->setVisible(hasRight('1'));
    }
    btnJW->setEnabled(hasRight('1'));
    // Stays disabled until the grid draws a current row whose mixed type allows it.
    btnLockDaysSet->setEnabled(false);
    CheckedCount = 0;
    btnimport->setVisible(hasRight('3'));
    initImportDefault();
    WorkQuery->setDatabaseName(GetMainDatabaseName());
    hideColumns();
    NoticeQuery = new TQMQuery(this);
    NoticeQuery->setDatabaseName(GetMainDatabaseName());
}

// Applies the same hidden columns to the list and the review grid. Columns are also taken out of
// printing, since hiding alone is a separate setting. The loop works on a local list, so nothing
// changes in the grid until setColumns hands it back.
void TStockInfoSetFrameForm::hideColumns() {
    const QStringList hidden = StockColumnsHiddenByParameters();
    for (TDBGridEh* grid : {dbgridEhInfo, dbgridEhChkInfo}) {
        QList<TColumnEh> columns = grid->Columns();
        for (TColumnEh& column : columns) {
            if (hidden.contains(column.FieldName, Qt::CaseInsensitive)) {
                column.Visible = false;
                column.Printed = false;
            }
        }
        grid->setColumns(columns);
    }
}

// The extra buttons act on the list, so they disappear on the review page; the foreign entry
// button is kept on both. Add and Delete are only restored here on the way back to the list.
// Opening the review page reloads the query, and the count of ticked rows starts again from zero
// on either page.
void TStockInfoSetFrameForm::pgClientChange() {
    const bool list = pgClient->currentIndex() == 0;
    btnimport->setVisible(list && hasRight('3'));
    btnCheckCode->setVisible(list && hasRight('1'));
    btnCheckBond->setVisible(list);
    btnLockDaysSet->setVisible(list && hasRight('1'));
    if (list) {
        btnAdd->setVisible(hasRight('1'));
        btnDelete->setVisible(hasRight('4'));
    } else {
        RefreshQuery();
    }
    btnJW->setVisible(hasRight('1'));
    CheckedCount = 0;
}

// Reuses the general security search with a single page: hiding the tab bar keeps the user from
// switching to the others. The list is reloaded only if it was open before, so adding a security
// does not start a query nobody asked for.
void TStockInfoSetFrameForm::btnJWClick() {
    TFindStockCodeForm finder(parentWidget(), QString());
    finder.setWindowTitle(QStringLiteral("添加境外证券"));
    finder.pgcMain->tabBar()->hide();
    finder.pgcMain->setCurrentWidget(finder.pageReuters.sheet);
    finder.btnOk->setText(QStringLiteral("添加"));
    finder.lblHint->setText(QStringLiteral("提示: 双击 可添加证券"));
    if (finder.ShowModal() == QDialog::Accepted && queryInfo->Active()) {
        RefreshQuery();
    }
}

void TStockInfoSetFrameForm::btnCheckCodeClick() {
    ShowCheckLinkCodeForm(this);
}

void TStockInfoSetFrameForm::btnCheckBondClick() {
    ShowCheckBondForm();
}

void TStockInfoSetFrameForm::btnLockDaysSetClick() {
    // Without an open query and a current row there is no security to pass on.
    if (queryInfo->Active() && !queryInfo->Eof()) {
        ShowStockLockDaysSet(fieldOf(queryInfo, "VC_INTER_CODE"));
    }
}

// Tests the reasons against a deletion in order and stops at the first. Holdings and use as a
// frozen code of another security rule it out; an entry in tfuturesinfo only needs a confirmation.
bool TStockInfoSetFrameForm::deleteAllowed(const QString& interCode, const QString& reportCode) const {
    const QString x = QuotedStr(interCode);
    // A plain union merges equal rows, so 3 holdings in each table add up to 3 and not 6. That
    // does no harm here, because the sum is only compared with zero and two zeros still give zero.
    if (ExecuteSQL(
            QStringLiteral("select sum(inum)from ( select count(*) inum from tfundstock where vc_inter_code = ") + x +
            QStringLiteral(" union ") + QStringLiteral("select count(*) inum from tunitstock where vc_inter_code =") +
            x + QStringLiteral(")"))
            .toInt() != 0) {
        ShowInfoBox(QStringLiteral("证券[") + reportCode + QStringLiteral("]有持仓，不能删除!"));
        return false;
    }
    // A security may be its own frozen code, so its own row is excluded from the count.
    if (ExecuteSQL(QStringLiteral("select count(*) from  tstockinfo  ts where   ts.vc_frozen_code =") + x +
                   QStringLiteral("  and  ts.vc_inter_code<> ") + x)
            .toInt() != 0) {
        ShowInfoBox(QStringLiteral("证券[") + reportCode +
                    QStringLiteral("]是另一支证券代码的委托冻结代码,不允许删除!"));
        return false;
    }
    // The question is asked only if a futures row exists, as the count is tested first.
    if (ExecuteSQL(QStringLiteral("select count(*) from  tfuturesinfo where vc_inter_code =") + x).toInt() != 0 &&
        !AskYesNo(1, QStringLiteral("期货信息表中存在该证券对应的期货信息，确定要执行删除操作吗？"))) {
        return false;
    }
    return true;
}

// The checks run before the two ways part, so a deletion that is not allowed does not reach the
// review queue either. With review on, the security stays until the entry is approved.
void TStockInfoSetFrameForm::btnDeleteClick() {
    if (!queryInfo->Active() || queryInfo->Eof()) {
        return;
    }
    if (!deleteAllowed(fieldOf(queryInfo, "VC_INTER_CODE"), fieldOf(queryInfo, "VC_REPORT_CODE"))) {
        return;
    }
    if (ReviewOn) {
        TfmBaseMgntTemplateFrame::btnDeleteClick(false);
        return;
    }
    deleteDirectly();
}

// Deletes without review: confirm, collect, delete, announce, reload. The fields are read into
// locals first, because the row is gone by the time the messages and the log need them.
void TStockInfoSetFrameForm::deleteDirectly() {
    const QString interCode = fieldOf(queryInfo, "VC_INTER_CODE");
    const QString report = fieldOf(queryInfo, "VC_REPORT_CODE");
    const QString market = fieldOf(queryInfo, "C_MARKET_NO");
    const QString name = fieldOf(queryInfo, "VC_STOCK_NAME");
    if (!AskYesNo(1, QStringLiteral("删除证券将同时删除该证券相关的所有数据，确定执行该操作吗？"))) {
        return;
    }
    const int row = queryInfo->RecNo();
    QString block;
    QString serial;
    // Kind "3" marks a deletion. The block is built now and run after the clean-up; for a security
    // that needs no valuation it stays empty.
    if (ValuationWanted(fieldOf(queryInfo, "C_ASSET_CLASS"), fieldOf(queryInfo, "C_STOCK_TYPE"))) {
        BuildStockValuation(interCode, fieldOf(queryInfo, "C_ASSET_CLASS"), fieldOf(queryInfo, "C_STOCK_TYPE"),
                            QStringLiteral("3"), block, serial);
    }
    // Read while the rows exist, sent once the clean-up removed them.
    const QStringList notices = DependentRowNotices(interCode, market, report);
    // On failure nothing has been announced, valued or logged yet, so leaving here keeps the other
    // parts in step with the database.
    if (!DeleteSecurityRights(interCode, report)) {
        return;
    }
    SendDeletedNotices(notices);
    SysSendMsg(QStringLiteral("TStockInfo|") + interCode + u'|' + market + u'|' + report, 2);
    RunStockValuation(block, serial);
    WriteOperateLog(5, QStringLiteral("删除证券资料"), QStringLiteral("删除证券资料:") + report + u'<' + name + u'>');
    RefreshQuery();
    // Returns to the old position, where the list now shows the security that followed the deleted
    // one.
    GotoListRow(row);
}

// Adds to the script it is given and must not replace it. The market rows of all dates go, as no
// l_date is named.
void TStockInfoSetFrameForm::GetDeleteSQL(TQmDataSet* dataSet, QString& sql) {
    sql += QStringLiteral(" delete tstockmarketinfo ") + QStringLiteral(" where vc_inter_code = ") +
           QuotedStr(fieldOf(dataSet, "VC_INTER_CODE")) + u';';
}

// With review on, the row just handled is the current one of the review query; otherwise it is
// that of the list.
TQmDataSet* TStockInfoSetFrameForm::sourceRow() const {
    return ReviewOn ? static_cast<TQmDataSet*>(queryChkInfo) : static_cast<TQmDataSet*>(queryInfo);
}

void TStockInfoSetFrameForm::DoAfterModify(const QString&) {
    sendModifiedNotices(fieldOf(sourceRow(), "VC_INTER_CODE"));
}

// Announces the changed security and, when parameter 60113 is on, also its assign code, whose
// share capital the edit dialog may have updated. A security that is its own assign code gets one
// message. An assign code that is null fails the <> test and brings no second message.
void TStockInfoSetFrameForm::sendModifiedNotices(const QString& interCode) {
    SysSendMsg(QStringLiteral("TStockInfo|") + interCode, 3);
    if (GetSysParameter(60113, true) &&
        ExecuteSQL(QStringLiteral(" select count(*) from tstockinfo  where vc_inter_code=") + QuotedStr(interCode) +
                   QStringLiteral(" and vc_inter_code<>vc_assign_code"))
                .toInt() > 0) {
        SysSendMsg(QStringLiteral("TStockInfo|") + StockInfoA(interCode).vc_assign_code, 3);
    }
}

void TStockInfoSetFrameForm::DoAfterDelete() {
    const TQmDataSet* row = sourceRow();
    SysSendMsg(QStringLiteral("TStockInfo|") + fieldOf(row, "VC_INTER_CODE") + u'|' + fieldOf(row, "VC_REPORT_CODE") +
                   u'|' + fieldOf(row, "C_MARKET_NO"),
               2);
}

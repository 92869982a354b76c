/*
 * Wires up the security holdings window and controls when its holdings, freeze, review and
 * operation lists are loaded. The constructor builds the pages, connects buttons, menus and
 * shortcuts to handlers, and registers for host messages. Changing page loads a list only if its
 * dataset is not yet open, whereas the refresh buttons reload it on request. One search dialog and
 * one settings package serve the whole window and are discarded when it closes.
 */
#include "holdings/positions/window/StockMg.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "common/messaging/qmMsgClient.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/dialogs/StockMgParamConfig.h"
#include "holdings/positions/dialogs/StockSearch.h"
#include "holdings/positions/window/StockMgSQL.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PageGuide.h"
#include "platform/controls/PrintDBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/HostEvents.h"
#include "platform/middleware/QmPackage.h"

TfrStockMg::TfrStockMg(QWidget* owner, const QString& menuNo) : TQMForm(owner), m_menuNo(menuNo) {
    setObjectName(QStringLiteral("frStockMg"));
    setWindowTitle(QStringLiteral("基金证券管理"));
    // The pages come first because the print component and all the binders below use their
    // controls. As `pg1` is connected only in `BindOtherHandlers`, page changes during this call
    // do not start any loading.
    BuildPages();
    PrintDBGridEh1 = new TPrintDBGridEh(dbehStock, this);
    PrintDBGridEh1->setObjectName(QStringLiteral("PrintDBGridEh1"));
    BindStockHandlers();
    BindOtherHandlers();
    BindListHandlers();
    BindCheckHandlers();
    BindShortcuts();
    FormCreate();
    // A security operation message the operator opens in the host's message list brings its row (HostMessage).
    RegisterMsgWindow(this, {QStringLiteral("432"), QStringLiteral("433")});
}

// Defined here rather than in the header because the `unique_ptr` members need the complete types
// of the search dialog and the settings package to delete them.
TfrStockMg::~TfrStockMg() = default;

void TfrStockMg::BindStockHandlers() {
    const std::pair<QPushButton*, TStockDialogKind> dialogs[] = {{btnChange, TStockDialogKind::Change},
                                                                 {btnFrozen, TStockDialogKind::Frozen},
                                                                 {btnModifyCost, TStockDialogKind::CostModify},
                                                                 {qmbtbtnProfit, TStockDialogKind::Profit},
                                                                 {btn2, TStockDialogKind::Uptrade},
                                                                 {btnStockcodesMove, TStockDialogKind::CodesMove},
                                                                 {btnBatchMove, TStockDialogKind::BatchMove},
                                                                 {btnUsedMove, TStockDialogKind::UsedMove}};
    // The init-capture `kind = kind` copies the value out of the structured binding, which C++17
    // does not allow a lambda to capture by plain name. The loops below use the same form.
    for (const auto& [button, kind] : dialogs)
        connect(button, &QPushButton::clicked, this, reported([this, kind = kind] { OpenDialog(kind); }));
    const std::pair<QAction*, TStockDialogKind> menus[] = {{N4, TStockDialogKind::CostModify},
                                                           {N5, TStockDialogKind::Profit},
                                                           {f1, TStockDialogKind::BatchCodes},
                                                           {mniReback, TStockDialogKind::ReBack}};
    for (const auto& [action, kind] : menus)
        connect(action, &QAction::triggered, this, reported([this, kind = kind] { OpenDialog(kind); }));
    // Each entry gives the arrow button, the menu it opens and the push button the menu is aligned
    // with. The menu appears at the lower left corner of that push button, not under the arrow
    // itself.
    const std::pair<QToolButton*, std::pair<QMenu*, QPushButton*>> dropDowns[] = {
        {btnDown, {pm2, btnChange}}, {btn1, {pm4, btnStockcodesMove}}, {btnDownEnable, {pm5, btnUsedMove}}};
    for (const auto& [button, popup] : dropDowns) {
        connect(button, &QToolButton::clicked, this,
                [popup = popup] { popup.first->popup(popup.second->mapToGlobal(QPoint(0, popup.second->height()))); });
    }
    const std::pair<QPushButton*, void (TfrStockMg::*)()> handlers[] = {{btnExchange, &TfrStockMg::btnExchangeClick},
                                                                        {btnUsed, &TfrStockMg::btnUsedClick},
                                                                        {btn8, &TfrStockMg::btn8Click},
                                                                        {btn9, &TfrStockMg::btn9Click},
                                                                        {btnPersonSet, &TfrStockMg::btnPersonSetClick}};
    for (const auto& [button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, reported([this, handler = handler] { (this->*handler)(); }));
    connect(pgd1, &TPageGuide::ChangePage, this, reported([this] { pgd1ChangePage(); }));
}

void TfrStockMg::BindOtherHandlers() {
    // These buttons and those of the next table call the same refresh functions and differ only in
    // the argument: true here, false there. A page change also passes false.
    const std::pair<QPushButton*, void (TfrStockMg::*)(bool)> lists[] = {
        {btn13, &TfrStockMg::RefreshFZ}, {btn18, &TfrStockMg::RefreshChk}, {btn23, &TfrStockMg::RefreshOper}};
    for (const auto& [button, refresh] : lists)
        connect(button, &QPushButton::clicked, this, reported([this, refresh = refresh] { (this->*refresh)(true); }));
    const std::pair<QPushButton*, void (TfrStockMg::*)(bool)> refreshes[] = {
        {btn14, &TfrStockMg::RefreshFZ}, {btn19, &TfrStockMg::RefreshChk}, {btn24, &TfrStockMg::RefreshOper}};
    for (const auto& [button, refresh] : refreshes)
        connect(button, &QPushButton::clicked, this, reported([this, refresh = refresh] { (this->*refresh)(false); }));
    // Each entry holds the print button, then the export button and the page both of them act on.
    // The page number is copied into a local so that the two lambdas can capture it.
    const std::pair<QPushButton*, std::pair<QPushButton*, int>> outputs[] = {
        {btn10, {btn11, pgStock}}, {btn15, {btn16, pgFrozen}}, {btn20, {btn21, pgCheck}}, {btn25, {btn26, pgOper}}};
    for (const auto& [print, exported] : outputs) {
        const int page = exported.second;
        connect(print, &QPushButton::clicked, this, reported([this, page] { PrintPage(page); }));
        connect(exported.first, &QPushButton::clicked, this, reported([this, page] { ExportPage(page); }));
    }
    connect(qmbtnConfig, &QPushButton::clicked, this, reported([this] { qmbtnConfigClick(); }));
    const std::pair<QPushButton*, void (TfrStockMg::*)()> actions[] = {
        {btnCheck, &TfrStockMg::btnCheckClick},   {btnRefuse, &TfrStockMg::btnRefuseClick},
        {btnDelete, &TfrStockMg::btnDeleteClick}, {btnModify, &TfrStockMg::btnModifyClick},
        {btnDel, &TfrStockMg::btnDelClick},       {btnCancelFz, &TfrStockMg::btnCancelFzClick}};
    for (const auto& [button, action] : actions)
        connect(button, &QPushButton::clicked, this, reported([this, action = action] { (this->*action)(); }));
    connect(pg1, &QTabWidget::currentChanged, this, reported([this] { pg1Change(); }));
}

void TfrStockMg::BindShortcuts() {
    act1 = Named(new QAction(this), "act1");
    act1->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
    act2 = Named(new QAction(this), "act2");
    act2->setShortcut(QKeySequence(Qt::Key_F5));
    for (QAction* action : {act1, act2}) {
        // Limits the shortcuts to the time when the focus is in this window or one of its
        // children, so another window can use F5 for itself. The action must also be added to the
        // widget, or its shortcut would never fire.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    connect(act1, &QAction::triggered, this, reported([this] { act1Execute(); }));
    connect(act2, &QAction::triggered, this, reported([this] { act2Execute(); }));
}

void TfrStockMg::FormShow() {
    TQMForm::FormShow();
    RetitleCombiColumns();
    RetitleDetailPanel();
}

void TfrStockMg::RetitleCombiColumns() {
    for (TDBGridEh* grid : {dbehStock, dbehFZ, dbehChk, dbehOper}) {
        // The captions are changed in a local list, so nothing reaches the grid until `setColumns`
        // hands it back.
        QList<TColumnEh> columns = grid->Columns();
        for (TColumnEh& column : columns) {
            column.Caption = ReplaceFundWord(column.Caption);
            // The fund word is replaced for every column, but the combination captions change only
            // when this parameter is "1".
            if (GetSysParameter(61054, "0") != u"1")
                continue;
            // The comparison ignores case because the column lists spell this field
            // `VC_COMBI_NAME`.
            if (column.FieldName.compare(u"vc_combi_name", Qt::CaseInsensitive) == 0)
                column.Caption = GetCombiCaption() + QStringLiteral("名称");
            else if (column.FieldName.compare(u"vc_target_combi_name", Qt::CaseInsensitive) == 0)
                column.Caption = QStringLiteral("目标") + GetCombiCaption();
        }
        grid->setColumns(columns);
    }
}

void TfrStockMg::FormClose(TCloseAction& action) {
    TQMForm::FormClose(action);
    // Dropping the dialog makes the next search start with a new one. The settings are replaced by
    // an empty package instead of being reset to null, because `btnPersonSetClick` and
    // `qmbtnConfigClick` dereference the pointer without a check.
    m_search.reset();
    m_settings = std::make_unique<TqmPackage>();
}

void TfrStockMg::pg1Change() {
    switch (pg1->currentIndex()) {
    case pgStock:
        // The holdings load unless the setting is exactly "0", whereas the operation page below
        // loads only when its own setting is exactly "1". An open dataset is left alone, so
        // returning to a page keeps its rows.
        if (!qryStock->Active() && SettingValue(QStringLiteral("defaultquery")) != u"0")
            RefreshStock(false);
        break;
    case pgFrozen:
        if (!qryFZ->Active())
            RefreshFZ(false);
        break;
    case pgCheck:
        if (!qryChk->Active())
            RefreshChk(false);
        break;
    case pgOper:
        if (SettingValue(QStringLiteral("stockzop")) == u"1" && !qryOper->Active())
            RefreshOper(false);
        break;
    default:
        break;
    }
}

// Creates the dialog on first use and afterwards only switches its mode, so the same instance
// serves all lists until the window closes. It has no parent, which leaves `m_search` as its only
// owner. The result is true only if the operator accepts; closing or cancelling gives false.
bool TfrStockMg::AskConditions(TFinderMode mode) {
    if (!m_search)
        m_search = std::make_unique<TfrStockSearch>(nullptr, mode);
    else
        m_search->SetMode(mode);
    return m_search->ShowModal() == QDialog::Accepted;
}

void TfrStockMg::btnPersonSetClick() {
    if (!ShowParamConfig(*m_settings, QStringLiteral("2")))
        return;
    // The settings are stored before the holdings are reloaded, and a cancelled dialog does
    // neither. `qmbtnConfigClick` stores its settings without reloading a list.
    StoreSettings();
    RefreshStock(false);
}

void TfrStockMg::qmbtnConfigClick() {
    if (ShowParamConfig(*m_settings, QStringLiteral("5")))
        StoreSettings();
}

void TfrStockMg::HostMessage(int handle) {
    try {
        TqmMsg msg;
        GetMessage(msg, handle);
        pg1->setCurrentIndex(pgCheck);
        // `setCurrentIndex` emits no signal when the review page is already current, so the page
        // change is run explicitly. If the signal did fire, this second run finds an open dataset
        // and loads nothing.
        pg1Change();
        // Reloads even if the list was already open, since rows loaded earlier may not include the
        // operation the message is about.
        RefreshChk(false);
        const QString businNo = SplitField(msg.MsgText, 1, u'|').trimmed();
        // With a closed dataset or no such field the pointer is null and the loop below does not
        // run.
        const TField* field = qryChk->Active() ? qryChk->FindField(QStringLiteral("l_busin_no")) : nullptr;
        // Records are numbered from 1 and read by number; the current record is set only on a
        // match. Without a match the selection stays where the reload left it.
        for (int recNo = 1; field && recNo <= qryChk->RecordCount(); ++recNo) {
            if (qryChk->RecordText(recNo, field->Index()).trimmed() == businNo) {
                qryChk->setRecNo(recNo);
                return;
            }
        }
    } catch (...) {
        // Opening the message is a convenience: whatever fails, the window stays as far as it got.
    }
}

bool TfrStockMg::event(QEvent* event) {
    // The type test has to come before the cast, which is valid only for this kind of event.
    // Returning true marks the event as handled; everything else goes to the base class.
    if (event->type() == mavu::host::HostEvent::MessageArrived) {
        HostMessage(int(static_cast<const mavu::host::HostMessageEvent*>(event)->value()));
        return true;
    }
    return TQMForm::event(event);
}

QWidget* StockManage(QWidget* owner, const QString& params) {
    // Only the part of the parameters before the first semicolon is used, as the menu number:
    // "12;x" gives "12", and text without a semicolon is taken whole.
    return new TfrStockMg(owner, params.section(u';', 0, 0));
}

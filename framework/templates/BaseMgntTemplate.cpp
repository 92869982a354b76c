/*
 * Runs a tabbed form in which one shared button bar stands in for the buttons of the list frames
 * on its pages. InitFrames prepares each frame and then enters pgBaseChange, which also runs on
 * each later page change: it turns shortcuts off everywhere, turns them on for the active page,
 * reopens lists that ask for it and copies the first frame's buttons to the shared bar. A click on
 * a shared button is passed on as a click of the frame's button with the same object name, so the
 * work itself stays in the frame. Showing and hiding the form switch the same shortcuts on and
 * off.
 */
#include "framework/templates/BaseMgntTemplate.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/form/ShowSQLDlg.h"
#include "framework/templates/BaseMgntTemplateFrame.h"
#include "framework/templates/TemplateBar.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// The connection that runs a container button's copied handler, kept on the button.
const char* const kHandlerProperty = "mavuCopiedHandler";

} // namespace

// The first tab is added before currentChanged is connected at the end, so pgBaseChange does not
// run on a half-built form.
TfrmBaseMgntTemplate::TfrmBaseMgntTemplate(QWidget* owner, const QString& params) : TQMForm(owner), InitParams(params) {
    resize(800, 483);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pgBase = new QTabWidget(this);
    pgBase->setObjectName(QStringLiteral("pgBase"));
    tbsBase = new QWidget(pgBase);
    tbsBase->setObjectName(QStringLiteral("tbsBase"));
    pgBase->addTab(tbsBase, QStringLiteral("模板"));
    layout->addWidget(pgBase, 1);
    pnlBar = new QWidget(this);
    pnlBar->setObjectName(QStringLiteral("pnlBar"));
    new QHBoxLayout(pnlBar);
    layout->addWidget(pnlBar);
    tbrMode = NewBarPair(pnlBar, QStringLiteral("Mode"), pnlMode);
    // CopyToolButtons pairs buttons by object name, so each name here must match the frame's
    // button; one without a match is no longer updated.
    btnMode = NewBarButton(tbrMode, QStringLiteral("btnMode"), QStringLiteral("显示未复核"));
    btnMode->setCheckable(true);
    tbrSearch = NewBarPair(pnlBar, QStringLiteral("Search"), pnlSearch);
    // Drop-down style: the menu copied from the frame opens beside the button.
    NewBarButton(tbrSearch, QStringLiteral("btnQuery"), QStringLiteral("查询(&S)"))
        ->setPopupMode(QToolButton::MenuButtonPopup);
    tbrOtherBtn = NewBarPair(pnlBar, QStringLiteral("OtherBtn"), pnlOtherBtn);
    NewBarButton(tbrOtherBtn, QStringLiteral("btnAdd"), QStringLiteral(" 新增(&A) "));
    NewBarButton(tbrOtherBtn, QStringLiteral("btnModify"), QStringLiteral(" 修改(&M) "));
    NewBarButton(tbrOtherBtn, QStringLiteral("btnDelete"), QStringLiteral(" 删除(&D) "));
    NewBarButton(tbrOtherBtn, QStringLiteral("btnLogout"), QStringLiteral(" 注销(&L) "));
    NewBarButton(tbrOtherBtn, QStringLiteral("btnCheck"), QStringLiteral(" 复核(&C) "));
    tbrExtraBtn = NewBarPair(pnlBar, QStringLiteral("ExtraBtn"), pnlExtraBtn);
    NewBarButton(tbrExtraBtn, QStringLiteral("btnPreview"), QStringLiteral(" 打印(&P) "));
    NewBarButton(tbrExtraBtn, QStringLiteral("btnExport"), QStringLiteral(" 导出(&E) "))->setVisible(false);
    NewBarButton(tbrExtraBtn, QStringLiteral("btnSelectFields"), QStringLiteral("字段选择(&F)"));
    tbrClose = NewBarPair(pnlBar, QStringLiteral("Close"), pnlClose);
    NewBarButton(tbrClose, QStringLiteral("btnClose"), QStringLiteral(" 关闭(&X) "));
    pnlBar->setVisible(false);
    // The bar has just been hidden, so this stores false, and pgBaseChange keeps the bar hidden
    // until SavedBarVisible is set to true.
    SavedBarVisible = !pnlBar->isHidden();

    actRefresh = new QAction(this);
    actRefresh->setObjectName(QStringLiteral("actRefresh"));
    actRefresh->setShortcut(Qt::Key_F5);
    actShowSQL = new QAction(this);
    actShowSQL->setObjectName(QStringLiteral("actShowSQL"));
    actShowSQL->setShortcut(Qt::CTRL | Qt::ALT | Qt::Key_P);
    for (QAction* action : {actRefresh, actShowSQL}) {
        // The keys act only while the focus is in this form or a child of it, so several such
        // forms in one window don't compete for F5.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    connect(actRefresh, &QAction::triggered, this, &TfrmBaseMgntTemplate::actRefreshExecute);
    connect(actShowSQL, &QAction::triggered, this, &TfrmBaseMgntTemplate::actShowSQLExecute);
    connect(pgBase, &QTabWidget::currentChanged, this, &TfrmBaseMgntTemplate::pgBaseChange);
}

// Searched anew on each call and at any depth, so frames that a derived form adds later are
// included.
TTemplateFrames TfrmBaseMgntTemplate::allFrames() const {
    return findChildren<TfmBaseMgntTemplateFrame*>();
}

void TfrmBaseMgntTemplate::InitFrames(const QString& params) {
    InitParams = params;
    if (pgBase->count() == 1) {
        pgBase->tabBar()->hide();
    }
    for (TfmBaseMgntTemplateFrame* frame : allFrames()) {
        frame->InitFrame(params);
    }
    if (pgBase->count() > 0) {
        // The signal is blocked so that the page change is handled once, by the direct call below,
        // which also covers the case that page 0 was already current and no signal would come.
        const QSignalBlocker blocker(pgBase);
        pgBase->setCurrentIndex(0);
    }
    pgBaseChange();
}

// Falls back to the first page that is enabled and visible if no page is current, and to null if
// there is none; GetActiveFrames then returns an empty list.
QWidget* TfrmBaseMgntTemplate::GetActivePage() const {
    if (pgBase->currentWidget()) {
        return pgBase->currentWidget();
    }
    for (int i = 0; i < pgBase->count(); ++i) {
        if (pgBase->isTabEnabled(i) && pgBase->isTabVisible(i)) {
            return pgBase->widget(i);
        }
    }
    return nullptr;
}

TTemplateFrames TfrmBaseMgntTemplate::GetActiveFrames() const {
    TTemplateFrames frames;
    QWidget* page = GetActivePage();
    for (TfmBaseMgntTemplateFrame* frame : allFrames()) {
        // isAncestorOf accepts a frame nested at any depth, so it need not be a direct child of
        // the page.
        if (page && page->isAncestorOf(frame)) {
            frames.append(frame);
        }
    }
    return frames;
}

void TfrmBaseMgntTemplate::pgBaseChange() {
    // Every frame is switched off first, because the page being left is no longer known here.
    DeactivateFrames();
    ActivateFrames();
    const TTemplateFrames frames = GetActiveFrames();
    for (TfmBaseMgntTemplateFrame* frame : frames) {
        // Without an open list there is no row to act on, so the row buttons are disabled before
        // the bar copies their state.
        if (!frame->queryInfo->Active()) {
            for (QToolButton* edit : {frame->btnModify, frame->btnDelete, frame->btnCheck, frame->btnLogout}) {
                edit->setEnabled(false);
            }
        }
        if (frame->ReopensOnShow(true)) {
            frame->RefreshQuery();
        }
        // ActivateFrames has synced the bar with each active frame in turn. Syncing the first one
        // again, after its refresh, makes this loop settle on that frame when a page holds
        // several.
        if (frame == frames.first()) {
            pnlBar->setVisible(SavedBarVisible);
            SyncToolbars(frame);
        }
    }
    if (frames.isEmpty()) {
        pnlBar->setVisible(false);
    }
}

// Panels and bars are paired by position in the two arrays, so both need the same five entries.
void TfrmBaseMgntTemplate::SyncToolbars(TfmBaseMgntTemplateFrame* frame) {
    const std::pair<QWidget*, QWidget*> panels[] = {{pnlMode, frame->pnlMode},
                                                    {pnlSearch, frame->pnlSearch},
                                                    {pnlOtherBtn, frame->pnlOtherBtn},
                                                    {pnlExtraBtn, frame->pnlExtraBtn},
                                                    {pnlClose, frame->pnlClose}};
    const std::pair<QWidget*, QWidget*> bars[] = {{tbrMode, frame->tbrMode},
                                                  {tbrSearch, frame->tbrSearch},
                                                  {tbrOtherBtn, frame->tbrOtherBtn},
                                                  {tbrExtraBtn, frame->tbrExtraBtn},
                                                  {tbrClose, frame->tbrClose}};
    for (int i = 0; i < 5; ++i) {
        CopyToolButtons(bars[i].first, bars[i].second);
        // isHidden tells whether the frame hid this panel itself. isVisible would also be false
        // merely because a parent isn't shown, and would hide the shared panel wrongly.
        panels[i].first->setVisible(!panels[i].second->isHidden());
        bars[i].first->setVisible(!bars[i].second->isHidden());
    }
}

// Can be called repeatedly, as it replaces what an earlier call set. A container button without a
// namesake in the frame bar keeps its state and its handler.
void CopyToolButtons(QWidget* containerBar, QWidget* frameBar) {
    const QList<QToolButton*> frameButtons = frameBar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    for (QToolButton* button : containerBar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        QToolButton* source = nullptr;
        for (QToolButton* candidate : frameButtons) {
            if (candidate->objectName().compare(button->objectName(), Qt::CaseInsensitive) == 0) {
                source = candidate;
                break;
            }
        }
        if (!source) {
            continue;
        }
        // Drops the handler of the previous sync; otherwise three syncs would make one click run
        // the frame's handler three times. On the first call the property is unset and yields an
        // empty connection, which disconnect ignores.
        QObject::disconnect(button->property(kHandlerProperty).value<QMetaObject::Connection>());
        const QMetaObject::Connection handler =
            QObject::connect(button, &QToolButton::clicked, source, [source] { emit source->clicked(); });
        button->setProperty(kHandlerProperty, QVariant::fromValue(handler));
        button->setVisible(!source->isHidden());
        button->setEnabled(source->isEnabled());
        button->setText(source->text());
        // Must precede setChecked, which has no effect on a button that isn't checkable.
        button->setCheckable(source->isCheckable());
        button->setChecked(source->isChecked());
        // Both buttons share one menu; setMenu does not take ownership, so it stays with its
        // former owner.
        button->setMenu(source->menu());
    }
}

void TfrmBaseMgntTemplate::DeactivateFrames() {
    for (TfmBaseMgntTemplateFrame* frame : allFrames()) {
        frame->DeactivateShortcuts();
    }
    actRefresh->setEnabled(false);
    actShowSQL->setEnabled(false);
}

void TfrmBaseMgntTemplate::ActivateFrames() {
    actRefresh->setEnabled(true);
    actShowSQL->setEnabled(true);
    for (TfmBaseMgntTemplateFrame* frame : GetActiveFrames()) {
        frame->ActivateShortcuts();
        // Activation has changed the captions of the frame's buttons, so they are copied again to
        // bring the shortcuts to the shared bar.
        SyncToolbars(frame);
    }
}

// Unlike DeactivateFrames this touches only the active page, but it also syncs the bar, so the
// shared buttons lose their shortcut letters as well.
void TfrmBaseMgntTemplate::DeactivateActiveFrames() {
    actRefresh->setEnabled(false);
    actShowSQL->setEnabled(false);
    for (TfmBaseMgntTemplateFrame* frame : GetActiveFrames()) {
        frame->DeactivateShortcuts();
        SyncToolbars(frame);
    }
}

void TfrmBaseMgntTemplate::FormShow() {
    TQMForm::FormShow();
    // Restores what hideEvent switched off when the form was last hidden.
    ActivateFrames();
}

void TfrmBaseMgntTemplate::hideEvent(QHideEvent* event) {
    TQMForm::hideEvent(event);
    DeactivateActiveFrames();
}

void TfrmBaseMgntTemplate::actRefreshExecute() {
    for (TfmBaseMgntTemplateFrame* frame : GetActiveFrames()) {
        frame->RefreshQuery();
    }
}

void TfrmBaseMgntTemplate::actShowSQLExecute() {
    for (TfmBaseMgntTemplateFrame* frame : GetActiveFrames()) {
        const int page = frame->pgClient->currentIndex();
        // Page 0 and -1, no page at all, show the main list's statement; any other page shows that
        // of the check list.
        ShowSQL((page != 0 && page != -1 ? frame->queryChkInfo : frame->queryInfo)->SqlText(), QString());
    }
}

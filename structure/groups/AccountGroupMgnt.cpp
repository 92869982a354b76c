/*
 * Hosts the account-group frame as the content of a management window's single base tab. The
 * constructor lays the frame out and then hands the host's parameter text to InitFrames. Two
 * factory functions build the window, one for the host to show and one embedded in a caller's
 * control.
 */
#include "structure/groups/AccountGroupMgnt.h"

#include <QAction>
#include <QTabWidget>
#include <QVBoxLayout>

#include "framework/form/ShowSQLDlg.h"
#include "platform/dataset/QMQuery.h"
#include "structure/groups/AccountGroupMgntFrame.h"

TfrmBaseMgntTemplate1::TfrmBaseMgntTemplate1(QWidget* owner, const QString& params)
    : TfrmBaseMgntTemplate(owner, params), fmAccountGroupMgntFrame1(new TfmAccountGroupMgntFrame(this)) {
    setObjectName(QStringLiteral("frmBaseMgntTemplate1"));
    setWindowTitle(QStringLiteral("账户分组管理"));
    pgBase->setTabText(pgBase->indexOf(tbsBase), QStringLiteral("账户分组"));
    fmAccountGroupMgntFrame1->setParent(tbsBase);
    auto* layout = new QVBoxLayout(tbsBase);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fmAccountGroupMgntFrame1);
    // The null slot drops every connection from this action to the window, so one trigger runs
    // just the handler connected next.
    disconnect(actShowSQL, &QAction::triggered, this, nullptr);
    connect(actShowSQL, &QAction::triggered, this, &TfrmBaseMgntTemplate1::actShowSQLExecute);
    InitFrames(params);
}

void TfrmBaseMgntTemplate1::actShowSQLExecute() {
    const int page = fmAccountGroupMgntFrame1->pgClient->currentIndex();
    if (page == TfmAccountGroupMgntFrame::MemberPage) {
        ShowSQL(fmAccountGroupMgntFrame1->qmqryFree->SqlText(), QString());
    } else if (page == TfmAccountGroupMgntFrame::MemberReviewPage) {
        ShowSQL(fmAccountGroupMgntFrame1->queryChkFundCombi->SqlText(), QString());
    } else {
        TfrmBaseMgntTemplate::actShowSQLExecute();
    }
}

QWidget* SetGroupManage(QWidget* owner, const QString& params) {
    return new TfrmBaseMgntTemplate1(owner, params);
}

QWidget* SetGroupManageRiskMgnt(QWidget* owner, const QString& params) {
    // Params "4,5" gives "1531;;4,5": field 0 is the menu, field 1 is empty and field 2 is the
    // type list the frame's DoInit reads.
    auto* window = new TfrmBaseMgntTemplate1(owner, QStringLiteral("1531;;") + params);
    // Embedded in the caller's control: a child widget of it, shown at once.
    window->setParent(owner, Qt::Widget);
    window->SetFormVisible(true);
    return window;
}

/*
 * Builds a window whose single page is filled by one list frame, which is moved into the tab
 * before the parameters are handed on.
 */
#include "basedata/securities/issues/IssueStockInfo.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "basedata/securities/issues/fmIssueStockInfo.h"

TfrmIssueStockInfo::TfrmIssueStockInfo(QWidget* owner, const QString& params)
    : TfrmBaseMgntTemplate(owner, params), fmIssueStockInfo(new TfmIssueStockInfoFrame(this)) {
    setObjectName(QStringLiteral("frmIssueStockInfo"));
    setWindowTitle(QStringLiteral("证券发行信息维护"));
    pgBase->setTabText(pgBase->indexOf(tbsBase), QStringLiteral("证券发行信息"));
    fmIssueStockInfo->setParent(tbsBase);
    auto* layout = new QVBoxLayout(tbsBase);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fmIssueStockInfo);
    // Runs last, when the frame already exists and sits in its page.
    InitFrames(params);
}

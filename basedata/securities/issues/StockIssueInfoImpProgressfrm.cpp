/*
 * Sets the object name, window title and heading of the shared import progress window for this
 * import.
 */
#include "basedata/securities/issues/StockIssueInfoImpProgressfrm.h"

#include <QLabel>

TStockIssueInfoImpProgressForm::TStockIssueInfoImpProgressForm(QWidget* owner) : TQmImportDataProgressFrm(owner) {
    setObjectName(QStringLiteral("StockIssueInfoImpProgressForm"));
    setWindowTitle(QStringLiteral("证券发行信息导入"));
    lblTitle->setText(QStringLiteral("证券发行信息导入"));
}

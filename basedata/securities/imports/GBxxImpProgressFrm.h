/*
 * Gives the framework's import progress form this import's window title and repeats the same text
 * in the form's title label.
 */
#pragma once

#include <QLabel>

#include "import/QmImportDataProgressFrm.h"

/// The progress form of the share-capital import.
class TGBxxImpProgressForm : public TQmImportDataProgressFrm {
    Q_OBJECT
public:
    explicit TGBxxImpProgressForm(QWidget* owner = nullptr) : TQmImportDataProgressFrm(owner) {
        setWindowTitle(QStringLiteral("证券分析数据导入"));
        lblTitle->setText(windowTitle());
    }
};

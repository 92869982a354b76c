#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

class QToolButton;

/// The future kinds (tfuturekind with its overseas extension and trading hours): kinds are modified and
/// sorted into kind classes here, never added or deleted.
class TfmFutureKind : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TfmFutureKind(QWidget* owner = nullptr);

    QToolButton* btnKindClass;

    /// Opens the kind-class dialog and refreshes the list when it closes.
    void btnKindClassClick();

protected:
    void DoInit(const QString& params) override;
    void DoAfterModify(const QString& keyText) override;
};

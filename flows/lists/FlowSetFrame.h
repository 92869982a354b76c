#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The system flows (first page of frame kind 23): the tflow rows in use, their processing flag, wait mode and
/// follow-on step corrected through the flow dialog when the menu's extra rights hold '1'.
class TFlowSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TFlowSetFrameForm(QWidget* owner = nullptr);

    QToolButton* btnRefresh;
    void btnRefreshClick();

protected:
    void DoInit(const QString& params) override;
};

/// The wait-mode items of the flow dialog, "0|无操作" and the two waiting modes.
QStringList WaitTypeItems();

#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The interface field relations (tmavuinterfacerelation): external values of interface files and the system's.
class TMAVUInterfaceRelationSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TMAVUInterfaceRelationSetFrameForm(QWidget* owner = nullptr);

protected:
    void DoInit(const QString& params) override;
};

#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The broker kind map (tmavubrokerfuturekind): which system kind a broker's kind code stands for, per file
/// type, broker type and market.
class TFrameKindMap : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TFrameKindMap(QWidget* owner = nullptr);
};

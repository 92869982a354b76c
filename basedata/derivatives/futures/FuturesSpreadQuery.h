#pragma once

#include <QList>
#include <QPair>

#include "framework/templates/BaseMgntQryTemplate.h"

class TfmListFrame;

/// The futures kinds a spread combination is made of, "code  name" each.
QList<QPair<QString, QString>> SpreadKindPairs();

/// The query of the spread combinations: by futures kind.
class TFuturesSpreadQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TFuturesSpreadQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmKind;

protected:
    void DoFormInit() override;
};

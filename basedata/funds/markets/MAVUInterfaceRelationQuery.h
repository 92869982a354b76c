#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

/// The query of the interface relations: the template's own conditions only.
class TMAVUInterfaceRelationQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TMAVUInterfaceRelationQueryForm(QWidget* owner = nullptr);
};

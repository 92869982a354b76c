#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TQmEdit;

/// The account-template query: id (equal), code and name (like).
class TMAVUAccountTemplateQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TMAVUAccountTemplateQueryForm(QWidget* owner = nullptr);

    TQmEdit* QmEdtTEMPLATE_ID;
    TQmEdit* QmEdtCode;
    TQmEdit* QmEdtName;
};

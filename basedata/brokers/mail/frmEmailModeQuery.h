#pragma once

#include "framework/form/QMForm.h"

class TQmBitBtn;
class TQmComboBox;
class TQmEdit;
class TfmListFrame;

/// "查询" of the send templates: name and title contained, some brokers, the mail type.
class TfrmEmailModeQuery : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmEmailModeQuery(QWidget* owner = nullptr);

    TQmEdit* edt1;
    TQmEdit* edt2;
    TfmListFrame* fmdicbroker;
    TQmComboBox* QmComboBox2;
    TQmBitBtn* btn1;
    TQmBitBtn* btn2;

    /// The conditions of the typed and chosen values, " and "-joined.
    QString Conditions() const;
};

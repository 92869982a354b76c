#pragma once

#include "framework/form/QMForm.h"
#include "framework/templates/core/TemplateRecords.h"

class QPushButton;
class TQmEdit;

/// The calendar-type dialog: adds or renames (modify) an item of dictionary 10084.
class TfrmMarketTradeDayTypeOpt : public TQMForm {
    Q_OBJECT
public:
    TfrmMarketTradeDayTypeOpt(QWidget* owner, TEditMode mode, const QString& code);

    void btnOkClick();

    TQmEdit* edtCode;
    TQmEdit* edtName;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    void FormShow() override;

private:
    TEditMode m_mode;
    QString m_oldName;
};

/// Shows the calendar-type dialog; `newCode` is the code edit's text after OK, else empty. 0, or -1
/// after showing "市场交易日类型维护错误:" + the message of a failure.
int EditCalendarType(TEditMode mode, const QString& code, QString& newCode);

#pragma once

#include "framework/form/QMForm.h"

class TDBGridEh;
class TQMQuery;
class TQmBitBtn;

/// The mail send templates: every operator's templates are listed, only the login operator's own are changed
/// or deleted. The query's conditions hold for later reloads.
class TFEmailSendModeSet : public TQMForm {
    Q_OBJECT
public:
    explicit TFEmailSendModeSet(QWidget* owner = nullptr);

    TDBGridEh* dbgrdh1;
    TQMQuery* qry1;
    TQmBitBtn* btn1;
    TQmBitBtn* btn_modif;
    TQmBitBtn* btn_delete;
    TQmBitBtn* btn4;
    /// The conditions of the last query, " and "-joined; empty: every template.
    QString Conditions;

    void btn1Click();
    void btn_modifClick();
    void btn_deleteClick();
    void btn4Click();
    void ds1DataChange();

protected:
    void FormClose(TCloseAction& action) override;

private:
    void refresh();
    /// The current template is the login operator's own.
    bool ownsCurrent() const;
};

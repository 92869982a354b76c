#pragma once

#include "framework/form/QMForm.h"

class QTabWidget;
class TDBGridEh;
class TFEmailSendModeSet;
class TQMQuery;
class TQmBitBtn;
class TQmComboBox;
class TQmEdit;
class TfrmEmailDealRule;

/// The mail settings ("邮件参数设置"): contact members and contact groups with their members, and on two more tabs
/// the send templates and the field processing rules. An operator sees his own rows and the public ones, and
/// changes or deletes only his own.
class TEmailSetFrom : public TQMForm {
    Q_OBJECT
public:
    explicit TEmailSetFrom(QWidget* owner = nullptr);

    QTabWidget* pgc1;
    QWidget* ts1;
    QWidget* ts2;
    QWidget* ts3;
    QWidget* ts4;
    TDBGridEh* dbgrdh1;
    TQmEdit* edt1;
    TQmEdit* edt2;
    TQmEdit* edt3;
    TQmComboBox* QmComboBox1;
    TQmBitBtn* btn_add;
    TQmBitBtn* btn_modify;
    TQmBitBtn* btn_delete;
    TDBGridEh* dbgrdh2;
    TQmEdit* edt4;
    TQmEdit* edt5;
    TQmComboBox* QmComboBox2;
    TQmBitBtn* btn3;
    TQmBitBtn* btn4;
    TQmBitBtn* btn5;
    TDBGridEh* dbgrdh3;
    TQmBitBtn* btn1;
    TQMQuery* qry1;
    TQMQuery* qry3;
    TQMQuery* qry4;
    /// The windows of the template and rule tabs, made on the first visit of their tabs.
    TFEmailSendModeSet* SendModeSet = nullptr;
    TfrmEmailDealRule* DealRule = nullptr;

    void pgc1Change();
    void ds1DataChange();
    void btn_addClick();
    void btn_modifyClick();
    void btn_deleteClick();
    void ds2DataChange();
    void btn3Click();
    void btn4Click();
    void btn5Click();
    void btn1Click();

protected:
    void FormClose(TCloseAction& action) override;

private:
    void FormCreate();
    QWidget* buildMemberTab();
    QWidget* buildGroupTab();
    void refreshMembers();
    void refreshGroups();
    /// The current row of a query is the login operator's own (its owner is `ownerField`).
    bool ownsCurrent(TQMQuery* query) const;
};

/// The mail settings window, made without an owner; both arguments are ignored.
QWidget* SetEmail(QWidget* owner, const QString& params);

/// The columns of a member grid and the display texts of its private flag.
void SetUpMailMemberGrid(TDBGridEh* grid, TQMQuery* query);
/// The display text of a private flag: "私有" for '1', "公有" for '2'.
QString MailPrivateText(const QString& flag);

#pragma once

#include "framework/form/QMForm.h"

class QTreeWidget;
class TQmBitBtn;
class TTEmailSendMode;

/// "选择地址": the address book (groups and their members the login operator may address) on the left, the chosen
/// addresses on the right. OK hands them, each followed by ';', to the caller's recipients (mode "1") or copy
/// recipients (mode "2").
class TfrmGroupMailList : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmGroupMailList(QWidget* owner = nullptr);

    TTEmailSendMode* Caller = nullptr;
    QString Mode;

    QTreeWidget* dxtlgroup;
    QTreeWidget* dxtladdess;
    QTreeWidget* dxtlMailList;
    TQmBitBtn* btnAddMail;
    TQmBitBtn* btnDeleteMail;
    TQmBitBtn* btnAddAllMail;
    TQmBitBtn* btnDeleteAllMail;
    TQmBitBtn* btnqmbtbtnok;
    TQmBitBtn* btnqmbtbtncancel;

    /// Lists the addresses of `text` (separated by ';', ',' or blanks) as the chosen ones, each once.
    void IniAllMailAddress(const QString& text);
    /// The chosen addresses in their order.
    QStringList ChosenAddresses() const;

    void dxtlgroupChange();
    void btnAddMailClick();
    void btnDeleteMailClick();
    void btnAddAllMailClick();
    void btnDeleteAllMailClick();
    void btnqmbtbtnokClick();
    void btnqmbtbtncancelClick();

private:
    void FormCreate();
    /// Adds the addresses of the member rows, in list order; an empty address ends the step.
    void addAddresses(bool all);
    void addChosen(const QString& address);
};

#pragma once

#include "framework/form/QMForm.h"

class TDBGridEh;
class TQMQuery;
class TQmBitBtn;

/// "修改组成员": the members of a group on the right and the members that may join it on the left (public or the
/// login operator's own); the arrows move the selected or all rows across. Only the group's owner changes it.
class TFrmMemberNameAdd : public TQMForm {
    Q_OBJECT
public:
    explicit TFrmMemberNameAdd(QWidget* owner = nullptr);

    /// The group whose members are edited, set by the caller before the showing.
    QString GroupNo;

    TDBGridEh* dbgrdh1;
    TDBGridEh* dbgrdh2;
    TQMQuery* qry1;
    TQMQuery* qry2;
    TQmBitBtn* btn3;
    TQmBitBtn* btn4;
    TQmBitBtn* btn5;
    TQmBitBtn* btn6;
    TQmBitBtn* btn2;

    void btn3Click();
    void btn4Click();
    void btn5Click();
    void btn6Click();
    void btn2Click();

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    void reload();
    void addMembers(bool all);
    void removeMembers(bool all);
    /// The member ids of the rows of a list: the selected ones (with the current row) or all.
    QStringList memberIds(TDBGridEh* grid, TQMQuery* query, bool all) const;
    /// The group is set, its list open, and the login operator owns the group.
    bool mayChange(TQMQuery* source) const;
};

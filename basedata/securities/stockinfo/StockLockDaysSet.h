#pragma once

#include "framework/form/QMForm.h"

class QPushButton;
class TDBGridEh;
class TQMQuery;
class TQmDateTimePicker;
class TQmEdit;
class TfmListFrame;

/// "证券锁定天数设置": the lock-up periods of one security per fund (TSTOCKLOCKDAYS).
class TStockLockDaysSetFrm : public TQMForm {
    Q_OBJECT
public:
    TStockLockDaysSetFrm(QWidget* owner, const QString& interCode);

    QString InterCode;
    TQmEdit* edtInterCode;
    TfmListFrame* fmFund;
    TQmDateTimePicker* dtpLockStart;
    TQmDateTimePicker* dtpLockEnd;
    TQmEdit* edtTotalLockDays;
    QPushButton* btnAdd;
    QPushButton* btnModify;
    QPushButton* btnDelete;
    QPushButton* btnCancel;
    TDBGridEh* dbgLockDays;
    TQMQuery* qryLockDays;

    void fmFundChange();
    void dbgLockDaysCellClick();
    void dateChange();
    void btnAddClick();
    void btnModifyClick();
    void btnDeleteClick();

protected:
    void FormShow() override;

private:
    void loadList();
    /// False after the information, when the start is not before the end.
    bool datesAllowed() const;
    QString gridField(const char* name) const;
};

/// The trading days still locked when saving: the total less the days elapsed from `start` to `business`
/// (0 when more elapsed), the total when the lock-up has not started.
int LeftLockDays(int total, int start, int business);

/// Shows the lock days of security `interCode` modally; true when it closed with OK.
bool ShowStockLockDaysSet(const QString& interCode);

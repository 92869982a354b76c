#pragma once

#include <QDateTime>
#include <QSet>

#include "framework/form/QMForm.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class TQmDateTimePicker;

/// The trading-calendar editor ("市场交易日维护"): the calendar types of dictionary 10084, one month
/// of the selected calendar as a week grid whose cells hold "day;flag;", the flag changes of the
/// selected days, appending days with the weekend rule, and the markets' last and next trading dates
/// kept in step.
class TMarketWorkDayForm : public TQMForm {
    Q_OBJECT
public:
    explicit TMarketWorkDayForm(QWidget* owner = nullptr);

    void listViewTradeDayClick();
    void btnAddClick();
    void btnModifyClick();
    void btnDeleteClick();
    void CmbMonthChange();
    void SpBtnYearUpClick();
    void SpBtnYearDownClick();
    void btnLastMonthClick();
    void btnNextMonthClick();
    void SGridDblClick();
    void btnWorkDaySetClick();
    void btnNotWorkDaySetClick();
    void qmbtbtnOnlyTradeDayClick();
    void btnAddSetClick();
    void btnCloseClick();

    /// The code of the selected calendar type; "00" when none is selected.
    QString SelectedType() const;
    int Year() const;
    int Month() const;

    QTreeWidget* listViewTradeDay;
    QPushButton* btnAdd;
    QPushButton* btnModify;
    QPushButton* btnDelete;
    QComboBox* CmbMonth;
    QPushButton* btnLastMonth;
    QPushButton* btnNextMonth;
    QLineEdit* edtYear;
    QToolButton* SpBtnYearUp;
    QToolButton* SpBtnYearDown;
    QTableWidget* SGrid;
    QGroupBox* grpOperate;
    QLabel* lblSetTo;
    QLabel* lblEndDate;
    QLabel* lblHint;
    TQmDateTimePicker* dtpAppendTo;
    QPushButton* btnAddSet;
    QPushButton* btnWorkDaySet;
    QPushButton* btnNotWorkDaySet;
    QPushButton* qmbtbtnOnlyTradeDay;
    QPushButton* btnClose;

private:
    void buildLayout();
    void InitCalendar();
    void LoadCalendarTypes(const QString& code);
    void LoadMonth(int year, int month, const QString& type);
    void ClearGrid();
    void SetSelectedDays(int flag, const QString& type);
    /// Brings the last and next trading dates of the type's markets in line with its calendar.
    void SynchronizeMarkets(const QString& type);
    void AppendDays(const QString& type);
    void ShowCalendarEnd(const QString& type);
    /// The dates of the shown month that the calendar holds.
    QSet<int> monthDates(const QString& type) const;
    void setYear(int year);
    void setActionsEnabled(bool enabled);

    QDateTime m_startDate;
    int m_selectedIndex = -1;
};

/// The text of a grid cell: day + ";" + flag + ";".
QString DayCellText(int day, const QString& flag);

#pragma once

#include <QStringList>

#include "framework/form/QMForm.h"

class QPushButton;
class TQmDateTimePicker;
class TfmWzStockCode;

/// The outcome of filling in a security's history.
struct THisFillResult {
    QStringList filled;
    bool failed = false;
};

/// Creates the missing history rows of security `interCode` from its current row for every trading day of
/// `market` from `start` up to (not including) `end`, one block per date; a failing date is logged and the
/// others are still filled. Writes the operation-log rows of the fill-in.
THisFillResult FillStockHistory(const QString& interCode, const QString& market, int start, int end);

/// "补全历史行情": fills in the history of one security from a start date up to the business date.
class TAddStockHisInfo : public TQMForm {
    Q_OBJECT
public:
    explicit TAddStockHisInfo(QWidget* owner = nullptr);

    TfmWzStockCode* fmStockCode;
    TQmDateTimePicker* dtpBeginDate;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    /// Runs the fill-in for the chosen security and closes with OK.
    void btnOkClick();
};

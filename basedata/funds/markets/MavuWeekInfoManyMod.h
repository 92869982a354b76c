#pragma once

#include <QStringList>

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmDateTimePicker;
class TQmEdit;
class TfmListFrame;

/// The batch change of the weekly templates of one market, some kinds and some weekdays.
class TMavuWeekInfoManyModForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TMavuWeekInfoManyModForm(QWidget* owner = nullptr);

    void btnOkClick(QObject* sender) override;
    void fmdctnryCMarketNoChange();
    void fmdctnryLKindNoChange();

    TfmListFrame* fmdctnryCMarketNo;
    TfmListFrame* fmdctnryLKindNo;
    TfmListFrame* fmdctnryLWeekdayNo;
    TQmDateTimePicker* dtpOpenTime;
    TQmDateTimePicker* dtpCloseTime;
    TQmEdit* edtRemark;

protected:
    void DoFormInit() override;
    void FormShow() override;

private:
    /// The picker's chosen codes checked as integers, joined by ','.
    static QString integerList(const TfmListFrame* picker);
    /// Writes each statement to the host log and runs them in one block; a failure is logged and raised.
    /// A statement of the batch with the texts its failure is logged and raised with.
    struct TStep {
        QString sql;
        QString logged;
        QString raised;
    };
    /// Runs the statements in one block; a failure is told with the texts of the statement that failed.
    static void runTogether(const QList<TStep>& statements);
};

#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class QLabel;
class TQmCheckBox;
class TQmDateTimePicker;
class TQmEdit;

/// Modify of one weekly template row: its times, its remark and the market's reference-kind mark;
/// the daily trading times of the row's kind are generated again after the save.
class TMavuWeekTimeInfoEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TMavuWeekTimeInfoEditForm(QWidget* owner = nullptr);

    void btnOkClick(QObject* sender) override;

    TQmEdit* edtMarketNo;
    TQmEdit* edtKindNo;
    TQmEdit* edtWeekdayNo;
    QLabel* lblMarketName;
    QLabel* lblKindName;
    QLabel* lblWeekdayName;
    TQmDateTimePicker* dtpBeginOpenTime;
    TQmDateTimePicker* dtpEndOpenTime;
    TQmDateTimePicker* dtpBeginCloseTime;
    TQmDateTimePicker* dtpEndCloseTime;
    TQmEdit* edtRemark;
    TQmCheckBox* chkMarketInitKind;

protected:
    void DoAfterLoadRecord() override;
    void DoBeforeSave() override;
    QString GetModifyExtraSQL() override;

private:
    /// Asks the questions of the mark's move; false when the operator said No. Fills m_markSQL.
    bool prepareMark();
    QString rowCondition() const;

    QString m_markSQL;
    bool m_markMoved = false;
};

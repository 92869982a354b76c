#pragma once

#include <QString>
#include <QStringList>

#include "framework/form/QMForm.h"

class QPushButton;
class QTableWidget;
class TQmEdit;

/// "权重手工录入": new target weights typed in percent for given constituent lines ("inter code|weight|report
/// code|name|…"); on "确认" field 1 of each line becomes the new weight as a fraction by the calculation type.
class TfrmInputCoef : public TQMForm {
    Q_OBJECT
public:
    TfrmInputCoef(QStringList& lines, const QString& calcType, QWidget* owner = nullptr);

    QTableWidget* sGrid;
    TQmEdit* edtTotal;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    void btnOkClick();
    void sGridChanged();

protected:
    void FormShow() override;

private:
    double typedTotal() const;

    QStringList& m_lines;
    QString m_calcType;
};

/// Opens the dialog modally: 1 on OK with the lines rewritten, 0 on cancel, -1 after the message of an error.
int InputCombiWeights(QStringList& lines, const QString& calcType);

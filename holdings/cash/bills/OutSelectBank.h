#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include "framework/form/QMForm.h"
#include "holdings/cash/bills/BillFields.h"

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class TQmDateTimePicker;
class TfrmSummary;

/// One field of the bank dialog: its value and whether the template holds it (an absent field's row is hidden
/// and may stay empty).
struct TFieldValid {
    QString Value;
    bool Exists = false;
};

/// "划款单信息": the paying and receiving accounts, amount, dates, purpose and remarks of a payment order, edited
/// before the template is filled. The receiving account is chosen among the rows of the receiving-account select
/// or typed.
class TfmOutSelectBank : public TQMForm {
    Q_OBJECT
public:
    TfmOutSelectBank(QWidget* owner, const TBillFields& fields, const QString& receivingSQL);

    QComboBox* cbbRevID;
    QLineEdit* edtRevID;
    TQmDateTimePicker* dtpPayTime;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    /// The field's edit ("sRevName", "sComment", ...); nullptr for a field without one.
    QWidget* FieldControl(const QString& name) const { return m_controls.value(name); }
    /// The values edited, by field name (only the fields of the table).
    QMap<QString, QString> Values() const;

    void btnOkClick();
    void cbbRevIDChange();
    void edtRevIDValidate();

protected:
    void FormShow() override;

private:
    void buildRows();
    QString text(const QString& name) const;
    void setText(const QString& name, const QString& value);
    bool shown(const QString& name) const { return m_fields.value(name).Exists; }
    void lookUpAccount(const QString& account);

    QString m_receivingSQL;
    QString m_amountEditable; ///< 60699
    QMap<QString, TFieldValid> m_fields;
    QMap<QString, QWidget*> m_controls;
    QMap<QString, TfrmSummary*> m_remarks;
    QFormLayout* m_form;
};

/// Shows the bank dialog on the table and copies the edited values back; true on OK.
bool EditBillBankInfo(TBillFields& fields, const QString& receivingSQL);

/*
 * Lets the user pick one date from a month calendar. PickDate creates the dialog for a single
 * call, sets its start date, runs it modally and turns the selection into text.
 */
#include "basedata/funds/currencies/DatePickerDlg.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/syspublic/SysPublic.h"

TPickDateDlg::TPickDateDlg(QWidget* owner)
    : TQMForm(owner), calDate(new QCalendarWidget(this)), btnOk(new QPushButton(QStringLiteral("确定(&O)"), this)),
      btnCancel(new QPushButton(QStringLiteral("取消(&C)"), this)) {
    calDate->setObjectName(QStringLiteral("calDate"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(calDate);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    // Accept and reject end the modal loop, and their result is what PickDate tests; a click on a
    // day only moves the selection.
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TPickDateDlg::FormShow() {
    calDate->setFocus();
}

bool PickDate(QString& date, int initialDate, const QString& caption) {
    TPickDateDlg dialog;
    dialog.setWindowTitle(caption);
    dialog.calDate->setSelectedDate(DateIntToDate(initialDate));
    // Cleared after the start date is set and before the dialog opens, so no old value survives a
    // cancel.
    date.clear();
    if (dialog.ShowModal() != QDialog::Accepted) {
        return false;
    }
    date = dialog.calDate->selectedDate().toString(QStringLiteral("yyyyMMdd"));
    return true;
}

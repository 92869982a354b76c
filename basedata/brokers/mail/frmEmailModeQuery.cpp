/*
 * Asks for the search values of the mail templates and turns them into SQL conditions. The dialog
 * does not run the template search itself: its buttons just end it with accept or reject, and
 * Conditions() reads the controls as they stand when it is called.
 */
#include "basedata/brokers/mail/frmEmailModeQuery.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "basedata/brokers/mail/MailForms.h"
#include "basedata/brokers/mail/MailSQL.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"

TfrmEmailModeQuery::TfrmEmailModeQuery(QWidget* owner)
    : TQMForm(owner), edt1(new TQmEdit(this)), edt2(new TQmEdit(this)), fmdicbroker(new TfmListFrame(this)),
      QmComboBox2(new TQmComboBox(this)), btn1(new TQmBitBtn(this)), btn2(new TQmBitBtn(this)) {
    setObjectName(QStringLiteral("frmEmailModeQuery"));
    setWindowTitle(QStringLiteral("查询"));
    SetBorderStyle(bsDialog);
    const std::pair<QWidget*, const char*> names[] = {
        {edt1, "edt1"}, {edt2, "edt2"}, {fmdicbroker, "fmdicbroker"}, {QmComboBox2, "QmComboBox2"},
        {btn1, "btn1"}, {btn2, "btn2"}};
    for (const auto& [widget, name] : names) {
        widget->setObjectName(QString::fromLatin1(name));
    }
    edt1->SetMaxLength(64);
    edt2->SetMaxLength(1000);
    edt2->setToolTip(QStringLiteral("支持模糊匹配"));
    fmdicbroker->SetMultiSelect(true);
    // The function itself is handed over, not its result, so the brokers are fetched when the
    // picker asks for them.
    fmdicbroker->SetDataSource(ForeignBrokerPairs);
    // The empty first item lets the mail type be left open.
    QmComboBox2->SetItems({QString(), QStringLiteral("1|WzFIX订单")});
    btn1->setText(QStringLiteral("确定"));
    btn2->setText(QStringLiteral("取消"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("模板名称："), edt1);
    fields->addRow(QStringLiteral("邮件标题："), edt2);
    fields->addRow(QStringLiteral("券商编号："), fmdicbroker);
    fields->addRow(QStringLiteral("邮件类型："), QmComboBox2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btn1);
    buttons->addWidget(btn2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // OK checks nothing, so a dialog with all fields empty is accepted too.
    connect(btn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(btn2, &QPushButton::clicked, this, &QDialog::reject);
    fmdicbroker->Refresh();
}

// Outer blanks are trimmed, so " abc " searches for "abc" and a field of blanks counts as empty.
// Mind the argument order: the title goes last, although it is the second field of the form.
QString TfrmEmailModeQuery::Conditions() const {
    return MailTemplateConditions(edt1->GetAsString().trimmed(), fmdicbroker->GetValue(), QmComboBox2->GetAsString(),
                                  edt2->GetAsString().trimmed());
}

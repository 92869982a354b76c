/*
 * Lets the operator type a reason or pick a saved one, and maintains the saved list in the
 * operator configuration. The section and key fields must be set before the dialog is shown,
 * because each showing reloads the list through them. The + and - buttons write to the database
 * inside a transaction first and change the combo only after the commit. Saved reasons carry
 * consecutive numbers, so adding takes the next number and deleting rewrites the whole list.
 * AskReviewReason wraps setup, showing and result for a caller.
 */
#include "holdings/dialogs/ReasonDlg.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/comm/MainDatabase.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/controls/QmComboBox.h"
#include "platform/memtable/Tabmem.h"
#include "platform/sql/TransactionGuard.h"

TfrmReasonDlg::TfrmReasonDlg(QWidget* owner, int maxLength)
    : TQMForm(owner), lblReason(new QLabel(QStringLiteral("修改原因:"), this)), cboReason(new TQmComboBox(this)),
      SpeedButton1(new QToolButton(this)), SpeedButton2(new QToolButton(this)),
      btnOk(new QPushButton(QStringLiteral("确定"), this)), btnCancel(new QPushButton(QStringLiteral("取消"), this)) {
    setObjectName(QStringLiteral("frmReasonDlg"));
    setWindowTitle(QStringLiteral("原因维护"));
    lblReason->setObjectName(QStringLiteral("lblReason"));
    cboReason->setObjectName(QStringLiteral("cboReason"));
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // The style comes before the lineEdit() calls below, since a QComboBox has a line edit only
    // while it is editable.
    cboReason->SetStyle(csDropDown);
    // Without this, Enter would add the typed text to the drop-down although it was never stored.
    cboReason->setInsertPolicy(QComboBox::NoInsert);
    cboReason->lineEdit()->setMaxLength(maxLength);
    cboReason->lineEdit()->installEventFilter(this);
    cboReason->setMinimumWidth(260);
    SpeedButton1->setText(QStringLiteral("+"));
    SpeedButton1->setToolTip(QStringLiteral("保存原因"));
    SpeedButton2->setText(QStringLiteral("-"));
    SpeedButton2->setToolTip(QStringLiteral("删除原因"));
    auto* reasonRow = new QHBoxLayout;
    reasonRow->addWidget(lblReason);
    reasonRow->addWidget(cboReason, 1);
    reasonRow->addWidget(SpeedButton1);
    reasonRow->addWidget(SpeedButton2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(reasonRow);
    layout->addLayout(buttons);
    connect(SpeedButton1, &QToolButton::clicked, this, reported([this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &QToolButton::clicked, this, reported([this] { SpeedButton2Click(); }));
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    adjustSize();
}

QString TfrmReasonDlg::Reason() const {
    return cboReason->currentText().trimmed();
}

int TfrmReasonDlg::StoredCount() const {
    // A missing count reads as "0", and text that is no number also gives 0, so the list is then
    // taken as empty.
    return OpConfigure().GetOpConfigure(ReasonSection, ReasonCountKey, QStringLiteral("0")).toInt();
}

QString TfrmReasonDlg::ReasonKey(int index) const {
    return ReasonKeyPrefix + u'_' + QString::number(index);
}

// Reloads the saved reasons at each showing while keeping the text in the edit. A numbered key
// without a value appears as "N/A", so combo item i still stands for key i + 1.
void TfrmReasonDlg::FormShow() {
    TQMForm::FormShow();
    const QString typed = cboReason->currentText();
    QStringList reasons;
    for (int i = 1, n = StoredCount(); i <= n; ++i) {
        reasons.append(OpConfigure().GetOpConfigure(ReasonSection, ReasonKey(i), QStringLiteral("N/A")));
    }
    cboReason->clear();
    cboReason->addItems(reasons);
    // Adding items to an emptied combo selects the first one, which would put a saved reason into
    // the edit; the earlier text is put back over it.
    cboReason->setEditText(typed);
}

void TfrmReasonDlg::SpeedButton1Click() {
    const QString reason = Reason();
    // An empty reason or one already listed is not stored again; the list opens instead.
    if (reason.isEmpty() || cboReason->findText(reason, Qt::MatchExactly) >= 0) {
        cboReason->showPopup();
        return;
    }
    // The new reason takes the number after the last: with 2 stored it goes under number 3 and the
    // count becomes 3.
    const int count = StoredCount() + 1;
    {
        // The reason and the count that lists it stand or fall together.
        mavu::sql::TransactionGuard transaction(GetMainDatabase());
        OpConfigure().SetOpConfigure(ReasonSection, ReasonKey(count), reason, 1);
        OpConfigure().SetOpConfigure(ReasonSection, ReasonCountKey, QString::number(count), 1);
        transaction.commit();
    }
    cboReason->addItem(reason);
    cboReason->setCurrentIndex(cboReason->count() - 1);
    cboReason->lineEdit()->selectAll();
}

// Deletes the reason that matches the edit text. The keys must stay consecutive, so all numbered
// rows go and the rest are written anew: of three reasons, removing the second leaves the old
// third under number 2 and a count of 2.
void TfrmReasonDlg::SpeedButton2Click() {
    const int index = cboReason->findText(Reason(), Qt::MatchExactly);
    const int count = StoredCount();
    if (index < 0 || count <= 0) {
        cboReason->showPopup();
        return;
    }
    // The statement is limited to the login operator and this section; the loop adds the numbered
    // key. The count row is not deleted, as StoreReasons sets it again.
    const QString deleteRow = QStringLiteral("delete from topconfigure where l_operator_no = ") +
                              QuotedStr(GetLoginOperNo()) + QStringLiteral(" and vc_key_no1 = ") +
                              QuotedStr(ReasonSection) + QStringLiteral(" and vc_key_no2 = ");
    QStringList remaining;
    for (int i = 0; i < cboReason->count(); ++i) {
        if (i != index) {
            remaining.append(cboReason->itemText(i));
        }
    }
    {
        // The stored list is cleared and written again as one: a failure keeps it as it was.
        mavu::sql::TransactionGuard transaction(GetMainDatabase());
        for (int i = 1; i <= count; ++i) {
            ExecuteSQLCmd(deleteRow + QuotedStr(ReasonKey(i)));
        }
        StoreReasons(remaining);
        transaction.commit();
    }
    // Reached only after the commit, so an exception above leaves the drop-down as it was.
    cboReason->removeItem(index);
    if (cboReason->count() == 0) {
        cboReason->setCurrentIndex(-1);
        cboReason->setEditText(QString());
    } else {
        // The item before the deleted one becomes current; deleting the first selects the new
        // first.
        cboReason->setCurrentIndex(index > 0 ? index - 1 : 0);
    }
}

// Writes the count and then the reasons from number 1. It opens no transaction itself, so the
// caller must hold one for the list to change as a whole.
void TfrmReasonDlg::StoreReasons(const QStringList& reasons) {
    OpConfigure().SetOpConfigure(ReasonSection, ReasonCountKey, QString::number(reasons.size()), 1);
    for (int i = 0; i < reasons.size(); ++i) {
        OpConfigure().SetOpConfigure(ReasonSection, ReasonKey(i + 1), reasons.at(i), 1);
    }
}

void TfrmReasonDlg::btnOkClick() {
    if (ReasonOptional || !Reason().isEmpty()) {
        accept();
        return;
    }
    ShowInfoBox(QStringLiteral("必须输入原因"));
    cboReason->setFocus();
}

// Enter in the edit moves the focus to OK instead of closing the dialog, so a second key press is
// needed to confirm. Returning true keeps the key from the edit and the dialog.
bool TfrmReasonDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cboReason->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnOk->setFocus();
            return true;
        }
    }
    return TQMForm::eventFilter(watched, event);
}

bool AskReviewReason(const TReasonAsk& ask, QString& reason) {
    TfrmReasonDlg dialog(nullptr, 64);
    dialog.setWindowTitle(QString::fromUtf16(ask.caption));
    dialog.lblReason->setText(QString::fromUtf16(ask.label));
    dialog.ReasonSection = QLatin1String(ask.section);
    dialog.ReasonKeyPrefix = QLatin1String(ask.prefix);
    dialog.ReasonCountKey = QLatin1String(ask.countKey);
    dialog.ReasonOptional = true;
    dialog.cboReason->setEditText(QString());
    // On cancel the caller's reason stays untouched. On OK it may be empty, because ReasonOptional
    // is set above.
    if (dialog.ShowModal() != QDialog::Accepted)
        return false;
    reason = dialog.Reason();
    return true;
}

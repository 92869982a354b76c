/*
 * Lets the operator complete the fields of a payment order before they are written back to the
 * table. One row list drives the dialog: buildRows makes an editor for each entry and registers it
 * by field name, and text and setText work through that map. Showing the dialog hides the rows
 * whose field is absent and then fills the editors in stages, where a later stage may replace an
 * earlier value. OK checks visible rows only, and EditBillBankInfo copies the values back only
 * after it.
 */
#include "holdings/cash/bills/OutSelectBank.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/dialogs/frmRemark.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

// Selects the editor buildRows makes: a plain line, a remark frame with a history, the date
// picker, or the account list beside a line for typing.
enum class RowKind { Edit, Remark, Date, Account };

struct BankRow {
    const char* caption;
    const char* field;
    RowKind kind;
    const char* historyKey; ///< the remark's second history key
};

/// The rows in their order on the dialog.
const QList<BankRow> kRows = {
    {"公司名称", "sCompanyName", RowKind::Remark, "OSCompanyName"},
    {"托管行总行", "sBankName", RowKind::Edit, nullptr},
    {"付款开户行", "sPayOpenCount", RowKind::Edit, nullptr},
    {"付款户名", "sPayName", RowKind::Edit, nullptr},
    {"付款账号", "sPayID", RowKind::Edit, nullptr},
    {"付款联行号", "sPayIntrabankAccount", RowKind::Edit, nullptr},
    {"划款时间", "sPayTime", RowKind::Date, nullptr},
    {"划款要求", "sPayTerm", RowKind::Remark, "OSPayTerm"},
    {"划款用途", "sPurpose", RowKind::Edit, nullptr},
    {"收款账号", "sRevID", RowKind::Account, nullptr},
    {"收款账户", "sRevName", RowKind::Edit, nullptr},
    {"收款开户行", "sRevOpenCount", RowKind::Edit, nullptr},
    {"收款联行号", "sRevIntrabankAccount", RowKind::Edit, nullptr},
    {"划款金额", "sLowerCurCash", RowKind::Edit, nullptr},
    {"最迟到账时间", "sCloseDate", RowKind::Edit, nullptr},
    {"备注", "sComment", RowKind::Remark, "OSComment"},
    {"备用一", "sBackUp1", RowKind::Remark, "OSBackUp1"},
    {"备用二", "sBackUp2", RowKind::Remark, "OSBackUp2"},
    {"清算员", "sStockSettler", RowKind::Edit, nullptr},
};

/// The fields that must not stay empty while shown, in the order they are checked, with the text of each.
const QList<std::pair<const char*, const char*>> kRequired = {
    {"sRevName", "请选择收款银行帐户!"},        {"sRevOpenCount", "请维护划款单信息完整!"},
    {"sRevID", "请维护划款单信息完整!"},        {"sBankName", "请维护划款单信息完整!"},
    {"sPayOpenCount", "请维护划款单信息完整!"}, {"sPayName", "请维护划款单信息完整!"},
    {"sPayID", "请维护划款单信息完整!"},        {"sPayTime", "请维护划款单信息完整!"},
    {"sCloseDate", "请维护划款单信息完整!"},    {"sPayTerm", "请维护划款单信息完整!"},
    {"sCompanyName", "请维护划款单信息完整!"},
};

// One more than the bytes allowed: btnOkClick subtracts one, which gives the 255 named in its
// message.
constexpr int kRemarkBytes = 256;

// Joins the parts with their Chinese units, zero-padded: 5 March 2024 becomes "2024年03月05日", the
// form FillPaymentBillFields also uses for sPayTime.
QString dateText(const QDate& date) {
    return date.toString(QStringLiteral("yyyy")) + QStringLiteral("年") + date.toString(QStringLiteral("MM")) +
           QStringLiteral("月") + date.toString(QStringLiteral("dd")) + QStringLiteral("日");
}

} // namespace

TfmOutSelectBank::TfmOutSelectBank(QWidget* owner, const TBillFields& fields, const QString& receivingSQL)
    : TQMForm(owner), m_receivingSQL(receivingSQL), m_amountEditable(GetSysParameter(60699, "1")) {
    setObjectName(QStringLiteral("fmOutSelectBank"));
    setWindowTitle(QStringLiteral("划款单信息"));
    for (const TFormField& field : fields) {
        // Presence is kept beside the value because shown() reads it later. A name missing from
        // the map yields a default TFieldValid and so counts as hidden.
        m_fields.insert(field.Name, {field.Value, field.Exists});
    }
    buildRows();
}

void TfmOutSelectBank::buildRows() {
    m_form = new QFormLayout;
    cbbRevID = Named(new QComboBox(this), "cbbRevID");
    edtRevID = Named(new QLineEdit(this), "edtRevID");
    dtpPayTime = Named(new TQmDateTimePicker(this), "dtpPayTime");
    for (const BankRow& row : kRows) {
        const QString name = QLatin1String(row.field);
        QWidget* control = nullptr;
        if (row.kind == RowKind::Remark) {
            auto* remark = Named(new TfrmSummary(this), row.field);
            // The two keys name the history of the frame. The first is shared by the remark rows,
            // so the second, from the row list, has to tell them apart.
            remark->sKey1 = QStringLiteral("OutSettle");
            remark->sKey2 = QLatin1String(row.historyKey);
            remark->InitRemark();
            // For sComment the tighter limit is the byte check in btnOkClick.
            remark->SetMaxLength(name == u"sComment" ? 512 : 255);
            // The row's caption names the field: the frame's own "备注:" would name it twice.
            remark->lblSummary->hide();
            m_remarks.insert(name, remark);
            control = remark;
            // The inner edit is registered, not the frame, because text and setText reach only a
            // QLineEdit.
            m_controls.insert(name, remark->edtSummary);
        } else if (row.kind == RowKind::Date) {
            control = dtpPayTime;
            m_controls.insert(name, dtpPayTime);
        } else if (row.kind == RowKind::Account) {
            auto* pair = new QWidget(this);
            auto* line = new QHBoxLayout(pair);
            line->setContentsMargins(0, 0, 0, 0);
            line->addWidget(cbbRevID, 1);
            line->addWidget(edtRevID, 1);
            control = pair;
            // The typed line stands for the account; the list beside it only copies its choice
            // into it. An account outside the list can therefore be entered and is what Values
            // returns.
            m_controls.insert(name, edtRevID);
        } else {
            auto* edit = Named(new QLineEdit(this), row.field);
            control = edit;
            m_controls.insert(name, edit);
        }
        // Each entry adds exactly one form row in list order. FormShow relies on this when it uses
        // the list index as the row number.
        m_form->addRow(QString::fromUtf8(row.caption) + u':', control);
    }
    // Only the value "0" locks the amount; any other setting leaves it editable.
    m_controls.value(QStringLiteral("sLowerCurCash"))->setEnabled(m_amountEditable != u"0");
    btnOk = Named(new QPushButton(QStringLiteral("确定"), this), "btnOk");
    btnCancel = Named(new QPushButton(QStringLiteral("取消"), this), "btnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbbRevID, &QComboBox::activated, this, reported([this] { cbbRevIDChange(); }));
    // editingFinished comes on Enter and when the line loses focus, so a typed account is looked
    // up without a button.
    connect(edtRevID, &QLineEdit::editingFinished, this, reported([this] { edtRevIDValidate(); }));
}

QString TfmOutSelectBank::text(const QString& name) const {
    // The picker gives the date as a number such as 20240305, which is parsed back into a date
    // before it is formatted.
    if (name == u"sPayTime") {
        return dateText(QDate::fromString(QString::number(dtpPayTime->DateInt()), QStringLiteral("yyyyMMdd")));
    }
    const auto* edit = qobject_cast<const QLineEdit*>(m_controls.value(name));
    // A name without a line edit reads as empty text.
    return edit ? edit->text() : QString();
}

void TfmOutSelectBank::setText(const QString& name, const QString& value) {
    // Names without a line edit are passed over silently. FormShow depends on this, as it hands
    // over the whole field table, including entries such as iNum that have no row here.
    if (auto* edit = qobject_cast<QLineEdit*>(m_controls.value(name))) {
        edit->setText(value);
    }
}

void TfmOutSelectBank::FormShow() {
    TQMForm::FormShow();
    for (int row = 0; row < kRows.size(); ++row) {
        m_form->setRowVisible(row, shown(QLatin1String(kRows.at(row).field)));
    }
    for (auto it = m_remarks.cbegin(); it != m_remarks.cend(); ++it) {
        it.value()->LoadRemarks();
    }
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it) {
        setText(it.key(), it.value().Value);
    }
    // The first history entry is selected for these two fields. This must follow the loop above,
    // which would otherwise put the table's value over the selection.
    for (const char* preset : {"sCompanyName", "sPayTerm"}) {
        TfrmSummary* remark = m_remarks.value(QLatin1String(preset));
        if (!remark->History().isEmpty()) {
            remark->cboSummarySelect(0);
        }
    }
    // The picker is no line edit, so setText skipped it; the date comes from the server clock, not
    // from the table's sPayTime text.
    dtpPayTime->SetDateInt(DateToDateInt(GetServerDateTime().date()));
    cbbRevID->clear();
    // The select is embedded as a subquery here and in lookUpAccount. It must have no closing
    // semicolon and must offer vc_bank_account, vc_bank_name, vc_account_name and vc_intrabank_no.
    const std::unique_ptr<TQMQuery> accounts =
        ExecuteSQLQuery(QStringLiteral("select vc_bank_account from (") + m_receivingSQL + u')');
    for (; !accounts->Eof(); accounts->Next()) {
        cbbRevID->addItem(accounts->Fields(0)->AsString().trimmed());
    }
    if (cbbRevID->count() > 0) {
        cbbRevID->setCurrentIndex(0);
        // Setting the index does not emit activated, so the handler is called directly. Without
        // any account the receiving fields keep what the table gave them.
        cbbRevIDChange();
    }
    adjustSize();
}

void TfmOutSelectBank::cbbRevIDChange() {
    // setText does not emit editingFinished, hence the explicit lookup on the next line.
    edtRevID->setText(cbbRevID->currentText());
    lookUpAccount(cbbRevID->currentText());
}

void TfmOutSelectBank::edtRevIDValidate() {
    lookUpAccount(edtRevID->text().trimmed());
}

// Fills bank, name and interbank number from the first row that matches the account. The account
// may be typed text, so it is bound as a parameter rather than joined into the SQL.
void TfmOutSelectBank::lookUpAccount(const QString& account) {
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    query.SQL().Add(QStringLiteral("select vc_bank_name, vc_account_name, vc_IntraBank_no from (") + m_receivingSQL +
                    QStringLiteral(") where vc_bank_account=:account"));
    query.ParamByName(QStringLiteral("account"))->setAsString(account);
    query.Open();
    if (!query.Eof()) {
        setText(QStringLiteral("sRevOpenCount"), query.Fields(0)->AsString().trimmed());
        setText(QStringLiteral("sRevName"), query.Fields(1)->AsString().trimmed());
        setText(QStringLiteral("sRevIntrabankAccount"), query.Fields(2)->AsString().trimmed());
        return;
    }
    // For an unknown account the focus moves to the first visible of these rows, so the operator
    // can type the details. If sRevName is hidden, sRevOpenCount gets it; with all three hidden it
    // stays where it is.
    for (const char* name : {"sRevName", "sRevOpenCount", "sRevIntrabankAccount"}) {
        if (shown(QLatin1String(name))) {
            m_controls.value(QLatin1String(name))->setFocus();
            return;
        }
    }
}

void TfmOutSelectBank::btnOkClick() {
    for (const auto& [name, message] : kRequired) {
        const QString field = QLatin1String(name);
        // Hidden rows are skipped, since the operator could not fill them. The check stops at the
        // first empty field, so one message appears per click.
        if (shown(field) && text(field).trimmed().isEmpty()) {
            ShowInfoBox(QString::fromUtf8(message));
            m_controls.value(field)->setFocus();
            return;
        }
    }
    const QString remark = text(QStringLiteral("sComment"));
    // The text is too long exactly when cutting it to 255 bytes changes it. Bytes are counted, not
    // characters, so Chinese text reaches the limit sooner.
    if (shown(QStringLiteral("sComment")) && CutStrByBytes(remark, kRemarkBytes - 1) != remark) {
        ShowInfoBox(QStringLiteral("备注信息不能超过255个字节！"));
        m_controls.value(QStringLiteral("sComment"))->setFocus();
        return;
    }
    accept();
}

QMap<QString, QString> TfmOutSelectBank::Values() const {
    QMap<QString, QString> values;
    // Hidden rows are included with whatever their editor holds.
    for (const BankRow& row : kRows) {
        values.insert(QLatin1String(row.field), text(QLatin1String(row.field)));
    }
    return values;
}

bool EditBillBankInfo(TBillFields& fields, const QString& receivingSQL) {
    TfmOutSelectBank dialog(nullptr, fields, receivingSQL);
    dialog.SetPosition(poScreenCenter);
    // On cancel the caller's table is left untouched.
    if (dialog.ShowModal() != QDialog::Accepted) {
        return false;
    }
    const QMap<QString, QString> values = dialog.Values();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        SetBillFieldValue(fields, it.key(), it.value());
    }
    return true;
}

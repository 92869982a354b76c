/*
 * Runs the modal dialog that adds or renames one item of dictionary 10084 in tdictionary.
 * EditCalendarType builds the dialog and shows it, FormShow then prepares it for the mode, and
 * btnOkClick writes the row and an operation log entry before closing with Accepted. The code edit
 * carries the key through the whole run, and its text is what the caller gets back. The name
 * loaded by FormShow is kept in m_oldName, so that the save can log the change from old to new.
 */
#include "basedata/funds/markets/KrelMarketWorkDayTypeOpt.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "platform/base/MavuError.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"

TfrmMarketTradeDayTypeOpt::TfrmMarketTradeDayTypeOpt(QWidget* owner, TEditMode mode, const QString& code)
    : TQMForm(owner), edtCode(new TQmEdit(this)), edtName(new TQmEdit(this)),
      btnOk(new QPushButton(QStringLiteral("确定"), this)), btnCancel(new QPushButton(QStringLiteral("取消"), this)),
      m_mode(mode) {
    setObjectName(QStringLiteral("frmMarketTradeDayTypeOpt"));
    setWindowTitle(QStringLiteral("市场交易日交易类型维护"));
    edtCode->setObjectName(QStringLiteral("edtCode"));
    edtName->setObjectName(QStringLiteral("edtName"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Equal maximum and minimum lengths pin the code to exactly two characters, the same 2 that
    // the insert stores in l_code_length.
    edtCode->SetMaxLength(2);
    edtCode->SetMinLength(2);
    edtCode->setAllowEmpty(false);
    edtName->SetMaxLength(128);
    edtCode->SetAsString(code);
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("序号:"), edtCode);
    layout->addRow(QStringLiteral("交易日类型:"), edtName);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addRow(buttons);
    connect(btnOk, &QPushButton::clicked, this, &TfrmMarketTradeDayTypeOpt::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Adding keeps whatever code the constructor put in the edit and runs no query. Modifying loads
// the current name of that code.
void TfrmMarketTradeDayTypeOpt::FormShow() {
    TQMForm::FormShow();
    if (m_mode == TEditMode::Add) {
        setWindowTitle(QStringLiteral("新增市场交易日类型"));
        return;
    }
    setWindowTitle(QStringLiteral("修改市场交易日类型"));
    ExecuteSQL(QStringLiteral("select c_lemma_item,vc_item_name from tdictionary where l_dictionary_no = 10084 and "
                              "c_lemma_item = ") +
               QuotedStr(edtCode->text()));
    // The code is the key in the where clause of the later update, so it must not change while the
    // name is edited.
    edtCode->setEnabled(false);
    // SysPublicQuery holds the rows of the ExecuteSQL just above, so read it before another
    // statement runs. Column 1 is vc_item_name, and a code without a row gives an empty name.
    m_oldName = SysPublicQuery()->Eof() ? QString() : SysPublicQuery()->Fields(1)->AsString();
    edtName->SetAsString(m_oldName);
}

void TfrmMarketTradeDayTypeOpt::btnOkClick() {
    // Returning before accept() leaves the dialog open, so the user can correct the code.
    if (!edtCode->validate()) {
        return;
    }
    const QString code = edtCode->text();
    const QString name = edtName->text();
    if (m_mode == TEditMode::Add) {
        // The count is limited to dictionary 10084, so the same code in another dictionary does
        // not block the insert.
        const int count =
            ExecuteSQL(QStringLiteral("select count(c_lemma_item) from tdictionary where c_lemma_item = ") +
                       QuotedStr(code) + QStringLiteral(" and l_dictionary_no = 10084 "))
                .toInt();
        if (count == 0) {
            ExecuteSQLCmd(
                QStringLiteral("insert into tdictionary (l_dictionary_no,c_lemma_item,vc_item_name,c_allow_edit,"
                               "  l_code_length) values (10084,") +
                QuotedStr(code) + u',' + QuotedStr(name) + u',' + QStringLiteral("'1'") + u',' + QStringLiteral("2)"));
            WriteOperateLog(3, QStringLiteral("新增市场交易日分套类型"),
                            QStringLiteral("新增市场交易日分套类型") + QStringLiteral(",序号为:") + code +
                                QStringLiteral(",交易日类型名称为:") + name);
        } else {
            ShowInfoBox(QStringLiteral("该序号已经存在!"));
        }
    } else {
        ExecuteSQLCmd(QStringLiteral(" update tdictionary set  vc_item_name = ") + QuotedStr(name) +
                      QStringLiteral(" where l_dictionary_no = 10084 ") + QStringLiteral(" and c_lemma_item = ") +
                      QuotedStr(code));
        // The update runs even when the name is unchanged; only the log text differs. Renaming A
        // to B logs "A->B" after the field label.
        WriteOperateLog(3, QStringLiteral("修改市场交易日分套类型"),
                        name == m_oldName
                            ? QStringLiteral("数据无变化")
                            : QStringLiteral("修改市场交易日分套类型") + QStringLiteral("[交易日类型名称]:") +
                                  m_oldName + QStringLiteral("->") + name);
    }
    accept();
}

// Cancelling also returns 0, so callers tell it from OK by the empty newCode. Pass different
// strings for code and newCode, because newCode is cleared before code is read. Only MavuError is
// turned into -1; other exceptions pass through.
int EditCalendarType(TEditMode mode, const QString& code, QString& newCode) {
    newCode.clear();
    try {
        TfrmMarketTradeDayTypeOpt dialog(nullptr, mode, code);
        if (dialog.ShowModal() == QDialog::Accepted) {
            newCode = dialog.edtCode->text();
        }
        return 0;
    } catch (const MavuError& error) {
        ShowInfoBox(QStringLiteral("市场交易日类型维护错误:") + error.message());
        return -1;
    }
}

#pragma once

#include <functional>

#include <QDialog>

#include "framework/templates/BaseMgntOptTemplate.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "tests/framework/templates/TemplateFixture.h"
#include "tests/framework/templates/TestCurrencyEdit.h"

/// The test edit dialog on the currency list: a test says how the frame opens it (mode, review
/// flags, hooks), what the operator does in it, and checks the rows, log rows and boxes.
class EditDialogFixture : public TemplateFixture {
protected:
    using Operator = std::function<void(TTestCurrencyEditForm& form)>;

    void SetUp() override {
        TemplateFixture::SetUp();
        params.EntityCaption = QStringLiteral("币种信息");
        params.FrameParams = QStringLiteral("2010;0;21;");
        logs.LogKind = 5;
        openList(QStringLiteral("select * from tcurrencyinfo order by vc_currency_no"));
    }
    void TearDown() override {
        m_list.reset();
        TemplateFixture::TearDown();
    }

    /// The frame's list, on its first row, with the display labels of its fields.
    void openList(const QString& sql) {
        m_list = open(sql);
        for (const auto& [field, label] : {std::pair{"vc_currency_no", "币种代码"}, {"vc_currency_name", "币种名称"}}) {
            if (TField* column = m_list->FindField(QString::fromLatin1(field))) {
                column->setDisplayLabel(QString::fromUtf8(label));
            }
        }
        params.DataSet = m_list.get();
    }
    /// Moves the list to the row of the currency.
    void onRow(const char* currency) {
        for (m_list->First(); !m_list->Eof(); m_list->Next()) {
            if (m_list->FieldByName(QStringLiteral("vc_currency_no"))->AsString() == QLatin1String(currency)) {
                return;
            }
        }
        FAIL() << "no list row " << currency;
    }

    /// Shows the dialog in `mode` as the frame does; `act` is what the operator does before the
    /// dialog's script ends (an open dialog is then cancelled). The dialog's result.
    int show(int mode, const Operator& act, const Operator& prepare = {}) {
        params.Mode = static_cast<TEditMode>(mode);
        TTestCurrencyEditForm form;
        form.SetInputs(key, params, TTestCurrencyEditForm::Tables(), reviewOn, false, param30101, logs);
        if (prepare) {
            prepare(form);
        }
        m_ui.pushDialog([&act](QDialog& dialog) { act(static_cast<TTestCurrencyEditForm&>(dialog)); });
        const int result = form.ShowModal();
        if (result == QDialog::Accepted) {
            key = form.Key;
        }
        shown = form.edtCurrencyName->text();
        return result;
    }

    QStringList currencies() {
        return rows(QStringLiteral("select vc_currency_no, vc_currency_name, l_precision, en_exchange_unit, c_use_flag "
                                   "from tcurrencyinfo order by vc_currency_no"));
    }
    /// Every row of every table, each prefixed by its table's name.
    QStringList wholeDatabase() {
        QStringList lines;
        for (const QString& table :
             rows(QStringLiteral("select distinct table_name from user_tab_columns order by table_name"))) {
            for (const QString& row : rows(QStringLiteral("select * from ") + table)) {
                lines.append(table + QLatin1Char(':') + row);
            }
        }
        return lines;
    }
    /// Operator, check operator, content and remarks of the log rows.
    QStringList logRows() {
        return rows(QStringLiteral("select l_operator_no, l_check_operator, vc_opcontent, vc_remarks from tsystemlog "
                                   "order by l_serial_no"));
    }

    TEditDlgParams params;
    TMgntLogs logs;
    QString key;
    bool reviewOn = false;
    bool param30101 = false;
    /// The name control's text when the dialog returned.
    QString shown;
    std::unique_ptr<TQMQuery> m_list;
};

/// The operator's steps.
inline void typeName(TTestCurrencyEditForm& form, const char* name) {
    form.edtCurrencyName->SetAsString(QString::fromUtf8(name));
}
inline void typeNew(TTestCurrencyEditForm& form, const char* no, const char* name) {
    form.edtCurrencyNo->SetAsString(QString::fromLatin1(no));
    typeName(form, name);
    form.edtPrecision->SetAsString(QStringLiteral("3"));
    form.edtExchangeUnit->SetAsString(QStringLiteral("100"));
    form.cboUseFlag->SetItemIndex(0);
}

#pragma once

#include <functional>
#include <memory>

#include <QDialog>
#include <QFile>
#include <QStringList>

#include "basedata/funds/fund/FundInfoEdit.h"
#include "basedata/funds/fund/FundInfoTable.h"
#include "framework/templates/ListFrameDescription.h"
#include "platform/dataset/QMQuery.h"
#include "tests/framework/templates/TemplateFixture.h"

/// The templates' fixture with the rows of data/funds.sql, operator 1001 logged in, and the fund dialog
/// opened as the fund frame opens it: a test says the mode, the review flags and what the
/// operator does, and checks the rows and the boxes.
class FundFixture : public TemplateFixture {
protected:
    using Operator = std::function<void(TFundInfoEditForm& form)>;

    void SetUp() override {
        loadRows();
        login(1001);
        params.EntityCaption = QStringLiteral("基金属性");
        params.FrameParams = QStringLiteral("3101;0;2;");
        params.DialogText = QStringLiteral("P");
        params.ExtraFieldValues =
            QStringLiteral(" l_business_date = 20261224 ,l_liquidate_date = 20261224 ,l_branch_date = 19000101");
        logs.LogKind = 5;
    }
    void TearDown() override {
        m_list.reset();
        TemplateFixture::TearDown();
    }

    /// The rows the tests start from: the templates' operators with those of data/funds.sql.
    virtual void loadRows() {
        TemplateFixture::SetUp();
        QFile rows(QStringLiteral(MAVU_FUNDS_DATA_DIR "/funds.sql"));
        ASSERT_TRUE(rows.open(QIODevice::ReadOnly));
        database().executeScript(rows.readAll().toStdString());
    }

    /// Opens the dialog in `mode` on the list select `list` (its first row); the dialog's result.
    int show(int mode, const Operator& act, bool reviewOn = false, const QString& list = QString()) {
        params.Mode = static_cast<TEditMode>(mode);
        if (!list.isEmpty()) {
            m_list = open(list);
            params.DataSet = m_list.get();
        }
        m_ui.pushDialog([&act](QDialog& dialog) { act(static_cast<TFundInfoEditForm&>(dialog)); });
        return editDialog(key, params, FundInfoSQLParams(), {.ReviewOn = reviewOn}, logs);
    }
    int modify(int fund, const Operator& act) {
        return show(2, act, 0, QStringLiteral("select * from tfundinfo where l_fund_id = %1").arg(fund));
    }

    /// A stored fund of company `org`, with the columns the tests look at.
    void storeFund(int fund, const char* code, int org = 0, const char* markets = "125") {
        execute(QStringLiteral("insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_type, "
                               "c_fund_status, l_org_id, vc_currency_no, vc_collect_currency_no, c_multi_currency, "
                               "c_market_type, vc_permit_market, c_liquidate_alone, c_groupfa, c_need_fa, "
                               "l_open_date, l_end_date, c_fadeal_state, c_synonym_flag, c_invest_direction, "
                               "c_need_brokerfa, c_tasettle_type, c_tax_type) values "
                               "(%1, '%2', '%2基金', '2', '2', %3, 'CNY', 'CNY', '0', '1', '%4', '1', '0', '0', "
                               "20260101, 0, '3', '1', '0', '0', '0', '1')")
                    .arg(fund)
                    .arg(QString::fromLatin1(code))
                    .arg(org)
                    .arg(QString::fromLatin1(markets)));
        // The further columns the dialog requires, as a fund saved by it holds them.
        execute(QStringLiteral("update tfundinfo set c_accountant_type = '1', c_interest_class = '1', "
                               "c_value_class = '1', c_check_type = '1', l_net_price_digits = 4, "
                               "c_fa_precision_mode = '1', c_long_stop_type = '0', c_account_type = '1', "
                               "c_bond_risk_value = '0', c_bond_risk_cost = '1', c_tn_liquidate = '0', "
                               "c_cash_addup = '0', l_set_no = 0 where l_fund_id = %1")
                    .arg(fund));
    }
    int count(const QString& table, const QString& condition = QStringLiteral("1=1")) {
        return rows(QStringLiteral("select count(*) from %1 where %2").arg(table, condition)).value(0).toInt();
    }

    /// The dialog the fund frame opens: the plain one, or the account-based one under 61055.
    TEditDialogFunc editDialog = TemplateEditDialog<TFundInfoEditForm>();
    TEditDlgParams params;
    TMgntLogs logs;
    QString key;
    std::unique_ptr<TQMQuery> m_list;
};

/// The operator's entries of a new fund: id, code and name, investment area, clearing mode and custodian.
inline void enterFund(TFundInfoEditForm& form, const char* id, const char* code, const char* area = "3",
                      const char* clearing = "1") {
    form.SetValue(QStringLiteral("L_FUND_ID"), QString::fromLatin1(id));
    form.SetValue(QStringLiteral("VC_FUND_CODE"), QString::fromLatin1(code));
    form.SetValue(QStringLiteral("VC_FUND_NAME"), QString::fromLatin1(code) + QStringLiteral("基金"));
    form.SetValue(QStringLiteral("C_MARKET_TYPE"), QString::fromLatin1(area));
    qmControl(form.Control(QStringLiteral("C_MARKET_TYPE")))->change();
    form.SetValue(QStringLiteral("C_LIQUIDATE_ALONE"), QString::fromLatin1(clearing));
    form.SetValue(QStringLiteral("L_FOREIGN_CUSTODIAN"), QStringLiteral("3"));
    form.SetValue(QStringLiteral("C_TAX_TYPE"), QStringLiteral("1"));
}

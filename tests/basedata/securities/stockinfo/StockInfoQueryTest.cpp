// The security query dialog: the code type kept per operator and the code control's condition.
#include "basedata/securities/stockinfo/StockInfoQuery.h"

#include <QDialog>

#include "framework/templates/core/ConditionText.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "tests/basedata/securities/SecuritiesFixture.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"

// Runs the security query dialog against the fixture's database and checks what pressing OK leaves
// behind. A test hands over a callback that fills the form while it is open, and the condition
// text comes back once the dialog has closed. One group of tests looks at the saved code type in
// topconfigure and at the code control of a second opening; the other turns the condition into SQL
// and compares the securities it finds. The callback is the one place where the form can be read,
// so values needed later are captured by reference.
class StockInfoQueryTest : public SecuritiesFixture {
protected:
    /// Opens the dialog on `condition`, lets `fill` set it and presses OK; the dialog's result.
    int query(QString& condition, const std::function<void(TStockInfoQueryForm&)>& fill) {
        // The callback has to be queued before the dialog is shown, because ShowQueryDialog
        // returns its result after the dialog has closed.
        m_ui.pushDialog([fill](QDialog& dialog) {
            auto& form = static_cast<TStockInfoQueryForm&>(dialog);
            fill(form);
            form.btnOk->click();
        });
        return ShowQueryDialog<TStockInfoQueryForm>(
            condition, TQueryDlgParams{TQueryMode::MainList, QStringLiteral("证券"), "frmStock", ""}, {});
    }

    /// Has the database refuse every insert into TOPCONFIGURE.
    void lockConfigurations() {
        testsupport::refuse(database(), {.table = "topconfigure", .write = testsupport::Write::Insert});
    }

    // Filters on the second key alone, so a row saved under another role or operator would show up
    // as an extra entry.
    QStringList savedCodeType() {
        return rows(QStringLiteral("select l_role_id, l_operator_no, vc_key_no1, vc_key_name1, vc_key_no2, "
                                   "vc_key_name2, vc_key_value, c_key_status from topconfigure "
                                   "where vc_key_no2 = 'StockInfoQuery'"));
    }

    /// The inter codes the condition selects from tstockinfo.
    QStringList selected(const QString& condition, const QStringList& fields) {
        // The resulting text is appended straight after "where 1 = 1", so it must bring its own
        // leading "and" or be empty.
        const TConditionWhere where = ConditionToWhere(condition, fields);
        // EXPECT and not ASSERT, since an ASSERT macro returns without a value and cannot be used
        // in a method that returns a list.
        EXPECT_TRUE(where.Rejected.isEmpty()) << where.Rejected.join(u' ').toStdString();
        return rows(QStringLiteral("select vc_inter_code from tstockinfo where 1 = 1") + where.Where +
                    QStringLiteral(" order by vc_inter_code"));
    }
};

TEST_F(StockInfoQueryTest, KeepsTheChosenCodeTypeAsOneRow) {
    QString condition;
    ASSERT_EQ(query(condition, [](TStockInfoQueryForm& form) { form.fmdicCodeType->SetValue(QStringLiteral("5")); }),
              1);
    EXPECT_EQ(savedCodeType(), QStringList({"-1|1001|System_SysMgr||StockInfoQuery||5|1"}));

    QString keyword;
    // The second opening changes nothing; it shows that type 5 is read back and makes the code
    // control search vc_international_code.
    query(condition, [&keyword](TStockInfoQueryForm& form) {
        EXPECT_EQ(form.fmdicCodeType->GetValue(), QStringLiteral("5"));
        keyword = form.fmWzStockCode1->helpKeyword();
    });
    EXPECT_EQ(keyword, QStringLiteral("vc_international_code|rightlike|1|0|"));
}

TEST_F(StockInfoQueryTest, ClearedCodeTypeDeletesTheRowAndFallsBackToTheOperatorsDisplay) {
    // Written by hand with the same role, operator and keys as the row the dialog saves, so
    // clearing the type has something to delete.
    execute(QStringLiteral("insert into topconfigure (l_role_id, l_operator_no, vc_key_no1, vc_key_no2, "
                           "vc_key_value) values (-1, 1001, 'System_SysMgr', 'StockInfoQuery', '5')"));
    QString condition;
    query(condition, [](TStockInfoQueryForm& form) { form.fmdicCodeType->SetValue(QString()); });
    EXPECT_TRUE(savedCodeType().isEmpty());

    QString keyword;
    query(condition, [&keyword](TStockInfoQueryForm& form) {
        EXPECT_TRUE(form.fmdicCodeType->GetValue().isEmpty());
        keyword = form.fmWzStockCode1->helpKeyword();
    });
    // The fallback column differs from the vc_international_code of type 5, so a leftover of the
    // old choice would be noticed.
    EXPECT_EQ(keyword, QStringLiteral("vc_sedol_code|rightlike|1|0|"));
}

struct CodeCase : testsupport::LabelledCase {
    const char* codeType;
    const char* code;
    bool chosen;           ///< the code control validated, as when a security is picked in it
    const char* interCode; ///< the hidden inter-code edit afterwards
};

class StockInfoQueryCodeTest : public StockInfoQueryTest, public testing::WithParamInterface<CodeCase> {};

TEST_P(StockInfoQueryCodeTest, CodeControlSelectsTheSecurity) {
    const CodeCase& c = GetParam();
    QString condition;
    QStringList fields;
    query(condition, [&c, &fields](TStockInfoQueryForm& form) {
        form.fmdicCodeType->SetValue(QString::fromUtf8(c.codeType));
        // The type is set before the code is entered, because it decides which column the code is
        // matched with.
        form.fmdicCodeType->change();
        form.fmWzStockCode1->setValueAsString(QString::fromUtf8(c.code));
        // Validation turns 600000 into the inter code 600000SH; without it the text CNE stays a
        // mere prefix and the hidden edit stays empty.
        if (c.chosen) {
            form.fmWzStockCode1->validate();
        }
        EXPECT_EQ(form.QmedtIntercode->GetAsString(), QString::fromUtf8(c.interCode));
        fields = form.BoundFields();
    });
    EXPECT_EQ(condition.contains(QStringLiteral("vc_inter_code")), c.chosen) << condition.toStdString();
    // Both routes must end at the same single security, once by its exact inter code and once by
    // the prefix CNE.
    EXPECT_EQ(selected(condition, fields), QStringList({"600000SH"})) << condition.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, StockInfoQueryCodeTest,
                         testing::Values(CodeCase{{"chosen_security_by_inter_code"}, "0", "600000", true, "600000SH"},
                                         CodeCase{{"isin_prefix"}, "5", "CNE", false, ""}),
                         testsupport::byLabel);

TEST_F(StockInfoQueryTest, FailingSaveIsShownAndTheConditionUsed) {
    QString condition;
    const int result = query(condition, [this](TStockInfoQueryForm& form) {
        // The refusal starts inside the callback, when the dialog is already open, so it hits the
        // save made by OK.
        lockConfigurations();
        form.fmdicCodeType->SetValue(QStringLiteral("1"));
        form.fmMarket1->SetValue(QStringLiteral("1"));
    });
    // A failed save does not count as a cancel: the result is still 1 and the market entered is in
    // the condition.
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(condition.contains(QStringLiteral("c_market_no"))) << condition.toStdString();
    // ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(m_ui.boxTexts().size(), 1U);
    EXPECT_TRUE(m_ui.boxTexts().front().startsWith(QStringLiteral("保存查询条件出错:")))
        << m_ui.boxTexts().front().toStdString();
}

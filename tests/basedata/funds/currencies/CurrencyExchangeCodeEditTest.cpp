// The exchange-code dialog and frame: one code per type for a pair, no "," in a code, the edit right.
#include "basedata/funds/currencies/CurrencyExchangeCodeEdit.h"

#include <memory>

#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include "basedata/funds/currencies/CurrencyExchangeCodeSetFrame.h"
#include "framework/host/LoadFrameForm.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/funds/CurrencyFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// Starts with one stored code, USDCNY of type 1 for USD to CNY, which the tests of duplicates,
// refusals and the grid build on.
class CurrencyExchangeCodeTest : public CurrencyFixture {
protected:
    void SetUp() override {
        CurrencyFixture::SetUp();
        execute(QStringLiteral("insert into tcurrencyexchangecode (vc_exchange_code, c_code_type, vc_currency_source, "
                               "vc_currency_target, l_unit_amount) values ('USDCNY', '1', 'USD', 'CNY', 1)"));
    }
    void TearDown() override {
        // The host goes first, while the database and services of the base fixture are still up.
        // Left to the member's destructor, it would be destroyed only after TearDown.
        m_host.reset();
        CurrencyFixture::TearDown();
    }
    // Opens the frame in a new host and loads its list. The host owns the frame, so the returned
    // pointer is valid until the next `open` or TearDown.
    TCurrencyExchangeCodeSetFrameForm* open() {
        m_host.reset(OpenFrameHost(nullptr, "3103;0;", 22));
        auto* frame = m_host->findChild<TCurrencyExchangeCodeSetFrameForm*>();
        frame->RefreshQuery();
        return frame;
    }

    std::unique_ptr<QWidget> m_host;
};

// What is typed into the dialog, then the table expected afterwards as "code|type" lines and the
// message boxes expected on the way.
struct CodeCase : LabelledCase {
    const char* code;
    const char* type;
    QStringList codes;
    QStringList boxes;
};

class ExchangeCodeAddTest : public CurrencyExchangeCodeTest, public testing::WithParamInterface<CodeCase> {};

TEST_P(ExchangeCodeAddTest, APairHasOneCodeOfEachType) {
    const CodeCase& c = GetParam();
    // Registered before the add button is clicked, because the callback has to be waiting when the
    // dialog appears. It runs while this test body is still active, so capturing `c` by reference
    // is fine.
    m_ui.pushDialog([&c](QDialog& dialog) {
        auto& form = static_cast<TCurrencyExchangeCodeEditForm&>(dialog);
        form.edtExchangeCode->SetAsString(QString::fromLatin1(c.code));
        form.cboCodeType->setValueAsString(QString::fromLatin1(c.type));
        form.cboCurrencySource->setValueAsString(QStringLiteral("USD"));
        form.cboCurrencyTarget->setValueAsString(QStringLiteral("CNY"));
        form.btnOk->click();
    });
    open()->btnAddClick();
    EXPECT_EQ(rows(QStringLiteral("select vc_exchange_code, c_code_type from tcurrencyexchangecode order by "
                                  "c_code_type, vc_exchange_code")),
              c.codes);
    EXPECT_EQ(m_ui.boxTexts(), c.boxes);
}

// Both cases enter a code that differs from the stored USDCNY, for the same pair. Only the type
// decides: type 1 is taken for USD to CNY, type 2 is still free.
INSTANTIATE_TEST_SUITE_P(
    Types, ExchangeCodeAddTest,
    testing::Values(CodeCase{{"SameTypeIsRefused"}, "CNY=", "1", {"USDCNY|1"}, {"已经存在该记录!"}},
                    CodeCase{{"OtherTypeIsAccepted"}, "CNY=", "2", {"USDCNY|1", "CNY=|2"}, {}}),
    byLabel);

class ExchangeCodeRefusalTest : public CurrencyExchangeCodeTest,
                                public testing::WithParamInterface<FieldRefusalCase> {};

TEST_P(ExchangeCodeRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    const FieldRefusalCase& c = GetParam();
    const QString codes = QStringLiteral("select * from tcurrencyexchangecode order by 1, 2");
    // The complete table before the attempt, so that a changed row is noticed as well as an added
    // one.
    const QStringList before = rows(codes);
    m_ui.pushDialog([&c](QDialog& dialog) {
        auto& form = static_cast<TCurrencyExchangeCodeEditForm&>(dialog);
        // A usable code goes in first and the case's field is overwritten after it. This order
        // lets the EmptyCode case blank the code again, and leaves exactly one field wrong in the
        // others.
        form.edtExchangeCode->SetAsString(QStringLiteral("CNYUSD"));
        EnterFieldValue(form, c.control, c.value);
        form.btnOk->click();
    });
    open()->btnAddClick();
    // Exactly one box: the refused field is reported and no second message follows.
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QString::fromUtf8(c.box)}));
    EXPECT_EQ(rows(codes), before);
}

// The unit amount is tried just outside both ends of its range: 0 is below the minimum of 1, and
// 10000000000 is one above the maximum.
INSTANTIATE_TEST_SUITE_P(Fields, ExchangeCodeRefusalTest,
                         testing::Values(FieldRefusalCase{{"EmptyCode"}, "edtExchangeCode", "", "兑换代码不能为空！"},
                                         FieldRefusalCase{{"NoCodeType"}, "cboCodeType", "", "编码类型不能为空！"},
                                         FieldRefusalCase{{"NoSource"}, "cboCurrencySource", "", "源币种不能为空！"},
                                         FieldRefusalCase{{"NoTarget"}, "cboCurrencyTarget", "", "目标币种不能为空！"},
                                         FieldRefusalCase{{"EmptyUnit"}, "edtUnitAmount", "", "单位数量不能为空！"},
                                         FieldRefusalCase{{"ZeroUnit"}, "edtUnitAmount", "0", "单位数量不能小于1！"},
                                         FieldRefusalCase{{"UnitAboveItsMaximum"},
                                                          "edtUnitAmount",
                                                          "10000000000",
                                                          "单位数量不能大于9999999999！"}),
                         byLabel);

TEST_F(CurrencyExchangeCodeTest, ACodeWithItsDefaultsAndTheLargestUnitIsSaved) {
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TCurrencyExchangeCodeEditForm&>(dialog);
        form.edtExchangeCode->SetAsString(QStringLiteral("CNYUSD"));
        // The largest accepted amount. It does not fit in 32 bits, so it also shows that the value
        // is not cut on its way to the table.
        form.edtUnitAmount->SetAsString(QStringLiteral("9999999999"));
        form.btnOk->click();
    });
    open()->btnAddClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    // Only the code and the unit were entered; type 1, CNY and USD come from the dialog's
    // defaults.
    EXPECT_EQ(rows(QStringLiteral("select * from tcurrencyexchangecode where vc_exchange_code = 'CNYUSD'")),
              QStringList({"CNYUSD|1|CNY|USD|9999999999"}));
}

// The code type shows its name, blank for an unknown type.
TEST_F(CurrencyExchangeCodeTest, TheGridNamesTheCodeType) {
    for (const char* values :
         {"'USDHKD', '2', 'USD', 'HKD'", "'USDJPY', '3', 'USD', 'JPY'", "'CNYHKD', '4', 'CNY', 'HKD'"}) {
        // Each text fills the first four columns and the unit amount is fixed at 1. Type 4 is the
        // one without a name.
        execute(QStringLiteral("insert into tcurrencyexchangecode (vc_exchange_code, c_code_type, vc_currency_source, "
                               "vc_currency_target, l_unit_amount) values (%1, 1)")
                    .arg(QString::fromLatin1(values)));
    }
    // The rows come in code order. CNYHKD has the unknown type, so its line starts with an empty
    // field before the first "|".
    EXPECT_EQ(shown(open()->dbgridEhInfo, {0, 1, 2, 3}),
              QStringList({"|CNYHKD|人民币|港币", "自定义|USDCNY|美元|人民币", "路透|USDHKD|美元|港币",
                           "彭博|USDJPY|美元|日元"}));
}

TEST_F(CurrencyExchangeCodeTest, ACommaKeystrokeDoesNothing) {
    TCurrencyExchangeCodeEditForm form;
    // Sends one key event per character. The comma is dropped and the characters after it still
    // arrive, so the result is USDCNY.
    QTest::keyClicks(form.edtExchangeCode, QStringLiteral("USD,CNY"));
    EXPECT_EQ(form.edtExchangeCode->text(), QStringLiteral("USDCNY"));
}

struct RightCase : LabelledCase {
    int operatorNo;
    bool editable;
};

class ExchangeCodeRightTest : public CurrencyExchangeCodeTest, public testing::WithParamInterface<RightCase> {};

TEST_P(ExchangeCodeRightTest, OnlyExtraRightThreeEdits) {
    // The login comes before `open`, so that the frame is created and its buttons are set for this
    // operator.
    login(GetParam().operatorNo);
    TCurrencyExchangeCodeSetFrameForm* frame = open();
    for (QToolButton* button : {frame->btnAdd, frame->btnModify, frame->btnDelete}) {
        // The button's object name is added to a failure, as the three share one check.
        EXPECT_EQ(button->isEnabled(), GetParam().editable) << button->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Operators, ExchangeCodeRightTest,
                         testing::Values(RightCase{{"WithRightThree"}, 1001, true},
                                         RightCase{{"WithRightOneOnly"}, 1005, false}),
                         byLabel);

} // namespace

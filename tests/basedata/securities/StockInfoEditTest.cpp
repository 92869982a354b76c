// The security edit dialog: the inter code, the linked codes and the type-driven values of a new security.
#include "basedata/securities/StockInfoEdit.h"

#include <QCheckBox>
#include <QDialog>
#include <QToolButton>

#include "basedata/securities/FindStockCode.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "tests/basedata/securities/SecuritiesFixture.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

// Tests pass a script to add(), which drives the real dialog: the script sets fields, triggers
// their handlers and checks the outcome while the dialog is open. Message boxes are checked after
// add() has returned.
class StockInfoEditTest : public SecuritiesFixture {
protected:
    /// Opens the dialog in add mode with the caption word and runs `script` on it.
    void add(const std::function<void(TStockInfoEditForm&)>& script,
             const QString& caption = QStringLiteral("证券信息")) {
        // Queued before the dialog is opened below. The cast holds because the next dialog to open
        // is the security edit form, so a script must not be queued behind another one.
        m_ui.pushDialog([script](QDialog& dialog) { script(static_cast<TStockInfoEditForm&>(dialog)); });
        QString key;
        TEditDlgParams params;
        params.Mode = 1;
        // The caption does more than label the window: the history test passes another word here
        // and gets a form with most fields locked.
        params.EntityCaption = caption;
        TMgntLogs logs;
        ShowStockInfoEditDlg(key, params, {}, 0, logs);
    }
};

TEST_F(StockInfoEditTest, NewSecurityTakesInterCodeAndLinkedCodesFromItsModel) {
    // The first two checks pin the defaults, market 1 and type 1, on which the expected codes
    // rest.
    add([](TStockInfoEditForm& form) {
        EXPECT_EQ(form.fmMarket1->GetValue(), QStringLiteral("1"));
        EXPECT_EQ(form.fmStockType1->GetValue(), QStringLiteral("1"));
        EXPECT_TRUE(form.edtInterCode->isReadOnly());
        form.edtReportCode->SetAsString(QStringLiteral("600001"));
        form.edtStockName->SetAsString(QStringLiteral("测试银行"));
        // Validating the report code is the step that derives the other codes, so the checks on
        // them must follow it. From 600001 the inter code becomes 600001SH, and the relative
        // frozen code 700001SH, with the leading 6 turned into 7.
        EXPECT_TRUE(form.edtReportCode->validate());
        EXPECT_EQ(form.edtInterCode->GetAsString(), QStringLiteral("600001SH"));
        EXPECT_EQ(form.edtAccountantCode->GetAsString(), QStringLiteral("600001"));
        EXPECT_EQ(form.edtFrozenCode->GetAsString(), QStringLiteral("600001SH"));
        EXPECT_EQ(form.edtRelativeFrozenCode->GetAsString(), QStringLiteral("700001SH"));
        EXPECT_EQ(form.edtReferenceFaCode->GetAsString(), QStringLiteral("600001SH"));
        // The ratios and the two classes come from the data of the type and model, not from
        // anything typed in here.
        EXPECT_EQ(form.edtUpRatio->GetAsFloat(), 10);
        EXPECT_EQ(form.edtDownRatio->GetAsFloat(), 5);
        EXPECT_EQ(form.fmDicMixedType->GetValue(), QStringLiteral("2"));
        EXPECT_EQ(form.fmDicBusinClasses->GetValue(), QStringLiteral("a"));
    });
}

TEST_F(StockInfoEditTest, BondTypeWithoutFaceValueSetsThePricesToHundred) {
    add([](TStockInfoEditForm& form) {
        form.fmStockType1->SetValue(QStringLiteral("C"));
        // Setting a value from code stands in for the choice only; change() then runs the reaction
        // that a user's pick would set off.
        form.fmStockType1->change();
        EXPECT_EQ(form.fmDicAssetClass->GetValue(), QStringLiteral("3"));
        // No face value is entered, so all four prices must fall back to 100.
        for (TQmEdit* price : {form.edtLastPrice, form.edtAvgPrice, form.edtYesterdayClosePrice, form.edtFairprice2}) {
            EXPECT_EQ(price->GetAsFloat(), 100) << price->objectName().toStdString();
        }
    });
}

TEST_F(StockInfoEditTest, InterCodeIsEditableInMarketFiveOnly) {
    add([](TStockInfoEditForm& form) {
        form.fmMarket1->SetValue(QStringLiteral("5"));
        form.fmMarket1->change();
        EXPECT_FALSE(form.edtInterCode->isReadOnly());
        // Moving on from market 5 checks that the field is locked again, not just unlocked once.
        form.fmMarket1->SetValue(QStringLiteral("2"));
        form.fmMarket1->change();
        EXPECT_TRUE(form.edtInterCode->isReadOnly());
    });
}

TEST_F(StockInfoEditTest, DuplicateReportCodeInTheMarketIsRefused) {
    add([](TStockInfoEditForm& form) {
        form.edtReportCode->SetAsString(QStringLiteral("600000"));
        // The inter code differs from the stored 600000SH, so the refusal can rest only on the
        // pair of market and report code.
        form.edtInterCode->SetAsString(QStringLiteral("600000XX"));
        form.edtStockName->SetAsString(QStringLiteral("重复"));
        form.btnOk->click();
        // A refused OK must leave the dialog open so that the input can be corrected.
        EXPECT_TRUE(form.isVisible());
    });
    EXPECT_TRUE(boxTexts().contains(QStringLiteral("与交易市场 1 对应的证券代码 600000 已经存在，请重新输入！")))
        << boxTexts().join(u'\n').toStdString();
}

TEST_F(StockInfoEditTest, HistoryModeLeavesOnlyThreePricesOpen) {
    add(
        [](TStockInfoEditForm& form) {
            EXPECT_TRUE(form.chkRefreshHis->isVisible());
            EXPECT_TRUE(form.chkRefreshHis->isChecked());
            for (QWidget* open : {static_cast<QWidget*>(form.edtFairprice2), static_cast<QWidget*>(form.edtLastPrice),
                                  static_cast<QWidget*>(form.edtYesterdayClosePrice)}) {
                EXPECT_TRUE(open->isEnabled()) << open->objectName().toStdString();
            }
            // A sample of the locked fields; the average price is among them although the other
            // prices stay open.
            for (QWidget* locked : {static_cast<QWidget*>(form.edtReportCode), static_cast<QWidget*>(form.edtAvgPrice),
                                    static_cast<QWidget*>(form.fmMarket1), static_cast<QWidget*>(form.dtpAddDate)}) {
                EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
            }
            // The count is asserted because an empty list would let the loop below pass without
            // checking a button. The assertion leaves only this script, not the test.
            ASSERT_EQ(form.FinderButtons.size(), 7);
            for (QToolButton* button : form.FinderButtons) {
                EXPECT_FALSE(button->isVisible());
            }
        },
        QStringLiteral("证券历史行情"));
}

// One pair of dates for a private issue, with the verdict and the box it must lead to.
struct LockDaysCase : testsupport::LabelledCase {
    int publishDate; ///< 0: unticked
    int turnoverDate;
    bool valid;
    const char* message; ///< the box, empty for none
};

class StockInfoLockDaysTest : public StockInfoEditTest, public testing::WithParamInterface<LockDaysCase> {};

TEST_P(StockInfoLockDaysTest, PrivateIssueNeedsBothDates) {
    const LockDaysCase& c = GetParam();
    add([&c](TStockInfoEditForm& form) {
        // The value 7 makes the issue a private one, and only then are both dates demanded.
        form.fmDicMixedType->SetValue(QStringLiteral("7"));
        form.dtpPublishDate->SetChecked(c.publishDate != 0);
        // A date is set only for a ticked picker, so that setting it cannot tick a picker the case
        // wants empty.
        if (c.publishDate != 0) {
            form.dtpPublishDate->SetDateInt(c.publishDate);
        }
        form.dtpTurnoverDate->SetChecked(c.turnoverDate != 0);
        if (c.turnoverDate != 0) {
            form.dtpTurnoverDate->SetDateInt(c.turnoverDate);
        }
        // Both dates are judged when the turnover date is validated, even if the issue date is the
        // missing one.
        EXPECT_EQ(form.dtpTurnoverDate->validate(), c.valid);
        if (c.valid) {
            // The issue date of the valid case, 21 December, lies before the business date. Some
            // trading days have passed, so fewer are left than the total.
            EXPECT_GT(form.edtTotalLockDays->GetAsFloat(), form.edtLeftLockDays->GetAsFloat());
        }
    });
    // The whole list is compared, so a second box or an unexpected one in the valid case fails
    // too.
    EXPECT_EQ(boxTexts(), c.message[0] ? QStringList({QString::fromUtf8(c.message)}) : QStringList());
}

// In the last case both dates are given, but March 2027 lies past the calendar of late December,
// so the trading days cannot be counted and the date is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, StockInfoLockDaysTest,
    testing::Values(LockDaysCase{{"no_turnover_date"}, 20261221, 0, false, "非公开发行的证券必须输入可流通日期！"},
                    LockDaysCase{{"no_issue_date"}, 0, 20261228, false, "非公开发行的证券必须输入发行日期！"},
                    LockDaysCase{{"both_dates"}, 20261221, 20261228, true, ""},
                    LockDaysCase{{"calendar_too_short"},
                                 20261221,
                                 20270301,
                                 false,
                                 "目前维护的交易日已经不够用，请先维护交易日再回来操作!"}),
    testsupport::byLabel);

TEST_F(StockInfoEditTest, OptionOfMarketOneNeedsEightCharactersAndCallOrPut) {
    // Set before the dialog opens, so the form works with it from the start.
    setParameter(60890, QStringLiteral("1"));
    add([](TStockInfoEditForm& form) {
        form.fmStockType1->SetValue(QStringLiteral("("));
        form.fmStockType1->change();
        // Seven characters, one short of the eight an option of market 1 needs.
        form.edtReportCode->SetAsString(QStringLiteral("1000001"));
        EXPECT_FALSE(form.fmStockType1->validate());
        EXPECT_TRUE(form.edtContractId->isEnabled());
        // The seventh character, right after 510050, is X here; the same text with C in that place
        // passes below.
        form.edtContractId->SetAsString(QStringLiteral("510050X2612M02500"));
        EXPECT_FALSE(form.edtContractId->validate());
        form.edtContractId->SetAsString(QStringLiteral("510050C2612M02500"));
        EXPECT_TRUE(form.edtContractId->validate());
    });
    EXPECT_TRUE(boxTexts().contains(QStringLiteral("交易代码第七位必须是\"C\"或者\"P\"")))
        << boxTexts().join(u'\n').toStdString();
}

TEST_F(StockInfoEditTest, MarketGivesTheCurrencies) {
    // Makes each currency a main currency that refers to itself, so the result depends on the
    // market alone.
    execute(QStringLiteral("update tcurrencyinfo set c_ismain_currency = '1', vc_main_currency = vc_currency_no"));
    add([](TStockInfoEditForm& form) {
        form.fmMarket1->SetValue(QStringLiteral("b"));
        form.fmMarket1->change();
        EXPECT_EQ(form.fmCurrency->GetValue(), QStringLiteral("USD"));
        EXPECT_EQ(form.fmTradeCurrency->GetValue(), QStringLiteral("USD"));
    });
}

TEST_F(StockInfoEditTest, AssignCodeGivesItsShareCapital) {
    execute(QStringLiteral("update tstockinfo set l_total_amount = 5000, l_turnover_amount = 4000 "
                           "where vc_inter_code = '600000SH'"));
    add([](TStockInfoEditForm& form) {
        // A marker value: it must still be 7 afterwards, which shows that the assign code brings
        // over the total and turnover amounts but not this one.
        form.edtNearAmount->SetAsString(QStringLiteral("7"));
        form.edtAssignCode->SetAsString(QStringLiteral("600000SH"));
        EXPECT_TRUE(form.edtAssignCode->validate());
        EXPECT_EQ(form.edtTotalAmount->GetAsFloat(), 5000);
        EXPECT_EQ(form.edtTurnoverAmount->GetAsFloat(), 4000);
        EXPECT_EQ(form.edtNearAmount->GetAsFloat(), 7);
        // A text with quotes is treated as a code that no security has. Validation still passes,
        // and the amounts taken from 600000SH stay.
        form.edtAssignCode->SetAsString(QStringLiteral("x' or '1"));
        EXPECT_TRUE(form.edtAssignCode->validate());
        EXPECT_EQ(form.edtTotalAmount->GetAsFloat(), 5000);
    });
}

TEST_F(StockInfoEditTest, MarketGivesTheReportCodeLengths) {
    execute(QStringLiteral("update tmarketinfo set l_length_min = 1, l_length_max = 5 where c_market_no = 'b'"));
    add([](TStockInfoEditForm& form) {
        form.fmMarket1->SetValue(QStringLiteral("b"));
        // Here validation, not change(), is what passes the market's lengths on to the report code
        // field.
        form.fmMarket1->validate();
        EXPECT_EQ(form.edtReportCode->MinLength(), 1);
        EXPECT_EQ(form.edtReportCode->MaxLength(), 5);
    });
}

TEST_F(StockInfoEditTest, FinderButtonPutsTheChosenInterCodeIntoItsRow) {
    // Two scripts are queued in the order their dialogs open, the edit form and then the finder.
    // add() does not fit, as it opens the dialog right after queuing one script.
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TStockInfoEditForm&>(dialog);
        // The click returns only when the finder has closed, so the next line already sees the
        // chosen code. Index 2 is the button of the assign code's row.
        form.FinderButtons.at(2)->click();
        EXPECT_EQ(form.edtAssignCode->GetAsString(), QStringLiteral("600000SH"));
    });
    m_ui.pushDialog([](QDialog& dialog) {
        auto& finder = static_cast<TFindStockCodeForm&>(dialog);
        finder.pageStock.fmCodeType->SetValue(QStringLiteral("0"));
        finder.pageStock.edtCode->SetAsString(QStringLiteral("600000"));
        finder.pageStock.btnFind->click();
        finder.btnOk->click();
    });
    QString key;
    TEditDlgParams params;
    params.Mode = 1;
    TMgntLogs logs;
    ShowStockInfoEditDlg(key, params, {}, 0, logs);
}

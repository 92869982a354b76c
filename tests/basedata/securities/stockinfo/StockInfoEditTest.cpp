// The security edit dialog: the inter code, the linked codes and the type-driven values of a new security.
#include "basedata/securities/stockinfo/StockInfoEdit.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "basedata/securities/FindStockCode.h"
#include "common/reference/InterCode.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "tests/basedata/securities/SecuritiesFixture.h"
#include "tests/basedata/securities/StockInfoEntry.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

// Opens the real dialog through ShowEditDialog and lets a script act in place of the user. The
// script sets controls, triggers change() or validate() as a user's input would, and reads the
// values the dialog derived. Parameters and table rows a test relies on must be set before add(),
// because the dialog reads them while it is being set up.
class StockInfoEditTest : public SecuritiesFixture {
protected:
    /// Opens the dialog in add mode with the caption word and runs `script` on it.
    void add(const std::function<void(TStockInfoEditForm&)>& script,
             const QString& caption = QStringLiteral("证券信息")) {
        // The script is queued before the dialog opens, since ShowEditDialog does not return until
        // the dialog is finished. An ASSERT_ inside a script leaves only the script; checks placed
        // after add() still run.
        m_ui.pushDialog([script](QDialog& dialog) { script(static_cast<TStockInfoEditForm&>(dialog)); });
        QString key;
        TEditDlgParams params;
        params.Mode = TEditMode::Add;
        params.EntityCaption = caption;
        TMgntLogs logs;
        ShowEditDialog<TStockInfoEditForm>(key, params, {}, false, false, false, logs);
    }
};

// A new security starts with market 1 and type 1. Validating the report code derives the other
// codes: 600001 gives 600001SH as inter code, frozen code and reference code, and 700001SH as the
// related frozen code, while the accountant code takes 600001 without the suffix.
TEST_F(StockInfoEditTest, NewSecurityTakesInterCodeAndLinkedCodesFromItsModel) {
    add([](TStockInfoEditForm& form) {
        EXPECT_EQ(form.fmMarket1->GetValue(), QStringLiteral("1"));
        EXPECT_EQ(form.fmStockType1->GetValue(), QStringLiteral("1"));
        EXPECT_TRUE(form.edtInterCode->isReadOnly());
        form.edtReportCode->SetAsString(QStringLiteral("600001"));
        form.edtStockName->SetAsString(QStringLiteral("测试银行"));
        EXPECT_TRUE(form.edtReportCode->validate());
        EXPECT_EQ(form.edtInterCode->GetAsString(), QStringLiteral("600001SH"));
        EXPECT_EQ(form.edtAccountantCode->GetAsString(), QStringLiteral("600001"));
        EXPECT_EQ(form.edtFrozenCode->GetAsString(), QStringLiteral("600001SH"));
        EXPECT_EQ(form.edtRelativeFrozenCode->GetAsString(), QStringLiteral("700001SH"));
        EXPECT_EQ(form.edtReferenceFaCode->GetAsString(), QStringLiteral("600001SH"));
        EXPECT_EQ(form.edtUpRatio->GetAsFloat(), 10);
        EXPECT_EQ(form.edtDownRatio->GetAsFloat(), 5);
        EXPECT_EQ(form.fmDicMixedType->GetValue(), QStringLiteral("2"));
        EXPECT_EQ(form.fmDicBusinClasses->GetValue(), QStringLiteral("a"));
    });
}

TEST_F(StockInfoEditTest, BondTypeWithoutFaceValueSetsThePricesToHundred) {
    add([](TStockInfoEditForm& form) {
        form.fmStockType1->SetValue(QStringLiteral("C"));
        // change() has to follow SetValue(): the rules that depend on the type hang on the change
        // event a user's choice would raise.
        form.fmStockType1->change();
        EXPECT_EQ(form.fmDicAssetClass->GetValue(), QStringLiteral("3"));
        for (TQmEdit* price : {form.edtLastPrice, form.edtAvgPrice, form.edtYesterdayClosePrice, form.edtFairprice2}) {
            EXPECT_EQ(price->GetAsFloat(), 100) << price->objectName().toStdString();
        }
    });
}

// In the other markets the inter code is derived from the report code, so the edit is read-only
// there; going from market 5 to market 2 has to lock it again.
TEST_F(StockInfoEditTest, InterCodeIsEditableInMarketFiveOnly) {
    add([](TStockInfoEditForm& form) {
        form.fmMarket1->SetValue(QStringLiteral("5"));
        form.fmMarket1->change();
        EXPECT_FALSE(form.edtInterCode->isReadOnly());
        form.fmMarket1->SetValue(QStringLiteral("2"));
        form.fmMarket1->change();
        EXPECT_TRUE(form.edtInterCode->isReadOnly());
    });
}

TEST_F(StockInfoEditTest, AMarketChangeMakesTheInterCodeOfATypedCodeAgain) {
    add([](TStockInfoEditForm& form) {
        form.edtStockName->SetAsString(QStringLiteral("测试"));
        form.edtReportCode->SetAsString(QStringLiteral("654321"));
        ASSERT_TRUE(form.edtReportCode->validate());
        const QString first = form.edtInterCode->GetAsString();
        form.fmMarket1->SetValue(QStringLiteral("2"));
        form.fmMarket1->change();
        QString expected;
        // The expected code comes from the same conversion the program uses, so the test pins the
        // moment of the conversion and not the format of a code in market 2. The comparison with
        // the first code shows that the edit really changed.
        ReportCodeToInterCode(QStringLiteral("654321"), QStringLiteral("2"), form.fmStockType1->GetValue(), expected);
        EXPECT_NE(form.edtInterCode->GetAsString(), first);
        EXPECT_EQ(form.edtInterCode->GetAsString(), expected);
    });
}

TEST_F(StockInfoEditTest, DuplicateReportCodeInTheMarketIsRefused) {
    add([](TStockInfoEditForm& form) {
        form.edtReportCode->SetAsString(QStringLiteral("600000"));
        // A made-up inter code keeps the clash to market and report code alone. The report code is
        // not validated here, as that would derive the inter code again and overwrite this one.
        form.edtInterCode->SetAsString(QStringLiteral("600000XX"));
        form.edtStockName->SetAsString(QStringLiteral("重复"));
        form.edtStockName->validate();
        // Fills the amounts the dialog insists on, so that the OK button gets as far as the
        // duplicate check.
        enterRequiredAmounts(form);
        form.btnOk->click();
        EXPECT_TRUE(form.isVisible());
    });
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("与交易市场 1 对应的证券代码 600000 已经存在，请重新输入！")))
        << m_ui.boxTexts().join(u'\n').toStdString();
}

// The caption word alone selects the history mode; the call is otherwise the same as for an
// ordinary add. The three prices stay open, the other edits are locked and all seven finder
// buttons are out of sight.
TEST_F(StockInfoEditTest, HistoryModeLeavesOnlyThreePricesOpen) {
    add(
        [](TStockInfoEditForm& form) {
            EXPECT_TRUE(form.chkRefreshHis->isVisible());
            EXPECT_TRUE(form.chkRefreshHis->isChecked());
            for (QWidget* open : {static_cast<QWidget*>(form.edtFairprice2), static_cast<QWidget*>(form.edtLastPrice),
                                  static_cast<QWidget*>(form.edtYesterdayClosePrice)}) {
                EXPECT_TRUE(open->isEnabled()) << open->objectName().toStdString();
            }
            for (QWidget* locked : {static_cast<QWidget*>(form.edtReportCode), static_cast<QWidget*>(form.edtAvgPrice),
                                    static_cast<QWidget*>(form.fmMarket1), static_cast<QWidget*>(form.dtpAddDate)}) {
                EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
            }
            ASSERT_EQ(form.FinderButtons.size(), 7);
            for (QToolButton* button : form.FinderButtons) {
                EXPECT_FALSE(button->isVisible());
            }
        },
        QStringLiteral("证券历史行情"));
}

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
        // Mixed type 7 is the private issue, which makes both dates mandatory. A picker without a
        // tick counts as no date, so the tick is set first and a date only where the case has one.
        form.fmDicMixedType->SetValue(QStringLiteral("7"));
        form.dtpPublishDate->SetChecked(c.publishDate != 0);
        if (c.publishDate != 0) {
            form.dtpPublishDate->SetDateInt(c.publishDate);
        }
        form.dtpTurnoverDate->SetChecked(c.turnoverDate != 0);
        if (c.turnoverDate != 0) {
            form.dtpTurnoverDate->SetDateInt(c.turnoverDate);
        }
        EXPECT_EQ(form.dtpTurnoverDate->validate(), c.valid);
        if (c.valid) {
            // The total runs from the issue date, the remainder from a later day, so for an issue
            // date already past the total must be the greater one.
            EXPECT_GT(form.edtTotalLockDays->GetAsFloat(), form.edtLeftLockDays->GetAsFloat());
        }
    });
    // Compares the whole list of boxes: a refused date gives exactly one message and a valid pair
    // gives none.
    EXPECT_EQ(m_ui.boxTexts(), c.message[0] ? QStringList({QString::fromUtf8(c.message)}) : QStringList());
}

// The last case differs from the valid one only in the turnover date: 20270301 lies beyond the
// trading days on file, so the lock days cannot be counted.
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
    // Must be set before the dialog opens: without its parameter the contract id row stays hidden.
    setParameter(60890, QStringLiteral("1"));
    add([](TStockInfoEditForm& form) {
        form.fmStockType1->SetValue(QStringLiteral("("));
        form.fmStockType1->change();
        form.edtReportCode->SetAsString(QStringLiteral("1000001"));
        EXPECT_FALSE(form.fmStockType1->validate());
        EXPECT_TRUE(form.edtContractId->isEnabled());
        // The first six characters, 510050, are followed by the letter for call or put. X in
        // seventh place is refused, C in the same text is accepted.
        form.edtContractId->SetAsString(QStringLiteral("510050X2612M02500"));
        EXPECT_FALSE(form.edtContractId->validate());
        form.edtContractId->SetAsString(QStringLiteral("510050C2612M02500"));
        EXPECT_TRUE(form.edtContractId->validate());
    });
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("交易代码第七位必须是\"C\"或者\"P\"")))
        << m_ui.boxTexts().join(u'\n').toStdString();
}

TEST_F(StockInfoEditTest, MarketGivesTheCurrencies) {
    // Makes each currency its own main currency, so that the dialog can resolve the one of market
    // b, USD, without a further step.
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
        form.edtNearAmount->SetAsString(QStringLiteral("7"));
        form.edtAssignCode->SetAsString(QStringLiteral("600000SH"));
        EXPECT_TRUE(form.edtAssignCode->validate());
        EXPECT_EQ(form.edtTotalAmount->GetAsFloat(), 5000);
        EXPECT_EQ(form.edtTurnoverAmount->GetAsFloat(), 4000);
        // Only the total and the tradable amount come from the assigned security; the graded
        // amount typed before stays 7.
        EXPECT_EQ(form.edtNearAmount->GetAsFloat(), 7);
        // The quotes are part of the code looked up, not of the statement. No security has that
        // code, so the edit is accepted and the amounts of the previous one remain.
        form.edtAssignCode->SetAsString(QStringLiteral("x' or '1"));
        EXPECT_TRUE(form.edtAssignCode->validate());
        EXPECT_EQ(form.edtTotalAmount->GetAsFloat(), 5000);
    });
}

TEST_F(StockInfoEditTest, MarketGivesTheReportCodeLengths) {
    execute(QStringLiteral("update tmarketinfo set l_length_min = 1, l_length_max = 5 where c_market_no = 'b'"));
    add([](TStockInfoEditForm& form) {
        form.fmMarket1->SetValue(QStringLiteral("b"));
        // The lengths are taken over from tmarketinfo when the market is validated; this test does
        // not raise the change event.
        form.fmMarket1->validate();
        EXPECT_EQ(form.edtReportCode->MinLength(), 1);
        EXPECT_EQ(form.edtReportCode->MaxLength(), 5);
    });
}

// The script of the edit dialog opens the finder by its click, so two dialogs are nested and
// served in the order they were queued: first the edit dialog, then the finder. Both scripts must
// be in the queue before ShowEditDialog. The click returns after the finder has closed, which is
// why the assign code can be read on the next line.
TEST_F(StockInfoEditTest, FinderButtonPutsTheChosenInterCodeIntoItsRow) {
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TStockInfoEditForm&>(dialog);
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
    params.Mode = TEditMode::Add;
    TMgntLogs logs;
    ShowEditDialog<TStockInfoEditForm>(key, params, {}, false, false, false, logs);
}

/// The dialog with the set-up and after-load steps reachable, as the template runs them.
class ExposedStockInfoEditForm : public TStockInfoEditForm {
public:
    using TStockInfoEditForm::DoAfterLoadRecord;
    using TStockInfoEditForm::DoCheckInit;
    using TStockInfoEditForm::DoFormInit;
};

// One reviewed entry, with what the validation of its report code should return and leave in the
// inter code.
struct ReviewInterCodeCase : testsupport::LabelledCase {
    const char* inputFlag; ///< of the reviewed entry
    const char* market;
    const char* reportCode;
    bool valid;
    const char* interCode; ///< after the validation; "KEPT0001" when untouched
};

class StockInfoReviewInterCodeTest : public SecuritiesFixture,
                                     public testing::WithParamInterface<ReviewInterCodeCase> {};

TEST_P(StockInfoReviewInterCodeTest, ReviewRemakesDomesticCodesAndReadsForeignOnesFromTheQueue) {
    const ReviewInterCodeCase& c = GetParam();
    database().executeScript("insert into tcheckstockinfo (l_input_no, vc_inter_code, c_market_no, vc_report_code) "
                             "values (7, 'IBMB0001', 'b', 'IBM');");
    // Declared before the form, so that it is destroyed after it: the form only points to this
    // dataset. The single field c_input_flag tells the review what kind of entry it has.
    const std::unique_ptr<TQMQuery> entry =
        open(QStringLiteral("select '%1' c_input_flag from dual").arg(QString::fromLatin1(c.inputFlag)));
    ExposedStockInfoEditForm form;
    // Mode and dataset have to be in place before DoFormInit(), which sets the dialog up according
    // to them.
    form.Mode = TEditMode::Check;
    form.DataSet = entry.get();
    form.DoFormInit();
    form.fmMarket1->SetValue(QString::fromLatin1(c.market));
    form.fmStockType1->SetValue(QStringLiteral("1"));
    // A mark to tell a code left alone from one made anew; no case derives KEPT0001.
    form.edtInterCode->SetAsString(QStringLiteral("KEPT0001"));
    form.edtReportCode->SetAsString(QString::fromLatin1(c.reportCode));
    EXPECT_EQ(form.edtReportCode->validate(), c.valid);
    EXPECT_EQ(form.edtInterCode->GetAsString(), QString::fromLatin1(c.interCode));
    EXPECT_EQ(m_ui.boxTexts(), c.valid ? QStringList() : QStringList({QStringLiteral("生成内码失败！")}));
}

// A queued add in market 1 gets its code by conversion, while in market b it is read from the
// queue by report code: IBM finds IBMB0001. HPQ is not queued, so it fails for an add but passes
// for a modify, which keeps its code and looks nothing up. The entry with quotes is compared as
// one plain text and matches no row.
INSTANTIATE_TEST_SUITE_P(
    Cases, StockInfoReviewInterCodeTest,
    testing::Values(ReviewInterCodeCase{{"queued_add_domestic"}, "1", "1", "600001", true, "600001SH"},
                    ReviewInterCodeCase{{"queued_add_foreign"}, "1", "b", "IBM", true, "IBMB0001"},
                    ReviewInterCodeCase{{"queued_add_foreign_not_queued"}, "1", "b", "HPQ", false, "KEPT0001"},
                    ReviewInterCodeCase{{"quote_in_code_is_a_value"}, "1", "b", "IBM' or '1'='1", false, "KEPT0001"},
                    ReviewInterCodeCase{{"queued_modify_keeps_code"}, "3", "b", "HPQ", true, "KEPT0001"}),
    testsupport::byLabel);

struct HintCase : testsupport::LabelledCase {
    const char* code;
    const char* hint;
};

class StockHintTextTest : public SecuritiesFixture, public testing::WithParamInterface<HintCase> {};

// The hint needs a full inter code of eight characters that is in the cache. 600000S has seven and
// 999999SH is unknown; both give an empty text, not an error. Codes the security lacks keep their
// label with nothing behind it.
TEST_P(StockHintTextTest, CachedSecurityOfEightCharactersGivesItsCodes) {
    EXPECT_EQ(GetStockHintText(QString::fromUtf8(GetParam().code)), QString::fromUtf8(GetParam().hint));
}

INSTANTIATE_TEST_SUITE_P(Cases, StockHintTextTest,
                         testing::Values(HintCase{{"cached"},
                                                  "600000SH",
                                                  "证券名称:浦发银行\r申报代码:600000\r国际代码:CNE0000011B7\r彭博代码:"
                                                  "\r路透代码:\r美国代码:\r伦敦代码:"},
                                         HintCase{{"shorter"}, "600000S", ""},
                                         HintCase{{"not_cached"}, "999999SH", ""}),
                         testsupport::byLabel);

// The hint follows the text at once, without a validation, and a code too short for a hint has to
// clear the old one.
TEST_F(StockInfoEditTest, LinkedCodeEditShowsTheHintOfItsSecurity) {
    add([](TStockInfoEditForm& form) {
        form.edtAssignCode->SetAsString(QStringLiteral("600000SH"));
        EXPECT_EQ(form.edtAssignCode->toolTip(), GetStockHintText(QStringLiteral("600000SH")));
        EXPECT_FALSE(form.edtAssignCode->toolTip().isEmpty());
        form.edtAssignCode->SetAsString(QStringLiteral("6000"));
        EXPECT_TRUE(form.edtAssignCode->toolTip().isEmpty());
    });
}

struct LoadedAmountCase : testsupport::LabelledCase {
    const char* market;
    const char* amount; ///< as stored, in each of the five edits
    const char* shown;
    int decimals;
};

class StockInfoLoadedAmountTest : public SecuritiesFixture, public testing::WithParamInterface<LoadedAmountCase> {};

// The edits receive the amounts as stored, and DoAfterLoadRecord() turns them into what the user
// sees, so the market must be set before it runs. In market 5, 12345 becomes 123.45 with two
// decimals. An empty amount stays empty and must not turn into 0.
TEST_P(StockInfoLoadedAmountTest, MarketFiveShowsAmountsAndUnitsInHundreds) {
    const LoadedAmountCase& c = GetParam();
    ExposedStockInfoEditForm form;
    form.Mode = TEditMode::Modify;
    form.DoFormInit();
    form.fmMarket1->SetValue(QString::fromLatin1(c.market));
    const QList<TQmEdit*> edits{form.edtTotalAmount, form.edtTurnoverAmount, form.edtNearAmount, form.edtBuyUnit,
                                form.edtSaleUnit};
    for (TQmEdit* edit : edits) {
        edit->SetAsString(QString::fromLatin1(c.amount));
    }
    form.DoAfterLoadRecord();
    for (TQmEdit* edit : edits) {
        EXPECT_EQ(edit->GetAsString(), QString::fromLatin1(c.shown)) << edit->objectName().toStdString();
        EXPECT_EQ(edit->NumericPrec(), c.decimals) << edit->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StockInfoLoadedAmountTest,
                         testing::Values(LoadedAmountCase{{"market_5_in_hundreds"}, "5", "12345", "123.45", 2},
                                         LoadedAmountCase{{"market_5_none_stays_none"}, "5", "", "", 2},
                                         LoadedAmountCase{{"market_1_whole"}, "1", "12345", "12345", 0}),
                         testsupport::byLabel);

// The graded share capital may stay empty; in hundreds its minimum 0.01 holds for an amount given.
class StockInfoNearAmountTest : public SecuritiesFixture {};

// refusal() returns the reason for rejecting a value, or an empty text when it is acceptable. No
// amount at all is acceptable, but a given 0 lies below 0.01, which is one stored unit shown in
// hundreds.
TEST_F(StockInfoNearAmountTest, AnEmptyAmountOfMarketFiveIsNoAmountBelowItsMinimum) {
    ExposedStockInfoEditForm form;
    form.Mode = TEditMode::Modify;
    form.DoFormInit();
    form.fmMarket1->SetValue(QStringLiteral("5"));
    form.edtNearAmount->SetAsString(QString());
    form.DoAfterLoadRecord();
    EXPECT_EQ(form.edtNearAmount->refusal(), QString());
    form.edtNearAmount->SetAsString(QStringLiteral("0"));
    EXPECT_EQ(form.edtNearAmount->refusal(), QStringLiteral("不能小于0.01！"));
}

// The first type change in market 5 switches the total to hundreds, visible by its two decimals.
// From then on the edit already holds hundreds, so another change must leave 250.5 and not make it
// 2.505.
TEST_F(StockInfoEditTest, SecondTypeChangeInMarketFiveDoesNotDivideTheTotalAgain) {
    add([](TStockInfoEditForm& form) {
        form.fmMarket1->SetValue(QStringLiteral("5"));
        form.fmMarket1->change();
        form.fmStockType1->change();
        EXPECT_EQ(form.edtTotalAmount->NumericPrec(), 2);
        form.edtTotalAmount->SetAsString(QStringLiteral("250.5"));
        form.fmStockType1->change();
        EXPECT_EQ(form.edtTotalAmount->GetAsFloat(), 250.5);
    });
}

// One attempt to move from the first tab to the second; page 0 means the dialog held the user
// back.
struct PageChangeCase : testsupport::LabelledCase {
    TEditMode mode;
    const char* inputFlag; ///< of the reviewed entry
    bool reentry;
    int page; ///< the tab shown after asking for the second one
};

/// A dialog set up in a mode on the first row of a select, as the template shows it.
class StockInfoRowTest : public SecuritiesFixture {
protected:
    // Keeps the query in m_row because the form only points to it; a second call would take the
    // dataset away from a form set up before. The re-entry switch is set ahead of DoFormInit(),
    // together with mode and dataset.
    void setUpOn(ExposedStockInfoEditForm& form, TEditMode mode, const QString& select, bool reentry = false) {
        m_row = open(select);
        form.Mode = mode;
        form.DataSet = m_row.get();
        form.Param30101 = reentry;
        form.DoFormInit();
    }
    std::unique_ptr<TQMQuery> m_row;
};

class StockInfoPageChangeTest : public StockInfoRowTest, public testing::WithParamInterface<PageChangeCase> {};

// Leaving a tab validates its controls, and a refusal keeps the tab. An add stops at the missing
// report code, and so does a review that asks for values to be entered again. A review without
// re-entry, or of a queued delete, has nothing to check and moves on to tab 1.
TEST_P(StockInfoPageChangeTest, LeavingATabChecksItsControls) {
    const PageChangeCase& c = GetParam();
    ExposedStockInfoEditForm form;
    setUpOn(form, c.mode, QStringLiteral("select '%1' c_input_flag from dual").arg(QString::fromLatin1(c.inputFlag)),
            c.reentry);
    form.pgcStock->setCurrentIndex(1);
    EXPECT_EQ(form.pgcStock->currentIndex(), c.page);
}

INSTANTIATE_TEST_SUITE_P(Cases, StockInfoPageChangeTest,
                         testing::Values(PageChangeCase{{"add_without_report_code"}, TEditMode::Add, "", false, 0},
                                         PageChangeCase{{"review_with_reentry"}, TEditMode::Check, "1", true, 0},
                                         PageChangeCase{{"review_without_reentry"}, TEditMode::Check, "1", false, 1},
                                         PageChangeCase{{"review_of_queued_delete"}, TEditMode::Check, "2", true, 1}),
                         testsupport::byLabel);

struct ActualCodeCase : testsupport::LabelledCase {
    const char* reportCode;
    const char* market;
    const char* stockType;
    const char* actualCode;
};

class ActualCodeOfTest : public testing::TestWithParam<ActualCodeCase> {};

TEST_P(ActualCodeOfTest, ReportCodeGivesTheActualCode) {
    const ActualCodeCase& c = GetParam();
    EXPECT_EQ(ActualCodeOf(QString::fromLatin1(c.reportCode), QString::fromLatin1(c.market),
                           QString::fromLatin1(c.stockType)),
              QString::fromLatin1(c.actualCode));
}

// Only market 6 shortens the code, to its first six characters: 6000012 gives 600001. For a fund,
// type F, a leading M is dropped before the cut, so M6000012 gives 600001 too and not M60000.
INSTANTIATE_TEST_SUITE_P(Cases, ActualCodeOfTest,
                         testing::Values(ActualCodeCase{{"other_market_whole_code"}, "6000012", "1", "1", "6000012"},
                                         ActualCodeCase{{"market_6_first_six"}, "6000012", "6", "1", "600001"},
                                         ActualCodeCase{{"market_6_fund_without_m"}, "6000012", "6", "F", "600001"},
                                         ActualCodeCase{{"market_6_fund_with_m"}, "M6000012", "6", "F", "600001"}),
                         testsupport::byLabel);

// With parameter 50908 on, the codes are made in two steps: the report code fills the actual code,
// and validating the actual code gives the inter code and the accountant code. The other tests,
// without the parameter, go from the report code directly.
TEST_F(StockInfoEditTest, ActualCodeMakesTheInterCodeWhenInUse) {
    setParameter(50908, QStringLiteral("1"));
    add([](TStockInfoEditForm& form) {
        EXPECT_TRUE(form.edtActualCode->isVisible());
        form.edtReportCode->SetAsString(QStringLiteral("600001"));
        EXPECT_TRUE(form.edtReportCode->validate());
        EXPECT_EQ(form.edtActualCode->GetAsString(), QStringLiteral("600001"));
        EXPECT_TRUE(form.edtActualCode->validate());
        EXPECT_EQ(form.edtInterCode->GetAsString(), QStringLiteral("600001SH"));
        EXPECT_EQ(form.edtAccountantCode->GetAsString(), QStringLiteral("600001"));
    });
}

TEST_F(StockInfoEditTest, OptionalRowsAreHiddenWithTheirParametersOff) {
    add([](TStockInfoEditForm& form) {
        EXPECT_FALSE(form.edtActualCode->isVisible());
        EXPECT_FALSE(form.edtContractId->isVisible());
    });
}

TEST_F(StockInfoEditTest, AddStartsFromTheParametersAndDefaults) {
    setParameter(61256, QStringLiteral("0.5"));
    setParameter(61257, QStringLiteral("0.25"));
    add([](TStockInfoEditForm& form) {
        EXPECT_EQ(form.edtVenueEstimateProb->GetAsFloat(), 0.5);
        EXPECT_EQ(form.edtInitEstimateProb->GetAsFloat(), 0.25);
        // Parameter 61257 feeds both the initial and the current estimate, so a new security
        // starts with the two equal.
        EXPECT_EQ(form.edtEstimateProb->GetAsFloat(), 0.25);
        EXPECT_EQ(form.fmLongStopFlag->GetValue(), QStringLiteral("0"));
        EXPECT_EQ(form.fmDicStopFlag->GetValue(), QStringLiteral("2"));
        EXPECT_EQ(form.fmTradeActive->GetValue(), QStringLiteral("1"));
        EXPECT_EQ(form.fmIpoMarketCap->GetValue(), QStringLiteral("1"));
        EXPECT_EQ(form.fmHzjyFlag->GetValue(), QStringLiteral("2"));
        EXPECT_EQ(form.fmDicStockFeeType->Items().value(0), QStringLiteral("!|不区分"));
        EXPECT_FALSE(form.edtRightPrice->isEnabled());
        // Without 60981 and 60882 the market-"j" rows are gone; the buy/sell flag stays.
        EXPECT_FALSE(form.fmDicAttornType->isVisibleTo(form.tsOther));
        EXPECT_FALSE(form.edtZsssl->isVisibleTo(form.tsOther));
        EXPECT_TRUE(form.fmDicBsFlag->isVisibleTo(form.tsOther));
        // Actual code, trading code and lock days hidden: 625 less 20, 20 and 55.
        EXPECT_EQ(form.FormHeight, 530);
        EXPECT_FALSE(form.edtTotalLockDays->isVisible());
    });
}

TEST_F(StockInfoEditTest, TransferRowsAreLaidOutWithTheirParameter) {
    setParameter(60981, QStringLiteral("1"));
    add([](TStockInfoEditForm& form) {
        EXPECT_TRUE(form.fmDicAttornType->isVisibleTo(form.tsOther));
        // Two columns filled in tag order: RIC above Bloomberg in the first, the fee sub-type in the second.
        EXPECT_EQ(form.edtRicCode->x(), form.edtBloombergCode->x());
        EXPECT_GT(form.edtBloombergCode->y(), form.edtRicCode->y());
        EXPECT_GT(form.fmDicStockFeeType->x(), form.edtRicCode->x());
    });
}

// Market b switches rows off that are mandatory in market 1. The hzjy flag must then also lose its
// value and accept being empty, otherwise a locked row could block the dialog. The hint of the
// contract id keeps its market 1 text in market b and changes only with market 2.
TEST_F(StockInfoEditTest, MarketTurnsItsRowsOnAndOff) {
    add([](TStockInfoEditForm& form) {
        EXPECT_TRUE(form.fmIpoMarketCap->isEnabled());
        EXPECT_FALSE(form.fmHzjyFlag->allowEmpty());
        form.fmMarket1->SetValue(QStringLiteral("b"));
        form.fmMarket1->change();
        EXPECT_FALSE(form.fmIpoMarketCap->isEnabled());
        EXPECT_FALSE(form.fmHzjyFlag->isEnabled());
        EXPECT_TRUE(form.fmHzjyFlag->GetValue().isEmpty());
        EXPECT_TRUE(form.fmHzjyFlag->allowEmpty());
        EXPECT_TRUE(form.edtContractId->toolTip().startsWith(QStringLiteral("上交所：")));
        form.fmMarket1->SetValue(QStringLiteral("2"));
        form.fmMarket1->change();
        EXPECT_TRUE(form.edtContractId->toolTip().startsWith(QStringLiteral("深交所:共20位")));
    });
}

TEST_F(StockInfoEditTest, TypeGivesPriceModeUnitsAndUnitWord) {
    database().executeScript("update tstocktype set c_unit_rule = '1', c_unit_item = '0' where c_market_no = '1' "
                             "and c_stock_type = '1';");
    // The type table may already be in memory; clearing it after the update makes the dialog read
    // the changed rule and unit.
    mavu::memtable::clearAll();
    add([](TStockInfoEditForm& form) {
        EXPECT_EQ(form.fmDicDefaultPrice->GetValue(), QStringLiteral("1"));
        EXPECT_FALSE(form.edtBuyUnit->isEnabled());
        EXPECT_EQ(form.edtBuyUnit->GetAsFloat(), 100);
        EXPECT_EQ(form.edtSaleUnit->GetAsFloat(), 1);
        ASSERT_EQ(form.AmountUnits.size(), 5);
        for (QLabel* unit : form.AmountUnits) {
            EXPECT_EQ(unit->text(), QStringLiteral("股"));
        }
        EXPECT_EQ(form.fmDicStockFeeType->GetValue(), QStringLiteral("!"));
        EXPECT_FALSE(form.fmDicStockFeeType->isEnabled());
    });
}

// The ratio is the change against yesterday's close: (11 - 10) / 10 = 0.1. A last price of 0
// counts as no price and gives 0 instead of a loss of the whole value.
TEST_F(StockInfoEditTest, YieldRatioFollowsLastPriceAndYesterdaysClose) {
    add([](TStockInfoEditForm& form) {
        form.edtYesterdayClosePrice->SetAsString(QStringLiteral("10"));
        form.edtLastPrice->SetAsString(QStringLiteral("11"));
        EXPECT_TRUE(form.edtLastPrice->validate());
        EXPECT_EQ(form.edtYieldRatio->GetAsFloat(), 0.1);
        form.edtLastPrice->SetAsString(QStringLiteral("0"));
        EXPECT_TRUE(form.edtLastPrice->validate());
        EXPECT_EQ(form.edtYieldRatio->GetAsFloat(), 0);
    });
}

// The old amounts are read from tstockinfo by the inter code, since the amount edits are not
// filled here; the inter code has to be set before DoAfterLoadRecord(). Ratios are stored as
// fractions and shown as percentages: 0.1 becomes 10 and 0.0123 becomes 1.23.
TEST_F(StockInfoEditTest, LoadedRowKeepsItsShareCapitalAndShowsPercentages) {
    database().executeScript("update tstockinfo set l_total_amount = 5000, l_turnover_amount = 4000 where "
                             "vc_inter_code = '600000SH';");
    ExposedStockInfoEditForm form;
    form.Mode = TEditMode::Modify;
    form.DoFormInit();
    form.fmMarket1->SetValue(QStringLiteral("1"));
    form.edtInterCode->SetAsString(QStringLiteral("600000SH"));
    form.edtUpRatio->SetAsString(QStringLiteral("0.1"));
    form.edtEstimateProb->SetAsString(QStringLiteral("0.0123"));
    form.DoAfterLoadRecord();
    EXPECT_EQ(form.FOldTotalAmount, QStringLiteral("5000"));
    EXPECT_EQ(form.FOldTurnoverAmount, QStringLiteral("4000"));
    EXPECT_EQ(form.FOldNearAmount, QStringLiteral("0"));
    EXPECT_EQ(form.edtUpRatio->GetAsFloat(), 10);
    EXPECT_EQ(form.edtEstimateProb->GetAsFloat(), 1.23);
    EXPECT_EQ(form.edtEstimateProb->NumericPrec(), 6);
}

TEST_F(StockInfoRowTest, ReviewOfQueuedAddTakesItsRatiosAndDate) {
    ExposedStockInfoEditForm form;
    setUpOn(form, TEditMode::Check,
            QStringLiteral("select '1' c_input_flag, 20261223 l_date, 0.2 en_uplimited_ratio, 0.15 "
                           "en_downlimited_ratio from dual"),
            true);
    // Takes ratios and date from the reviewed entry itself. The ratios are stored as fractions
    // there as well, so 0.2 is shown as 20 and 0.15 as 15.
    form.DoCheckInit();
    EXPECT_EQ(form.edtUpRatio->GetAsFloat(), 20);
    EXPECT_EQ(form.edtDownRatio->GetAsFloat(), 15);
    EXPECT_EQ(form.edtDate->GetAsString(), QStringLiteral("20261223"));
}

struct LockRowsCase : testsupport::LabelledCase {
    TEditMode mode;
    const char* leftDays;
    bool shown;
};

class StockInfoLockRowsTest : public StockInfoRowTest, public testing::WithParamInterface<LockRowsCase> {};

// The rows need both conditions: modify mode and lock days left. A copy of a locked security hides
// them although its source row has 3 days left.
TEST_P(StockInfoLockRowsTest, LockDaysShowOnlyInModifyOfALockedSecurity) {
    const LockRowsCase& c = GetParam();
    ExposedStockInfoEditForm form;
    setUpOn(form, c.mode, QStringLiteral("select %1 l_left_lock_days from dual").arg(QString::fromLatin1(c.leftDays)));
    // The form is not opened in this test, so the state of the edit itself is asked with
    // isHidden().
    EXPECT_EQ(!form.edtTotalLockDays->isHidden(), c.shown);
    EXPECT_EQ(!form.edtLeftLockDays->isHidden(), c.shown);
    // The height follows the rows on display: 530 without the lock days, and 55 more, 585, with
    // them.
    EXPECT_EQ(form.FormHeight, c.shown ? 585 : 530);
}

INSTANTIATE_TEST_SUITE_P(Cases, StockInfoLockRowsTest,
                         testing::Values(LockRowsCase{{"modify_locked"}, TEditMode::Modify, "3", true},
                                         LockRowsCase{{"modify_free"}, TEditMode::Modify, "0", false},
                                         LockRowsCase{{"copy_locked"}, TEditMode::Copy, "3", false}),
                         testsupport::byLabel);

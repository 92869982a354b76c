// The bond property dialog driven offscreen from its frame: add and duplicate, the double-entry review, the checks
// of OK, the reminders and services after a save, the valuation rows, the trading deadline and the dependent
// controls.
#include "basedata/bonds/BondPropertyEdit.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>

#include "basedata/bonds/BondPropertySetFrame.h"
#include "framework/host/LoadFrameForm.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/bonds/BondsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using TForm = TBondPropertyEditForm;

/// Puts a value in as the operator would: the control changes, then is left.
void enter(TQmControl* control, const QString& value) {
    // The four calls run in this order so that the handlers for change and for leaving the field
    // both see the new value. The result of validate is dropped here, so a refusal shows up only
    // as a box text. Tests that need the result itself set the value and call validate on their
    // own.
    control->setValueAsString(value);
    control->change();
    control->reset();
    control->validate();
}

/// Fills an add of bond 019600 (market 1, fixed rate 3.5 %, paid twice a year, ending 20271224).
void fillAdd(TForm& form) {
    enter(form.fmWzStockCode, QStringLiteral("019600"));
    // The pay type goes in before the pay count: type 1 disables the count and derives it from the
    // term, while type 2 leaves it open for entry.
    enter(form.fmDicPayInterestType, QStringLiteral("2"));
    enter(form.edtPayInteval, QStringLiteral("2"));
    enter(form.edtYearRate, QStringLiteral("3.5"));
    // One year after the business date 20261224, with no leap day between, which gives the
    // remaining term of 365 that the tests expect.
    enter(form.dtpEndDate, QStringLiteral("20271224"));
}

// Drives the dialog through the buttons of its frame. The helpers queue a handler in m_ui before
// the click that opens the dialog, because the click does not return until the dialog is done.
// Once a helper returns, a test can therefore assert on the tables, the recorded requests and the
// box texts at once.
class BondPropertyEditTest : public BondsFixture {
protected:
    /// Adds through the dialog: `fill` enters the values, then OK.
    void add(const std::function<void(TForm&)>& fill) {
        TBondPropertySetFrameForm* frame = open();
        // The handler is stored and called later, so it holds its own copy of the callback.
        m_ui.pushDialog([fill](QDialog& dialog) {
            // The cast is unchecked: the next dialog to open after this must be the bond form, so
            // a test must not queue this ahead of some other dialog.
            auto& form = static_cast<TForm&>(dialog);
            fill(form);
            form.btnOk->click();
        });
        frame->btnAddClick();
    }
    /// Modifies bond A through the dialog.
    void modifyBondA(const std::function<void(TForm&)>& fill) {
        TBondPropertySetFrameForm* frame = open();
        m_ui.pushDialog([fill](QDialog& dialog) {
            auto& form = static_cast<TForm&>(dialog);
            fill(form);
            form.btnOk->click();
        });
        // Selects the row that btnModifyClick then works on, so it has to come first. The key is
        // made of name|value pairs joined by ^, and bond A is dated 20261201, not the business
        // date.
        frame->LocateKey(QStringLiteral("L_DATE|20261201^VC_INTER_CODE|019547SH^C_MARKET_NO|1"));
        frame->btnModifyClick();
    }
    /// Opens the add dialog and runs `look` on it before cancelling.
    void inspectAdd(const std::function<void(TForm&)>& look) {
        TBondPropertySetFrameForm* frame = open();
        // No button is pressed here, so what the callback enters is never confirmed with OK.
        // Callbacks may capture locals of the test by reference, since they run before this helper
        // returns.
        m_ui.pushDialog([look](QDialog& dialog) { look(static_cast<TForm&>(dialog)); });
        frame->btnAddClick();
    }
    // Gives one string for each stored row of the bond, its columns joined by |, and an empty list
    // when the bond has no row. The code must carry its market suffix, as in 019600SH.
    QStringList bond(const char* code) {
        return rows(QStringLiteral("select l_date, c_market_no, en_year_rate, en_pay_inteval, l_left_term from "
                                   "tbondproperty where vc_inter_code = '%1'")
                        .arg(QLatin1String(code)));
    }
};

TEST_F(BondPropertyEditTest, AnAddStoresTheCouponAsAFractionLogsAndAnnouncesTheBond) {
    add(fillAdd);
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    // The entered 3.5 percent is stored as 3.5 / 100 = .035, and the term runs 365 days from
    // 20261224 to 20271224.
    EXPECT_EQ(bond("019600SH"), QStringList({"20261224|1|.035|2|365"}));
    EXPECT_EQ(rows(QStringLiteral("select vc_opclass, vc_opcontent from tsystemlog")),
              QStringList({"基础数据维护|增加债券属性"}));
    // The number after the table name tells the kind of change: an add announces 1 here, a modify
    // announces 3 further down.
    EXPECT_EQ(notices(), QStringList({"TBONDPROPERTY|1"}));
    ASSERT_EQ(requests("svc_sendrefmsg").size(), 1);
    EXPECT_TRUE(requests("svc_sendrefmsg")[0].contains(QStringLiteral("019600SH")));
    // Parameter 60208 is not set in this test, so the save must leave the valuation table empty.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tifstock")), QStringList({"0"}));
}

TEST_F(BondPropertyEditTest, AddingABondThatHasAPropertyIsRefusedAndWritesNothing) {
    add([](TForm& form) {
        fillAdd(form);
        // Replaces the new code with that of a bond the fixture already holds. The other values
        // stay valid, so the duplicate is the sole reason for a refusal.
        enter(form.fmWzStockCode, QStringLiteral("019547"));
    });
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"该债券已经存在，请重新输入!"}));
    // The three bonds are those the fixture starts with; an unchanged count, an empty log and no
    // notice together show that the refusal came before any write.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tbondproperty")), QStringList({"3"}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog")), QStringList({"0"}));
    EXPECT_EQ(notices(), QStringList());
}

TEST_F(BondPropertyEditTest, ASecurityOfAnotherAssetClassIsRefused) {
    inspectAdd([](TForm& form) {
        // The value is set without enter because the result of validate is asserted. It is called
        // once, as a further call could add a second box and break the exact comparison below.
        form.fmWzStockCode->setValueAsString(QStringLiteral("600000"));
        EXPECT_FALSE(form.fmWzStockCode->validate());
        // A refused code must not leave an internal code behind, or a later save could use it.
        EXPECT_EQ(form.edtInterCode->GetAsString(), QString());
    });
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"不能输入股票类别的代码！"}));
}

// With parameter 30116 at 1 an add goes to tcheckbondproperty and tcheck instead of tbondproperty.
// The bond appears and is announced after a second operator approves the entry.
TEST_F(BondPropertyEditTest, UnderReviewTheAddQueuesAndTheApprovalRecomputesTheTermFirst) {
    setParameter(30116, QStringLiteral("1"));
    add(fillAdd);
    EXPECT_EQ(rows(QStringLiteral("select a.vc_inter_code, a.en_year_rate, b.c_input_flag, b.c_check_flag from "
                                  "tcheckbondproperty a, tcheck b where a.l_input_no = b.l_input_no")),
              QStringList({"019600SH|.035|1|1"}));
    // Until the approval neither the bond nor a notice may exist, otherwise other hosts would act
    // on an unapproved record.
    EXPECT_EQ(bond("019600SH"), QStringList());
    EXPECT_EQ(notices(), QStringList());
    // A stale term in the entry is replaced before the entry is applied.
    execute(QStringLiteral("update tcheckbondproperty set l_left_term = 1"));

    // The entry is approved under another login, and the frame is opened again after the switch so
    // that it works for operator 1002. The result is checked through l_check_operator below.
    login(1002);
    TBondPropertySetFrameForm* frame = open();
    // The second page lists the entries under review; it is chosen and refreshed before
    // btnCheckClick so that the queued add is there to act on.
    frame->pgClient->setCurrentIndex(1);
    frame->RefreshQuery();
    m_ui.pushDialog([](QDialog& dialog) { static_cast<TForm&>(dialog).btnCheck->click(); });
    frame->btnCheckClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    // The planted 1 has become 365 in the entry itself as well as in the bond, so the two records
    // agree after the approval.
    EXPECT_EQ(rows(QStringLiteral("select l_left_term from tcheckbondproperty")), QStringList({"365"}));
    EXPECT_EQ(bond("019600SH"), QStringList({"20261224|1|.035|2|365"}));
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag, l_check_operator from tcheck")), QStringList({"2|1002"}));
    EXPECT_EQ(notices(), QStringList({"TBONDPROPERTY|1"}));
}

TEST_F(BondPropertyEditTest, AnAddRefusedOnAnotherHostMeanwhileKeepsItsEntryAsItWas) {
    setParameter(30116, QStringLiteral("1"));
    add(fillAdd);
    // Plants a term that a recompute would turn into 365, so the value left at the end tells
    // whether the entry was touched.
    execute(QStringLiteral("update tcheckbondproperty set l_left_term = 1"));

    login(1002);
    TBondPropertySetFrameForm* frame = open();
    frame->pgClient->setCurrentIndex(1);
    frame->RefreshQuery();
    // The handler runs while the dialog is open, so the second connection changes the state after
    // the frame has loaded the entry and before btnCheck is clicked. The approval must therefore
    // look at the stored state again instead of relying on what the dialog shows.
    m_ui.pushDialog([this](QDialog& dialog) {
        mavu::sql::Database other(m_file);
        other.execute("update tcheck set c_check_flag = '3', l_check_operator = 1003");
        static_cast<TForm&>(dialog).btnCheck->click();
    });
    frame->btnCheckClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"该债券属性记录已经确认,不能复核"}));
    // Still the planted 1: a failed approval may not leave its recomputed term in the entry. The
    // flag 3 and operator 1003 of the other host must survive too.
    EXPECT_EQ(rows(QStringLiteral("select l_left_term from tcheckbondproperty")), QStringList({"1"}));
    EXPECT_EQ(bond("019600SH"), QStringList());
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag, l_check_operator from tcheck")), QStringList({"3|1003"}));
}

struct RefusalCase : testsupport::LabelledCase {
    // Applied on top of a complete, valid add, so it needs to change just the fields that break
    // one check.
    std::function<void(TForm&)> fill;
    const char* message;
};

// Both cases sit just past a limit: 25 payments against a maximum of 24, and a ceiling of -1
// against a floor of 0.
const RefusalCase kRefusals[] = {
    {{"MoreThan24PeriodicPayments"},
     [](TForm& form) { enter(form.edtPayInteval, QStringLiteral("25")); },
     "年付息次数不能大于24次！"},
    {{"RateAdjustCeilingBelowFloor"},
     [](TForm& form) {
         // The option type comes first because the point bounds are disabled as long as no option
         // is chosen.
         enter(form.fmDicInvestorOperationType, QStringLiteral("3"));
         enter(form.edtBpCeiling, QStringLiteral("-1"));
         enter(form.edtBpFloor, QStringLiteral("0"));
     },
     "利率调整基点上限不能小于利率调整基点下限！"},
};

class RefusalTest : public BondPropertyEditTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, OkRefusesAndSavesNothing) {
    // GetParam is static in googletest, so the lambda can use it without capturing the test.
    add([](TForm& form) {
        fillAdd(form);
        GetParam().fill(form);
    });
    // The whole list is compared, so a second box after the first refusal would fail the test as
    // well.
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QString::fromUtf8(GetParam().message)}));
    EXPECT_EQ(bond("019600SH"), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Checks, RefusalTest, testing::ValuesIn(kRefusals), testsupport::byLabel);

struct ReminderCase : testsupport::LabelledCase {
    bool rateSet;
};

const ReminderCase kReminders[] = {{{"WithoutTheRateOfTheAccrualDate"}, false}, {{"WithTheRate"}, true}};

class FloatingReminderTest : public BondPropertyEditTest, public testing::WithParamInterface<ReminderCase> {};

// A floating bond whose accrual date has no rate in tbondrate brings a box after the save. It is a
// reminder and not a check: the bond is stored in both cases.
TEST_P(FloatingReminderTest, AFloatingBondWithoutItsRateIsRemindedAfterTheSave) {
    if (GetParam().rateSet) {
        // The row must match both the internal code and the accrual date entered below, and must
        // exist before OK, because the lookup belongs to that save.
        execute(QStringLiteral("insert into tbondrate (vc_inter_code, l_rate_begin_date, en_year_rate) values "
                               "('019600SH', 20260818, 0.03)"));
    }
    add([](TForm& form) {
        fillAdd(form);
        enter(form.edtPayInteval, QStringLiteral("0"));
        enter(form.fmDicInterestType, QStringLiteral("2"));
        enter(form.dtpBegincalDate, QStringLiteral("20260818"));
    });
    // The reminder names the bond by its bare code, without the SH suffix, and writes 20260818 as
    // 2026-08-18.
    EXPECT_EQ(m_ui.boxTexts(), GetParam().rateSet ? QStringList()
                                                  : QStringList({"证券代码019600:最近起息日:2026-08-18"
                                                                 "利率尚未设置(提示，不影响操作)"}));
    EXPECT_EQ(bond("019600SH").size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Rates, FloatingReminderTest, testing::ValuesIn(kReminders), testsupport::byLabel);

struct FloatingTermCase : testsupport::LabelledCase {
    const char* accrualDate;
    const char* stored; ///< the bond's date, market, rate, pay count and remaining term
};

// Twice a year from the latest accrual date; the business date is 20261224.
const FloatingTermCase kFloatingTerms[] = {
    {{"RunsToTheNextInterestDate"}, "20260818", "20261224|1|.035|2|56"},
    {{"IsZeroOnceThatDateHasPassed"}, "20260318", "20261224|1|.035|2|0"},
};

class FloatingTermTest : public BondPropertyEditTest, public testing::WithParamInterface<FloatingTermCase> {};

// For a floating bond the end date 20271224 does not set the term. Two payments a year put the
// next interest date six months after the accrual date: 20260818 leads to 20270218, which is 7 +
// 31 + 18 = 56 days after 20261224. From 20260318 it is 20260918, already past, so the term is 0
// and not negative.
TEST_P(FloatingTermTest, AFloatingBondsTermEndsAtItsNextInterestDate) {
    add([](TForm& form) {
        fillAdd(form);
        enter(form.fmDicInterestType, QStringLiteral("2"));
        enter(form.dtpBegincalDate, QString::fromLatin1(GetParam().accrualDate));
    });
    // No rate is stored in this test, so boxes are not asserted. They are printed on a failure to
    // show why a save did not happen.
    EXPECT_EQ(bond("019600SH"), QStringList({QString::fromLatin1(GetParam().stored)}))
        << m_ui.boxTexts().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Terms, FloatingTermTest, testing::ValuesIn(kFloatingTerms), testsupport::byLabel);

TEST_F(BondPropertyEditTest, AModifyCallsTheInstructionAdjustAndAFailureLeavesTheSave) {
    // Stands in for the service layer and must be set before the dialog saves. One service fails
    // with -1 and puts its reason into the reply; the rest succeed with 0, so the box can come
    // from no other call.
    m_answer = [](const RecordedCall& call, QString& reply) {
        if (call.service == u"svc_instradjust") {
            reply = QStringLiteral("服务不可用");
            return -1;
        }
        return 0;
    };
    modifyBondA([](TForm& form) { enter(form.edtYearRate, QStringLiteral("3.6")); });
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"调服务svc_instradjust出错\r\n错误原因：服务不可用"}));
    ASSERT_EQ(m_calls.size() > 0, true);
    // The pointer is null when no such call was recorded, hence the fatal assertion before it is
    // used.
    const RecordedCall* adjust = firstCall(QStringLiteral("svc_instradjust"));
    ASSERT_NE(adjust, nullptr);
    EXPECT_EQ(adjust->field("vc_inter_code"), QStringLiteral("019547SH"));
    // The new rate 3.6 / 100 = .036 is in the table and the change is announced although the
    // service failed: the adjustment comes after the save and does not undo it.
    EXPECT_EQ(rows(QStringLiteral("select en_year_rate from tbondproperty where vc_inter_code = '019547SH'")),
              QStringList({".036"}));
    EXPECT_EQ(notices(), QStringList({"TBONDPROPERTY|3"}));
}

struct ValuationCase : testsupport::LabelledCase {
    bool add;
    // The operation flag and the bare bond code of the one row expected in tifstock.
    const char* row;
};

const ValuationCase kValuations[] = {{{"AddWritesFlagOne"}, true, "1|019600"},
                                     {{"ModifyWritesFlagTwo"}, false, "2|019547"}};

class ValuationRowTest : public BondPropertyEditTest, public testing::WithParamInterface<ValuationCase> {};

TEST_P(ValuationRowTest, WithTheValuationPushEverySaveWritesAndPushesOneRow) {
    // Must be set before the dialog opens. It makes the save write the valuation row and also
    // makes the interest methods mandatory, which is why both cases fill them in.
    setParameter(60208, QStringLiteral("1"));
    const auto methods = [](TForm& form) {
        enter(form.cboPaymentOfInterestType, QStringLiteral("0"));
        enter(form.cboInterestCalcType, QStringLiteral("1"));
    };
    if (GetParam().add) {
        add([methods](TForm& form) {
            fillAdd(form);
            methods(form);
        });
    } else {
        modifyBondA(methods);
    }
    EXPECT_EQ(rows(QStringLiteral("select c_operate_flag, vc_report_code from tifstock")),
              QStringList({GetParam().row}));
    // One save means one push: a second request would show that the row was sent twice.
    EXPECT_EQ(requests("svc_data_import").size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Saves, ValuationRowTest, testing::ValuesIn(kValuations), testsupport::byLabel);

struct DeadlineCase : testsupport::LabelledCase {
    const char* market;
    int end;
    int deadline;
};

// The deadline lies three trading days before the end date. From Friday 20240614 that is the 13th,
// 12th and 11th; from Monday 20240617 the weekend is skipped, giving the 14th, 13th and 12th. An
// end date beyond the calendar is taken over unchanged, and market 3 gets the same result as
// market 1 from the default calendar.
const DeadlineCase kDeadlines[] = {
    {{"EndAfterTheCalendar"}, "1", 99991231, 99991231},
    {{"ThreeTradingDaysBefore"}, "1", 20240614, 20240611},
    {{"AcrossAWeekend"}, "1", 20240617, 20240612},
    {{"MarketWithoutCalendarTypeUsesDefault"}, "3", 20240614, 20240611},
};

class TradingDeadlineTest : public BondPropertyEditTest, public testing::WithParamInterface<DeadlineCase> {};

TEST_P(TradingDeadlineTest, TheEndDateSetsTheTradingDeadline) {
    const DeadlineCase& c = GetParam();
    inspectAdd([&c](TForm& form) {
        // The end date comes last because leaving it computes the deadline, which depends on the
        // market. The early issue date keeps these end dates from being refused as lying before
        // the issue.
        enter(form.fmMarket, QString::fromLatin1(c.market));
        enter(form.dtpPublishDate, QStringLiteral("20200101"));
        enter(form.dtpEndDate, QString::number(c.end));
        EXPECT_EQ(form.dtpTradeDeadline->DateInt(), c.deadline);
    });
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Calendars, TradingDeadlineTest, testing::ValuesIn(kDeadlines), testsupport::byLabel);

struct EndDateCase : testsupport::LabelledCase {
    int end;
    bool accepted;
};

// One day either side of the issue date 20240614, and the day itself: equality is allowed.
const EndDateCase kEndDates[] = {
    {{"TheDayBeforeTheIssueIsRefused"}, 20240613, false},
    {{"TheIssueDayItselfIsAccepted"}, 20240614, true},
    {{"TheDayAfterTheIssueIsAccepted"}, 20240615, true},
};

class EndDateTest : public BondPropertyEditTest, public testing::WithParamInterface<EndDateCase> {};

TEST_P(EndDateTest, TheEndDateMayNotPrecedeTheIssueDate) {
    bool accepted = false;
    inspectAdd([&accepted](TForm& form) {
        enter(form.dtpPublishDate, QStringLiteral("20240614"));
        // Written out instead of using enter because the outcome of validate is what the test is
        // about.
        form.dtpEndDate->SetDateInt(GetParam().end);
        form.dtpEndDate->reset();
        accepted = form.dtpEndDate->validate();
    });
    EXPECT_EQ(accepted, GetParam().accepted);
    EXPECT_EQ(m_ui.boxTexts(), GetParam().accepted ? QStringList() : QStringList({"结束日期不能小于发行日期!"}));
}

INSTANTIATE_TEST_SUITE_P(Boundaries, EndDateTest, testing::ValuesIn(kEndDates), testsupport::byLabel);

TEST_F(BondPropertyEditTest, ATradingDeadlineAfterTheEndDateIsRefused) {
    inspectAdd([](TForm& form) {
        enter(form.dtpPublishDate, QStringLiteral("20200101"));
        enter(form.dtpEndDate, QStringLiteral("20240614"));
        // Set after the end date, since entering that date computes a deadline of its own
        // (20240611 here) and would overwrite this one. 20240620 is six days past the end.
        form.dtpTradeDeadline->SetDateInt(20240620);
        form.dtpTradeDeadline->reset();
        EXPECT_FALSE(form.dtpTradeDeadline->validate());
    });
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"交易截止日期不能大于结束日期!"}));
}

struct DependentCase : testsupport::LabelledCase {
    // Changes the open form; expected then reads the same form before it closes. With an empty act
    // the case describes the form as it first appears.
    std::function<void(TForm&)> act;
    std::function<bool(TForm&)> expected;
};

const DependentCase kDependents[] = {
    {{"PayTypeOneDerivesThePayCountFromTheTerm"},
     [](TForm& form) {
         // The pay type is entered before the term so that the derivation is already active when
         // the term changes.
         enter(form.fmDicPayInterestType, QStringLiteral("1"));
         enter(form.edtExistLimite, QStringLiteral("5"));
     },
     [](TForm& form) {
         // One payment in five years is 1 / 5 = 0.2 a year. The comparison is exact, so a value
         // rounded differently fails. The interest type is forced to 1 and locked along with it.
         return form.edtPayInteval->GetAsFloat() == 0.2 && !form.edtPayInteval->isEnabled() &&
                form.fmDicInterestType->ReadOnly() && form.fmDicInterestType->GetValue() == u"1";
     }},
    {{"PeriodicPaymentsAreEntered"},
     [](TForm& form) { enter(form.fmDicPayInterestType, QStringLiteral("2")); },
     [](TForm& form) { return form.edtPayInteval->isEnabled() && !form.fmDicInterestType->ReadOnly(); }},
    {{"AForeignMarketCountsRateDaysByType"},
     [](TForm& form) { enter(form.fmMarket, QStringLiteral("b")); },
     [](TForm& form) { return form.edtRateDays->isHidden() && !form.fmDicRateDaysCalcType->isHidden(); }},
    {{"AHomeMarketCountsRateDays"},
     [](TForm& form) {
         // Goes to the foreign market and back, so the case proves that the switch is undone and
         // not merely that the form starts this way.
         enter(form.fmMarket, QStringLiteral("b"));
         enter(form.fmMarket, QStringLiteral("1"));
     },
     [](TForm& form) { return !form.edtRateDays->isHidden() && form.fmDicRateDaysCalcType->isHidden(); }},
    {{"AFloatingRateShowsTheNextRateChange"},
     [](TForm& form) {
         enter(form.fmDicPayInterestType, QStringLiteral("2"));
         enter(form.fmDicInterestType, QStringLiteral("2"));
     },
     [](TForm& form) {
         // isHidden tells whether the control itself was hidden, so the check also holds for
         // controls on a tab that is not in front, where isVisible would be false. The date starts
         // at the business date.
         return !form.dtpNextRateChangeDate->isHidden() && form.dtpNextRateChangeDate->DateInt() == 20261224;
     }},
    {{"ResaleOptionOnTheExchangeTicksTheRegistrationDates"},
     [](TForm& form) { enter(form.fmDicInvestorOperationType, QStringLiteral("1")); },
     [](TForm& form) {
         // No market is entered, so the starting market of the dialog applies. A resale option
         // opens its date, price, registration period and rate bounds, but not the conversion
         // price.
         return form.dtpInvestorOperationDate->Checked() && form.dtpInvestorOperationDate->isEnabled() &&
                form.edtInvestorOperationPrice->isEnabled() && form.dtpZqhsBeginDate->Checked() &&
                form.dtpZqhsEndDate->isEnabled() && form.edtBpCeiling->isEnabled() && !form.edtChangePrice->isEnabled();
     }},
    {{"ResaleOptionInterbankLeavesTheRegistrationDatesOff"},
     [](TForm& form) {
         // The market is chosen before the option so that the option's handler already sees market
         // 3. Compared with the case above, the registration dates stay off while the operation
         // date is still ticked.
         enter(form.fmMarket, QStringLiteral("3"));
         enter(form.fmDicInvestorOperationType, QStringLiteral("1"));
     },
     [](TForm& form) {
         return form.dtpInvestorOperationDate->Checked() && !form.dtpZqhsBeginDate->Checked() &&
                !form.dtpZqhsBeginDate->isEnabled();
     }},
    {{"ConversionOptionEnablesTheConversionPrices"},
     [](TForm& form) { enter(form.fmDicInvestorOperationType, QStringLiteral("2")); },
     [](TForm& form) {
         return form.edtChangePrice->isEnabled() && form.edtYesterdayChangePrice->isEnabled() &&
                !form.dtpZqhsBeginDate->isEnabled();
     }},
    {{"NoOptionsDisableTheRateAdjustBounds"},
     [](TForm&) {},
     [](TForm& form) {
         return !form.edtBpCeiling->isEnabled() && !form.edtBpFloor->isEnabled() &&
                !form.dtpInvestorOperationDate->isEnabled() && !form.dtpPublisherOperationDate->isEnabled();
     }},
    {{"CallOptionOfThePublisherTicksItsDate"},
     [](TForm& form) { enter(form.fmDicPublisherOperationType, QStringLiteral("1")); },
     [](TForm& form) {
         return form.dtpPublisherOperationDate->Checked() && form.edtPublisherOperationPrice->isEnabled() &&
                form.edtBpFloor->isEnabled();
     }},
    {{"RateAdjustOfThePublisherHasNoDate"},
     [](TForm& form) { enter(form.fmDicPublisherOperationType, QStringLiteral("2")); },
     [](TForm& form) {
         // A rate adjustment is no call: it opens the point bounds but needs neither date nor
         // price.
         return !form.dtpPublisherOperationDate->Checked() && !form.edtPublisherOperationPrice->isEnabled() &&
                form.edtBpFloor->isEnabled();
     }},
};

class DependentControlsTest : public BondPropertyEditTest, public testing::WithParamInterface<DependentCase> {};

TEST_P(DependentControlsTest, FollowWhatTheyDependOn) {
    // Starts as false so that the test also fails if the dialog never opens and the callback does
    // not run.
    bool seen = false;
    inspectAdd([&seen](TForm& form) {
        GetParam().act(form);
        seen = GetParam().expected(form);
    });
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Rules, DependentControlsTest, testing::ValuesIn(kDependents), testsupport::byLabel);

TEST_F(BondPropertyEditTest, AModifyShowsTheRatesInPercentAndTheInterestWithTwelveDecimals) {
    TBondPropertySetFrameForm* frame = open();
    QString rate;
    QString interest;
    bool locked = false;
    // The values are copied out while the dialog is open, since the form is not to be touched
    // after btnModifyClick returns.
    m_ui.pushDialog([&](QDialog& dialog) {
        auto& form = static_cast<TForm&>(dialog);
        rate = form.edtYearRate->GetAsString();
        interest = form.edtBondInterest->text();
        // The code identifies the record, so a modify shows it but does not let it be changed.
        locked = form.fmWzStockCode->ReadOnly() && form.fmWzStockCode->GetInterCode() == u"019547SH";
    });
    frame->LocateKey(QStringLiteral("L_DATE|20261201^VC_INTER_CODE|019547SH^C_MARKET_NO|1"));
    frame->btnModifyClick();
    EXPECT_EQ(rate.toDouble(), 3.5);
    // The displayed text is compared, not the number: the two closing zeros pad the value to
    // twelve decimals and would be lost in a numeric comparison.
    EXPECT_EQ(interest, QStringLiteral("1.185205479500"));
    EXPECT_TRUE(locked);
}

struct CaptionCase : testsupport::LabelledCase {
    const char* parameter;
    const char* caption;
};

// A colon is added unless the text already ends in one. Only the last character counts, so the
// colon inside the third text does not prevent the addition.
const CaptionCase kCaptions[] = {
    {{"ParameterTextGetsAColon"}, "中债评级", "中债评级:"},
    {{"AColonAtTheEndStays"}, "中债评级:", "中债评级:"},
    {{"AnInnerColonGetsAnother"}, "中债:评级", "中债:评级:"},
};

class OtherRatingCaptionTest : public BondPropertyEditTest, public testing::WithParamInterface<CaptionCase> {};

TEST_P(OtherRatingCaptionTest, TheOtherRatingTakesTheTitleOfItsParameter) {
    // Set before the dialog opens, as the label is read from a freshly opened form. The parameter
    // carries a single title, so the second label keeps its own text.
    setParameter(60539, QString::fromUtf8(GetParam().parameter));
    QString one;
    QString two;
    inspectAdd([&](TForm& form) {
        one = form.lblOtherAppraiseOne->text();
        two = form.lblOtherAppraiseTwo->text();
    });
    EXPECT_EQ(one, QString::fromUtf8(GetParam().caption));
    EXPECT_EQ(two, QStringLiteral("其它评级二:"));
}

INSTANTIATE_TEST_SUITE_P(Captions, OtherRatingCaptionTest, testing::ValuesIn(kCaptions), testsupport::byLabel);

TEST_F(BondPropertyEditTest, TheInterestMethodsAreAskedOnlyWithTheValuationPush) {
    bool hidden = false;
    inspectAdd([&](TForm& form) { hidden = form.pnlInterestCalc->isHidden(); });
    EXPECT_TRUE(hidden);
    // Changed between two openings: the first dialog hides the panel, the second shows it. The box
    // list at the end covers both, so the first must not have raised any box.
    setParameter(60208, QStringLiteral("1"));
    bool refused = false;
    inspectAdd([&](TForm& form) {
        hidden = form.pnlInterestCalc->isHidden();
        // Nothing has been chosen, so leaving the empty field must be refused.
        form.cboPaymentOfInterestType->reset();
        refused = !form.cboPaymentOfInterestType->validate();
    });
    EXPECT_FALSE(hidden);
    EXPECT_TRUE(refused);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"利息计算方法不能为空"}));
}

TEST_F(BondPropertyEditTest, CtrlTabMovesToTheNextTabAndARefusedFieldKeepsTheTab) {
    inspectAdd([](TForm& form) {
        enter(form.fmWzStockCode, QStringLiteral("019600"));
        enter(form.fmDicPayInterestType, QStringLiteral("1"));
        // The event is sent straight to the form, so no focus or visible window is needed.
        // sendEvent delivers at once and does not take ownership, which lets the same object serve
        // twice; the second press wraps from the last tab to the first.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
        QApplication::sendEvent(&form, &press);
        EXPECT_EQ(form.pgcBond->currentIndex(), 1);
        QApplication::sendEvent(&form, &press);
        EXPECT_EQ(form.pgcBond->currentIndex(), 0);
        // An end date before the issue date refuses the change of tab.
        form.dtpPublishDate->SetDateInt(20250101);
        form.dtpEndDate->SetDateInt(20240101);
        // validate is not called here: the change of tab has to trigger the check itself, and the
        // single box at the end shows that it did so once.
        form.dtpEndDate->reset();
        form.pgcBond->setCurrentIndex(1);
        EXPECT_EQ(form.pgcBond->currentIndex(), 0);
    });
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"结束日期不能小于发行日期!"}));
}

class BondFieldRefusalTest : public BondPropertyEditTest, public testing::WithParamInterface<FieldRefusalCase> {};

TEST_P(BondFieldRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    // A fixed order makes the two snapshots comparable as lists, and taking all columns catches a
    // change to any field of any bond.
    const QString bonds = QStringLiteral("select * from tbondproperty order by l_date, vc_inter_code");
    const QStringList before = rows(bonds);
    modifyBondA([](TForm& form) { EnterFieldValue(form, GetParam().control, GetParam().value); });
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QString::fromUtf8(GetParam().box)}));
    EXPECT_EQ(rows(bonds), before);
}

// Each case gives a label, the control's name, the text entered and the box expected. The fields
// of bond A are otherwise left as stored, so one bad value is enough to stop the save; 1000
// percent, for instance, is just above the limit of 999.99999999.
INSTANTIATE_TEST_SUITE_P(
    Fields, BondFieldRefusalTest,
    testing::Values(FieldRefusalCase{{"EmptyPaymentsAYear"}, "edtPayInteval", "", "年付息次数不能为空！"},
                    FieldRefusalCase{
                        {"CouponOfAThousandPercent"}, "edtYearRate", "1000", "票面利率不能大于999.99999999！"},
                    FieldRefusalCase{{"NegativeCurrentFaceValue"}, "edtCurrFacePrice", "-1", "当前面额不能小于0！"},
                    FieldRefusalCase{{"NoYieldType"}, "fmYieldRatioType", "", "收益率类型不能为空！"},
                    FieldRefusalCase{{"NoPrincipalRepayment"}, "fmDicPayCapitalType", "", "本金偿还类型不能为空！"}),
    testsupport::byLabel);

} // namespace

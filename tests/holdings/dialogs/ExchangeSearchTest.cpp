/*
 * These tests drive the exchange search dialog without entering its event loop. A test builds the
 * dialog in List, Review or Operations mode, sets pickers by hand, calls the handler methods
 * directly and then reads the picker items, the dialog result and the message boxes recorded by
 * the scripted UI driver. The funds and units come from the rows DialogsFixture seeds, so the
 * expected codes depend on that script. A parametrised suite runs the same date check over five
 * start and end pairs.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <QLabel>

#include "holdings/dialogs/ExchangeSearch.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmDateTimePicker.h"
#include "tests/holdings/dialogs/DialogsFixture.h"

namespace {

class ExchangeSearchTest : public DialogsFixture {
protected:
    // The dialog is shown, not executed, so the call returns at once and the test can press its
    // buttons. It has no parent, so the returned pointer alone owns it.
    std::unique_ptr<TfrExchangeSearch> Finder(TFinderMode mode) {
        auto finder = std::make_unique<TfrExchangeSearch>(nullptr, mode);
        finder->show();
        return finder;
    }
};

// Keeps the part of an item before its first bar, so "21|name" becomes "21"; an item without a bar
// is kept whole.
QStringList Codes(const QStringList& items) {
    QStringList codes;
    for (const QString& item : items) {
        codes.append(item.section(u'|', 0, 0));
    }
    return codes;
}

TEST_F(ExchangeSearchTest, ListsTheMultiCurrencyFundsAndUnitsTheOperatorMayQuery) {
    const auto finder = Finder(TFinderMode::List);
    EXPECT_EQ(Codes(finder->fmFundCash->Items()), (QStringList{"2", "3"}));
    EXPECT_EQ(Codes(finder->AllAssetList), (QStringList{"21", "22", "31"}));
    EXPECT_EQ(Codes(finder->fmAssetSh->Items()), (QStringList{"21", "22", "31"}));
    EXPECT_EQ(Codes(finder->fmCur->Items()), (QStringList{"CNY", "USD"}));
    EXPECT_EQ(Codes(finder->fmDesCurSh->Items()), (QStringList{"CNY", "USD"}));
    EXPECT_EQ(finder->cboChkStatus->GetValue(), QStringLiteral("1"));
    EXPECT_EQ(finder->cboChkStatusSh->GetValue(), QString());
    EXPECT_FALSE(finder->dtpChkMaxSh->Checked());
    EXPECT_EQ(finder->lblTitleDetail->text(), QStringLiteral("设置资金管理的详细查询条件"));
}

TEST_F(ExchangeSearchTest, WithParameter50907TheUnitsGoByAssetNumber) {
    // The parameter has to be stored before the dialog is built, because the lists are read
    // straight after construction.
    setParameter(50907, QStringLiteral("1"));
    const auto finder = Finder(TFinderMode::Review);
    EXPECT_EQ(Codes(finder->AllAssetList), (QStringList{"31", "22", "21"}));
    EXPECT_EQ(Codes(finder->fmAssetChk->Items()), (QStringList{"31", "22", "21"}));
}

TEST_F(ExchangeSearchTest, ClearingTheFundChoiceRestoresEveryUnit) {
    const auto finder = Finder(TFinderMode::Operations);
    finder->fmFundSh->SetValue(QStringLiteral("3"));
    // SetValue is followed by an explicit call of the handler, and the unit list is compared after
    // that call. An empty fund must bring back all three units, not an empty list.
    finder->fmFundShValidate();
    EXPECT_EQ(Codes(finder->fmAssetSh->Items()), (QStringList{"31"}));
    finder->fmFundSh->SetValue(QString());
    finder->fmFundShValidate();
    EXPECT_EQ(Codes(finder->fmAssetSh->Items()), (QStringList{"21", "22", "31"}));
}

TEST_F(ExchangeSearchTest, OnlyTheStartEntryDateTickedIsAccepted) {
    const auto finder = Finder(TFinderMode::Review);
    finder->dtpOperMin->SetChecked(true);
    finder->dtpOperMin->SetDateInt(20261230);
    // The end lies before the start, 20261201 against 20261230, but the end is not ticked, so the
    // pair is not compared.
    finder->dtpOperMax->SetDateInt(20261201);
    finder->btnOkClick();
    EXPECT_EQ(finder->result(), QDialog::Accepted);
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
}

// The start name is looked up as a Qt object name in the dialog of the given mode and must match
// exactly; the message is the full text of the expected box.
struct ExchangeRangeCase {
    TFinderMode mode;
    const char* start;
    const char* end;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; a failing case then prints its mode and pickers.
void PrintTo(const ExchangeRangeCase& c, std::ostream* os) {
    *os << "mode " << static_cast<int>(c.mode) << ' ' << c.start << '-' << c.end;
}

class ExchangeSearchRanges : public ExchangeSearchTest, public testing::WithParamInterface<ExchangeRangeCase> {};

TEST_P(ExchangeSearchRanges, RefusesAnEndBeforeItsStartAndAcceptsEqualDates) {
    const ExchangeRangeCase& c = GetParam();
    const auto finder = Finder(c.mode);
    // All pickers get a tick and the same day. The first OK thus shows that equal dates pass in
    // the whole dialog, and moving one start by a day reverses just one range.
    for (TQmDateTimePicker* picker : finder->findChildren<TQmDateTimePicker*>()) {
        picker->SetChecked(true);
        picker->SetDateInt(20261201);
    }
    auto* start = finder->findChild<TQmDateTimePicker*>(QString::fromLatin1(c.start));
    ASSERT_TRUE(start);
    finder->btnOkClick();
    EXPECT_EQ(finder->result(), QDialog::Accepted);
    // The first OK left the result at Accepted, so without this reset a refusal by the second OK
    // could not be seen.
    finder->setResult(QDialog::Rejected);
    start->SetDateInt(20261202);
    finder->btnOkClick();
    EXPECT_NE(finder->result(), QDialog::Accepted);
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QString::fromUtf8(c.message)});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExchangeSearchRanges,
    testing::Values(
        ExchangeRangeCase{TFinderMode::List, "dtpMin", "dtpMax", "截止日期不能小于起始日期!"},
        ExchangeRangeCase{TFinderMode::Review, "dtpOperMin", "dtpOperMax", "截止发生日期不能小于起始发生日期!"},
        ExchangeRangeCase{TFinderMode::Review, "dtpChkMin", "dtpchkMax", "截止复核日期不能小于起始复核日期!"},
        ExchangeRangeCase{TFinderMode::Operations, "dtpMinSh", "dtpMaxSh", "截止发生日期不能小于起始发生日期!"},
        ExchangeRangeCase{TFinderMode::Operations, "dtpChkMinSh", "dtpChkMaxSh", "截止复核日期不能小于起始复核日期!"}));

TEST_F(ExchangeSearchTest, TheEntryDatesFailingLeaveTheReviewDatesUnexamined) {
    const auto finder = Finder(TFinderMode::Review);
    for (TQmDateTimePicker* picker : {finder->dtpOperMin, finder->dtpOperMax, finder->dtpChkMin, finder->dtpchkMax}) {
        picker->SetChecked(true);
        picker->SetDateInt(20261201);
    }
    // Both ranges are now reversed, yet one box is expected: the check stops at the first failing
    // range.
    finder->dtpOperMin->SetDateInt(20261202);
    finder->dtpChkMin->SetDateInt(20261202);
    finder->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("截止发生日期不能小于起始发生日期!")});
}

} // namespace

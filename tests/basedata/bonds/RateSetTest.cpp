/*
 * Drives the window for floating bond rates through its controls and checks what reaches the
 * database, the notices and the message boxes. Rates are typed in percent and stored as fractions,
 * a conversion that PercentToFraction does on the text and that is tested on its own at the end. A
 * rate dated on the bond's interest start date is also written to the bond itself, in one block
 * with the rate row, so both are stored or neither is.
 */
#include "basedata/bonds/RateSet.h"

#include <gtest/gtest.h>

#include "basedata/bonds/BondSchedules.h"
#include "framework/templates/FrameRegistry.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/basedata/bonds/BondsFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"

namespace {

/// Bond 240205YH (market 3) made a floating-rate bond with interest start 20240601; bond A stays fixed.
class RateSetTest : public BondsFixture {
protected:
    // The bond is changed before the window is created, so the window starts with the floating
    // bond in place.
    void SetUp() override {
        BondsFixture::SetUp();
        execute(QStringLiteral("update tbondproperty set c_interest_type = '2', l_begincal_date = 20240601 "
                               "where vc_inter_code = '240205YH'"));
        m_form = std::make_unique<TFrmRateSet>();
        m_form->show();
    }
    void TearDown() override {
        // The window is destroyed while the base fixture still stands, the reverse of the order in
        // SetUp.
        m_form.reset();
        BondsFixture::TearDown();
    }

    // The rate is given in percent. A refused entry does not throw: it shows as a message box, so
    // callers read boxTexts() afterwards.
    void addRate(const char* market, const char* code, int date, const char* rate) {
        m_form->btnAdd->click();
        m_form->fmMarket1->SetValue(QString::fromLatin1(market));
        m_form->qmedtcode->SetAsString(QString::fromLatin1(code));
        m_form->DtpDate->SetDateInt(date);
        m_form->qmedtrate->SetAsString(QString::fromLatin1(rate));
        m_form->btnOk->click();
    }

    QStringList rates() {
        return rows(QStringLiteral("select vc_inter_code, l_rate_begin_date, en_year_rate from tbondrate "
                                   "order by vc_inter_code, l_rate_begin_date"));
    }

    /// The database refuses the bonds' updates, so that the second statement of a write block fails.
    void refuseBondUpdates() {
        testsupport::refuse(database(),
                            {.table = "tbondproperty", .write = testsupport::Write::Update, .message = "rate refused"});
    }

    std::unique_ptr<TFrmRateSet> m_form;
};

TEST_F(RateSetTest, IsRegisteredForThePropertyButton) {
    const std::unique_ptr<QWidget> window(CreateFrameClass(QStringLiteral("TFrmRateSet"), nullptr));
    EXPECT_NE(qobject_cast<TFrmRateSet*>(window.get()), nullptr);
}

TEST_F(RateSetTest, RateOnTheInterestStartDateAlsoSetsTheBondsRate) {
    addRate("3", "240205", 20240601, "3.5");
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    // 3.5 percent is stored as .035, and the list further down turns it back into 3.5000.
    EXPECT_EQ(rates(), QStringList({"240205YH|20240601|.035"}));
    EXPECT_EQ(rows(QStringLiteral("select en_year_rate from tbondproperty where vc_inter_code = '240205YH'")),
              QStringList({".035"}));
    EXPECT_EQ(rows(QStringLiteral("select vc_opcontent from tsystemlog")), QStringList({"新增利率设置"}));
    // The number after TBONDRATE follows the kind of change: 1 for this add, 3 in the modify test
    // and 2 in the delete test.
    EXPECT_EQ(notices(), QStringList({"TBONDPROPERTY|0", "TBONDRATE|1"}));
    EXPECT_EQ(BondsFixture::shown(m_form->dxDBGrid1, QStringLiteral("VC_REPORT_CODE")), QStringList({"240205"}));
    EXPECT_EQ(BondsFixture::shown(m_form->dg_input, QStringLiteral("EN_YEAR_RATE")), QStringList({"3.5000"}));
    // A saved add leaves the window ready for the next one, whereas a saved modify leaves edit
    // mode.
    EXPECT_EQ(m_form->EditMode(), TEditMode::Add);
}

TEST_F(RateSetTest, RateOnAnotherDateLeavesTheBondsRate) {
    addRate("3", "240205", 20240701, "3.5");
    // The date is a month after the interest start, so the bond keeps the .0235 it had. The bond
    // table is announced all the same.
    EXPECT_EQ(rows(QStringLiteral("select en_year_rate from tbondproperty where vc_inter_code = '240205YH'")),
              QStringList({".0235"}));
    EXPECT_EQ(notices(), QStringList({"TBONDPROPERTY|0", "TBONDRATE|1"}));
}

TEST_F(RateSetTest, WithTheValuationPushAFloatingRateIsWrittenAndPushed) {
    // The parameter is switched on before the rate is saved, as the save decides whether to fill
    // tifbondrate and send the request.
    setParameter(60208, QStringLiteral("1"));
    addRate("3", "240205", 20240601, "3.5");
    EXPECT_EQ(rows(QStringLiteral("select c_operate_flag, vc_report_code, l_rate_begin_date from tifbondrate")),
              QStringList({"1|240205|20240601"}));
    EXPECT_EQ(requests("svc_data_import").size(), 1);
}

struct RefusalCase : testsupport::LabelledCase {
    const char* market;
    const char* code;
    const char* rate;
    const char* box;
};

// Each row has one fault. 600000 is a known security without bond data, and 019547 is a bond with
// a fixed rate, so these two get past the check for an unknown code.
const RefusalCase kRefusals[] = {
    {{"NoCode"}, "1", "", "3.5", "请录入证券代码！"},
    {{"NoRate"}, "1", "019547", "", "请录入年利率！"},
    {{"UnknownCode"}, "1", "999999", "3.5", "证券代码不存在，请重新输入！"},
    {{"SecurityWithoutBondRow"}, "1", "600000", "3.5", "取不到<600000>相应的债券信息！"},
    {{"FixedRateBond"},
     "1",
     "019547",
     "3.5",
     "当前所增加的债券的债券类型非浮动利率债券，或发行人选择权无利率调整权，请修改！"},
};

class RateRefusalTest : public RateSetTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RateRefusalTest, RefusesBeforeWriting) {
    addRate(GetParam().market, GetParam().code, 20240601, GetParam().rate);
    // Exactly one box is expected: the first failed check ends the save.
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QString::fromUtf8(GetParam().box)}));
    EXPECT_EQ(rates(), QStringList());
    EXPECT_EQ(notices(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Checks, RateRefusalTest, testing::ValuesIn(kRefusals), testsupport::byLabel);

TEST_F(RateSetTest, SecondRateOnTheSameDateIsRefused) {
    addRate("3", "240205", 20240601, "3.5");
    addRate("3", "240205", 20240601, "3.6");
    // The list holds a single text, so the first add raised no box and only the repeated date was
    // refused.
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"已经存在当前日期的年利率！"}));
}

TEST_F(RateSetTest, FailedBlockLeavesNeitherRow) {
    // The rate row is inserted before the bond is updated. Refusing the update makes the block
    // fail with its first statement already done, so an empty rate table shows the rollback. The
    // system log stays empty as well.
    refuseBondUpdates();
    addRate("3", "240205", 20240601, "3.5");
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"插入证券利率失败！"}));
    EXPECT_EQ(rates(), QStringList());
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog")), QStringList({"0"}));
}

TEST_F(RateSetTest, ModifyChangesOnlyTheRate) {
    addRate("3", "240205", 20240601, "3.5");
    // The notices of the add are dropped here, so the check below sees those of the modify alone.
    m_calls.clear();
    m_form->btnEdit->click();
    // The code is part of the row's key and stays locked; a modify can only touch the rate.
    EXPECT_FALSE(m_form->qmedtcode->isEnabled());
    m_form->qmedtrate->SetAsString(QStringLiteral("4.25"));
    m_form->btnOk->click();
    EXPECT_EQ(rates(), QStringList({"240205YH|20240601|.0425"}));
    // The rate is dated on the interest start, so the modify carries 4.25 percent over to the bond
    // too.
    EXPECT_EQ(rows(QStringLiteral("select en_year_rate from tbondproperty where vc_inter_code = '240205YH'")),
              QStringList({".0425"}));
    EXPECT_EQ(notices(), QStringList({"TBONDPROPERTY|0", "TBONDRATE|3"}));
    EXPECT_EQ(m_form->EditMode(), std::nullopt);
}

TEST_F(RateSetTest, DeletingTheLastRateRemovesTheBondFromTheList) {
    addRate("3", "240205", 20240601, "3.5");
    m_calls.clear();
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    m_form->btnDelete->click();
    EXPECT_EQ(rates(), QStringList());
    EXPECT_EQ(notices(), QStringList({"TBONDRATE|2"}));
    // The add had already logged one row, so a count of 1 means that the delete logs nothing here.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog")), QStringList({"1"}));
    EXPECT_TRUE(m_form->qmqueryMain->IsEmpty());
}

// Each text is the input, a bar and the expected result. The point moves two places to the left:
// 3.5 becomes 0.035, and 100 becomes 1 without trailing zeros. The small value needs ten decimals
// and must come out without rounding or an exponent.
const testsupport::LabelledText kPercents[] = {
    {{"Decimal"}, "3.5|0.035"}, {{"Whole"}, "12|0.12"}, {{"Small"}, "0.00000001|0.0000000001"},
    {{"Hundred"}, "100|1"},     {{"Zero"}, "0|0"},      {{"Negative"}, "-1.5|-0.015"},
};

class PercentTest : public testing::TestWithParam<testsupport::LabelledText> {};

TEST_P(PercentTest, ShiftsTheDecimalPointOnTheText) {
    const QString text = QString::fromLatin1(GetParam().text);
    EXPECT_EQ(PercentToFraction(text.section(u'|', 0, 0)), text.section(u'|', 1));
}

INSTANTIATE_TEST_SUITE_P(Rates, PercentTest, testing::ValuesIn(kPercents), testsupport::byLabel);

// TwoPoints and SignAlone consist only of characters that a number may hold, so checking the
// characters one by one would not be enough; the whole text must have the form of a number.
const testsupport::LabelledText kNoPercents[] = {
    {{"Empty"}, ""},           {{"Letters"}, "abc"},        {{"TwoPoints"}, "1.2.3"},
    {{"Statement"}, "1;drop"}, {{"Condition"}, "1 or 1=1"}, {{"SignAlone"}, "-"},
};

class NoPercentTest : public testing::TestWithParam<testsupport::LabelledText> {};

// The text is spliced into statements as a number: anything else is refused.
TEST_P(NoPercentTest, IsRefused) {
    EXPECT_THROW(PercentToFraction(QString::fromLatin1(GetParam().text)), MavuError);
}

INSTANTIATE_TEST_SUITE_P(Rates, NoPercentTest, testing::ValuesIn(kNoPercents), testsupport::byLabel);

} // namespace

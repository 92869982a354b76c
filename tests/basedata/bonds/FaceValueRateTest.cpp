#include "basedata/bonds/FaceValueRate.h"

#include <gtest/gtest.h>

#include "framework/templates/FrameRegistry.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/basedata/bonds/BondsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

/// Bond 240205YH (market 3) repays early; bond A repays at maturity.
class FaceValueRateTest : public BondsFixture {
protected:
    void SetUp() override {
        BondsFixture::SetUp();
        execute(QStringLiteral("update tbondproperty set c_pay_capital_type = '2' where vc_inter_code = '240205YH'"));
        m_form = std::make_unique<TTfrmFaceValueRate>();
        m_form->show();
    }
    void TearDown() override {
        m_form.reset();
        BondsFixture::TearDown();
    }

    void addRepayment(const char* market, const char* code, int day, const char* ratio, const char* amount) {
        m_form->qmbitBtnAdd->click();
        m_form->fmMarket1->SetValue(QString::fromLatin1(market));
        m_form->fmStockCode1->SetMarkets(QString::fromLatin1(market));
        m_form->fmStockCode1->setValueAsString(QString::fromLatin1(code));
        m_form->qmdtpPayDate->SetDateInt(day);
        m_form->qmedtRatio->SetAsString(QString::fromLatin1(ratio));
        m_form->qmedtPayAmount->SetAsString(QString::fromLatin1(amount));
        m_form->qmdtpEndDate->SetDateInt(20341231);
        m_form->qmdtpEndDate->SetChecked(true);
        m_form->QmbitBtnOk->click();
    }

    QStringList repayments() {
        return rows(QStringLiteral("select vc_inter_code, l_pay_date, en_pay_ratio, en_pay_amount, l_end_date from "
                                   "tbondpayratio order by l_pay_date"));
    }

    std::unique_ptr<TTfrmFaceValueRate> m_form;
};

TEST_F(FaceValueRateTest, IsRegisteredForThePropertyButton) {
    const std::unique_ptr<QWidget> window(CreateFrameClass(QStringLiteral("TTfrmFaceValueRate"), nullptr));
    EXPECT_NE(qobject_cast<TTfrmFaceValueRate*>(window.get()), nullptr);
}

TEST_F(FaceValueRateTest, AddStoresTheFractionShowsThePercentAndLogs) {
    addRepayment("3", "240205", 20250305, "12.5", "1000.5");
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(repayments(), QStringList({"240205YH|20250305|.125|1000.5|20341231"}));
    EXPECT_EQ(BondsFixture::shown(m_form->dxdbgrdRateDate, QStringLiteral("EN_PAY_RATIO")), QStringList({"12.5"}));
    EXPECT_EQ(rows(QStringLiteral("select vc_opcontent from tsystemlog")), QStringList({"增加债券兑付信息"}));
    EXPECT_EQ(notices(), QStringList());
    EXPECT_EQ(m_form->Mode(), TTfrmFaceValueRate::mdIdle);
}

TEST_F(FaceValueRateTest, ModifyWithoutAmountAndFinalDayStoresNulls) {
    addRepayment("3", "240205", 20250305, "12.5", "1000.5");
    m_form->qmbitBtnModify->click();
    EXPECT_FALSE(m_form->qmdtpPayDate->isEnabled());
    m_form->qmedtRatio->SetAsString(QStringLiteral("20"));
    m_form->qmedtPayAmount->clear();
    m_form->qmdtpEndDate->SetChecked(false);
    m_form->QmbitBtnOk->click();
    EXPECT_EQ(repayments(), QStringList({"240205YH|20250305|.2||"}));
    EXPECT_EQ(rows(QStringLiteral("select vc_opcontent from tsystemlog order by l_serial_no")),
              QStringList({"增加债券兑付信息", "修改债券兑付信息"}));
}

struct RefusalCase : testsupport::LabelledCase {
    const char* market;
    const char* code;
    const char* box;
};

const RefusalCase kRefusals[] = {
    {{"NotABond"}, "1", "019600", "该证券代码不属于债券代码,请您核查！"},
    {{"RepaysAtMaturity"},
     "1",
     "019547",
     "债券兑付中本金偿还类型必须为[2-提前偿还]或\r\n 扩展利率类型为[2-无序利率 或 3-累计利率],请您核查！"},
};

class RepaymentRefusalTest : public FaceValueRateTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RepaymentRefusalTest, RefusesTheBond) {
    addRepayment(GetParam().market, GetParam().code, 20250305, "10", "");
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QString::fromUtf8(GetParam().box)}));
    EXPECT_EQ(repayments(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Bonds, RepaymentRefusalTest, testing::ValuesIn(kRefusals), testsupport::byLabel);

struct RatioCase : testsupport::LabelledCase {
    const char* ratio;
    const char* box;
};

class RepaymentFieldTest : public FaceValueRateTest, public testing::WithParamInterface<RatioCase> {};

TEST_P(RepaymentFieldTest, ARatioItsRuleRefusesIsNamedAndNothingIsWritten) {
    addRepayment("3", "240205", 20250305, GetParam().ratio, "");
    const QString box = QString::fromUtf8(GetParam().box);
    EXPECT_EQ(m_ui.boxTexts(), box.isEmpty() ? QStringList() : QStringList({box}));
    EXPECT_EQ(repayments().size(), box.isEmpty() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Fields, RepaymentFieldTest,
                         testing::Values(RatioCase{{"EmptyRatio"}, "", "兑付比例不能为空！"},
                                         RatioCase{{"RatioOfTheLimitItself"}, "1000", "兑付比例必须小于1000！"},
                                         RatioCase{{"RatioJustBelowTheLimit"}, "999.999999", ""}),
                         testsupport::byLabel);

TEST_F(FaceValueRateTest, ModifyRefusesTheRatioLimit) {
    addRepayment("3", "240205", 20250305, "12.5", "");
    m_form->qmbitBtnModify->click();
    m_form->qmedtRatio->SetAsString(QStringLiteral("1000"));
    m_form->QmbitBtnOk->click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"兑付比例必须小于1000！"}));
    EXPECT_EQ(repayments(), QStringList({"240205YH|20250305|.125||20341231"}));
}

TEST_F(FaceValueRateTest, SecondRepaymentOnTheSameDayIsRefused) {
    addRepayment("3", "240205", 20250305, "12.5", "");
    addRepayment("3", "240205", 20250305, "10", "");
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"该条债券兑付记录已经存在,请您核查！"}));
    EXPECT_EQ(m_form->Mode(), TTfrmFaceValueRate::mdAdding);
}

TEST_F(FaceValueRateTest, DeletingTheLastRepaymentLogsAndRemovesTheBond) {
    addRepayment("3", "240205", 20250305, "12.5", "");
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    m_form->qmbitBtnDelete->click();
    EXPECT_EQ(repayments(), QStringList());
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '删除兑付本金比例'")),
              QStringList({"1"}));
    EXPECT_TRUE(m_form->qmqryStock->IsEmpty());
}

} // namespace

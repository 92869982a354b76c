// The foreign option list: with system parameter 60208 a deleted contract's valuation row is built before the delete
// and pushed after it; a declined delete writes nothing.
#include "basedata/derivatives/contracts/OptionInfoSetFrame.h"

#include <QToolButton>
#include <gtest/gtest.h>

#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/basedata/derivatives/ForeignContractsFixture.h"

namespace {

class OptionInfoSetFrameTest : public ForeignContractsFixture {
protected:
    void SetUp() override {
        ForeignContractsFixture::SetUp();
        // An option row on the futures security ESH7, whose security type the valuation row is built for.
        execute(QStringLiteral("insert into tmavuoptionproperty (vc_inter_code, l_kind_no) values ('80000001', 12)"));
        setParameter(60208, QStringLiteral("1"));
        m_frame.InitFrame(QStringLiteral("3316;0;119;"));
        m_frame.RefreshQuery();
    }
    void deleteOption(int answer) {
        m_frame.LocateKey(QStringLiteral("VC_INTER_CODE|80000001"));
        m_ui.pushAnswer(answer);
        m_frame.btnDelete->click();
    }
    QStringList valuationRows() { return rows(QStringLiteral("select c_operate_flag, vc_report_code from tifstock")); }

    TOptionInfoSetFrameForm m_frame;
};

TEST_F(OptionInfoSetFrameTest, ADeleteIsPushedAsADeleteAfterTheRowWent) {
    int optionRowsAtPush = -1;
    m_onCall = [&](const RecordedCall& call) {
        if (call.service == u"svc_data_import") {
            optionRowsAtPush = rows("select count(1) from tmavuoptionproperty")[0].toInt();
        }
    };
    deleteOption(mavu::host::MbResult::Yes);
    EXPECT_EQ(valuationRows(), QStringList{QStringLiteral("3|ESH7")});
    EXPECT_EQ(pushes(), 1);
    EXPECT_EQ(optionRowsAtPush, 0);
}

TEST_F(OptionInfoSetFrameTest, DecliningTheDeleteWritesAndPushesNothing) {
    deleteOption(mavu::host::MbResult::No);
    EXPECT_EQ(valuationRows(), QStringList());
    EXPECT_EQ(pushes(), 0);
    EXPECT_EQ(rows("select count(1) from tmavuoptionproperty"), QStringList{"1"});
}

} // namespace

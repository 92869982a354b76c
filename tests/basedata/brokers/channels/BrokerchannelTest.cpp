// The trading channels: serial numbers, the network's interface type, the brokers of the edit and query dialogs,
// the algorithm choices and the page's edit right.
#include "basedata/brokers/channels/BrokerchannelEdit.h"

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QToolButton>

#include "basedata/brokers/channels/BrokerchannelQuery.h"
#include "basedata/brokers/channels/BrokerchannelSetFrame.h"
#include "basedata/brokers/channels/StockTypeChoices.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "tests/basedata/brokers/channels/ChannelsFixture.h"
#include "tests/support/NativeSql.h"

namespace {

QStringList codesOf(const QStringList& items) {
    QStringList codes;
    for (const QString& item : items) {
        // "4|TWAP" gives "4"; an item without a '|' would come back whole.
        codes.append(item.section(u'|', 0, 0));
    }
    return codes;
}

class BrokerchannelTest : public ChannelsFixture {
protected:
    void SetUp() override {
        ChannelsFixture::SetUp();
        window = openBrokerWindow();
        frame = window->findChild<TBrokerchannelSetFrameForm*>();
        ASSERT_NE(frame, nullptr);
    }
    /// Adds a channel on network `network`, the interface type FIX chosen before the network.
    void add(const char* channelNo, const char* network) {
        // The arguments are copied into the lambda, while the captured `this` lets it leave what
        // it saw in the dialog in the fixture's members for the test to check.
        m_ui.pushDialog([=, this](QDialog& dialog) {
            auto& form = static_cast<TBrokerchannelEditForm&>(dialog);
            EXPECT_FALSE(form.edtID->isEnabled());
            EXPECT_EQ(form.edtID->GetAsString(), QStringLiteral("自动生成"));
            brokers = codesOf(form.fmdicbroker->Items());
            // The interface is set first so that the network's change handler has a value to
            // clear; in the other order the clearing could not be seen.
            form.fmdctnryInterface->SetValue(QStringLiteral("1"));
            form.fmdicNetType->SetValue(QString::fromLatin1(network));
            form.fmdicNetTypeChange();
            // isHidden tells whether the field itself was hidden, whatever the state of the
            // widgets around it.
            interfaceShown = !form.fmdctnryInterface->isHidden();
            form.edtChannelNO->SetAsString(QString::fromLatin1(channelNo));
            form.edtChannelName->SetAsString(QStringLiteral("通道"));
            form.fmdicbroker->SetValue(QStringLiteral("B1"));
            form.fmMarket1->SetValue(QStringLiteral("8"));
            form.fmMarket1Change();
            form.fmStockType1->SetValue(QStringLiteral("1,3"));
            form.fmdicLaunchFlag->SetValue(QStringLiteral("1"));
            form.fmdicDMA->SetValue(QStringLiteral("1,2"));
            form.edtallocationNO->SetAsString(QString::fromLatin1(channelNo));
            strategies = form.cmbDefaultStrategy->Items();
            form.btnOk->click();
        });
        frame->btnAddClick();
    }
    std::unique_ptr<TfrmBrokerSecru> window;
    TBrokerchannelSetFrameForm* frame = nullptr;
    QStringList brokers;
    QStringList strategies;
    bool interfaceShown = false;
};

TEST_F(BrokerchannelTest, TheFirstChannelsTakeSerialsFromOneOnward) {
    add("CHA", "0");
    add("CHB", "0");
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(rows(QStringLiteral("select l_serial_no || '/' || vc_channel_no || '/' || vc_stock_type || '/' || "
                                  "c_enable || '/' || c_listorder_sendtype || '/' || c_interface_type from "
                                  "tbrokerchannel order by l_serial_no")),
              QStringList({"1/CHA/1,3/1/1/1", "2/CHB/1,3/1/1/1"}));
    EXPECT_TRUE(interfaceShown);
}

TEST_F(BrokerchannelTest, ANetworkOtherThanTheDirectLineClearsAndHidesTheInterface) {
    add("CHN", "1");
    EXPECT_FALSE(interfaceShown);
    // A cleared interface is shown as '-', since in standard SQL joining a null would turn the
    // whole text into null and hide the network type as well.
    EXPECT_EQ(rows(QStringLiteral("select c_network_type || '/' || coalesce(c_interface_type, '-') from "
                                  "tbrokerchannel")),
              QStringList({"1/-"}));
}

TEST_F(BrokerchannelTest, TheEditDialogOffersForeignBrokersAndTheQueryEveryBroker) {
    add("CHA", "0");
    // C1 is missing here but appears in the query dialog below, so a new channel cannot be given
    // to it while existing channels can still be searched by it.
    EXPECT_EQ(brokers, QStringList({"0", "B1", "F1"}));
    EXPECT_EQ(strategies, QStringList({"0|无", "4|TWAP"}));
    QStringList queried;
    m_ui.pushDialog([&queried](QDialog& dialog) {
        auto& form = static_cast<TBrokerchannelRatioQueryForm&>(dialog);
        queried = codesOf(form.fmdicbroker->Items());
        // The dialog is left without a query; only its list of brokers is of interest.
        dialog.reject();
    });
    frame->btnQueryClick();
    EXPECT_EQ(queried, QStringList({"0", "B1", "C1", "F1"}));
}

TEST_F(BrokerchannelTest, AFailingAlgorithmSelectLeavesNoneAndWritesTheHostLog) {
    // Dropping the table makes the select fail for real. The choices must then still hold the
    // entry for no algorithm instead of being empty.
    testsupport::dropTable(database(), "tbrokerstrategy");
    EXPECT_EQ(BrokerStrategyItems(), QStringList({"0|无"}));
    // The host log writes the message's line breaks escaped.
    bool logged = false;
    for (const HostLogLine& line : hostLog()) {
        // All three texts must be in the same log line; parts spread over several lines do not
        // count. Once a line has matched, the result stays true.
        logged = logged || (line.text.startsWith(QStringLiteral("取算法失败！")) &&
                            line.text.contains(QStringLiteral("error msg: ")) &&
                            line.text.contains(QStringLiteral("出错SQL语句: select to_char(a.l_strategy_no)")));
    }
    EXPECT_TRUE(logged);
}

TEST_F(BrokerchannelTest, ATypeOfSeveralMarketsIsOneChoice) {
    QStringList codes;
    // The choices for markets 8 and 7 are merged by code. A type that both markets have would
    // otherwise be listed twice.
    for (const auto& [code, name] : StockTypeChoices(QStringLiteral("8,7"))) {
        codes.append(code);
    }
    EXPECT_EQ(codes, QStringList({"1", "2", "3"}));
}

struct PageCase {
    const char* rights;
    bool channelPage;
};

class ChannelPageTest : public ChannelsFixture, public testing::WithParamInterface<PageCase> {};

TEST_P(ChannelPageTest, TheChannelListIsEditableExactlyWhenItsPageIsMade) {
    execute(QStringLiteral("update topmenurights set vc_menu_rights = '%1' where vc_menu_no = '1701'")
                .arg(QString::fromLatin1(GetParam().rights)));
    // The fixture has already logged in with the old rights, so the operator logs in again after
    // the update and before the window is made.
    login(1001);
    auto window = openBrokerWindow();
    const auto* frame = window->findChild<TBrokerchannelSetFrameForm*>();
    ASSERT_EQ(frame != nullptr, GetParam().channelPage);
    // In the case without the right the assertion above passes with a null frame, so there is
    // nothing to look at.
    if (frame) {
        EXPECT_TRUE(frame->CanEdit);
        EXPECT_TRUE(frame->btnAdd->isEnabled());
    }
}

// The page depends on right 3 alone: "12" lacks it, "3" has nothing else, and "123" shows that
// further rights do not matter.
INSTANTIATE_TEST_SUITE_P(Rights, ChannelPageTest,
                         testing::Values(PageCase{"12", false}, PageCase{"3", true}, PageCase{"123", true}));

} // namespace

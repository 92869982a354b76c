// The trader lists of a rival: the organisation isolation, the rights of menu 1604, the rival the dialog adds
// to and the trader id that stays with one exchange-side rival, on the rows of data/traders.sql.
#include <memory>

#include <gtest/gtest.h>

#include <QFile>
#include <QToolButton>

#include "counterparties/traders/RivalTradersEdit.h"
#include "counterparties/traders/RivalTradersFrame.h"
#include "counterparties/traders/StockRivalTradersEdit.h"
#include "counterparties/traders/StockRivalTradersSetFrame.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/common/MessagingFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

namespace {

class RivalTradersFrameTest : public MessagingFixture {
protected:
    // The base fixture comes first because it provides the database the script runs on. A failed
    // assertion here makes GoogleTest skip the test body, so no test runs on missing rows.
    void SetUp() override {
        MessagingFixture::SetUp();
        QFile file(QStringLiteral(MAVU_TRADERS_DATA_DIR "/traders.sql"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        database().executeScript(file.readAll().toStdString());
        login(1001);
    }
    // SetRivalId also loads the list, so callers can read the rows without a RefreshQuery. An
    // empty rival means that none is chosen.
    template <class Frame> std::unique_ptr<Frame> open(const QString& rival) {
        auto frame = std::make_unique<Frame>();
        frame->InitFrame(QString());
        frame->SetRivalId(rival);
        return frame;
    }
    // Walks the frame's own query and leaves it at the end, so a test that needs a current row
    // must position it again.
    static QStringList traderIds(TfmBaseMgntTemplateFrame& frame) {
        QStringList ids;
        for (frame.queryInfo->First(); !frame.queryInfo->Eof(); frame.queryInfo->Next()) {
            ids.append(frame.queryInfo->FieldByName(QStringLiteral("VC_TRADER_ID"))->AsString());
        }
        return ids;
    }
    /// Adds trader `id` named `name` through the dialog of `Edit`.
    template <class Edit> void add(TfmBaseMgntTemplateFrame& frame, const QString& id, const QString& name) {
        // Edit cannot be deduced and must name the form that this frame opens, because the cast is
        // unchecked. The final reject closes a dialog that a refused OK has left open; otherwise
        // the click below would not return.
        m_ui.pushDialog([id, name](QDialog& dialog) {
            auto& form = static_cast<Edit&>(dialog);
            form.edtTraderId->setText(id);
            form.edtTraderName->setText(name);
            form.btnOk->click();
            dialog.reject();
        });
        frame.btnAddClick();
    }
};

TEST_F(RivalTradersFrameTest, TheListFollowsTheRivalAndKeepsItsConditionAcrossQueries) {
    auto frame = open<TStockRivalTradersFrame>(QStringLiteral("2"));
    EXPECT_EQ(traderIds(*frame), QStringList({QStringLiteral("T20"), QStringLiteral("T25")}));
    frame->SetRivalId(QStringLiteral("1"));
    EXPECT_EQ(traderIds(*frame), QStringList({QStringLiteral("T1")}));
    // A plain refresh must repeat the condition set by SetRivalId. If it were lost, T20 and T25
    // would join T1.
    frame->RefreshQuery();
    EXPECT_EQ(traderIds(*frame), QStringList({QStringLiteral("T1")}));
}

// Rival 2 has two traders in each list, and operator 1005 sees one of each. The last check logs in
// 1001 under the same parameter and gets both rows, so the restriction depends on the operator.
TEST_F(RivalTradersFrameTest, UnderOrganisationIsolationAnOperatorSeesHisOrganisationsTradersOnly) {
    setParameter(61021, QStringLiteral("1"));
    login(1005);
    EXPECT_EQ(traderIds(*open<TStockRivalTradersFrame>(QStringLiteral("2"))), QStringList({QStringLiteral("T25")}));
    EXPECT_EQ(traderIds(*open<TfmRivalTradersMgnt>(QStringLiteral("2"))), QStringList({QStringLiteral("B25")}));
    login(1001);
    EXPECT_EQ(traderIds(*open<TfmRivalTradersMgnt>(QStringLiteral("2"))).size(), 2);
}

TEST_F(RivalTradersFrameTest, ModifyAndDeleteFollowTheDigitsOfMenu1604AlsoAfterAQueryWithRows) {
    for (const auto& [operatorNo, allowed] : {std::pair{1001, true}, std::pair{1005, false}}) {
        login(operatorNo);
        auto frame = open<TfmRivalTradersMgnt>(QString());
        frame->RefreshQuery();
        // The rows must be there, or disabled buttons could simply mean an empty list and say
        // nothing about rights.
        ASSERT_FALSE(frame->queryInfo->IsEmpty());
        EXPECT_TRUE(frame->btnAdd->isEnabled()) << operatorNo;
        EXPECT_EQ(frame->btnModify->isEnabled(), allowed) << operatorNo;
        EXPECT_EQ(frame->btnDelete->isEnabled(), allowed) << operatorNo;
    }
}

// The frame is opened with no rival, so the new trader would have no owner. The count confirms
// that the message comes with no row written.
TEST_F(RivalTradersFrameTest, AnAddWithoutARivalIsRefused) {
    auto frame = open<TfmRivalTradersMgnt>(QString());
    add<TEditRivalTradersForm>(*frame, QStringLiteral("B9"), QStringLiteral("周九"));
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("请选择一条交易对手信息后再进行新增")));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from trivaltrader where vc_trader_id = 'B9'")).value(0), u"0");
}

// B1 already exists under rival 1, and the add under rival 2 creates a second row beside it.
TEST_F(RivalTradersFrameTest, AnInterbankTraderIdMayServeTwoRivals) {
    auto frame = open<TfmRivalTradersMgnt>(QStringLiteral("2"));
    add<TEditRivalTradersForm>(*frame, QStringLiteral("B1"), QStringLiteral("赵六"));
    EXPECT_EQ(rows(QStringLiteral("select l_rival_id, l_org_id from trivaltrader where vc_trader_id = 'B1' "
                                  "order by l_rival_id")),
              QStringList({QStringLiteral("1|0"), QStringLiteral("2|0")}));
}

// T1 belongs to rival 1, so adding it under rival 2 is refused and its count stays at 1. T9 then
// goes in through the same frame, which shows that the id caused the refusal and that the frame
// still works after it.
TEST_F(RivalTradersFrameTest, AnExchangeSideTraderIdOfAnotherRivalIsRefused) {
    auto frame = open<TStockRivalTradersFrame>(QStringLiteral("2"));
    add<TfrmStockRivalTradersEdt>(*frame, QStringLiteral("T1"), QStringLiteral("张三"));
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("交易员ID[T1]已存在！")));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockrivaltrader where vc_trader_id = 'T1'")).value(0), u"1");
    add<TfrmStockRivalTradersEdt>(*frame, QStringLiteral("T9"), QStringLiteral("周九"));
    EXPECT_EQ(rows(QStringLiteral("select l_rival_id, vc_trader_name from tstockrivaltrader where vc_trader_id = "
                                  "'T9'")),
              QStringList({QStringLiteral("2|周九")}));
}

} // namespace

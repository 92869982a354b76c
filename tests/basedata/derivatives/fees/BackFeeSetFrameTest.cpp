// The fee list: the double-entry review with its notices, the review list of a company, the rights on the copy
// button and the fee currency filled after opening.
#include "basedata/derivatives/fees/BackFeeSetFrame.h"

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QToolButton>

#include "basedata/derivatives/fees/BackFeeEdit.h"
#include "framework/host/LoadFrameForm.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/derivatives/FeesFixture.h"

namespace {

// Drives the fee list frame through scripted dialogs and checks the tables, message boxes and
// notices that result. open() builds and loads a frame, and the tests call it again after each
// login instead of reusing the frame of the previous operator. queue() skips the edit dialog and
// writes waiting entries straight into the review tables. A dialog script has to be pushed before
// the click that opens its dialog.
class BackFeeSetFrameTest : public FeesFixture {
protected:
    std::unique_ptr<TBackFeeSetFrameForm> open() {
        auto frame = std::make_unique<TBackFeeSetFrameForm>();
        frame->InitFrame(QStringLiteral("3318;0;121;"));
        frame->RefreshQuery();
        return frame;
    }
    /// A pending add of company `org` in the review table.
    void queue(int inputNo, int org) {
        // An entry consists of two rows joined by l_input_no: this one says who entered it and
        // that it waits, the one in tcheckfee holds the fee.
        execute(QStringLiteral("insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, "
                               "c_input_flag, c_check_flag) values (%1, 20261224, 93000, 1001, '1', '1')")
                    .arg(inputNo));
        // Only the input number and the company vary. Two queued entries are otherwise identical,
        // so a list that shows one and not the other can only have chosen by company.
        execute(QStringLiteral("insert into tcheckfee (l_input_no, l_org_id, l_fund_id, l_combi_id, vc_seat_id, "
                               "vc_stockholder_id, c_fee_type, vc_inter_code, c_stock_type, c_market_no, "
                               "c_busin_class, c_entrust_direction, c_close_direction, c_stock_count, l_kind_no, "
                               "vc_broker_no, c_launch_flag, c_dma, vc_target_type, en_min, en_max, c_check_flag) "
                               "values (%1, %2, -1, -1, 'tolva', 'tolva', '1', 'tolva', '0', '9', '1', '!', '0', "
                               "'1', 0, '0', '0', '0', '0', 0, 999999999999.99, '1')")
                    .arg(inputNo)
                    .arg(org));
    }
};

TEST_F(BackFeeSetFrameTest, UnderReviewAnAddWaitsAndItsApprovalAnnouncesTheReviewRow) {
    // With this parameter at 1 the add ends in tcheck and tcheckfee, and tfee stays empty until
    // the approval.
    setParameter(30107, QStringLiteral("1"));
    auto frame = open();
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TBackFeeEditForm&>(dialog);
        form.fmMarket->SetValue(QStringLiteral("9"));
        form.fmMarketChange();
        form.fmStockType->SetValue(QStringLiteral("0"));
        form.btnOk->click();
    });
    frame->btnAddClick();
    // No box may appear, since a refused add would leave tfee empty as well.
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(count(QStringLiteral("tfee")), 0);
    EXPECT_EQ(count(QStringLiteral("tcheckfee")), 1);
    EXPECT_EQ(count(QStringLiteral("tcheck"), QStringLiteral("c_check_flag = '1'")), 1);

    // The approval is made under another login than the entry, in a frame opened after the switch.
    login(1003);
    frame = open();
    frame->pgClient->setCurrentIndex(1);
    // Drops what was recorded up to here, so that the exact comparison of notices() sees the
    // approval alone.
    m_calls.clear();
    m_ui.pushDialog([](QDialog& dialog) { static_cast<TBackFeeEditForm&>(dialog).btnCheck->click(); });
    frame->btnCheckClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(count(QStringLiteral("tfee")), 1);
    // The servers refresh their fee table whole (":0"); the keys are those of the approved review row.
    EXPECT_EQ(notices(),
              QStringList{QStringLiteral("TFEE|-1|tolva|tolva|1|tolva|0|9|1|!|1|0|999999999999.99|0|0|0|0|0|0|-"
                                         "1:0")});
}

TEST_F(BackFeeSetFrameTest, TheReviewListOfACompanyShowsOnlyItsOwnEntries) {
    queue(1, 0);
    queue(2, 5);
    login(1004);
    auto frame = open();
    frame->pgClient->setCurrentIndex(1);
    // open() loaded the data before the page was switched; this reload runs with the review page
    // current.
    frame->RefreshQuery();
    ASSERT_EQ(frame->queryChkInfo->RecordCount(), 1);
    EXPECT_EQ(frame->queryChkInfo->FieldByName(QStringLiteral("l_input_no"))->AsString(), QStringLiteral("2"));
}

TEST_F(BackFeeSetFrameTest, ImportAndCopyNeedTheEditRight) {
    auto frame = open();
    EXPECT_TRUE(frame->btnDengTong->isEnabled());
    EXPECT_TRUE(frame->btnImport->isEnabled());
    frame->pgClient->setCurrentIndex(1);
    // isHidden() reports an explicit hide. isVisible() would not do here, because it is also false
    // for a child of a window that has not been shown.
    EXPECT_TRUE(frame->btnDengTong->isHidden());
    login(1002);
    frame = open();
    EXPECT_FALSE(frame->btnDengTong->isEnabled());
    EXPECT_FALSE(frame->btnImport->isEnabled());
    // The handler refuses too, before any dialog.
    frame->btnImportClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
}

TEST_F(BackFeeSetFrameTest, TheMenuOpensTheFeeListInTheFrameHost) {
    // The host gets no parent that would delete it, so the unique_ptr owns it.
    std::unique_ptr<QWidget> host(OpenFrameHost(nullptr, "3318;0;", 121));
    ASSERT_NE(host, nullptr);
    EXPECT_NE(host->findChild<TBackFeeSetFrameForm*>(), nullptr);
}

TEST_F(BackFeeSetFrameTest, EachRowShowsItsFeeCurrencyWithoutWritingIt) {
    storeFee(1, "S8", "8", "3");
    auto frame = open();
    ASSERT_EQ(frame->queryInfo->RecordCount(), 1);
    EXPECT_EQ(frame->queryInfo->FieldByName(QStringLiteral("VC_FEE_CURRENCY_NO"))->AsString(), QStringLiteral("USD"));
    EXPECT_EQ(count(QStringLiteral("tfee"), QStringLiteral("c_market_no = '8'")), 1);
}

TEST_F(BackFeeSetFrameTest, AFeeOfNoFuturesKindShowsTheKindAsNone) {
    storeFee(1, "S8", "8", "3");
    auto frame = open();
    ASSERT_EQ(frame->queryInfo->RecordCount(), 1);
    // The stored fee names no futures kind, and both columns must then read 无 rather than stay
    // empty.
    for (const char* field : {"VC_KIND_CODE", "VC_KIND_NAME"}) {
        EXPECT_EQ(frame->queryInfo->FieldByName(QLatin1String(field))->AsString(), QStringLiteral("无")) << field;
    }
}

} // namespace

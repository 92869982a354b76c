/*
 * Checks the dialog that records the opening of a futures position: its presets, the arithmetic
 * between price and cost, the questions it asks before recording, and its check and modification
 * modes. A test opens the dialog, fills it through one helper, queues the answers to expected
 * questions and clicks OK. Service calls are recorded and then passed on to the registered
 * services, so a test can compare both the request sent and the detail row that results. Answers
 * must be queued before the click, since the question is raised inside it.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QLabel>

#include "holdings/positions/futures/FutrueAdd.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "tests/holdings/positions/FutruesFixture.h"

namespace {

using mavu::host::MbResult::No;
using mavu::host::MbResult::Yes;

class FutrueAddTest : public FutruesFixture {
protected:
    void SetUp() override {
        FutruesFixture::SetUp();
        // Recording does not replace the service: the request still reaches it and changes the
        // database. An empty m_calls therefore means that the dialog stopped before any call.
        interceptServices([this](const QString& service, const QString& request, QString& reply) {
            m_calls.append(service);
            m_requests.append(TqmPackage(request));
            return registeredService(service, request, reply);
        });
    }
    /// The dialog opened from detail 501 (or in check mode on `checkBusinNo`), shown so that its presets ran.
    std::unique_ptr<TfrFutrueAdd> open(int checkBusinNo = 0) {
        auto dialog = std::make_unique<TfrFutrueAdd>(nullptr, TStockDialogSetup{.CheckBusinNo = checkBusinNo,
                                                                                .OpFlag = "201",
                                                                                .FundId = "1",
                                                                                .CombiId = "11",
                                                                                .StockholderId = "F001",
                                                                                .Seat = "FS1",
                                                                                .InvestType = "c",
                                                                                .InterCode = "00GCH7CM",
                                                                                .PositionFlag = "1",
                                                                                .OpenTime = 93000});
        // The detail is assigned before show(), because showing the dialog runs the presets.
        dialog->DetailId = 501;
        dialog->show();
        return dialog;
    }
    static void enter(TfrFutrueAdd& dialog, const char* amount, const char* price, int time = 93000,
                      const QString& dealNo = QString()) {
        dialog.edtAmount->setText(QString::fromLatin1(amount));
        dialog.edtPrice->setText(QString::fromLatin1(price));
        // The change handler runs once both texts are in place, so the cost is worked out from the
        // new amount and the new price. The default time equals the open time of detail 501, which
        // makes the entry match that detail; tests that must not match it pass 93001.
        dialog.edtAmountChange();
        dialog.dtpTime->SetTimeInt(time);
        dialog.edtDealNo->setText(dealNo);
    }
    // Reads the latest request only, so at least one call must have been made before it is used.
    QString sent(const char* name) const { return item(m_requests.last(), name); }
    /// A pending opening 9100 of 1 gold into detail 501 by operator 1002.
    void addPending();

    QStringList m_calls;
    QList<TqmPackage> m_requests;
};

// The cost is amount times price times multiplier: 2 x 2650.5 x 100 = 530100. Editing the cost
// works backwards, 530000 / (2 x 100) = 2650, and the price is shown with eight decimals.
TEST_F(FutrueAddTest, ThePresetsOfADetailFillTheDialogAndTheMultiplierGivesTheCost) {
    const auto dialog = open();
    EXPECT_EQ(dialog->fmFund->GetValue(), QStringLiteral("1"));
    EXPECT_EQ(dialog->fmCombi->columnValue(2), QStringLiteral("11"));
    EXPECT_EQ(dialog->fmWzSC->GetInterCode(), QStringLiteral("00GCH7CM"));
    EXPECT_EQ(dialog->fmStockHolder->GetValue(), QStringLiteral("F001"));
    EXPECT_EQ(dialog->fmSeat->GetValue(), QStringLiteral("FS1"));
    EXPECT_EQ(dialog->dtpDate->DateInt(), 20261224);
    EXPECT_EQ(dialog->dtpTime->TimeInt(), 93000);
    EXPECT_EQ(dialog->lblMutip->text(), QStringLiteral("100"));
    enter(*dialog, "2", "2650.5");
    EXPECT_DOUBLE_EQ(dialog->edtCost->GetAsFloat(), 530100);
    dialog->edtCost->setText(QStringLiteral("530000"));
    dialog->edtCostChange();
    EXPECT_EQ(dialog->edtPrice->text(), QStringLiteral("2,650.00000000"));
}

// Without a deal number the entry is matched to detail 501, and with one it is matched by that
// number to detail 502, under a differently worded question. Yes adds to the matched detail; No
// records nothing.
TEST_F(FutrueAddTest, AKeyOfAnExistingDetailAsksWhetherToAddToIt) {
    const struct {
        const char* label;
        QString dealNo;
        int answer;
        int detailId; // 0: nothing recorded
        const char* question;
    } cases[] = {
        {"declined", QString(), No, 0, "开仓记录已存在!是否将数据累加到该开仓记录中?"},
        {"no deal number", QString(), Yes, 501, "开仓记录已存在!是否将数据累加到该开仓记录中?"},
        {"quoted deal number", QStringLiteral(" D'01 "), Yes, 502,
         "该成交编号当天开仓记录已存在!是否将数据累加到该开仓记录中?"},
    };
    // The cases share one database, and an accepted case changes it. The recorded calls are
    // therefore cleared and the detail is read afresh on each pass, instead of being compared with
    // fixed numbers.
    for (const auto& c : cases) {
        m_calls.clear();
        m_ui.pushAnswer(c.answer);
        const auto dialog = open();
        enter(*dialog, "1", "2650.5", 93000, c.dealNo);
        const QString before = detail(c.detailId == 0 ? 501 : c.detailId);
        dialog->qmbtnOkClick();
        ASSERT_FALSE(m_ui.boxes().empty());
        EXPECT_EQ(m_ui.boxes().back().text, QString::fromUtf8(c.question)) << c.label;
        // After a No the dialog has made no call and has not been accepted, and detail 501 reads
        // as before.
        if (c.detailId == 0) {
            EXPECT_TRUE(m_calls.isEmpty()) << c.label;
            EXPECT_EQ(dialog->result(), 0) << c.label;
            EXPECT_EQ(detail(501), before);
            continue;
        }
        ASSERT_EQ(m_calls, QStringList{"svc_mavu_changestock"}) << c.label;
        EXPECT_EQ(sent("l_detail_id"), QString::number(c.detailId)) << c.label;
        // The number is typed with blanks around it and a quote inside. It is sent trimmed, and
        // the quote neither breaks the lookup nor gets lost.
        EXPECT_EQ(sent("vc_deal_no"), c.dealNo.trimmed()) << c.label;
        // Both parts of the detail text grow by the one lot entered, for example from 6|4 to 7|5
        // for detail 501.
        const QStringList amounts = before.split(u'|');
        EXPECT_EQ(detail(c.detailId),
                  QString::number(amounts.at(0).toInt() + 1) + u'|' + QString::number(amounts.at(1).toInt() + 1))
            << c.label;
        EXPECT_TRUE(dialog->Done());
    }
}

TEST_F(FutrueAddTest, AnOpeningWithoutADealNumberMatchesOnlyDetailsWithoutOneElseTakesANewId) {
    // With 501 gone, detail 502 is left, and it carries a deal number. An opening without a number
    // must not be added to it, so no question appears and a new id is taken.
    execute(QStringLiteral("delete from tmavuholdingdetail where l_detail_id = 501"));
    const auto dialog = open();
    enter(*dialog, "1", "2650.5");
    dialog->qmbtnOkClick();
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
    ASSERT_EQ(m_calls.size(), 1);
    const int id = sent("l_detail_id").toInt();
    EXPECT_GT(id, 0);
    EXPECT_NE(id, 502);
    EXPECT_EQ(sent("l_open_date"), QStringLiteral("20261224"));
    EXPECT_EQ(sent("l_open_time"), QStringLiteral("93000"));
    EXPECT_EQ(sent("vc_deal_no"), QString());
    // The new detail holds just the one lot, and 502 keeps its 2|2.
    EXPECT_EQ(detail(id), QStringLiteral("1|1"));
    EXPECT_EQ(detail(502), QStringLiteral("2|2"));
}

TEST_F(FutrueAddTest, ALongOpeningAboveTheBuyableQuantityAsksAndRecordsOnYes) {
    const auto dialog = open();
    // The time 93001 keeps the entry from matching detail 501, so the only question left is the
    // one about the buyable quantity.
    enter(*dialog, "5", "2650.5", 93001);
    m_ui.pushAnswer(No);
    dialog->qmbtnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"可买数量不足是否允许调整?"});
    EXPECT_TRUE(m_calls.isEmpty());
    // The dialog stays usable after the No: the same entry is confirmed on a second click, and the
    // full 5 lots are recorded as a new detail.
    m_ui.pushAnswer(Yes);
    dialog->qmbtnOkClick();
    ASSERT_EQ(m_calls.size(), 1);
    EXPECT_EQ(sent("en_occur_amount"), QStringLiteral("5"));
    EXPECT_EQ(detail(sent("l_detail_id").toInt()), QStringLiteral("5|5"));
}

TEST_F(FutrueAddTest, TheConfirmationNamesTheCombiTheContractAndTheAmountInLots) {
    // With parameter 20901 at 1 the click asks for confirmation before it records; the tests that
    // leave the parameter alone meet no such question. The expected text takes the contract from
    // the picker, so it follows the picker's own format.
    setParameter(20901, QStringLiteral("1"));
    const auto dialog = open();
    enter(*dialog, "2", "2650.5", 93001);
    m_ui.pushAnswer(No);
    dialog->qmbtnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("您确定要在主动组合下增加") +
                                           dialog->fmWzSC->valueAsString() + QStringLiteral("的数量2手吗?")});
    EXPECT_TRUE(m_calls.isEmpty());
}

// The second case sets parameter 60543 to 1 so that the foreign futures check lets the contract
// through and the check for an ended contract is the one that answers.
TEST_F(FutrueAddTest, ContractsAreRefusedWhenForeignFuturesAreOffOrTheContractEnded) {
    const struct {
        const char* foreign;
        const char* contract;
        const char* message;
    } cases[] = {{"0", "00GCH7CM", "不能对境外期货进行调整!"},
                 {"1", "00SIZ6CM", "不能对已终止的期货合约记录进行操作!"}};
    for (const auto& c : cases) {
        setParameter(60543, QString::fromLatin1(c.foreign));
        const auto dialog = open();
        dialog->fmWzSC->SetInterCode(QString::fromLatin1(c.contract));
        EXPECT_FALSE(dialog->fmWzSCValidate()) << c.contract;
        ASSERT_FALSE(m_ui.boxes().empty());
        EXPECT_EQ(m_ui.boxes().back().text, QString::fromUtf8(c.message)) << c.contract;
    }
}

TEST_F(FutrueAddTest, TheReEntryCheckFailsOnADifferentOpenTimeAndStaysOpen) {
    // The pending row was opened at 93000, so the entry at 93005 agrees in everything but the
    // time, and the message names just that field.
    addPending();
    const auto dialog = open(9100);
    enter(*dialog, "1", "2650.5", 93005);
    dialog->qmbtnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"复核失败(\r\n复核确认的开仓时间不符;)"});
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(m_calls.isEmpty());
    // Once the time is corrected, the same dialog passes the check. A failed check therefore
    // leaves nothing behind that blocks another attempt.
    dialog->dtpTime->SetTimeInt(93000);
    dialog->qmbtnOkClick();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->Done());
    EXPECT_FALSE(dialog->grab().isNull());
}

TEST_F(FutrueAddTest, TheModificationReplacesThePendingOpeningWithTheDetailItAddsTo) {
    addPending();
    // Built directly instead of through open(), because a modification needs the number of the
    // pending record in BusinNo together with its old amount, price and cost.
    auto dialog = std::make_unique<TfrFutrueAdd>(nullptr, TStockDialogSetup{.BusinNo = 9100,
                                                                            .OpFlag = "201",
                                                                            .FundId = "1",
                                                                            .CombiId = "11",
                                                                            .StockholderId = "F001",
                                                                            .Seat = "FS1",
                                                                            .InvestType = "c",
                                                                            .InterCode = "00GCH7CM",
                                                                            .PositionFlag = "1",
                                                                            .Amount = 1,
                                                                            .Price = 2650.5,
                                                                            .Cost = 265050,
                                                                            .OpenTime = 93000});
    dialog->DetailId = 501;
    dialog->show();
    EXPECT_DOUBLE_EQ(dialog->edtAmount->GetAsFloat(), 1);
    enter(*dialog, "2", "2650.5");
    m_ui.pushAnswer(Yes);
    dialog->qmbtnOkClick();
    // A modification goes through no service call; its effect is seen in the business table alone.
    EXPECT_TRUE(m_calls.isEmpty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The descending order lists the replaced record first, now with check flag 5 and its old
    // figures, then the new one with flag 1 and 2 x 2650.5 x 100 = 530100. Both refer to detail
    // 501.
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag, vc_busin_opflag, en_occur_amount, en_occur_cost, l_detail_id, "
                                  "l_open_date, l_open_time from tstockbusiness order by c_check_flag desc")),
              (QStringList{"5|201|1|265050|501|20261224|93000", "1|201|2|530100|501|20261224|93000"}));
    // The new opening is still pending, so the detail it will be added to has not grown.
    EXPECT_EQ(detail(501), QStringLiteral("6|4"));
}

void FutrueAddTest::addPending() {
    // The figures agree with each other, 1 x 2650.5 x 100 = 265050, and the number 9100 is the one
    // the tests pass to the dialog as the record to check or to modify.
    execute(QStringLiteral(
        "insert into tstockbusiness (l_busin_no, l_batch_no, l_date, vc_busin_opflag, l_fund_id, l_basecombi_id, "
        "vc_stockholder_id, vc_bind_seat, c_invest_type, vc_inter_code, en_occur_amount, en_price, en_occur_cost, "
        "l_operate_enable_date, c_check_flag, c_deal_flag, c_del_status, l_operator_no, c_position_flag, l_detail_id, "
        "l_open_date, l_open_time) values (9100, 9100, 20261224, '201', 1, 11, 'F001', 'FS1', 'c', '00GCH7CM', 1, "
        "2650.5, 265050, 20261224, '1', '0', '0', 1002, '1', 501, 20261224, 93000)"));
}

} // namespace

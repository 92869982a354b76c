/*
 * Tests the dialog that lists waiting shares under the codes 221, 222 and 223, in its three uses:
 * a new entry, the re-entry that confirms a stored operation, and the change of a pending one. The
 * values in TStockDialogSetup decide which use it is. The tests choose a code, type an amount and
 * call the OK handler directly; no message means success, and the stored rows are then compared.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QLabel>

#include "common/syspublic/SysPublic.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/frmRemark.h"
#include "holdings/positions/dialogs/StockUptrade.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "tests/holdings/positions/StockDialogsFixture.h"

namespace {

class StockUptradeTest : public StockDialogsFixture {
protected:
    void SetUp() override {
        StockDialogsFixture::SetUp();
        // 85 new shares await listing (60 online, 25 offline), 30 bonus and 40 rights shares.
        execute(QStringLiteral("update tspecstock set l_dividend_right_amount = 30, l_total_shareout = 40 where "
                               "l_unit_id = 1"));
    }
    // Zero opens a new entry filled with the position of combi 11. Any other number opens a
    // re-entry that gets only this number, so the test has to enter the position itself.
    static std::unique_ptr<TfrStockUptrade> open(int checkBusinNo = 0) {
        const bool entry = checkBusinNo == 0;
        auto dialog =
            std::make_unique<TfrStockUptrade>(nullptr, entry ? TStockDialogSetup{.CheckBusinNo = checkBusinNo,
                                                                                 .FundId = "1",
                                                                                 .CombiId = "11",
                                                                                 .StockholderId = "A001",
                                                                                 .Seat = "S01",
                                                                                 .InvestType = "1",
                                                                                 .InterCode = "600000SH"}
                                                             : TStockDialogSetup{.CheckBusinNo = checkBusinNo});
        // Shown without blocking, so the test can work on the open dialog and press OK more than
        // once.
        dialog->show();
        return dialog;
    }
    QStringList press(TfrStockUptrade& dialog, const char* code, const char* amount) {
        ComboLocateValue(dialog.cboUptradeType, QString::fromLatin1(code));
        dialog.edtAmount->setText(QString::fromLatin1(amount));
        // Boxes pile up over the whole test; remembering the count first limits the result to the
        // messages of this press.
        const size_t before = m_ui.boxes().size();
        dialog.btnOkClick();
        return m_ui.boxTexts().mid(int(before));
    }
};

// The 85 shares waiting to be listed are the 60 online and 25 offline ones together, while the
// rights and bonus shares stand apart from them.
TEST_F(StockUptradeTest, TheSevenFiguresShowThePosition) {
    const auto dialog = open();
    EXPECT_EQ(QStringList({dialog->stxtCurAmount->text(), dialog->stxtNewStockAmount->text(),
                           dialog->stxtShareOutAmount->text(), dialog->stxtDividendAmount->text(),
                           dialog->txtUncirculatedAmount->text(), dialog->txtYjUncirculatedAmount->text()}),
              (QStringList{"1,000.00", "85.00", "40.00", "30.00", "60.00", "25.00"}));
}

TEST_F(StockUptradeTest, EachCodeIsLimitedByItsOwnFigure) {
    // The first three amounts exceed their own figure by exactly one: 86 against 85, 31 against
    // 30, 41 against 40. As 31 would pass against either of the other two figures, a mixed-up
    // limit is noticed.
    const struct {
        const char* code;
        const char* amount;
        const char* refusal;
    } cases[] = {{"221", "86", "证券的上市数量不能大于待上市数量!"},
                 {"222", "31", "证券的上市数量不能大于红股数量!"},
                 {"223", "41", "证券的上市数量不能大于配股数量!"},
                 {"221", "0", "请输入正确的上市数量"}};
    for (const auto& c : cases) {
        // A new dialog for every row keeps the code and amount of one case out of the next.
        const auto dialog = open();
        EXPECT_EQ(press(*dialog, c.code, c.amount), QStringList{QString::fromUtf8(c.refusal)}) << c.code;
        EXPECT_FALSE(dialog->Done());
    }
    // None of the refused presses may have stored an operation.
    EXPECT_TRUE(operations(QStringLiteral("l_busin_no")).isEmpty());
}

// The limit is inclusive: all 85 waiting shares can be listed at once. Without a remark the memo
// is the bare operation name, with no colon behind it.
TEST_F(StockUptradeTest, AnAmountEqualToTheFigureIsListed) {
    const auto dialog = open();
    EXPECT_TRUE(press(*dialog, "221", "85").isEmpty());
    EXPECT_TRUE(dialog->Done());
    EXPECT_EQ(operations(QStringLiteral("vc_busin_opflag, en_occur_amount, vc_memo, c_check_flag")),
              QStringList{"221|85|新股内部上市(手工)|2"});
}

TEST_F(StockUptradeTest, AReentryComparesTheNineItemsAndAsksNothingElse) {
    setParameter(20901, QStringLiteral("1"));
    // The stored amount of 500 is far above the 30 bonus shares. It is still confirmed below,
    // which shows that a re-entry is compared with the row and not held against the position's
    // figures.
    execute(QStringLiteral("insert into tstockbusiness (l_busin_no, l_batch_no, l_date, vc_busin_opflag, l_fund_id, "
                           "l_basecombi_id, vc_stockholder_id, vc_bind_seat, c_invest_type, vc_inter_code, "
                           "en_occur_amount, l_operate_enable_date, c_check_flag, c_deal_flag, c_del_status, "
                           "l_operator_no) values (9001, 9001, 20261224, '222', 1, 11, 'A001', 'S01', '1', "
                           "'600000SH', 500, 20261224, '1', '0', '0', 1002)"));
    const auto dialog = open(9001);
    // The re-entry opens without a position, so fund, combi and security are entered in that
    // order, each followed by its check. Account, seat and invest type are not set here and must
    // still agree with the row.
    ComboLocateValue(dialog->fmFund, QStringLiteral("1"));
    ComboCheckSelected(dialog->fmFund);
    ComboLocateByField(dialog->fmCombi, QStringLiteral("11"));
    ComboCheckSelected(dialog->fmCombi);
    dialog->fmWzSC->setValueAsString(QStringLiteral("600000"));
    dialog->fmWzSCValidate();
    // Only the code differs from the stored 222, so the message lists that single item. The dialog
    // stays open, and the corrected code is accepted on the same one.
    EXPECT_EQ(press(*dialog, "221", "500"), QStringList{"复核失败(\r\n复核确认的操作类型不符;)"});
    EXPECT_TRUE(press(*dialog, "222", "500").isEmpty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(StockUptradeTest, AModifiedListingReplacesThePendingRow) {
    execute(QStringLiteral("insert into tstockbusiness (l_busin_no, l_batch_no, l_date, vc_busin_opflag, l_fund_id, "
                           "l_basecombi_id, vc_stockholder_id, vc_bind_seat, c_invest_type, vc_inter_code, "
                           "en_occur_amount, l_operate_enable_date, vc_memo, c_check_flag, c_deal_flag, "
                           "c_del_status, l_operator_no) values (9001, 9001, 20261224, '223', 1, 11, 'A001', 'S01', "
                           "'1', '600000SH', 20, 20261224, '配股内部上市(手工):配售', '1', '0', '0', 1002)"));
    // A BusinNo together with the old values opens the dialog to change that operation, in
    // contrast to the CheckBusinNo of a re-entry.
    auto dialog = std::make_unique<TfrStockUptrade>(nullptr, TStockDialogSetup{.BusinNo = 9001,
                                                                               .OpFlag = "223",
                                                                               .FundId = "1",
                                                                               .CombiId = "11",
                                                                               .StockholderId = "A001",
                                                                               .Seat = "S01",
                                                                               .InvestType = "1",
                                                                               .InterCode = "600000SH",
                                                                               .Amount = 20});
    // The memo is given before the dialog is shown, and afterwards the remark field holds only the
    // part behind the operation name and its colon.
    dialog->Memo = QStringLiteral("配股内部上市(手工):配售");
    dialog->show();
    EXPECT_EQ(dialog->frmsummary->edtSummary->text(), QStringLiteral("配售"));
    // 40 is exactly the number of rights shares, so the new amount just passes the limit.
    EXPECT_TRUE(press(*dialog, "223", "40").isEmpty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The old row is kept with its amount of 20 and moves to check flag 5, while the new row takes
    // over flag 1 with 40. Both carry the full memo, so the operation name was put back before the
    // remark. Sorting by the flag puts the new row first.
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag, vc_busin_opflag, en_occur_amount, vc_memo from tstockbusiness "
                                  "order by c_check_flag")),
              (QStringList{"1|223|40|配股内部上市(手工):配售", "5|223|20|配股内部上市(手工):配售"}));
}

} // namespace

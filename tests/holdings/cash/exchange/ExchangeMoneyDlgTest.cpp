/*
 * Exercises the entry dialog for currency exchanges, both for a new entry and for the re-entry
 * that confirms a pending one. The tests fill the controls and call LoadRate and the click
 * handlers directly, then compare the boxes shown, the dialog's result, the stored exchanges and
 * the unit's cash. OK checks the unit amount, the rate and the overdraft rule before it calls the
 * service, so a local refusal leaves Submitted() false, while a failure of the service leaves it
 * true. A re-entry is compared with the stored exchange and writes nothing itself.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QToolButton>

#include "holdings/cash/exchange/ExchangeMoneyDlg.h"
#include "holdings/dialogs/frmRemark.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "tests/holdings/cash/ExchangeFixture.h"
#include "tests/holdings/common/ServiceFakes.h"

namespace {

class ExchangeMoneyDlgTest : public ExchangeFixture {
protected:
    /// The dialog on fund 1, unit 11 and the source currency (target: the first currency, CNY).
    static std::unique_ptr<TfrExchangeMoneyDlg> openDialog(const char* source, int businNo = 0) {
        // Business number 0 means a new entry; another number makes the dialog a re-entry of that
        // pending exchange.
        return std::make_unique<TfrExchangeMoneyDlg>(nullptr, businNo, QStringLiteral("1"), QStringLiteral("11"),
                                                     QString::fromLatin1(source));
    }
    // The rate is loaded by hand after the code is set, so that unit amount and rate belong to the
    // new pair before the test goes on.
    static void choose(TQmComboBox* combo, const char* code, TfrExchangeMoneyDlg& dialog) {
        combo->setValueAsString(QString::fromLatin1(code));
        dialog.LoadRate();
    }
    // The statement has no order, which is enough as long as a test stores at most one exchange.
    QStringList exchanges() {
        return rows(QStringLiteral("select c_check_flag, l_date, vc_currency_source, vc_currency_target, "
                                   "en_source_balance, en_target_balance, en_fee, vc_memo from texchangebusiness"));
    }
};

// The source amount drives the target until the target button is checked; then the typed target
// drives the rate. text() gives the formatted display, GetAsString() the plain value.
TEST_F(ExchangeMoneyDlgTest, TheStoredRateGivesTheTarget) {
    const auto dialog = openDialog("USD");
    EXPECT_EQ(dialog->fmAsset1->GetValue(), QStringLiteral("11"));
    EXPECT_EQ(dialog->fmDesCur->GetAsString(), QStringLiteral("CNY"));
    EXPECT_TRUE(dialog->fmDate->isEnabled());
    EXPECT_EQ(dialog->edtUnitAmount->GetAsString(), QStringLiteral("1"));
    dialog->edtSrcBal->SetAsString(QStringLiteral("1000"));
    // 1000 x 7.1234 / 1 = 7123.40.
    EXPECT_EQ(dialog->edtDesBal->text(), QStringLiteral("7,123.40"));

    choose(dialog->fmSrcCur, "HKD", *dialog);
    EXPECT_EQ(dialog->edtUnitAmount->GetAsString(), QStringLiteral("100"));
    dialog->edtSrcBal->SetAsString(QStringLiteral("1000"));
    // HKD is quoted per 100 units: 1000 x 92.5 / 100 = 925.00.
    EXPECT_EQ(dialog->edtDesBal->text(), QStringLiteral("925.00"));

    dialog->btnDesBal->setChecked(true);
    // setChecked does not emit clicked, so the handler is called to switch the mode.
    dialog->btnDesBalClick();
    EXPECT_TRUE(dialog->edtRate->isReadOnly());
    dialog->edtDesBal->SetAsString(QStringLiteral("925"));
    dialog->edtSrcBal->SetAsString(QStringLiteral("1000"));
    // Worked backwards: 925 x 100 / 1000 = 92.5, shown with nine decimals.
    EXPECT_EQ(dialog->edtRate->text(), QStringLiteral("92.500000000"));
}

TEST_F(ExchangeMoneyDlgTest, TheFundPickerListsItsFiveColumnsAndShowsIdAndName) {
    const auto dialog = openDialog("USD");
    const auto* combo = dialog->fmFund1->findChild<TQmComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->ListColumns(), 5);
    // The model has one column more than the list shows: list column n is model column n + 1,
    // which is why the loop below adds 1.
    ASSERT_EQ(combo->model()->columnCount(), 6);
    EXPECT_EQ(combo->currentText(), combo->ColumnText(0) + u'|' + combo->ColumnText(1));
    const int row = combo->currentIndex();
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(combo->model()->index(row, 1 + column).data().toString(), combo->ColumnText(column)) << column;
    }
    EXPECT_EQ(dialog->fmFund1->GetValue(), QStringLiteral("1"));
}

TEST_F(ExchangeMoneyDlgTest, APairWithoutARateOrOfOneCurrencyIsRefusedAtOk) {
    // The target starts on the first currency, CNY, so source and target are the same and no unit
    // amount is found.
    const auto dialog = openDialog("CNY");
    EXPECT_EQ(dialog->edtUnitAmount->GetAsString(), QString());
    dialog->edtSrcBal->SetAsString(QStringLiteral("1000"));
    dialog->btnOkClick();
    // CNY to USD has a unit amount but no rate, so this OK gets past the first check and stops at
    // the second.
    choose(dialog->fmDesCur, "USD", *dialog);
    EXPECT_EQ(dialog->edtUnitAmount->GetAsString(), QStringLiteral("1"));
    EXPECT_EQ(dialog->edtRate->GetAsString(), QString());
    dialog->edtSrcBal->SetAsString(QStringLiteral("1000"));
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{QStringLiteral("转换单位不正确!"), QStringLiteral("兑换汇率不正确")}));
    EXPECT_TRUE(exchanges().isEmpty());
    // Both refusals came before the service was called.
    EXPECT_FALSE(dialog->Submitted());
}

TEST_F(ExchangeMoneyDlgTest, AUnitThatMayNotOverdrawNeedsTheSourceCash) {
    // HKD to CNY has a rate, so OK gets as far as the overdraft rule, which refuses because unit
    // 11 has no HKD cash row.
    const auto dialog = openDialog("HKD");
    dialog->edtSrcBal->SetAsString(QStringLiteral("1000"));
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList{QStringLiteral("该资产单元不允许透支,且不存在该币种的资金信息,\r\n不允许进行操作!")});
    EXPECT_TRUE(exchanges().isEmpty());
}

// With no review in force the entry is stored with flag 2 and applied at once: USD 500 - 100 - 2 =
// 398, CNY 10000 + 712.34 = 10712.34.
TEST_F(ExchangeMoneyDlgTest, AnExchangeWithoutReviewMovesTheCash) {
    const auto dialog = openDialog("USD");
    dialog->edtSrcBal->SetAsString(QStringLiteral("100"));
    dialog->edtFee->SetAsString(QStringLiteral("2"));
    dialog->frmSummary->edtSummary->setText(QStringLiteral("换汇"));
    dialog->btnOkClick();
    EXPECT_TRUE(m_ui.boxTexts().isEmpty()) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_TRUE(dialog->Submitted());
    EXPECT_EQ(dialog->result(), int(QDialog::Accepted));
    EXPECT_EQ(exchanges(), QStringList{QStringLiteral("2|20261224|USD|CNY|100|712.34|2|外币兑换(手工):换汇")});
    EXPECT_EQ(unitCash(),
              (QStringList{QStringLiteral("11|CNY|20261224|10712.34"), QStringLiteral("11|USD|20261224|398")}));
    // A successful entry clears the amount; the two failure tests of this dialog expect it to be
    // kept.
    EXPECT_EQ(dialog->edtSrcBal->text(), QString());
}

// The overdraft rule asks just for a USD row, which exists. That the amount exceeds the 500 held
// is found by the service, whose message follows the dialog's own heading.
TEST_F(ExchangeMoneyDlgTest, AnExchangeAboveTheUnitsCashShowsTheServicesRefusalAndKeepsTheEntry) {
    const auto dialog = openDialog("USD");
    dialog->edtSrcBal->SetAsString(QStringLiteral("99999999999"));
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList{QStringLiteral("外币兑换操作失败!\r\n该资产单元的可用金额不足,不允许继续进行外币兑换操作!")});
    EXPECT_NE(dialog->result(), int(QDialog::Accepted));
    EXPECT_EQ(dialog->edtSrcBal->GetAsString(), QStringLiteral("99999999999"));
    EXPECT_TRUE(exchanges().isEmpty());
    EXPECT_EQ(unitCash(),
              (QStringList{QStringLiteral("11|CNY|20261224|10000"), QStringLiteral("11|USD|20261224|500")}));
}

TEST_F(ExchangeMoneyDlgTest, TheReentryIgnoresTheRateButNotTheFee) {
    setParameter(30220, QStringLiteral("2"));
    const int businNo = enter(usdToCny()).section(u'|', 1).toInt();
    login(1001);
    const auto dialog = openDialog("USD", businNo);
    dialog->edtSrcBal->SetAsString(QStringLiteral("100"));
    // The stored fee is 2, so this is the one value that differs.
    dialog->edtFee->SetAsString(QStringLiteral("3"));
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("复核失败(\r\n复核确认的手续费不符;)")});
    EXPECT_NE(dialog->result(), int(QDialog::Accepted));
    dialog->edtFee->SetAsString(QStringLiteral("2"));
    // 100 at a rate of 7.2 would come to 720.00. Typing the target in target mode keeps 712.34
    // next to a rate that differs from the stored one.
    dialog->btnDesBal->setChecked(true);
    dialog->btnDesBalClick();
    dialog->edtDesBal->SetAsString(QStringLiteral("712.34"));
    dialog->edtRate->SetAsString(QStringLiteral("7.2"));
    dialog->btnOkClick();
    EXPECT_EQ(dialog->result(), int(QDialog::Accepted));
    // Still pending: accepting the dialog only confirms the values, and the pass is left to the
    // caller.
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag from texchangebusiness")), QStringList{QStringLiteral("1")});
}

} // namespace

namespace {

TEST_F(ExchangeMoneyDlgTest, AFailingServiceKeepsTheEntry) {
    // Must be in place before OK is clicked and live until its requests have been read.
    RecordingService exchange(QStringLiteral("svc_mavu_Exchange"), failingAnswer(QStringLiteral("服务忙")));
    const auto dialog = openDialog("USD");
    dialog->edtSrcBal->SetAsString(QStringLiteral("100"));
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("外币兑换操作失败!\r\n服务忙")});
    ASSERT_EQ(exchange.requests().size(), 1u);
    EXPECT_EQ(exchange.item(0, "en_target_balance"), QStringLiteral("712.34"));
    EXPECT_EQ(exchange.item(0, "vc_memo"), QStringLiteral("外币兑换(手工)"));
    EXPECT_EQ(dialog->edtSrcBal->GetAsString(), QStringLiteral("100"));
    EXPECT_NE(dialog->result(), int(QDialog::Accepted));
    // Submitted() tells that the service was called, not that it succeeded; result() tells the
    // latter.
    EXPECT_TRUE(dialog->Submitted());
}

} // namespace

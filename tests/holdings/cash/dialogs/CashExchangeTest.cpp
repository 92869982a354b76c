/*
 * Drives the TfrCashExchange dialog by setting its controls and calling its handlers, then checks
 * the boxes it showed and the requests that reached the service. TransferFixture supplies
 * openDialog, available, setParameter and rows, as well as m_ui, which collects the boxes, and
 * m_service, which collects the requests. A refusal shows as a box text with an empty request
 * list, a transfer sent as exactly one request whose items are read by name. Two derived fixtures
 * vary the way in: one enters a target share of the fund's value instead of an amount, the other
 * runs the target picker under different account rights.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "common/comm/qmComm.h"
#include "holdings/cash/dialogs/CashExchange.h"
#include "holdings/dialogs/frmRemark.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/msgclient/MessageClient.h"
#include "tests/holdings/cash/TransferFixture.h"

namespace {

class CashExchangeTest : public TransferFixture {
protected:
    /// Kind 1 from unit 11 to `target` of fund 1 by the amount.
    std::unique_ptr<TfrCashExchange> single(const char* target, const QString& amount) {
        // Sets just the target unit and the amount and leaves OK to the caller, so a test can
        // change further fields first. The source stays at the preset fund 1 and unit 11.
        auto dialog = openDialog(1);
        dialog->fmAsset2->SetValue(QString::fromLatin1(target));
        dialog->edtAsset->SetAsString(amount);
        return dialog;
    }
    static QStringList ids(const TfmListFrame* picker) {
        QStringList codes;
        // Keeps the part of each item before its first bar, which is the code. The picker's order
        // is kept, so a comparison of the joined codes checks the order too.
        for (const QString& item : picker->Items()) {
            codes.append(item.section(u'|', 0, 0));
        }
        return codes;
    }
};

TEST_F(CashExchangeTest, TheDialogOpensOnThePresetUnitWithTheSingleCurrencyFixed) {
    const auto dialog = openDialog(1);
    EXPECT_EQ(dialog->fmFund1->GetValue(), QStringLiteral("1"));
    EXPECT_EQ(dialog->fmAsset1->GetValue(), QStringLiteral("11"));
    EXPECT_EQ(dialog->fmFund2->GetValue(), QStringLiteral("1"));
    EXPECT_EQ(dialog->fmDictCurrency->GetValue(), QStringLiteral("CNY"));
    EXPECT_FALSE(dialog->fmDictCurrency->isEnabled());
    // Dates are yyyymmdd integers. This preset is the day against which the forward-date test
    // counts 20261225 as T+1.
    EXPECT_EQ(dialog->dtpEnabelDate->DateInt(), 20261224);
    // The influence choice stays locked while the date is the preset one. It opens once a forward
    // date has been validated.
    EXPECT_FALSE(dialog->cbbInfluence->isEnabled());
}

TEST_F(CashExchangeTest, TheSameSourceAndTargetIsRefused) {
    // Unit 11 is also the preset source, so the two sides are equal whatever the amount.
    const auto dialog = single("11", QStringLiteral("10"));
    dialog->btnOkClick();
    // Comparing the whole list also fails the test if a second box follows the first.
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("划入资产单元不能和划出资产单元相同!")});
    EXPECT_TRUE(m_service->requests().empty());
}

TEST_F(CashExchangeTest, ATargetUnitOfAnotherFundThanTheTargetFundIsRefused) {
    const auto dialog = single("12", QStringLiteral("10"));
    // Other tests send unit 12 successfully with the preset fund, so changing the target fund
    // alone makes the pair disagree. fmFund2Validate is not called here, and the expected box
    // relies on unit 12 still being selected.
    dialog->fmFund2->SetValue(QStringLiteral("2"));
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("划入基金与划入资产单元不匹配!")});
    EXPECT_TRUE(m_service->requests().empty());
}

TEST_F(CashExchangeTest, OnlyTheNextTradingDayIsAForwardDateAndItForcesDayStart) {
    const auto dialog = openDialog(1);
    // Four days after the preset 20261224, so later than T+1. The validation returns false and
    // shows the box.
    dialog->dtpEnabelDate->SetDateInt(20261228);
    EXPECT_FALSE(dialog->dtpEnabelDateValidate());
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("远期资金划转只允许进行T+1日资金的划转!")});
    dialog->dtpEnabelDate->SetDateInt(20261225);
    EXPECT_TRUE(dialog->dtpEnabelDateValidate());
    // Validating the T+1 date moves the effective point to "1", day start, and also unlocks the
    // point and the influence.
    EXPECT_EQ(dialog->cboPoint->GetAsString(), QStringLiteral("1"));
    EXPECT_TRUE(dialog->cboPoint->isEnabled());
    EXPECT_TRUE(dialog->cbbInfluence->isEnabled());
    // The first entry is neither day start nor day end, so it is not allowed with a forward date.
    dialog->cboPoint->SetItemIndex(0);
    EXPECT_FALSE(dialog->cboPointValidate());
    // last() needs a list that isn't empty, so the test stops here if no box was shown.
    ASSERT_FALSE(m_ui.boxes().empty());
    // The refusal of 20261228 is still in the list, hence last() instead of a comparison with the
    // whole list.
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("远期划转的操作生效时点必须为日初或者日终!"));
}

TEST_F(CashExchangeTest, AReturnOnTheEffectiveDateCannotBeAtDayStart) {
    const auto dialog = single("12", QStringLiteral("10"));
    dialog->fmDictReturn->SetValue(QStringLiteral("1"));
    // The change handler is called explicitly after the value is set, and before the return point
    // is chosen.
    dialog->fmDictReturnChange();
    // Return kind "1" falls on the effective date itself, so a return at day start, point "1",
    // could not come after the transfer. OK must refuse the combination.
    dialog->fmDictReturnPoint->SetValue(QStringLiteral("1"));
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("当返还日期与操作生效日期为同一交易日,时点不能选择为日初!")});
    EXPECT_TRUE(m_service->requests().empty());
}

TEST_F(CashExchangeTest, AnAmountEqualToTheAvailableCashIsSentAsOneLine) {
    // The amount is formatted once with two decimals, and the same text is typed and later
    // expected in the request. This is the upper edge of what a strict unit may send; the test
    // with 0.01 more covers the other side.
    const QString amount = QString::number(available("11"), 'f', 2);
    const auto dialog = single("12", amount);
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    // The item checks below read request 0, so the test must stop if there is none.
    ASSERT_EQ(m_service->requests().size(), 1u);
    // The line holds source, target and amount and ends with a bar: an amount of 10.00 gives
    // 0|11|12|10.00|.
    EXPECT_EQ(m_service->item(0, "vc_exchange_string"), QStringLiteral("0|11|12|") + amount + u'|');
    EXPECT_EQ(m_service->item(0, "l_Count"), QStringLiteral("1"));
    EXPECT_EQ(m_service->item(0, "c_influence_t0"), QStringLiteral("1"));
    EXPECT_EQ(m_service->item(0, "vc_memo"), QStringLiteral("资金划转(手工)(增减均影响T+0可用)"));
    // item() reads a value by name and would not reveal a second memo, so the names of the whole
    // request are counted.
    int memos = 0;
    for (int i = 0; i < m_service->requests().front().Count(); ++i) {
        memos += m_service->requests().front().Name(i) == u"vc_memo" ? 1 : 0;
    }
    EXPECT_EQ(memos, 1);
    EXPECT_TRUE(dialog->Changed());
}

TEST_F(CashExchangeTest, ALongRemarkStopsWhereTheMemoKeepsItWhole) {
    const QString amount = QString::number(available("11"), 'f', 2);
    const auto dialog = single("12", amount);
    // The text is typed key by key, as a user would enter it, so the edit's own limit decides how
    // much of the 150 characters stays.
    QTest::keyClicks(dialog->frmSummary->edtSummary, QString(150, u'x'));
    const QString typed = dialog->frmSummary->edtSummary->text();
    // Shows that the limit was really reached. Without it the memo check below would pass even if
    // the edit had no limit.
    EXPECT_LT(typed.size(), 150);
    dialog->btnOkClick();
    ASSERT_EQ(m_service->requests().size(), 1u);
    // The memo must hold the prefix, all the typed text and the closing influence note. A longer
    // prefix or note therefore has to shorten what the edit accepts.
    EXPECT_EQ(m_service->item(0, "vc_memo"),
              QStringLiteral("资金划转(手工):") + typed + QStringLiteral("(增减均影响T+0可用)"));
}

TEST_F(CashExchangeTest, AnAmountAboveTheCashOfAStrictUnitIsRefused) {
    // One cent is the smallest step above the available cash, so this and the test with the equal
    // amount fix the limit from both sides.
    const auto dialog = single("12", QString::number(available("11") + 0.01, 'f', 2));
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("全球一号的可用金额不足,不允许操作")});
    EXPECT_TRUE(m_service->requests().empty());
}

TEST_F(CashExchangeTest, AQueuedTransferNotifiesTheReviewersAndChangesNothing) {
    // Must be set before OK, because it decides that the transfer is queued for review instead of
    // applied.
    check = QStringLiteral("1");
    // This local lives to the end of the test, so it exists while OK is handled and the message
    // row is written.
    TMessageClient client(database());
    const auto dialog = single("12", QStringLiteral("10"));
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该操作需要复核,已成功插入复核队列!")});
    // A queued transfer has not moved any money, so the dialog must not report a change to its
    // caller.
    EXPECT_FALSE(dialog->Changed());
    // The columns are joined with bars and the message text contains bars itself. Here the type is
    // 434, the subtype 1 and the text 107|556|1|11|1| with its own closing bar, which explains the
    // double bar before the title. The receiver is -1.
    EXPECT_EQ(rows(QStringLiteral("select vc_msg_type, vc_msg_subtype, vc_msg_text, vc_msg_title, l_receiver "
                                  "from tmavumessage")),
              QStringList{QStringLiteral("434|1|107|556|1|11|1||全球基金 资金划转需要复核!|-1")});
}

/// The net-value target of unit 11's CNY row against fund 1's value, both as the refresh leaves them.
class CashExchangeTargetTest : public CashExchangeTest {
protected:
    std::unique_ptr<TfrCashExchange> byTarget(const QString& fund, const QString& asset, double target) {
        // Built directly instead of through openDialog, because these tests choose the source fund
        // and unit themselves.
        auto dialog = std::make_unique<TfrCashExchange>(nullptr, 1, fund, asset, QStringLiteral("CNY"), true, true,
                                                        QStringLiteral("3801"));
        // The second move type makes the amount field a target share in percent of the fund's
        // value. The change handler has to run before the target is entered.
        dialog->cboMoveType->SetItemIndex(1);
        dialog->cboMoveTypeChange();
        // The target is typed with two decimals, so callers pass one already rounded to that;
        // otherwise their expected amount would not match.
        dialog->edtAsset->SetAsString(QString::number(target, 'f', 2));
        return dialog;
    }
    // A query without rows gives 0 here, which the ASSERT_GT checks on the moved amount help to
    // catch.
    double value(const QString& sql) { return rows(sql).value(0).toDouble(); }
    double fundValue() { return value(QStringLiteral("select en_fund_value from vfundasset where l_fund_id = 1")); }
    double unitValue() {
        return value(
            QStringLiteral("select en_asset_value from vassetday where l_asset_id = 11 and vc_currency_no = 'CNY'"));
    }
    // The day values of the units are refreshed before the fund values. Tests call this before
    // reading either, so that the share they compute rests on the same figures the dialog uses.
    void refresh() { execute(QStringLiteral("begin sp_mavu_refresh_assetday; sp_mavu_refresh_fundasset; end;")); }
};

TEST_F(CashExchangeTargetTest, ASourceAboveItsTargetShareGivesItsSurplusToTheTarget) {
    refresh();
    // Takes a share slightly below the current one: one unit of money is subtracted and the
    // percentage is rounded down to two decimals. With a unit value of 5000 and a fund value of
    // 20000, 24.995 becomes 24.99.
    const double target = std::floor((unitValue() - 1) * 100 / fundValue() * 100) / 100;
    // The surplus is what the unit holds above its target, rounded to cents. In the same example
    // 5000 - 24.99 * 200 gives 2.00.
    const double moved = std::round((unitValue() - target * fundValue() / 100) * 100) / 100;
    ASSERT_GT(moved, 0);
    const auto dialog = byTarget(QStringLiteral("1"), QStringLiteral("11"), target);
    dialog->fmAsset2->SetValue(QStringLiteral("12"));
    dialog->btnOkClick();
    ASSERT_EQ(m_service->requests().size(), 1u) << m_ui.boxTexts().join(u'/').toStdString();
    EXPECT_EQ(m_service->item(0, "l_fund_id"), QStringLiteral("1"));
    EXPECT_EQ(m_service->item(0, "l_asset_id"), QStringLiteral("11"));
    EXPECT_EQ(m_service->item(0, "l_target_asset"), QStringLiteral("12"));
    EXPECT_EQ(m_service->item(0, "en_occur_balance"), QString::number(moved, 'f', 4));
    // The default number format drops trailing zeros, so 2.00 appears as 2 in this string but as
    // 2.0000 in en_occur_balance.
    EXPECT_EQ(m_service->item(0, "vc_exchange_string"), QStringLiteral("0|11|12|") + QString::number(moved) + u'|');
}

TEST_F(CashExchangeTargetTest, ASourceBelowItsTargetShareTakesFromTheTargetWithTheFundsExchanged) {
    refresh();
    // A target of 100 percent asks unit 11 to hold the fund's whole value, so the shortfall is the
    // fund value less the unit value.
    const double moved = std::round((fundValue() - unitValue()) * 100) / 100;
    ASSERT_GT(moved, 0);
    const auto dialog = byTarget(QStringLiteral("1"), QStringLiteral("11"), 100);
    dialog->btn1->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand.
    dialog->btn1Click();
    dialog->fmFund2->SetValue(QStringLiteral("2"));
    // The new fund is validated before the unit is set, so that unit 21 is chosen under fund 2.
    dialog->fmFund2Validate();
    dialog->fmAsset2->SetValue(QStringLiteral("21"));
    dialog->btnOkClick();
    ASSERT_EQ(m_service->requests().size(), 1u) << m_ui.boxTexts().join(u'/').toStdString();
    // The money flows from the dialog's target side to its source side. The two funds are
    // therefore exchanged and the exchange string runs from 21 to 11, while l_asset_id and
    // l_target_asset keep the sides of the dialog.
    EXPECT_EQ(m_service->item(0, "l_fund_id"), QStringLiteral("2"));
    EXPECT_EQ(m_service->item(0, "l_target_fund"), QStringLiteral("1"));
    EXPECT_EQ(m_service->item(0, "l_asset_id"), QStringLiteral("11"));
    EXPECT_EQ(m_service->item(0, "l_target_asset"), QStringLiteral("21"));
    EXPECT_EQ(m_service->item(0, "en_occur_balance"), QString::number(moved, 'f', 4));
    EXPECT_EQ(m_service->item(0, "vc_exchange_string"), QStringLiteral("0|21|11|") + QString::number(moved) + u'|');
}

TEST_F(CashExchangeTargetTest, ATargetEqualToTheCurrentShareSendsNothing) {
    // Unit 31 already stands at 100 percent of fund 3, so the difference to the target is nothing
    // and OK ends with a notice instead of a request.
    const auto dialog = byTarget(QStringLiteral("3"), QStringLiteral("31"), 100);
    dialog->btn1->setChecked(true);
    dialog->btn1Click();
    dialog->fmFund2->SetValue(QStringLiteral("1"));
    dialog->fmFund2Validate();
    dialog->fmAsset2->SetValue(QStringLiteral("12"));
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("境内一号的资产比例与目标值相同无需调整")});
    EXPECT_TRUE(m_service->requests().empty());
}

/// The account rights: which targets the picker offers beside the source 11 (sharing an open account with 12
/// and 21).
struct RightsCase {
    // Becomes the suffix of the test name, so it must be unique and consist of characters that
    // GoogleTest accepts in names.
    const char* name;
    // Together with the next flag this is passed to openDialog: units sharing no open account with
    // the source, and units sharing one.
    bool other;
    bool same;
    // The expected codes joined with commas, in the order of the picker.
    const char* targets;
};

class CashExchangeRightsTest : public CashExchangeTest, public testing::WithParamInterface<RightsCase> {
protected:
    void SetUp() override {
        CashExchangeTest::SetUp();
        // Set after the base SetUp has prepared the fixture and before a test opens the dialog,
        // which fills its target picker from it.
        setParameter(40711, QStringLiteral("2")); // the accounts list asset units
    }
};

TEST_P(CashExchangeRightsTest, TheAccountRightsChooseTheTargets) {
    const RightsCase& c = GetParam();
    const auto dialog = openDialog(1, c.other, c.same);
    EXPECT_EQ(ids(dialog->fmAsset2).join(u','), QString::fromLatin1(c.targets));
}

// The case with both rights must give the union of the two single ones, 11,12 and 14,15.
INSTANTIATE_TEST_SUITE_P(Rights, CashExchangeRightsTest,
                         testing::Values(RightsCase{"SameOnly", false, true, "11,12"},
                                         RightsCase{"OtherOnly", true, false, "14,15"},
                                         RightsCase{"Both", true, true, "11,12,14,15"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CashExchangeTest, AnAccountListThatIsNoListOfIdsIsLeftOutAndLogged) {
    setParameter(40711, QStringLiteral("2"));
    const auto dialog = openDialog(1, false, true);
    // Unit 15 stands in the rejected text but is not offered: the picker shows the same units as
    // with the same-account right alone.
    EXPECT_EQ(ids(dialog->fmAsset2).join(u','), QStringLiteral("11,12"));
    // The rejected value is logged in full. It holds more than numbers and commas, so it cannot be
    // taken as a list of ids.
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("自有银行账户的序号列表有误,不作限制:11,15) or (1=1")));
}

TEST_F(CashExchangeTest, AnEmptyAccountListOffersEveryUnit) {
    setParameter(40711, QStringLiteral("2"));
    const auto dialog = openDialog(1, false, true, QStringLiteral("15"));
    // The same right that otherwise gives 11,12 offers all four units here, because an empty
    // account list sets no restriction.
    EXPECT_EQ(ids(dialog->fmAsset2).join(u','), QStringLiteral("11,12,14,15"));
}

} // namespace

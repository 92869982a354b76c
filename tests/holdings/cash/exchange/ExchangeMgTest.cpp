/*
 * Drives the exchange window the way an operator would and checks what it lists, which buttons it
 * enables and what its clicks leave in the records and in the unit's cash. Parameter 30220 picks
 * the mode: absent or 0 hides the review page, 1 asks for a reason on a pass, 2 opens the entry
 * dialog instead. The tests set the parameter, enter the pending exchanges and log in before they
 * open the window, and they queue dialog and box answers in m_ui before the click that needs them.
 * In the records, check flag 1 is pending, 3 passed, 4 refused and 5 deleted.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>

#include "holdings/cash/exchange/ExchangeMg.h"
#include "holdings/cash/exchange/ExchangeMoneyDlg.h"
#include "holdings/cash/exchange/ShowAssetDay.h"
#include "holdings/dialogs/ExchangeSearch.h"
#include "holdings/dialogs/ReasonDlg.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "tests/holdings/cash/ExchangeFixture.h"
#include "tests/holdings/common/ServiceFakes.h"

namespace {

namespace MbResult = mavu::host::MbResult;

class ExchangeMgTest : public ExchangeFixture {
protected:
    std::unique_ptr<TfrExchangeMg> openWindow() {
        return std::unique_ptr<TfrExchangeMg>(
            static_cast<TfrExchangeMg*>(ExchangeBusiness(nullptr, QStringLiteral("M;x;"))));
    }
    /// A pending exchange of operator 1002 on `date`, entered a second after the one before (the review list is
    /// in the order of entry); its business number.
    QString pending(const char* date = "20261224") {
        // Without the extra second two entries would carry the same time and their order in the
        // list would be left open; the first one is entered at 09:30:01.
        m_entered = m_entered.addSecs(1);
        setServerClock(m_entered);
        TExchangeRecord entry = usdToCny();
        entry.Date = QString::fromLatin1(date);
        // The reply reads "flag|number", so the section from index 1 on is the business number.
        return enter(entry).section(u'|', 1);
    }
    /// The reason dialog's answer.
    void answerReason(const QString& reason) {
        // Has to be queued before the click that opens the dialog. The cast is unchecked, so the
        // next dialog shown must really be the reason dialog.
        m_ui.pushDialog([reason](QDialog& dialog) {
            static_cast<TfrmReasonDlg&>(dialog).cboReason->setEditText(reason);
            dialog.accept();
        });
    }
    // Rows as "number|check flag" in list order. The walk leaves the query at its end, so a caller
    // that needs a current row has to position it again.
    static QStringList listed(TQMQuery* query) {
        QStringList rows;
        for (query->First(); !query->Eof(); query->Next()) {
            rows.append(query->FieldByName(QStringLiteral("l_busin_no"))->AsString() + u'|' +
                        query->FieldByName(QStringLiteral("c_check_flag"))->AsString());
        }
        return rows;
    }

    QDateTime m_entered{QDate(2026, 12, 24), QTime(9, 30)};
};

TEST_F(ExchangeMgTest, TheReviewPageShowsOnlyWithItsParameter) {
    login(1001);
    // The window is opened anew after each change of the parameter, so each check sees a window
    // built under the value just set.
    EXPECT_FALSE(openWindow()->pg1->isTabVisible(1));
    setParameter(30220, QStringLiteral("0"));
    EXPECT_FALSE(openWindow()->pg1->isTabVisible(1));
    setParameter(30220, QStringLiteral("1"));
    const auto window = openWindow();
    EXPECT_TRUE(window->pg1->isTabVisible(1));
    EXPECT_EQ(window->frmAssetDay->qryShow->RecordCount(), 2);
}

// An operator and the buttons expected to be enabled for him; `review` stands for both pass and
// refuse.
struct RightsCase {
    int op;
    bool exchange;
    bool review;
    bool remove;
};

class ExchangeMgRightsTest : public ExchangeMgTest, public testing::WithParamInterface<RightsCase> {};

TEST_P(ExchangeMgRightsTest, TheExtraRightsGateTheButtons) {
    setParameter(30220, QStringLiteral("1"));
    // Entered before the login below, so operator 1002 is the maker in all three cases.
    pending();
    login(GetParam().op);
    const auto window = openWindow();
    EXPECT_EQ(window->btnExchange->isEnabled(), GetParam().exchange);
    window->pg1->setCurrentWidget(window->ts2);
    // QueryChk is not called here: the list has to be filled by opening the window or by turning
    // to the page.
    ASSERT_EQ(window->qryChk->RecordCount(), 1);
    window->qryChk->First();
    // Called by hand so that the button states are worked out for the row the cursor is on now.
    window->qryChkAfterScroll();
    EXPECT_EQ(window->btnChk->isEnabled(), GetParam().review);
    EXPECT_EQ(window->btnRef->isEnabled(), GetParam().review);
    EXPECT_EQ(window->btnDel->isEnabled(), GetParam().remove);
}

// 1002 may delete but not review. The enabled delete button of 1001 reflects his right alone: the
// service still turns down his void of an exchange made by 1002.
INSTANTIATE_TEST_SUITE_P(Cases, ExchangeMgRightsTest,
                         testing::Values(RightsCase{1001, true, true, true}, RightsCase{1002, true, false, true},
                                         RightsCase{1003, false, false, false}));

// Before any search a refresh lists pending exchanges only. After a search, even one made for the
// other list, it takes the status chosen in the search form, here "1,3", and so the passed
// exchange appears as well.
TEST_F(ExchangeMgTest, ARefreshUsesTheReviewPanelOnceAnySearchWasMade) {
    setParameter(30220, QStringLiteral("1"));
    const QString first = pending();
    const QString second = pending();
    login(1001);
    QString reply;
    ASSERT_GE(reviewOf(second, "3", QString(), reply), 0) << reply.toStdString();
    const auto window = openWindow();
    window->QueryChk(false);
    EXPECT_EQ(listed(window->qryChk), QStringList{first + QStringLiteral("|1")});
    // Accepts the search dialog as it stands; what matters is that a search has been made.
    m_ui.pushDialog([](QDialog& dialog) { dialog.accept(); });
    window->QuerySh(true);
    EXPECT_EQ(listed(window->qrySh), QStringList{second + QStringLiteral("|3")});
    window->SearchForm()->cboChkStatus->SetValue(QStringLiteral("1,3"));
    window->QueryChk(false);
    EXPECT_EQ(listed(window->qryChk), (QStringList{first + QStringLiteral("|1"), second + QStringLiteral("|3")}));
}

TEST_F(ExchangeMgTest, PassRefuseAndDeleteSendTheirFlagsAndMemos) {
    setParameter(30220, QStringLiteral("1"));
    const QString passed = pending();
    const QString refused = pending();
    const QString deleted = pending();
    login(1001);
    auto window = openWindow();
    window->QueryChk(false);
    // Puts the cursor on the wanted row and leaves it there for the click that follows. It starts
    // from the first row each time, so it does not matter where the last click left the cursor. It
    // holds `window` by reference and therefore also works on the second window below. FAIL leaves
    // just the lambda, not the test.
    const auto select = [&window](const QString& businNo) {
        for (window->qryChk->First(); !window->qryChk->Eof(); window->qryChk->Next()) {
            if (window->qryChk->FieldByName(QStringLiteral("l_busin_no"))->AsString() == businNo) {
                return;
            }
        }
        FAIL() << businNo.toStdString();
    };
    select(passed);
    answerReason(QStringLiteral("同意"));
    window->btnChkClick();
    select(refused);
    // With no reason given the check memo is the bare name, without a colon.
    answerReason(QString());
    window->btnRefClick();
    login(1002);
    // Opened after the login, so that the delete is made by 1002, the maker.
    window = openWindow();
    window->QueryChk(false);
    select(deleted);
    m_ui.pushAnswer(MbResult::Yes);
    window->btnDelClick();
    // The one box is the question before the delete; the pass and the refusal went through without
    // a message.
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("您确定要删除该记录吗?")});
    // The fields are check flag, maker, reviewer, check date, memo and check memo.
    EXPECT_EQ(record(passed), QStringList{QStringLiteral("3|1002|1001|20261224|外币兑换(手工)|外币兑换(手工):同意")});
    EXPECT_EQ(record(refused), QStringList{QStringLiteral("4|1002|1001|20261224|外币兑换(手工)|外币兑换(手工)")});
    EXPECT_EQ(record(deleted),
              QStringList{QStringLiteral("5|1002|1002|20261224|外币兑换(手工)|外币兑换(手工):本人取消")});
    // Of the three exchanges just the passed one moves cash: CNY 10000 + 712.34 = 10712.34, USD
    // 500 - 100 - 2 (fee) = 398.
    EXPECT_EQ(unitCash(),
              (QStringList{QStringLiteral("11|CNY|20261224|10712.34"), QStringLiteral("11|USD|20261224|398")}));
}

// Three rows that 1001 may not pass, each for a different reason: one dated before the clearing
// date, one he entered himself, and one that was reviewed after the list was loaded.
TEST_F(ExchangeMgTest, TheReviewChecksRefuseInTheirOrder) {
    setParameter(30220, QStringLiteral("1"));
    login(1001);
    const QString own = pending();
    login(1002);
    const QString early = pending("20261222");
    const QString meanwhile = pending();
    login(1001);
    const auto window = openWindow();
    window->QueryChk(false);
    QString reply;
    // Passed behind the window's back after its list was read, so the row on screen still looks
    // pending and the click has to find out the present state.
    ASSERT_GE(reviewOf(meanwhile, "3", QString(), reply), 0) << reply.toStdString();
    // The numbers are collected first because the clicks below work on the same cursor. The list
    // puts `early`, dated 20261222, ahead of `own`, although it was entered later; the expected
    // boxes follow that order.
    QStringList order;
    for (window->qryChk->First(); !window->qryChk->Eof(); window->qryChk->Next()) {
        order.append(window->qryChk->FieldByName(QStringLiteral("l_busin_no"))->AsString());
    }
    for (const QString& businNo : order) {
        window->qryChk->First();
        // There is no test for the end of the list, so the number must still be in it.
        while (window->qryChk->FieldByName(QStringLiteral("l_busin_no"))->AsString() != businNo) {
            window->qryChk->Next();
        }
        // No reason is queued: each click is expected to end in a box before a reason is asked
        // for.
        window->btnChkClick();
    }
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{QStringLiteral("发生日期小于清算日期,不能对进行复核!"),
                                            QStringLiteral("不允许复核自己的操作记录!"),
                                            QStringLiteral("该记录已经被复核,不能再次进行操作!")}));
    EXPECT_EQ(
        rows(QStringLiteral("select l_busin_no, c_check_flag from texchangebusiness order by 1")),
        (QStringList{own + QStringLiteral("|1"), early + QStringLiteral("|1"), meanwhile + QStringLiteral("|3")}));

    // The date that stops a pass does not stop the maker from deleting the exchange.
    login(1002);
    const auto maker = openWindow();
    maker->QueryChk(false);
    for (maker->qryChk->First(); maker->qryChk->FieldByName(QStringLiteral("l_busin_no"))->AsString() != early;) {
        maker->qryChk->Next();
    }
    m_ui.pushAnswer(MbResult::Yes);
    maker->btnDelClick();
    // value(0) yields an empty string when there is no row, so a lost record fails the comparison
    // instead of the access.
    EXPECT_EQ(record(early).value(0).left(1), QStringLiteral("5"));
}

TEST_F(ExchangeMgTest, WithReentryAPassOpensTheDialog) {
    setParameter(30220, QStringLiteral("2"));
    const QString businNo = pending();
    login(1001);
    const auto window = openWindow();
    window->QueryChk(false);
    // The callback enters the exchange a second time. The fund comes before the unit and the
    // currency before LoadRate; the target stays on its first currency, CNY, and 100 x 7.1234
    // gives the stored 712.34.
    m_ui.pushDialog([](QDialog& dialog) {
        auto& entry = static_cast<TfrExchangeMoneyDlg&>(dialog);
        entry.fmFund1->SetValue(QStringLiteral("1"));
        entry.fmFund1Validate();
        entry.fmAsset1->SetValue(QStringLiteral("11"));
        entry.fmSrcCur->setValueAsString(QStringLiteral("USD"));
        entry.LoadRate();
        entry.edtSrcBal->SetAsString(QStringLiteral("100"));
        entry.edtFee->SetAsString(QStringLiteral("2"));
        // Goes through the OK handler, not accept(), so the comparison with the stored entry runs
        // and the dialog closes itself only on a match.
        entry.btnOkClick();
    });
    window->btnChkClick();
    // The dialog merely compares; flag 3 shows that the window sent the pass after the dialog was
    // accepted.
    EXPECT_EQ(record(businNo).value(0).left(1), QStringLiteral("3"));
}

} // namespace

namespace {

TEST_F(ExchangeMgTest, APassAboveTheUnitsCashShowsTheServicesRefusalAndLeavesTheExchangePending) {
    setParameter(30220, QStringLiteral("1"));
    TExchangeRecord entry = usdToCny();
    // 99999999999 x 7.1234 = 712339999992.8766, rounded to .88. The entry is taken although the
    // unit holds 500 USD, because cash is checked when the exchange is applied and not while it
    // waits.
    entry.SourceBalance = QStringLiteral("99999999999");
    entry.TargetBalance = QStringLiteral("712339999992.88");
    const QString businNo = enter(entry).section(u'|', 1);
    login(1001);
    const auto window = openWindow();
    window->QueryChk(false);
    answerReason(QStringLiteral("同意"));
    window->btnChkClick();
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList{QStringLiteral("复核失败!\r\n该资产单元的可用金额不足,不允许继续进行外币兑换操作!")});
    EXPECT_EQ(record(businNo).value(0).left(1), QStringLiteral("1"));
    EXPECT_EQ(unitCash(),
              (QStringList{QStringLiteral("11|CNY|20261224|10000"), QStringLiteral("11|USD|20261224|500")}));
}

TEST_F(ExchangeMgTest, AFailingReviewIsReportedAndTheListReopened) {
    setParameter(30220, QStringLiteral("1"));
    const QString businNo = pending();
    login(1001);
    const auto window = openWindow();
    window->QueryChk(false);
    // Has to come after pending() and stay alive over the click: from here on it answers for the
    // exchange service and fails.
    RecordingService exchange(QStringLiteral("svc_mavu_Exchange"), failingAnswer(QStringLiteral("服务忙")));
    // Entries go through the service that now fails, so the second row is inserted directly. The
    // window learns of it only by reading the list again, which the count of 2 below proves.
    execute(QStringLiteral("insert into texchangebusiness (l_busin_no, l_date, l_time, vc_busin_opflag, l_fund_id, "
                           "l_asset_id, vc_currency_source, vc_currency_target, l_operator_no, c_check_flag) values "
                           "(99, 20261224, 100000, '501', 1, 11, 'USD', 'CNY', 1002, '1')"));
    answerReason(QStringLiteral("同意"));
    window->btnRefClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("复核失败!\r\n服务忙")});
    // Stops the test here if nothing was sent, since item(0, ...) reads the first request.
    ASSERT_EQ(exchange.requests().size(), 1u);
    EXPECT_EQ(exchange.item(0, "c_check_flag"), QStringLiteral("4"));
    EXPECT_EQ(exchange.item(0, "l_busin_no"), businNo);
    EXPECT_EQ(window->qryChk->RecordCount(), 2);
}

} // namespace

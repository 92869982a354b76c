// The capital-account list: the rights of the extra-right digits in every query, the rows of other
// organisations, and the delete of accounts in use.
#include "basedata/brokers/counter/SecHqAccountFrame.h"

#include <gtest/gtest.h>

#include <QToolButton>

#include "platform/dataset/QMQuery.h"
#include "tests/basedata/brokers/counter/CounterFixture.h"

namespace {

class SecHqAccountFrameTest : public CounterFixture {
protected:
    // InitFrame() runs before RefreshQuery(). Rights, login or condition set up before open()
    // therefore already apply to the first list a test reads.
    std::unique_ptr<TfmSecHqAccountFrameMgnt> open() {
        auto frame = std::make_unique<TfmSecHqAccountFrameMgnt>();
        frame->InitFrame(QStringLiteral("1701;0;"));
        frame->RefreshQuery();
        return frame;
    }
    // Sorting makes the expectations independent of the query order. Keys compare as text, so
    // "B1/10/HK10" comes before "B1/5/HQ5". The walk leaves the cursor at the end, so a test that
    // needs a current row has to call locate() afterwards.
    static QStringList listed(TQMQuery* list) {
        QStringList keys;
        for (list->First(); !list->Eof(); list->Next()) {
            keys.append(list->FieldByName(QStringLiteral("VC_BROKER_NO"))->AsString() + u'/' +
                        list->FieldByName(QStringLiteral("L_SECURITIES_BRANCH"))->AsString() + u'/' +
                        list->FieldByName(QStringLiteral("VC_CAPITAL_ACCOUNT"))->AsString());
        }
        keys.sort();
        return keys;
    }
    // Stops at the first row with this account and type. HQ5 of type 1 exists at branches 5 and 6,
    // so the caller cannot assume which of them becomes current.
    static void locate(TfmSecHqAccountFrameMgnt& frame, const char* account, const char* type) {
        for (frame.queryInfo->First(); !frame.queryInfo->Eof(); frame.queryInfo->Next()) {
            if (frame.queryInfo->FieldByName(QStringLiteral("VC_CAPITAL_ACCOUNT"))->AsString() ==
                    QLatin1String(account) &&
                frame.queryInfo->FieldByName(QStringLiteral("C_ACCOUNT_TYPE"))->AsString() == QLatin1String(type)) {
                // Runs the row-change handler while the cursor rests on the match, so button
                // states read after locate() belong to this row.
                frame.DataSourceInfoDataChange();
                return;
            }
        }
        // FAIL() returns from this helper, not from the calling test, which goes on with the
        // cursor past the last row.
        FAIL() << account;
    }
};

// One set of extra-right digits with its expected result. The accounts must be written in the text
// order that listed() produces; passwordCheck is the visibility of btnPwdChange and add is the
// enabled state of btnAdd.
struct RightsCase {
    const char* rights;
    QStringList accounts;
    bool passwordCheck;
    bool add;
};

class SecHqAccountRightsTest : public SecHqAccountFrameTest, public testing::WithParamInterface<RightsCase> {};

TEST_P(SecHqAccountRightsTest, TheExtraRightsChooseTheAccountsAndTheButtonsWhateverTheListCondition) {
    // The rights are stored before the frame exists, so both its buttons and its first query are
    // built under them.
    setRights(1001, GetParam().rights);
    auto frame = open();
    EXPECT_EQ(listed(frame->queryInfo), GetParam().accounts);
    // The frame is never shown, so isVisible() would be false in each case. isVisibleTo() tells
    // whether the button would appear once the frame did.
    EXPECT_EQ(frame->btnPwdChange->isVisibleTo(frame.get()), GetParam().passwordCheck);
    EXPECT_EQ(frame->btnAdd->isEnabled(), GetParam().add);
    // A hosting list's condition (the branch of broker B2, which is never visible) narrows, never widens.
    frame->ListWhere = QStringLiteral(" and l_securities_branch = 9");
    frame->RefreshQuery();
    EXPECT_EQ(listed(frame->queryInfo), QStringList());
    // A condition that is true for every row brings back the full permitted list. This also shows
    // that the new ListWhere replaces the branch condition instead of being added to it.
    frame->ListWhere = QStringLiteral(" and 1 = 1");
    frame->RefreshQuery();
    EXPECT_EQ(listed(frame->queryInfo), GetParam().accounts);
}

// Digit 6 alone gives two accounts and the password button; digit 4 gives five accounts and the
// add button. "46" expects the same as "4", so 4 decides when both are present.
INSTANTIATE_TEST_SUITE_P(
    Rights, SecHqAccountRightsTest,
    testing::Values(RightsCase{"6", {"B1/10/HK10", "B1/5/TRD5"}, true, false},
                    RightsCase{"46", {"B1/10/HK10", "B1/5/HQ5", "B1/5/TRD5", "B1/6/HQ5", "F1/7/FUT7"}, false, true},
                    RightsCase{"4", {"B1/10/HK10", "B1/5/HQ5", "B1/5/TRD5", "B1/6/HQ5", "F1/7/FUT7"}, false, true}));

TEST_F(SecHqAccountFrameTest, TheQueryDialogNeverWidensTheListBeyondTheRights) {
    auto frame = open();
    // The script is queued before the click, because the click opens the dialog and the script has
    // to be waiting for it. Controls are found by object name and filled through a property, so
    // the dialog's class is not needed here.
    m_ui.pushDialog([](QDialog& dialog) {
        dialog.findChild<QWidget*>(QStringLiteral("EdtCapAccount"))->setProperty("text", QStringLiteral("9"));
        dialog.findChild<QAbstractButton*>(QStringLiteral("btnOk"))->click();
    });
    frame->btnQuery->click();
    // None of the accounts expected in the rights cases contains a 9, so the typed text must leave
    // nothing. A row here would mean that the dialog's condition had replaced the rights.
    EXPECT_EQ(listed(frame->queryInfo), QStringList());
}

TEST_F(SecHqAccountFrameTest, AnOperatorOfAnOrganisationListsOnlyItsRows) {
    login(1003);
    auto frame = open();
    EXPECT_EQ(listed(frame->queryInfo), QStringList({"B1/10/HK10"}));
    // The next test finds this button disabled on the same HK10 row for the default login, so the
    // state depends on the operator's organisation and not on the row alone.
    EXPECT_TRUE(frame->btnModify->isEnabled());
}

TEST_F(SecHqAccountFrameTest, ARowOfAnotherOrganisationIsNeitherModifiedNorDeleted) {
    auto frame = open();
    locate(*frame, "HK10", "2");
    EXPECT_FALSE(frame->btnModify->isEnabled());
    EXPECT_FALSE(frame->btnDelete->isEnabled());
    // The handlers are called directly because click() on a disabled button does nothing. This
    // proves that they refuse by themselves, even when the button state is bypassed.
    frame->btnModifyClick(QStringLiteral("TToolButton"));
    frame->btnDeleteClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QStringLiteral("不允许修改其他公司[1 港分]信息！"),
                                            QStringLiteral("不允许删除其他公司[1 港分]信息！")}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tmavucounteraccountinfo")), QStringList({"6"}));
    // Moving to a row of the own organisation enables the button again, so the refusal above
    // leaves no lasting state.
    locate(*frame, "TRD5", "2");
    EXPECT_TRUE(frame->btnModify->isEnabled());
}

TEST_F(SecHqAccountFrameTest, ATradingAccountInUseIsNotDeletedAndAMarketDataAccountLeavesItsSubscriptions) {
    auto frame = open();
    locate(*frame, "TRD5", "2");
    frame->btnDeleteClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QStringLiteral("资金账号有资产单元[12,21]在使用，不能删除！")}));
    locate(*frame, "HQ5", "1");
    // The branch is read before the delete, while the row is still current. If the row at branch 5
    // goes, "B1/6/1" must remain, and the other way round.
    const QString branch = frame->queryInfo->FieldByName(QStringLiteral("L_SECURITIES_BRANCH"))->AsString();
    // The answer is queued first, since the delete of an account that may go asks for confirmation
    // from within btnDeleteClick().
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    frame->btnDeleteClick();
    EXPECT_EQ(rows(QStringLiteral("select vc_broker_no || '/' || l_securities_branch || '/' || c_account_type from "
                                  "tmavucounteraccountinfo where vc_capital_account = 'HQ5'")),
              QStringList({branch == u"5" ? QStringLiteral("B1/6/1") : QStringLiteral("B1/5/1")}));
    // The fixture starts with two subscriptions, one of them for HQ5 at branch 5. Both are still
    // there after the account row is deleted.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tmavustockhqsubscribe")), QStringList({"2"}));
}

} // namespace

// The spot quote subscriptions: the rights under every list condition, the duplicate refusal and the account
// entry that decides the branch.
#include "basedata/brokers/counter/SecHqSubscribeFrame.h"

#include <gtest/gtest.h>

#include <QToolButton>

#include "basedata/brokers/counter/SecHqSubscribeEdit.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/brokers/counter/CounterFixture.h"

namespace {

class SecHqSubscribeFrameTest : public CounterFixture {
protected:
    std::unique_ptr<TfmSecHqSubscribeFrameMgnt> open() {
        auto frame = std::make_unique<TfmSecHqSubscribeFrameMgnt>();
        frame->InitFrame(QStringLiteral("1701;0;"));
        frame->RefreshQuery();
        return frame;
    }
    // The keys stay in query order here, without sorting. An expectation with several rows would
    // therefore depend on the order of the list.
    static QStringList listed(TQMQuery* list) {
        QStringList keys;
        for (list->First(); !list->Eof(); list->Next()) {
            keys.append(list->FieldByName(QStringLiteral("L_SECURITIES_BRANCH"))->AsString() + u'/' +
                        list->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString());
        }
        return keys;
    }
    /// Chooses entry `index` of the account picker, a security and the code type and status.
    static void enter(TEditSecHqSubscribeForm& form, int index, const char* code) {
        // The index picks an entry of the account list, not an account number: HQ5 fills both
        // entry 0 (branch 5) and entry 1 (branch 6). The change handler is then called explicitly,
        // before the security is entered.
        form.CaptialAccount->findChild<TQmComboBox*>()->setCurrentIndex(index);
        form.CaptialAccountChange();
        form.fmWzStockCode1->setValueAsString(QString::fromLatin1(code));
        form.fmWzStockCode1Validate();
        // Index 1 is stored as code flag 1, which is how the add test tells its new row from the
        // fixture's rows with flag 0.
        form.cmbCodeFlag->SetItemIndex(1);
        form.cmbStatus->SetItemIndex(1);
    }
    // Reads the table directly, past the rights of the frame, so the row of broker B2 appears here
    // although the list hides it.
    QStringList subscriptions() {
        return rows(QStringLiteral("select vc_broker_no || '/' || l_securities_branch || '/' || vc_capital_account "
                                   "|| '/' || vc_inter_code || '/' || c_stock_code_flag from tmavustockhqsubscribe "
                                   "order by 1"));
    }
};

TEST_F(SecHqSubscribeFrameTest, OnlyTheVisibleBrokersSubscriptionsAreListedWhateverTheBranch) {
    auto frame = open();
    EXPECT_EQ(listed(frame->queryInfo), QStringList({"5/000001HK"}));
    EXPECT_TRUE(frame->pnlSearch->isHidden());
    // DialogText holds the branch and then the broker. Together with the condition below it names
    // a subscription that does exist in the table, so an empty list shows that the rights still
    // apply.
    frame->DialogText = QStringLiteral("9|B2");
    frame->ListWhere = QStringLiteral(" and l_securities_branch =9 and vc_broker_no = 'B2'");
    frame->RefreshQuery();
    EXPECT_EQ(listed(frame->queryInfo), QStringList());
    // Without a branch in DialogText the query button warns instead of searching, so the text has
    // to be cleared first.
    frame->DialogText.clear();
    frame->btnQueryClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QStringLiteral("请先选择营业部！")}));
}

TEST_F(SecHqSubscribeFrameTest, AnAccountAtTwoBranchesIsStoredUnderTheBranchOfTheChosenEntry) {
    auto frame = open();
    QStringList entries;
    m_ui.pushDialog([&entries](QDialog& dialog) {
        // The cast to a reference throws if another dialog opens, so the script cannot work on the
        // wrong form.
        auto& form = dynamic_cast<TEditSecHqSubscribeForm&>(dialog);
        entries = form.CaptialAccount->Items();
        enter(form, 1, "00005");
        // Entry 1 is HQ5 at branch 6. The branch number has to follow the entry, as the account
        // number alone fits both branches.
        EXPECT_EQ(form.edtEdtBranchNo->GetAsString(), QStringLiteral("6"));
        form.btnOk->click();
    });
    frame->btnAdd->click();
    EXPECT_EQ(entries, QStringList({QStringLiteral("HQ5|HQ5 高盛纽约|5|B1"), QStringLiteral("HQ5|HQ5 高盛伦敦|6|B1")}));
    // The typed code 00005 is stored as 000002HK under branch 6. The two fixture rows stay as they
    // were.
    EXPECT_EQ(subscriptions(), QStringList({"B1/5/HQ5/000001HK/0", "B1/6/HQ5/000002HK/1", "B2/9/MS9/000002HK/0"}));
}

TEST_F(SecHqSubscribeFrameTest, BelowABranchTheAccountsAreThoseOfTheBranch) {
    auto frame = open();
    // With branch 6 given, the entry for branch 5 seen in the previous test drops out of the
    // picker.
    frame->DialogText = QStringLiteral("6|B1");
    QStringList entries;
    m_ui.pushDialog([&entries](QDialog& dialog) {
        entries = dynamic_cast<TEditSecHqSubscribeForm&>(dialog).CaptialAccount->Items();
    });
    frame->btnAdd->click();
    EXPECT_EQ(entries, QStringList({QStringLiteral("HQ5|HQ5 高盛伦敦|6|B1")}));
}

TEST_F(SecHqSubscribeFrameTest, AnExistingSubscriptionIsRefusedAndTheMissingValuesAreNamed) {
    auto frame = open();
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = dynamic_cast<TEditSecHqSubscribeForm&>(dialog);
        // Three attempts run in one dialog: an untouched form fails on the account, a filled form
        // without a status fails on the status, and the complete form fails as a duplicate. Each
        // refusal has to leave the dialog open for the next attempt.
        form.btnOk->click();
        enter(form, 0, "00700");
        form.cmbStatus->SetItemIndex(-1);
        form.btnOk->click();
        form.cmbStatus->SetItemIndex(1);
        form.btnOk->click();
    });
    frame->btnAdd->click();
    const QStringList boxes = m_ui.boxTexts();
    // The size is asserted before the texts are compared. The third message is only counted, its
    // wording is not checked.
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes.mid(0, 2),
              QStringList({QStringLiteral("柜台行情帐号不能为空!"), QStringLiteral("记录状态不能为空!")}));
    // The refused entry had code flag 1 while the stored row has 0. A different flag therefore
    // does not make it a new subscription.
    EXPECT_EQ(subscriptions(), QStringList({"B1/5/HQ5/000001HK/0", "B2/9/MS9/000002HK/0"}));
}

} // namespace

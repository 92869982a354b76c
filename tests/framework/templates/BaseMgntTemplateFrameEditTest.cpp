// The list frame's add, modify, copy and review on tcurrencyinfo, with an edit-dialog function
// that records each call and answers as the case says.
#include <memory>

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QToolButton>

#include "framework/templates/BaseMgntTemplateFrame.h"
#include "platform/dataset/QMQuery.h"
#include "tests/framework/templates/TemplateFixture.h"
#include "tests/framework/templates/TestCurrencyFrame.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

/// One call of the edit-dialog function: its mode and the key text it was given.
struct EditCall {
    // The modes seen in these tests are 1 add, 2 modify, 4 modify on the review page, 5 review and
    // 7 copy.
    int mode;
    // The text as it was on entry, before the dialog had a chance to change it.
    QString key;
};

// Replaces the edit dialog with a recording function, so a test sees whether the frame opens it,
// in which mode and with which key. What the dialog would do is put in `dialog`, which may be set
// after frame() because it is looked up at the time of the call.
class ListFrameEditTest : public TemplateFixture {
protected:
    std::unique_ptr<TTestCurrencyFrame> frame(bool reviewOn) {
        auto result = std::make_unique<TTestCurrencyFrame>(QStringLiteral("select * from tcurrencyinfo a where 1 = 1"));
        result->reviewOn = reviewOn;
        result->InitFrame(QStringLiteral("2010;x;21;"));
        // Captures the fixture, so the frame must not outlive it; the tests keep the frame in a
        // local variable.
        result->EditDialogFunc = [this](QString& key, const TEditDlgParams& params, const TSQLParams&,
                                        const TEditDlgFlags&, TMgntLogs&) {
            // Recorded before `dialog` runs, as that may rewrite the key.
            calls.push_back({static_cast<int>(params.Mode), key});
            // Calling an empty std::function throws, hence the test; without one the call counts
            // as accepted with 1. The tests use 2 for cancelled.
            if (dialog) {
                return dialog(key);
            }
            return 1;
        };
        result->RefreshQuery();
        return result;
    }
    // Stands in for the dialog's own saving: the row goes straight into the table, and an open
    // list does not show it until it is refreshed.
    void insertCurrency(const char* no) {
        database().executeScript(QStringLiteral("insert into tcurrencyinfo (vc_currency_no, vc_currency_name, "
                                                "c_use_flag, l_precision) values ('%1', '%1', '1', 2);")
                                     .arg(QString::fromLatin1(no))
                                     .toStdString());
    }
    static QString current(TQmDataSet* dataSet) {
        return dataSet->FieldByName(QStringLiteral("vc_currency_no"))->AsString();
    }
    /// Shows the review page of a frame with the review on.
    static void showReviewPage(TTestCurrencyFrame& list) {
        list.pgClient->setCurrentIndex(1);
        // Confirms that the page change reached the frame, since the review handlers called
        // afterwards depend on it.
        ASSERT_EQ(list.ListMode, QStringLiteral("2"));
    }

    std::vector<EditCall> calls;
    /// What the dialog does with the key text and the result it gives; none: 1, key untouched.
    std::function<int(QString&)> dialog;
};

TEST_F(ListFrameEditTest, AddRunsTheHookAndLandsOnTheNewRecord) {
    auto list = frame(false);
    dialog = [this](QString& key) {
        insertCurrency("EUR");
        // The key handed back tells the frame which record to land on, and the hook receives it as
        // well.
        key = QStringLiteral("vc_currency_no|EUR");
        return 1;
    };
    list->btnAdd->click();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].mode, 1);
    EXPECT_EQ(list->hooks, QStringList{"add:vc_currency_no|EUR"});
    // HKD and USD from the base fixture plus EUR: the list was read again.
    EXPECT_EQ(list->queryInfo->RecordCount(), 3);
    EXPECT_EQ(current(list->queryInfo), QStringLiteral("EUR"));
    EXPECT_FALSE(list->LocateFromEnd);
}

TEST_F(ListFrameEditTest, AddCancelledWithoutContinueAddLeavesTheList) {
    auto list = frame(false);
    dialog = [this](QString&) {
        insertCurrency("EUR");
        return 2;
    };
    list->btnAdd->click();
    EXPECT_TRUE(list->hooks.isEmpty());
    // The table now holds three rows but the list still shows two: after a cancel without
    // ContinueAdd it is not read again.
    EXPECT_EQ(list->queryInfo->RecordCount(), 2);
}

struct ContinueAddCase : LabelledCase {
    // The key text the dialog leaves when it is cancelled; empty when it names no record.
    QString lastKey;
    QString landsOn;
};

class ListFrameContinueAddTest : public ListFrameEditTest, public testing::WithParamInterface<ContinueAddCase> {};

TEST_P(ListFrameContinueAddTest, CancellingAfterAddingReopensTheList) {
    auto list = frame(false);
    list->ContinueAdd = true;
    // Gives the list a known row to return to when the dialog leaves no key.
    list->LocateKey(QStringLiteral("vc_currency_no|HKD"));
    dialog = [this](QString& key) {
        insertCurrency("EUR");
        insertCurrency("GBP");
        key = GetParam().lastKey;
        return 2;
    };
    list->btnAdd->click();
    // Two rows plus the two added: with ContinueAdd the list is read again even though the dialog
    // returned 2.
    EXPECT_EQ(list->queryInfo->RecordCount(), 4);
    EXPECT_EQ(current(list->queryInfo), GetParam().landsOn);
}

INSTANTIATE_TEST_SUITE_P(Keys, ListFrameContinueAddTest,
                         testing::Values(ContinueAddCase{{"OnTheLastKeyAdded"}, "vc_currency_no|GBP", "GBP"},
                                         ContinueAddCase{{"BackOnThePreviousRowWithoutAKey"}, "", "HKD"}),
                         byLabel);

// A modify on a record that may already have a pending entry. With a question, the dialog opens
// only on yes.
struct PendingModifyCase : LabelledCase {
    const char* pendingFlag; ///< the input flag of the entry waiting; empty for none
    // The reply to the question: 6 is yes and 7 is no.
    int answer;
    QString question; ///< empty when none is asked
    bool dialogCalled;
    // The key the dialog starts with: "1" when a pending entry is to be overwritten, "0" when
    // there is none.
    QString key;
};

class ListFramePendingModifyTest : public ListFrameEditTest, public testing::WithParamInterface<PendingModifyCase> {};

TEST_P(ListFramePendingModifyTest, APendingDeleteOrCancelIsOverwrittenOnlyWhenAgreed) {
    // An empty flag reads as the terminating zero, so no entry is queued for that case.
    if (*GetParam().pendingFlag) {
        queue(901, "USD", GetParam().pendingFlag);
    }
    auto list = frame(true);
    list->btnMode->click();
    ASSERT_FALSE(list->btnMode->isChecked());
    list->LocateKey(QStringLiteral("vc_currency_no|USD"));
    // Also queued for the case without a question, where the empty list of boxes shows that
    // nothing was asked.
    m_ui.pushAnswer(GetParam().answer);
    list->btnModify->click();
    EXPECT_EQ(m_ui.boxTexts(), GetParam().question.isEmpty() ? QStringList() : QStringList{GetParam().question});
    // Fatal, because calls[0] below must not be read when the dialog was never opened.
    ASSERT_EQ(calls.size(), GetParam().dialogCalled ? 1u : 0u);
    if (GetParam().dialogCalled) {
        EXPECT_EQ(calls[0].mode, 2);
        EXPECT_EQ(calls[0].key, GetParam().key);
    }
    EXPECT_TRUE(list->hooks.isEmpty()) << "under review the hook waits for the approval";
}

// With flag "2" and answer 6 the question appears, the dialog opens in mode 2 and its key is "1";
// with answer 7 the same question ends the matter and nothing is recorded.
INSTANTIATE_TEST_SUITE_P(
    Entries, ListFramePendingModifyTest,
    testing::Values(PendingModifyCase{{"DeleteAnsweredNo"},
                                      "2",
                                      7,
                                      "已存在该删除未复核记录,将被覆盖!\r\n确实要修改选中的币种信息记录吗?",
                                      false,
                                      ""},
                    PendingModifyCase{{"DeleteAnsweredYes"},
                                      "2",
                                      6,
                                      "已存在该删除未复核记录,将被覆盖!\r\n确实要修改选中的币种信息记录吗?",
                                      true,
                                      "1"},
                    PendingModifyCase{{"CancelAnsweredYes"},
                                      "4",
                                      6,
                                      "已存在该注销未复核记录,将被覆盖!\r\n确实要修改选中的币种信息记录吗?",
                                      true,
                                      "1"},
                    PendingModifyCase{{"NoEntryAsksNothing"}, "", 6, "", true, "0"}),
    byLabel);

TEST_F(ListFrameEditTest, ModifyOfACancelledRecordIsRefused) {
    // Done before the frame opens, so the list already holds the cancelled state.
    database().executeScript("update tcurrencyinfo set c_use_flag = '0' where vc_currency_no = 'USD';");
    auto list = frame(false);
    list->LocateKey(QStringLiteral("vc_currency_no|USD"));
    list->btnModify->click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("选择的币种信息记录已经注销,不能修改")});
    EXPECT_TRUE(calls.empty());
}

TEST_F(ListFrameEditTest, ModifyWithoutReviewRunsTheHookWithTheKey) {
    auto list = frame(false);
    list->LocateKey(QStringLiteral("vc_currency_no|USD"));
    dialog = [](QString& key) {
        // The dialog fills in the key itself; the frame passes it on to the hook and stays on that
        // record.
        key = QStringLiteral("vc_currency_no|USD");
        return 1;
    };
    list->btnModify->click();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].key, QString()) << "without review the key starts empty";
    EXPECT_EQ(list->hooks, QStringList{"modify:vc_currency_no|USD"});
    EXPECT_EQ(current(list->queryInfo), QStringLiteral("USD"));
}

// A modify started on the review page, where the flag of the entry decides whether it may be
// edited.
struct ReviewPageModifyCase : LabelledCase {
    const char* inputFlag;
    QString refusal; ///< empty: the dialog opens in mode 4
};

class ListFrameReviewPageModifyTest : public ListFrameEditTest,
                                      public testing::WithParamInterface<ReviewPageModifyCase> {};

TEST_P(ListFrameReviewPageModifyTest, PendingDeletesAndCancelsCannotBeModified) {
    // EUR is not in the main table here, so only the review page can offer it.
    queue(901, "EUR", GetParam().inputFlag);
    auto list = frame(true);
    showReviewPage(*list);
    list->btnModifyClick();
    EXPECT_EQ(m_ui.boxTexts(), GetParam().refusal.isEmpty() ? QStringList() : QStringList{GetParam().refusal});
    ASSERT_EQ(calls.size(), GetParam().refusal.isEmpty() ? 1u : 0u);
    // For a refused entry the list of calls is empty, and calls[0] would be out of range.
    if (!calls.empty()) {
        EXPECT_EQ(calls[0].mode, 4);
    }
}

// Pending deletes and cancels share one refusal text; adds and modifies open the dialog.
INSTANTIATE_TEST_SUITE_P(Entries, ListFrameReviewPageModifyTest,
                         testing::Values(ReviewPageModifyCase{{"Delete"}, "2", "该币种信息记录是待删除记录,不能修改"},
                                         ReviewPageModifyCase{{"Cancel"}, "4", "该币种信息记录是待删除记录,不能修改"},
                                         ReviewPageModifyCase{{"Modify"}, "3", ""},
                                         ReviewPageModifyCase{{"Add"}, "1", ""}),
                         byLabel);

struct SelfReviewCase : LabelledCase {
    // Who made the entry. The session's operator is 1001, so 1002 is somebody else.
    int inputOperator;
    bool selfCheckAllowed;
    bool reviewed;
};

class ListFrameSelfReviewTest : public ListFrameEditTest, public testing::WithParamInterface<SelfReviewCase> {};

TEST_P(ListFrameSelfReviewTest, OnesOwnEntryIsReviewedOnlyWhenAllowed) {
    queue(901, "EUR", "1");
    // Has no where clause, as the entry just queued is the only row in tcheck.
    database().executeScript(
        QStringLiteral("update tcheck set l_input_operator = %1;").arg(GetParam().inputOperator).toStdString());
    auto list = frame(true);
    // Set after the frame is built and still respected, so it is looked at no earlier than that.
    list->SelfCheckAllowed = GetParam().selfCheckAllowed;
    showReviewPage(*list);
    list->btnCheckClick();
    if (GetParam().reviewed) {
        EXPECT_TRUE(m_ui.boxTexts().isEmpty()) << m_ui.boxTexts().join(u'\n').toStdString();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].mode, 5);
        // The hook follows the kind of entry: input flag "1" is an add, so its approval runs the
        // add hook, not a review hook.
        EXPECT_EQ(list->hooks, QStringList{"add:"}) << "an approved add runs the hook with an empty key";
    } else {
        EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("不能复核自己录入的记录")});
        EXPECT_TRUE(calls.empty());
    }
}

// Operator 1001 on an own entry passes only with the permission set; operator 1002's entry passes
// without it.
INSTANTIATE_TEST_SUITE_P(Operators, ListFrameSelfReviewTest,
                         testing::Values(SelfReviewCase{{"OwnEntryRefused"}, 1001, false, false},
                                         SelfReviewCase{{"OwnEntryWithParameter30301"}, 1001, true, true},
                                         SelfReviewCase{{"OtherOperatorsEntry"}, 1002, false, true}),
                         byLabel);

TEST_F(ListFrameEditTest, AReviewedEntryCannotBeReviewedAgain) {
    queue(901, "EUR", "1");
    auto list = frame(true);
    showReviewPage(*list);
    // Changed after the page was loaded, so the row on screen still counts as pending. The refusal
    // shows that the review checks the current state in the database.
    database().executeScript("update tcheck set c_check_flag = '2';");
    list->btnCheckClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该币种信息记录已经确认,不能复核")});
    EXPECT_TRUE(calls.empty());
}

TEST_F(ListFrameEditTest, CopyOnTheReviewPageNeedsARefusedEntry) {
    queue(901, "EUR", "1");
    auto list = frame(true);
    // The copy function is switched on, so the refusal below comes from the entry's state: it is
    // pending, not refused.
    list->ShowCopy = true;
    showReviewPage(*list);
    list->btnBaseCopyClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("状态不是复核拒绝不能进行复制")});
    EXPECT_TRUE(calls.empty());
}

TEST_F(ListFrameEditTest, CopyOnTheMainPageOpensTheDialogInCopyMode) {
    auto list = frame(false);
    list->CopyText = QStringLiteral("复制");
    list->LocateKey(QStringLiteral("vc_currency_no|USD"));
    QString copyText;
    // Replaces the function that frame() installed, because `dialog` receives only the key and the
    // copy text is in the parameters.
    list->EditDialogFunc = [&](QString&, const TEditDlgParams& params, const TSQLParams&, const TEditDlgFlags&,
                               TMgntLogs&) {
        calls.push_back({static_cast<int>(params.Mode), QString()});
        copyText = params.CopyText;
        // Cancelled, so nothing is added and the list must still stand on USD.
        return 2;
    };
    list->btnBaseCopyClick();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].mode, 7);
    EXPECT_EQ(copyText, QStringLiteral("复制"));
    EXPECT_EQ(current(list->queryInfo), QStringLiteral("USD"));
}

} // namespace

// The edit dialog with the double-entry review on: queueing, notices, and the second operator's
// approval or refusal.
#include "framework/templates/BaseMgntOptTemplate.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QToolButton>

#include "framework/templates/TemplatePublic.h"
#include "framework/templates/core/CheckStatements.h"
#include "tests/framework/templates/EditDialogFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// The two currencies in the table before a test changes anything, in the form currencies()
// returns: code, name, precision, exchange unit, use flag.
const QString kHkd = QStringLiteral("HKD|港币|2|1|1");
const QString kUsd = QStringLiteral("USD|美元|2|1|1");
// The box shown when an entry is no longer pending, whether the operator tries to approve or to
// refuse it.
const QString kDone = QStringLiteral("该币种信息记录已经确认,不能复核");

// Each change made here goes through two tables: tcheck holds who entered and who decided an
// entry, tcheckcurrencyinfo holds the queued values, and l_input_no joins them. In tcheck,
// c_input_flag is 1 for an add, 2 for a delete and 3 for a modification; c_check_flag is 1 while
// pending, 2 once approved and 3 once refused.
class ReviewTest : public EditDialogFixture {
protected:
    void SetUp() override {
        EditDialogFixture::SetUp();
        // Set after the base set-up, so nothing done there can switch the review off again.
        reviewOn = true;
    }

    /// Operator 1001 queues a change of the list row `row` in `mode`.
    void queue(int mode, const char* row, const Operator& act) {
        onRow(row);
        key = mode == 2 ? QStringLiteral("0") : QString();
        // The caller's edits come before the click on OK, which queues them. Capturing act by
        // reference relies on show returning after the dialog has closed.
        show(mode, [&act](TTestCurrencyEditForm& form) {
            act(form);
            form.btnOk->click();
        });
    }
    // The usual starting point of the review tests: entry 1 by operator 1001, which changes USD
    // from 美元 to 美金 and is still pending.
    void queueRename(const char* name) {
        queue(2, "USD", [name](TTestCurrencyEditForm& form) { typeName(form, name); });
    }
    /// `reviewer` opens the first pending entry from the review list and does `act`.
    int review(int reviewer, const Operator& act) {
        // The list joins the queued values with c_input_flag, so the current row tells what kind
        // of change is waiting. Ordering by entry number makes the first row the oldest entry.
        openList(QStringLiteral("select a.*, b.c_input_flag from tcheckcurrencyinfo a, tcheck b where a.l_input_no = "
                                "b.l_input_no order by a.l_input_no"));
        // The entry was queued as 1001. From here on the fixture acts as the reviewer, so a test
        // can pass 1001 to try a review of one's own entry.
        login(reviewer);
        key = QStringLiteral("select * from tcurrencyinfo");
        return show(5, act);
    }
    QStringList entries() {
        // One text per entry: number, entering operator, input flag, check flag, deciding
        // operator, then the queued code, name and the flag of the queued copy.
        // "1|1001|3|1||USD|美金|1" is a pending modification; the empty fifth field means nobody has
        // decided it.
        return rows(QStringLiteral("select b.l_input_no, b.l_input_operator, b.c_input_flag, b.c_check_flag, "
                                   "b.l_check_operator, a.vc_currency_no, a.vc_currency_name, a.c_check_flag from "
                                   "tcheck b, tcheckcurrencyinfo a where a.l_input_no = b.l_input_no order by 1"));
    }
    QStringList notices() {
        // Ordered by message number, so the expected receivers must be listed in the order the
        // notices were written.
        return rows(QStringLiteral("select l_receiver, vc_msg_type, vc_msg_title from tmavumessage order by l_msg_no"));
    }
};

TEST_F(ReviewTest, AddQueuesOneEntryAndWritesNoRecord) {
    queue(1, "HKD", [](TTestCurrencyEditForm& form) { typeNew(form, "EUR", "欧元"); });
    EXPECT_EQ(entries(), QStringList({"1|1001|1|1||EUR|欧元|1"}));
    EXPECT_EQ(currencies(), QStringList({kHkd, kUsd}));
    EXPECT_TRUE(logRows().isEmpty());
    // Although no currency was written, the caller gets the key of the queued record back as field
    // name and value.
    EXPECT_EQ(key, QStringLiteral("VC_CURRENCY_NO|EUR"));
}

TEST_F(ReviewTest, SecondAddOfAQueuedKeyIsAPendingDuplicate) {
    queue(1, "HKD", [](TTestCurrencyEditForm& form) { typeNew(form, "EUR", "欧元"); });
    // Same code with a different name: the key alone makes it a duplicate, even though EUR is not
    // yet in the currency table.
    queue(1, "HKD", [](TTestCurrencyEditForm& form) { typeNew(form, "EUR", "欧元二"); });
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"已存在该未复核记录"}));
    EXPECT_EQ(entries().size(), 1);
}

// sendNotices goes into parameter 30121 and selfReview into 30301. An empty receivers list means
// that no notice at all may be written.
struct NoticeCase : LabelledCase {
    const char* sendNotices;
    const char* selfReview;
    QStringList receivers;
};

class ReviewNoticeTest : public ReviewTest, public testing::WithParamInterface<NoticeCase> {};

TEST_P(ReviewNoticeTest, GoesToEachActiveOperatorHoldingTheReviewRight) {
    // Both parameters are stored before the entry is queued, because the notices are written as
    // part of queueing.
    setParameter(30121, QString::fromLatin1(GetParam().sendNotices));
    setParameter(30301, QString::fromLatin1(GetParam().selfReview));
    queue(1, "HKD", [](TTestCurrencyEditForm& form) { typeNew(form, "EUR", "欧元"); });
    QStringList expected;
    for (const QString& receiver : GetParam().receivers) {
        expected.append(receiver + QStringLiteral("|600|币种设置有新增操作，需要复核！"));
    }
    EXPECT_EQ(notices(), expected);
}

// With self-review allowed the sender 1001 is a possible reviewer too and joins 1002 and 1003.
// Operator 1005, who lacks the review right in the cases further down, appears in no list.
INSTANTIATE_TEST_SUITE_P(Parameters, ReviewNoticeTest,
                         testing::Values(NoticeCase{{"NoticesOff"}, "0", "0", {}},
                                         NoticeCase{{"ReviewersButTheSender"}, "1", "0", {"1002", "1003"}},
                                         NoticeCase{
                                             {"SenderTooWhenHeMayReviewHimself"}, "1", "1", {"1001", "1002", "1003"}}),
                         byLabel);

TEST_F(ReviewTest, CopyQueuesWithoutNotice) {
    setParameter(30121, QStringLiteral("1"));
    // CopyText names the field that is not taken over from the USD row. The name 美元 is copied, the
    // code is typed anew, and the entry is queued with input flag 1 like an add.
    params.CopyText = QStringLiteral("vc_currency_no");
    queue(7, "USD", [](TTestCurrencyEditForm& form) { form.edtCurrencyNo->SetAsString(QStringLiteral("EUR")); });
    EXPECT_EQ(entries(), QStringList({"1|1001|1|1||EUR|美元|1"}));
    // Notices are switched on by 30121, so the empty table shows that a copy sends none, unlike an
    // add or a modification.
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(ReviewTest, ModifyWithoutChangeQueuesNothingAndSendsNoNotice) {
    setParameter(30121, QStringLiteral("1"));
    // The operator presses OK with nothing altered. With the review on this ends silently, whereas
    // the same step with the review off still runs the update.
    queue(2, "USD", [](TTestCurrencyEditForm&) {});
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_TRUE(notices().isEmpty());
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
}

TEST_F(ReviewTest, ModifyQueuesAModificationEntry) {
    setParameter(30121, QStringLiteral("1"));
    queueRename("美金");
    EXPECT_EQ(entries(), QStringList({"1|1001|3|1||USD|美金|1"}));
    // The currency table keeps the old name. The queued one reaches it with the approval.
    EXPECT_EQ(currencies(), QStringList({kHkd, kUsd}));
    EXPECT_EQ(notices(),
              QStringList({"1002|600|币种设置有修改操作，需要复核！", "1003|600|币种设置有修改操作，需要复核！"}));
}

TEST_F(ReviewTest, ModifyOverAPendingDeleteAsksFirst) {
    // A pending delete of USD entered by operator 1002. The number 9 and input flag 2 are set by
    // hand because no delete dialog is involved.
    execute(QStringLiteral("insert into tcheck (l_input_no, l_input_operator, c_input_flag, c_check_flag) values (9, "
                           "1002, '2', '1')"));
    execute(QStringLiteral("insert into tcheckcurrencyinfo (l_input_no, vc_currency_no) values (9, 'USD')"));
    // The answer has to be waiting before the dialog asks, since the question comes up during the
    // click on OK.
    m_ui.pushAnswer(mavu::host::MbResult::No);
    queueRename("美金");
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"已存在该删除未复核记录,将被覆盖!\r\n确实要修改选中的币种信息记录吗?"}));
    // After the answer No the delete entry stays the single one. A Yes would let the modification
    // take its place.
    EXPECT_EQ(entries().size(), 1);
}

TEST_F(ReviewTest, ReviewWithSecondEntryStartsFromTheApprovedRecord) {
    queueRename("美金");
    // With param30101 on, the reviewer enters the change a second time instead of just confirming
    // it.
    param30101 = true;
    QString start;
    bool keyGrey = false;
    review(1002, [&](TTestCurrencyEditForm& form) {
        start = form.edtCurrencyName->text();
        keyGrey = !form.edtCurrencyNo->isEnabled();
    });
    // The form shows the approved 美元, not the queued 美金, so the reviewer does not get to copy what
    // the first operator typed.
    EXPECT_EQ(start, QStringLiteral("美元"));
    EXPECT_TRUE(keyGrey);
}

TEST_F(ReviewTest, ReviewerMustEnterTheQueuedValues) {
    queueRename("美金");
    param30101 = true;
    // Approving at once compares the untouched 美元 with the queued 美金. They differ, so the approval
    // stops with a box and the dialog is not accepted.
    const int result = review(1002, [](TTestCurrencyEditForm& form) { form.btnCheck->click(); });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"输入的内容与原记录不符,请核对后再试"}));
    // The failed comparison costs the entry nothing: it is still pending with no deciding
    // operator, and can be reviewed again.
    EXPECT_EQ(entries(), QStringList({"1|1001|3|1||USD|美金|1"}));
    EXPECT_EQ(currencies(), QStringList({kHkd, kUsd}));
}

TEST_F(ReviewTest, ApprovalAppliesTheChangeLoggedForTheEnteringOperator) {
    queueRename("美金");
    param30101 = true;
    const int result = review(1002, [](TTestCurrencyEditForm& form) {
        // The second entry now equals the queued value, which lets the approval go through.
        typeName(form, "美金");
        form.btnCheck->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(currencies(), QStringList({kHkd, "USD|美金|2|1|1"}));
    EXPECT_EQ(entries(), QStringList({"1|1001|3|2|1002|USD|美金|1"}));
    // The log row starts with the entering operator 1001, followed by the reviewer 1002. The last
    // part lists the change as old and new value.
    EXPECT_EQ(logRows(), QStringList({"1001|1002|修改币种信息|修改币种信息:[tcurrencyinfo:(币种代码:USD,币种名称:美金,"
                                      "vc_currency_unit:元,c_use_flag:1,l_precision:2,en_exchange_unit:1),"
                                      "操作记录:(币种名称:美元->美金)]"}));
}

TEST_F(ReviewTest, ADecidedEntryCannotBeApprovedOrRefusedAgain) {
    queueRename("美金");
    // param30101 is left off here, so one click approves without the values being typed again.
    review(1002, [](TTestCurrencyEditForm& form) { form.btnCheck->click(); });
    ASSERT_EQ(currencies(), QStringList({kHkd, "USD|美金|2|1|1"}));
    // Marks the record from outside. A second approval that slipped through would write 美金 over 别处
    // and be noticed.
    execute(QStringLiteral("update tcurrencyinfo set vc_currency_name = '别处' where vc_currency_no = 'USD'"));
    // The same list row, still showing the entry as pending, in two more dialogs.
    show(5, [](TTestCurrencyEditForm& form) { form.btnCheck->click(); });
    show(5, [](TTestCurrencyEditForm& form) { form.btnOk->click(); });
    EXPECT_EQ(m_ui.boxTexts(), QStringList({kDone, kDone}));
    EXPECT_EQ(entries(), QStringList({"1|1001|3|2|1002|USD|美金|1"}));
    EXPECT_EQ(currencies(), QStringList({kHkd, "USD|别处|2|1|1"}));
    // The one log row belongs to the first approval; the two blocked attempts add none.
    EXPECT_EQ(logRows().size(), 1);
}

TEST_F(ReviewTest, ADecisionClaimsOnlyAPendingEntry) {
    // An entry already approved, and without an entering operator. The later claim shows that such
    // an entry can still be decided when self-review is not allowed.
    execute(QStringLiteral("insert into tcheck (l_input_no, c_input_flag, c_check_flag) values (4, '3', '2')"));
    bool ran = false;
    const auto work = [&ran] {
        ran = true;
        return true;
    };
    // The first argument chooses the decision: false writes check flag 3, true writes 2. Then come
    // the entry number, date, time, the deciding operator and whether he may decide his own
    // entries.
    const QString refusal = CheckUpdateSQL(false, QStringLiteral("4"), QStringLiteral("20240101"),
                                           QStringLiteral("100000"), QStringLiteral("1002"), false);
    // The statement finds no pending entry, so the work must not start. A work step that ran
    // anyway would act on an entry somebody else had decided.
    EXPECT_EQ(ExecClaimed(refusal, work), TClaimResult::NotClaimed);
    EXPECT_FALSE(ran);
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag, l_check_operator from tcheck")), QStringList({"2|"}));
    // Back to pending, so the identical statement now claims the entry. That proves the flag was
    // what held it back.
    execute(QStringLiteral("update tcheck set c_check_flag = '1'"));
    EXPECT_EQ(ExecClaimed(refusal, work), TClaimResult::Done);
    EXPECT_TRUE(ran);
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag, l_check_operator from tcheck")), QStringList({"3|1002"}));
}

// The claim and the work stand or fall together: when the work returns false, both the claim and
// what the work has written so far are undone.
TEST_F(ReviewTest, AClaimWhoseWorkGivesUpWritesNothing) {
    execute(QStringLiteral("insert into tcheck (l_input_no, c_input_flag, c_check_flag) values (4, '3', '1')"));
    const QString approval = CheckUpdateSQL(true, QStringLiteral("4"), QStringLiteral("20240101"),
                                            QStringLiteral("100000"), QStringLiteral("1002"), false);
    EXPECT_EQ(ExecClaimed(approval,
                          [this] {
                              // Has no where clause and so renames both currencies; if the
                              // rollback missed it, the comparison with the two original rows
                              // would fail.
                              execute(QStringLiteral("update tcurrencyinfo set vc_currency_name = '半途'"));
                              return false;
                          }),
              TClaimResult::Abandoned);
    // Pending again with no deciding operator, so another reviewer can still take the entry.
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag, l_check_operator from tcheck")), QStringList({"1|"}));
    EXPECT_EQ(currencies(), QStringList({kHkd, kUsd}));
}

// checkFlag is the entry's state before the statement runs, reviewer the operator who tries to
// decide it. The entering operator is 1001 throughout.
struct DecisionCase : LabelledCase {
    const char* checkFlag;
    const char* reviewer;
    bool selfCheckAllowed;
    bool decided;
};

class DecisionStatementTest : public ReviewTest, public testing::WithParamInterface<DecisionCase> {};

TEST_P(DecisionStatementTest, DecidesOnlyAPendingEntryOfAnotherOperatorUnlessSelfReviewIsAllowed) {
    const DecisionCase& c = GetParam();
    execute(QStringLiteral("insert into tcheck (l_input_no, l_input_operator, c_input_flag, c_check_flag) values (4, "
                           "1001, '3', '%1')")
                .arg(QLatin1String(c.checkFlag)));
    // The statement alone, as a stale window or another host would run it.
    const QString approval = CheckUpdateSQL(true, QStringLiteral("4"), QStringLiteral("20240101"),
                                            QStringLiteral("100000"), QLatin1String(c.reviewer), c.selfCheckAllowed);
    // The return value is the number of rows updated. One means the entry was decided by this
    // statement, zero that its conditions did not match; there is no separate query beforehand
    // that could be out of date.
    EXPECT_EQ(database().execute(approval.toStdString()), c.decided ? 1 : 0);
    // A decided entry reads "2|1002", for example. An undecided one keeps its flag and an empty
    // operator, such as "3|".
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag, l_check_operator from tcheck")),
              QStringList({c.decided ? QStringLiteral("2|") + QLatin1String(c.reviewer)
                                     : QLatin1String(c.checkFlag) + QStringLiteral("|")}));
}

// Self-review lifts just the ban on one's own entry. The last case allows it and still decides
// nothing, because flag 4 is not pending.
INSTANTIATE_TEST_SUITE_P(Decisions, DecisionStatementTest,
                         testing::Values(DecisionCase{{"PendingEntryOfAnother"}, "1", "1002", false, true},
                                         DecisionCase{{"TheEnterersOwnEntry"}, "1", "1001", false, false},
                                         DecisionCase{{"TheEnterersOwnEntryWithSelfReview"}, "1", "1001", true, true},
                                         DecisionCase{{"RefusedEntry"}, "3", "1002", false, false},
                                         DecisionCase{{"VoidEntryWithSelfReview"}, "4", "1001", true, false}),
                         byLabel);

TEST_F(ReviewTest, AnEntryRefusedOnAnotherConnectionMeanwhileIsNeitherApprovedNorWorkedOn) {
    queueRename("美金");
    int worked = 0;
    review(1002, [&](TTestCurrencyEditForm& form) {
        // Counts its runs, so the test can tell that the work was skipped and not merely undone.
        form.decisionWork = [&worked](bool, QString&) {
            ++worked;
            return true;
        };
        // Reviewer 1003 on another host refuses the entry while this dialog is open.
        mavu::sql::Database other(m_file);
        // Runs on a connection of its own while the dialog still believes the entry to be pending.
        // The result 1 confirms that the refusal took effect before the approval is tried.
        EXPECT_EQ(other.execute(CheckUpdateSQL(false, QStringLiteral("1"), QStringLiteral("20240102"),
                                               QStringLiteral("100000"), QStringLiteral("1003"), false)
                                    .toStdString()),
                  1);
        // Must follow the refusal: the point is that the decision is checked against the database
        // at the click, not against what was loaded at opening.
        form.btnCheck->click();
    });
    EXPECT_EQ(m_ui.boxTexts(), QStringList({kDone}));
    EXPECT_EQ(worked, 0);
    // The decision of 1003 stands; the late approval by 1002 has not replaced flag or operator.
    EXPECT_EQ(entries(), QStringList({"1|1001|3|3|1003|USD|美金|1"}));
    EXPECT_EQ(currencies(), QStringList({kHkd, kUsd}));
    EXPECT_TRUE(logRows().isEmpty());
}

TEST_F(ReviewTest, TheDialogsDecisionWorkRunsOnceTheEntryIsClaimed) {
    queueRename("美金");
    QStringList seenByTheWork;
    review(1002, [&](TTestCurrencyEditForm& form) {
        form.decisionWork = [&](bool approve, QString&) {
            EXPECT_TRUE(approve);
            // Read from inside the work, when the claim is already written. Work that depends on
            // the decided state can therefore rely on finding it.
            seenByTheWork = rows(QStringLiteral("select c_check_flag, l_check_operator from tcheck"));
            return true;
        };
        // Returning true lets the approval continue, and the queued name then reaches the currency
        // table.
        form.btnCheck->click();
    });
    EXPECT_EQ(seenByTheWork, QStringList({"2|1002"}));
    EXPECT_EQ(currencies(), QStringList({kHkd, "USD|美金|2|1|1"}));
}

TEST_F(ReviewTest, DecisionWorkThatFailsLeavesTheEntryPendingAndTellsWhy) {
    queueRename("美金");
    const int result = review(1002, [](TTestCurrencyEditForm& form) {
        form.decisionWork = [](bool, QString& failure) {
            // The text put into failure is what the operator sees in the box, unchanged.
            failure = QStringLiteral("清理失败");
            return false;
        };
        form.btnCheck->click();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"清理失败"}));
    // The claim made before the work ran is taken back, so the entry can be decided later.
    EXPECT_EQ(entries(), QStringList({"1|1001|3|1||USD|美金|1"}));
    EXPECT_EQ(currencies(), QStringList({kHkd, kUsd}));
    EXPECT_TRUE(logRows().isEmpty());
}

// worked tells both whether the dialog's own statements should run and which queued name should be
// left behind.
struct DecidableCase : LabelledCase {
    int reviewer;
    const char* decidedBy; ///< the operator who refuses the entry on another connection first, or null
    QStringList boxes;
    bool worked;
};

class DecidableEntryTest : public ReviewTest, public testing::WithParamInterface<DecidableCase> {};

TEST_P(DecidableEntryTest, TheDialogsOwnStatementsRunOnlyOnAnEntryItMayDecide) {
    const DecidableCase& c = GetParam();
    queueRename("美金");
    bool ran = false;
    review(c.reviewer, [&](TTestCurrencyEditForm& form) {
        if (c.decidedBy != nullptr) {
            mavu::sql::Database other(m_file);
            // Operator 1003 did not enter the entry, so his refusal is valid with self-review off
            // and leaves the dialog with a stale view.
            other.execute(CheckUpdateSQL(false, QStringLiteral("1"), QStringLiteral("20240102"),
                                         QStringLiteral("100000"), QLatin1String(c.decidedBy), false)
                              .toStdString());
        }
        // The work overwrites the queued name, so the table itself shows whether it ran: 重算 if it
        // did, 美金 if not. The returned value has to agree with that.
        ran = form.ExecForDecidableEntry(
            [this] { execute(QStringLiteral("update tcheckcurrencyinfo set vc_currency_name = '重算'")); });
    });
    EXPECT_EQ(ran, c.worked);
    EXPECT_EQ(m_ui.boxTexts(), c.boxes);
    EXPECT_EQ(rows(QStringLiteral("select vc_currency_name from tcheckcurrencyinfo")),
              QStringList({c.worked ? QStringLiteral("重算") : QStringLiteral("美金")}));
}

// Three different obstacles, each with its own box: the reviewer entered the entry himself,
// someone else has decided it, or he lacks the review right.
INSTANTIATE_TEST_SUITE_P(
    Reviewers, DecidableEntryTest,
    testing::Values(DecidableCase{{"AnotherReviewer"}, 1002, nullptr, {}, true},
                    DecidableCase{{"TheEnteringOperator"}, 1001, nullptr, {"不能复核自己录入的记录"}, false},
                    DecidableCase{{"AnEntryRefusedOnAnotherHost"}, 1002, "1003", {kDone}, false},
                    DecidableCase{
                        {"AnOperatorWithoutTheReviewRight"}, 1005, nullptr, {"没有该菜单的复核权限,不能复核"}, false}),
    byLabel);

TEST_F(ReviewTest, ChangeDetailsListTheQueuedChanges) {
    queueRename("美金");
    QString details;
    review(1002, [&details](TTestCurrencyEditForm& form) {
        // A failed ASSERT leaves just this lambda, not the test. The text then stays empty and the
        // comparison after the dialog fails as well.
        ASSERT_TRUE(form.btnCheckInfo->isVisible());
        form.btnCheckInfo->click();
        const auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("memCheckInfo"));
        ASSERT_NE(memo, nullptr);
        // Copied out while the form is open, because the memo belongs to it.
        details = memo->toPlainText();
        EXPECT_EQ(form.btnCheckInfo->text(), QStringLiteral("复核信息<<"));
    });
    EXPECT_EQ(details, QStringLiteral("操作记录:(币种名称:美元->美金)"));
}

TEST_F(ReviewTest, RefusalDecidesTheEntryAndChangesNoRecord) {
    queueRename("美金");
    const int result = review(1002, [](TTestCurrencyEditForm& form) {
        // In the review mode the OK button takes the role of refusing, and approval has a button
        // of its own. The fields are locked since nothing is to be typed.
        EXPECT_EQ(form.btnOk->text(), QStringLiteral("复核拒绝(&N)"));
        EXPECT_FALSE(form.edtCurrencyName->isEnabled());
        form.btnOk->click();
    });
    // A refusal counts as a finished decision, so the dialog closes as accepted just as after an
    // approval.
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(entries(), QStringList({"1|1001|3|3|1002|USD|美金|1"}));
    EXPECT_EQ(currencies(), QStringList({kHkd, kUsd}));
    EXPECT_TRUE(logRows().isEmpty());
}

struct ReviewerCase : LabelledCase {
    int reviewer;
    const char* selfReview;
    QStringList boxes;
    const char* checkFlag;
};

class ReviewerTest : public ReviewTest, public testing::WithParamInterface<ReviewerCase> {};

// The dialog opens for each of these operators; whether he may decide comes out at the click. A
// blocked attempt leaves check flag 1, a successful refusal 3.
TEST_P(ReviewerTest, IsCheckedAgainWhenTheDecisionIsWritten) {
    setParameter(30301, QString::fromLatin1(GetParam().selfReview));
    queueRename("美金");
    review(GetParam().reviewer, [](TTestCurrencyEditForm& form) { form.btnOk->click(); });
    EXPECT_EQ(m_ui.boxTexts(), GetParam().boxes);
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag from tcheck")), QStringList({GetParam().checkFlag}));
}

// The same operator 1001 is blocked or admitted by parameter 30301 alone, while 1005 is stopped
// for want of the review right.
INSTANTIATE_TEST_SUITE_P(
    Reviewers, ReviewerTest,
    testing::Values(ReviewerCase{{"AnotherReviewer"}, 1002, "0", {}, "3"},
                    ReviewerCase{{"TheEnteringOperator"}, 1001, "0", {"不能复核自己录入的记录"}, "1"},
                    ReviewerCase{{"TheEnteringOperatorAllowedToReviewHimself"}, 1001, "1", {}, "3"},
                    ReviewerCase{
                        {"AnOperatorWithoutTheReviewRight"}, 1005, "0", {"没有该菜单的复核权限,不能复核"}, "1"}),
    byLabel);

TEST_F(ReviewTest, ApprovedAddIsInsertedFromTheLockedQueuedValues) {
    queue(1, "HKD", [](TTestCurrencyEditForm& form) { typeNew(form, "EUR", "欧元"); });
    review(1002, [](TTestCurrencyEditForm& form) {
        // Without param30101 the form shows the queued values themselves, locked, and the approval
        // inserts exactly these.
        EXPECT_EQ(form.edtCurrencyName->text(), QStringLiteral("欧元"));
        EXPECT_FALSE(form.edtPrecision->isEnabled());
        form.btnCheck->click();
    });
    EXPECT_EQ(currencies(), QStringList({"EUR|欧元|3|100|1", kHkd, kUsd}));
    // Stops the test if the log is empty, since the next line takes its first row.
    ASSERT_EQ(logRows().size(), 1);
    EXPECT_TRUE(logRows()[0].startsWith(QStringLiteral("1001|1002|增加币种信息|增加币种信息:[tcurrencyinfo:(")));
}

TEST_F(ReviewTest, CountLimitHoldsBackTheApprovalOfAnAddOnly) {
    queue(1, "HKD", [](TTestCurrencyEditForm& form) { typeNew(form, "EUR", "欧元"); });
    // Set after queueing, so the limit meets the approval and not the entry of the add.
    params.MaxCount = 2;
    params.MaxCountMessage = QStringLiteral("最多两个币种");
    const auto limited = [](TTestCurrencyEditForm& form) {
        form.countLimited = true;
        // Two records at a maximum of two: approving the add would make a third.
        form.currentCount = 2;
    };
    openList(QStringLiteral("select a.*, b.c_input_flag from tcheckcurrencyinfo a, tcheck b where a.l_input_no = "
                            "b.l_input_no"));
    login(1002);
    // Calls show directly instead of review, because the limit has to be handed over as the
    // preparation of the form.
    show(
        5, [](TTestCurrencyEditForm& form) { form.btnCheck->click(); }, limited);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"最多两个币种"}));
    // The refusal adds no record, so it passes although the same limit has just stopped the
    // approval.
    show(
        5, [](TTestCurrencyEditForm& form) { form.btnOk->click(); }, limited);
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag from tcheck")), QStringList({"3"}));
}

TEST_F(ReviewTest, ChangingAPendingEntryReplacesIt) {
    queueRename("美金");
    openList(QStringLiteral("select a.*, b.c_input_flag from tcheckcurrencyinfo a, tcheck b where a.l_input_no = "
                            "b.l_input_no"));
    // Mode 4 edits the entry while it is pending. It starts from the queued 美金, not from the
    // approved 美元.
    show(4, [](TTestCurrencyEditForm& form) {
        EXPECT_EQ(form.edtCurrencyName->text(), QStringLiteral("美金"));
        typeName(form, "美圆");
        form.btnOk->click();
    });
    // Entry 1 is marked as replaced by flag 3 on its queued copy, while its tcheck row keeps flag
    // 1. Whoever looks for open entries in tcheck alone would still find it.
    EXPECT_EQ(entries(), QStringList({"1|1001|3|1||USD|美金|3", "2|1001|3|1||USD|美圆|1"}));
    // Entry 2 is approved meanwhile, while the review list still shows it.
    execute(QStringLiteral("update tcheck set c_check_flag = '2' where l_input_no = 2"));
    // Narrowed to entry 2, so the dialog opens on the entry that has just been approved.
    openList(QStringLiteral("select a.*, b.c_input_flag from tcheckcurrencyinfo a, tcheck b where a.l_input_no = "
                            "b.l_input_no and a.l_input_no = 2"));
    show(4, [](TTestCurrencyEditForm& form) { form.btnOk->click(); });
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"该币种信息记录已确认,不能修改"}));
}

} // namespace

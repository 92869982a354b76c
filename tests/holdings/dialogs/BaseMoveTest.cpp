/*
 * Exercises the common behaviour of the move form through a small subclass whose rows carry their
 * own check outcome. Picking an account and a target fills the source list; ticking sources copies
 * them into qryTmp; OK checks those rows one by one, then builds one package and sends it to a
 * test service. The row state in c_check_flag drives this: 0 is unchecked, 1 passed, 2 warned and
 * -1 failed. Most tests compare these states with the number of service calls, which must stay 0
 * whenever the check or the user stops the move.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QPushButton>
#include <QTextEdit>

#include "common/comm/qmComm.h"
#include "holdings/dialogs/BaseMove.h"
#include "holdings/dialogs/frmMsgWarn.h"
#include "platform/controls/QmComboBox.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/ServiceRegistry.h"
#include "tests/holdings/dialogs/MoveFixture.h"

namespace {

/// A subclass whose rows say how they check: vc_remarks "bad" is an error, "warn" a warning.
class TestMove : public TfrmBaseMove {
public:
    explicit TestMove(QWidget* owner) : TfrmBaseMove(owner) {}

    // Counts the CheckMoveRow calls, so a test can tell a row that was skipped from one that was
    // checked and passed.
    int checkedRows = 0;

    // Writes directly into qryTmp. The flag is the starting state, so passing "1" creates a row
    // that looks already checked.
    void addRow(const QString& asset, const QString& flag, const QString& remark) {
        qryTmp->Append();
        qryTmp->FieldByName(QStringLiteral("l_out_asset_id"))->setAsString(asset);
        qryTmp->FieldByName(QStringLiteral("c_check_flag"))->setAsString(flag);
        qryTmp->FieldByName(QStringLiteral("vc_remarks"))->setAsString(remark);
        qryTmp->Post();
    }
    // Reads by record number, which starts at 1, and needs no setRecNo for it.
    QStringList states() {
        QStringList flags;
        for (int recNo = 1; recNo <= qryTmp->RecordCount(); ++recNo) {
            flags.append(qryTmp->RecordText(recNo, qryTmp->FieldByName(QStringLiteral("c_check_flag"))->Index()));
        }
        return flags;
    }

protected:
    // The base runs first, so the service name assigned afterwards is the one that stays.
    void InitMove() override {
        TfrmBaseMove::InitMove();
        ServiceName = QStringLiteral("svc_test_move");
    }
    void RefreshAssetIn(const QString& inAssetId, const QString& bankAccount) override {
        LoadAssetOut(inAssetId, bankAccount, AssetOutSql);
    }
    void MoveFailed(TQmDataSet*, QString& msg) override { msg = QStringLiteral("失败"); }
    // Appending c_check lets a test see that the value replied by the service arrived here: reply
    // 0 gives "成功0".
    void MoveSucceeded(TQmDataSet*, const QString& cCheck, QString& msg) override {
        msg = QStringLiteral("成功") + cCheck;
    }
    // The copied row starts at state 0, so it still has to pass the check. The target dataset is
    // ignored because addRow writes to qryTmp itself.
    int copyLeftToRight(TQmDataSet* source, TQmDataSet*, QString&) override {
        addRow(source->FieldByName(QStringLiteral("L_ASSET_ID"))->AsString(), QStringLiteral("0"), QString());
        return 0;
    }
    void ApplyRatio(TQmDataSet*, double) override {}
    // Adds to the counters and leaves earlier tallies alone. The row's state is not written here;
    // the tests see the base form set it from the outcome.
    void CheckMoveRow(TQmDataSet* dataSet, QString& msg, int& errorCount, int& warningCount) override {
        ++checkedRows;
        const QString remark = dataSet->FieldByName(QStringLiteral("vc_remarks"))->AsString();
        msg = remark;
        errorCount += remark == u"bad" ? 1 : 0;
        warningCount += remark == u"warn" ? 1 : 0;
    }
    // The row count is enough, as the test service reads nothing from the request.
    int BuildMovePackage(TQmDataSet* dataSet, TqmPackage& package) override {
        package.Add(QStringLiteral("l_Count"), dataSet->RecordCount());
        return dataSet->RecordCount();
    }
    // The two # names are filled with the chosen account and target. Excluding the target keeps a
    // unit from being its own source, and nvl makes a unit without an account compare as a blank
    // instead of dropping out as null.
    void GetAssetOutSql(QString& sql) override {
        sql = QStringLiteral("select t.l_fund_id, t.l_asset_id, t.vc_asset_name, 0 c_check_flag, 100.0 en_ratio from "
                             "tasset t where nvl(t.vc_capital_account,' ') = #sBankAccount# and t.l_asset_id <> "
                             "#sInAssetId# order by t.l_asset_id");
    }
};

class BaseMoveTest : public MoveFixture {
protected:
    void SetUp() override {
        MoveFixture::SetUp();
        // The handler captures the fixture, so it must be unregistered before the fixture is gone;
        // TearDown does that.
        ServiceRegistry::instance().registerService(QStringLiteral("svc_test_move"), [this](ServiceContext& context) {
            ++calls;
            context.reply.Add(QStringLiteral("c_check"), QStringLiteral("0"));
            return 0;
        });
        form.reset(TfrmBaseMove::Create<TestMove>(nullptr));
    }
    void TearDown() override {
        // The form is released first, while the service and the base fixture it was built on still
        // exist.
        form.reset();
        ServiceRegistry::instance().unregisterService(QStringLiteral("svc_test_move"));
        MoveFixture::TearDown();
    }

    // Number of times the service ran.
    int calls = 0;
    std::unique_ptr<TestMove> form;
};

TEST_F(BaseMoveTest, TheAccountsOfTheRightComeAfterTheChoiceAndTheTargetsOfTheAccountAreListed) {
    EXPECT_EQ(form->cboBankAccount->Items(), (QStringList{"请选择资金账号", "ZJ01", "ZJ02"}));
    // Entry 0 is the prompt, not an account, so handling it just shows the prompt as a message.
    form->BankAccountChanged();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"请选择资金账号"});
    form->cboBankAccount->SetItemIndex(1);
    form->BankAccountChanged();
    EXPECT_EQ(form->cboAssetIn->Items(), (QStringList{"11|成长一号|A11|1", "12|成长二号|A12|1", "13|成长三号|A13|3",
                                                      "14|成长四号|A14|1", "16|成长六号|A16|1"}));
    // No target was picked by hand: the first one listed is taken. It is then left out of the
    // sources, so five units give four source rows.
    EXPECT_EQ(form->InAssetId, "11");
    EXPECT_EQ(form->InFundId, 1);
    EXPECT_EQ(form->qryOut->RecordCount(), 4);
}

// An empty list is reported as an error of its own and never reaches the service; the dialog
// result shows that the form was not accepted.
TEST_F(BaseMoveTest, OkOnAnEmptyListShowsTheErrorDialogAndTheFormStays) {
    form->QmbtnOKClick();
    ASSERT_EQ(m_ui.dialogs().size(), 1U);
    EXPECT_EQ(m_ui.dialogs()[0].title, QStringLiteral("错误"));
    EXPECT_TRUE(form->WarnDialog->reMessage->toPlainText().contains(QStringLiteral("请录入划转数据！")));
    EXPECT_NE(form->result(), QDialog::Accepted);
    EXPECT_EQ(calls, 0);
}

// The first row passes, the second fails and ends the loop, so the third keeps state 0. The
// message reports the same numbers: 3 records, 2 checked, failure at record 2.
TEST_F(BaseMoveTest, AFailingRowStopsTheCheckAndLaterRowsStayUnchecked) {
    form->addRow(QStringLiteral("11"), QStringLiteral("0"), QString());
    form->addRow(QStringLiteral("12"), QStringLiteral("0"), QStringLiteral("bad"));
    form->addRow(QStringLiteral("13"), QStringLiteral("0"), QString());
    form->QmbtnOKClick();
    EXPECT_EQ(form->states(), (QStringList{"1", "-1", "0"}));
    const QString dialogText = form->WarnDialog->reMessage->toPlainText();
    EXPECT_TRUE(dialogText.contains(QStringLiteral("共3条记录,检查了2条记录,"))) << dialogText.toStdString();
    EXPECT_TRUE(dialogText.contains(QStringLiteral("在第2条记录处发生致命性错误,")));
    EXPECT_EQ(calls, 0);
}

TEST_F(BaseMoveTest, RowsThatPassedAreNotCheckedAgain) {
    // State 1 together with remark "bad" is deliberate: checking this row again would fail it and
    // block the send. One checked row and one call show that it was skipped.
    form->addRow(QStringLiteral("11"), QStringLiteral("1"), QStringLiteral("bad"));
    form->addRow(QStringLiteral("12"), QStringLiteral("0"), QString());
    form->QmbtnOKClick();
    EXPECT_EQ(form->checkedRows, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"成功0"});
}

// With no row at state 1 there is nothing worth continuing for, so the warning is raised to an
// error and the title is "错误", not "警告".
TEST_F(BaseMoveTest, AWarningWithoutAPassedRowIsAnError) {
    form->addRow(QStringLiteral("11"), QStringLiteral("0"), QStringLiteral("warn"));
    form->QmbtnOKClick();
    ASSERT_FALSE(m_ui.dialogs().empty());
    EXPECT_EQ(m_ui.dialogs().at(0).title, QStringLiteral("错误"));
    EXPECT_TRUE(
        form->WarnDialog->reMessage->toPlainText().contains(QStringLiteral("遗憾没有检查通过的记录，本次划转失败！")));
    EXPECT_EQ(calls, 0);
}

TEST_F(BaseMoveTest, ADeclinedWarningSendsNothing) {
    form->addRow(QStringLiteral("11"), QStringLiteral("0"), QString());
    form->addRow(QStringLiteral("12"), QStringLiteral("0"), QStringLiteral("warn"));
    // The answer has to be queued before OK is pressed, because the dialog opens and closes inside
    // QmbtnOKClick.
    m_ui.pushDialog([](QDialog& dialog) { dialog.reject(); });
    form->QmbtnOKClick();
    ASSERT_FALSE(m_ui.dialogs().empty());
    EXPECT_EQ(m_ui.dialogs().at(0).title, QStringLiteral("警告"));
    // One row passed and one warned, so the user is asked. Declining leaves both states as they
    // were found.
    EXPECT_EQ(form->states(), (QStringList{"1", "2"}));
    EXPECT_EQ(calls, 0);
}

// The second argument decides whether a line is also copied to the warning dialog. The dialog
// numbers its lines separately: "二" is 00002 in the log but 00001 there.
TEST_F(BaseMoveTest, TheLogNumbersItsLinesAndStartsAgainAfterClearing) {
    form->AddHint(QStringLiteral("一"), false);
    form->AddWarning(QStringLiteral("二"), true);
    EXPECT_EQ(form->reLog->toPlainText(), QStringLiteral("00001,【提示】：一\n00002,【警告】：二"));
    EXPECT_EQ(form->WarnDialog->reMessage->toPlainText(), QStringLiteral("00001,【警告】：二"));
    form->btnClearLog->click();
    form->AddError(QStringLiteral("三"), false);
    EXPECT_EQ(form->reLog->toPlainText(), QStringLiteral("00001,【错误】：三"));
    // Five digits is a minimum width; a longer number is not cut.
    EXPECT_EQ(TfrmBaseMove::FormatLogNo(123456), QStringLiteral("123456"));
}

// Selecting all runs the copy for each of the four sources, and inverting then unticks all four
// and removes their rows from qryTmp. Walking the sources moves the current record, so the form
// must put it back to 2.
TEST_F(BaseMoveTest, SelectionTicksThroughTheHandlerAndRestoresTheRow) {
    form->cboBankAccount->SetItemIndex(1);
    form->BankAccountChanged();
    form->qryOut->setRecNo(2);
    form->doSelect(form->qryOut, QStringLiteral("SELECTALL"));
    EXPECT_EQ(form->qryTmp->RecordCount(), 4);
    EXPECT_EQ(form->qryOut->RecNo(), 2);
    form->doSelect(form->qryOut, QStringLiteral("SELECTINVERT"));
    EXPECT_EQ(form->qryTmp->RecordCount(), 0);
}

TEST_F(BaseMoveTest, ComparingFieldsGoesByTheFirstFieldsType) {
    TQMQuery one;
    one.setDatabaseName(GetMainDatabaseName());
    // As binary doubles 0.1 + 0.2 is 0.30000000000000004, so an exact comparison with 0.3 would
    // fail; numeric fields have to be compared with a tolerance.
    one.SQL().Add(QStringLiteral("select 12 l_id, 0.1 + 0.2 en_value, 'A' vc_text from dual"));
    one.Open();
    TQMQuery two;
    two.setDatabaseName(GetMainDatabaseName());
    two.SQL().Add(QStringLiteral("select 12 l_id, 0.3 en_value, 'B' vc_text from dual"));
    two.Open();
    EXPECT_TRUE(TfrmBaseMove::compareQryField(&one, QStringLiteral("l_id"), &two, QStringLiteral("l_id")));
    EXPECT_TRUE(TfrmBaseMove::compareQryField(&one, QStringLiteral("en_value"), &two, QStringLiteral("en_value")));
    EXPECT_FALSE(TfrmBaseMove::compareQryField(&one, QStringLiteral("vc_text"), &two, QStringLiteral("vc_text")));
    // A field that does not exist makes the comparison false instead of raising an error.
    EXPECT_FALSE(TfrmBaseMove::compareQryField(&one, QStringLiteral("l_none"), &two, QStringLiteral("l_id")));
}

} // namespace

/*
 * Tests the weekly trading-time templates, changed one row at a time through the frame's dialog or
 * in a batch over several kinds and weekdays. A save updates the template table, deletes the
 * generated rows from the kind's own business date on and then runs the generation that fills them
 * again. The fixture hooks into that generation to count its runs and, when a case asks for it, to
 * answer with a failure. Questions are answered from a queue in m_ui, so a case must push its
 * answers in the order in which the dialog asks.
 */
#include "basedata/funds/markets/MavuWeekInfoEdit.h"

#include <QFile>

#include "basedata/funds/markets/MavuWeekInfoManyMod.h"
#include "basedata/funds/markets/MavuWeekTimeInfoSetFrame.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/dataset/QMQuery.h"
#include "platform/sql/engine/MarketRoutines.h"
#include "tests/basedata/funds/FundsFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"

/// The weekly templates of data/weektimes.sql: kind 0 holds market 8's mark, kind 3 has reached the 28th and
/// kind 4 the 24th; the generated rows all carry the times 1. Each run of the generation is counted; `answer`
/// replaces its work when set.
class MavuWeekInfoEditTest : public FundsFixture {
protected:
    // The hook is set after the script has run, so the counter belongs to the test's own actions.
    void SetUp() override {
        FundsFixture::SetUp();
        QFile data(QStringLiteral(MAVU_FUNDS_TEST_DATA "/weektimes.sql"));
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        database().executeScript(data.readAll().toStdString());
        mavu::sql::setGenerFutureTradeAnswer([this](int& result, int& code) {
            // Counted before the choice below, so a run that is answered with a failure counts as
            // well.
            ++m_generations;
            if (!m_answer) {
                // Returning false lets the real generation do its work; true means that result and
                // code have been filled in here.
                return false;
            }
            result = m_answer->first;
            code = m_answer->second;
            return true;
        });
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it is removed before the fixture goes away.
        mavu::sql::setGenerFutureTradeAnswer(nullptr);
        FundsFixture::TearDown();
    }

    /// Modifies the template row of kind 3 on Monday with `edit`, then OK.
    void modifyKind3(const std::function<void(TMavuWeekTimeInfoEditForm&)>& edit) {
        TMavuWeekTimeInfoSetFrameForm frame;
        frame.InitFrame(QStringLiteral("3105;0;12;"));
        frame.RefreshQuery();
        // The row's key has three parts joined by "^": kind, market and weekday. The assertion
        // below confirms the kind before the dialog is opened.
        frame.LocateKey(QStringLiteral("L_KIND_NO|3^C_MARKET_NO|8^L_WEEKDAY_NO|1"));
        ASSERT_EQ(frame.queryInfo->FieldByName(QStringLiteral("l_kind_no"))->AsString(), QStringLiteral("3"));
        m_ui.pushDialog([&edit](QDialog& dialog) {
            auto& form = static_cast<TMavuWeekTimeInfoEditForm&>(dialog);
            edit(form);
            form.btnOk->click();
        });
        frame.btnModifyClick();
    }
    // Gives "kind|number of marked rows" for market 8. The loaded data yields "0|5", one marked
    // row for each of the kind's five weekdays.
    QStringList marks() {
        return rows(QStringLiteral("select l_kind_no, count(*) from tmavuweektimetemplate where c_market_no = '8' and "
                                   "c_marketinit_kind = '1' group by l_kind_no order by l_kind_no"));
    }
    // Lists the generated days of a kind as "date|begin open time". The loaded rows carry the time
    // 1, so a different time shows that the row was generated anew.
    QStringList generated(int kind) {
        return rows(
            QStringLiteral("select l_business_date, l_begin_open_time from tmavuweektradetime where l_kind_no = "
                           "%1 order by l_business_date")
                .arg(kind));
    }

    int m_generations = 0;
    // Holds the result first and the error code second. While it is empty the real generation
    // runs.
    std::optional<std::pair<int, int>> m_answer;
};

TEST_F(MavuWeekInfoEditTest, TickingTheMarkOnAnotherKindMovesItAfterBothQuestions) {
    // The first Yes is for making this kind the reference, the second for replacing the kind that
    // holds the mark now.
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    modifyKind3([](TMavuWeekTimeInfoEditForm& form) {
        form.chkMarketInitKind->setChecked(true);
        form.dtpBeginOpenTime->SetTimeInt(170000);
    });
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList({QStringLiteral("将'标普期货'品种作为'芝商所'市场业务日期初始化参考品种，是否继续？"),
                           QStringLiteral("市场'芝商所'已有业务日期初始化参考品种'普通证券'，是否替换为品种'"
                                          "标普期货'？"),
                           QStringLiteral("更新成功")}));
    // One row was edited, yet five are marked: the mark belongs to the kind as a whole and moves
    // on all of its weekdays.
    EXPECT_EQ(marks(), QStringList{QStringLiteral("3|5")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tmavuweektimetemplate where l_kind_no = 0 and "
                                  "c_marketinit_kind is null")),
              QStringList{QStringLiteral("5")});
    EXPECT_EQ(rows(QStringLiteral("select l_begin_open_time, l_end_close_time from tmavuweektimetemplate where "
                                  "l_kind_no = 3 and l_weekday_no = 1")),
              QStringList{QStringLiteral("170000|170000")});
    // From the 28th on the kind's times come again from its templates; the 25th stays as it was.
    EXPECT_EQ(generated(3), QStringList({QStringLiteral("20261225|1"), QStringLiteral("20261228|170000"),
                                         QStringLiteral("20261229|93000")}));
    // Kind 4 was not edited, so its rows still have the loaded time even though the generation
    // ran.
    EXPECT_EQ(generated(4), QStringList({QStringLiteral("20261224|1"), QStringLiteral("20261225|1"),
                                         QStringLiteral("20261228|1"), QStringLiteral("20261229|1")}));
    EXPECT_EQ(m_generations, 1);
}

TEST_F(MavuWeekInfoEditTest, ANoToTheReplacementChangesNothing) {
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    // The No to the second question gives up the whole save, not just the move of the mark; no
    // rows are deleted and the generation is not reached.
    m_ui.pushAnswer(mavu::host::MbResult::No);
    modifyKind3([](TMavuWeekTimeInfoEditForm& form) { form.chkMarketInitKind->setChecked(true); });
    EXPECT_EQ(marks(), QStringList{QStringLiteral("0|5")});
    EXPECT_EQ(generated(3).size(), 3);
    EXPECT_EQ(m_generations, 0);
}

TEST_F(MavuWeekInfoEditTest, AFailingGenerationIsReportedAndTheDialogStillCloses) {
    // The 5 is the result and the 100 the error code that the message repeats.
    m_answer = std::pair{5, 100};
    modifyKind3([](TMavuWeekTimeInfoEditForm& form) { form.dtpBeginOpenTime->SetTimeInt(171500); });
    // This is the only box: the mark is not ticked, so no question is asked, and the success
    // message does not appear.
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("存储过程sp_mavu_generfuturetrade调用失败,错误编号：100")});
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxes().front().caption, QStringLiteral("提示"));
    // The template was saved before the generation failed and keeps its new time, so the failure
    // does not take the update back.
    EXPECT_EQ(rows(QStringLiteral("select l_begin_open_time from tmavuweektimetemplate where l_kind_no = 3 and "
                                  "l_weekday_no = 1")),
              QStringList{QStringLiteral("171500")});
}

TEST_F(MavuWeekInfoEditTest, ABatchOverKindsOfDifferentBusinessDatesDeletesEachFromItsOwnDate) {
    // Answers the question that the batch asks before it writes.
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TMavuWeekInfoManyModForm&>(dialog);
        form.fmdctnryCMarketNo->SetValue(QStringLiteral("8"));
        form.fmdctnryCMarketNoChange();
        // Two kinds and three weekdays select 2 x 3 = 6 template rows, the number expected below.
        form.fmdctnryLKindNo->SetValue(QStringLiteral("3,4"));
        form.fmdctnryLKindNoChange();
        form.fmdctnryLWeekdayNo->SetValue(QStringLiteral("1,2,5"));
        form.dtpOpenTime->SetTimeInt(80000);
        form.dtpCloseTime->SetTimeInt(150000);
        form.btnOk->click();
    });
    TMavuWeekInfoManyModForm form;
    EXPECT_EQ(form.ShowModal(), QDialog::Accepted);
    EXPECT_EQ(rows(QStringLiteral("select l_kind_no, l_weekday_no, l_begin_open_time, l_end_open_time, "
                                  "l_begin_close_time, l_end_close_time from tmavuweektimetemplate where l_kind_no in "
                                  "(3, 4) and l_begin_open_time = 80000 order by l_kind_no, l_weekday_no"))
                  .size(),
              6);
    // The 25th is a Friday, and Friday's template has been changed, but the row lies before the
    // 28th and therefore keeps its 1. Using kind 4's earlier date for both kinds would have
    // replaced it.
    EXPECT_EQ(generated(3), QStringList({QStringLiteral("20261225|1"), QStringLiteral("20261228|80000"),
                                         QStringLiteral("20261229|80000")}));
    // Thursday's template of kind 4 kept its times.
    EXPECT_EQ(generated(4), QStringList({QStringLiteral("20261224|93000"), QStringLiteral("20261225|80000"),
                                         QStringLiteral("20261228|80000"), QStringLiteral("20261229|80000")}));
    // Both kinds are covered by a single run of the generation.
    EXPECT_EQ(m_generations, 1);
}

/// Runs the batch of kind 3 on Monday; the dialog's result.
int runBatchOfKind3(mavu::host::ScriptedUiBackend& ui) {
    // The answer and the handler are both queued before ShowModal, which returns after the handler
    // has pressed OK and the dialog has closed.
    ui.pushAnswer(mavu::host::MbResult::Yes);
    ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TMavuWeekInfoManyModForm&>(dialog);
        form.fmdctnryCMarketNo->SetValue(QStringLiteral("8"));
        form.fmdctnryCMarketNoChange();
        form.fmdctnryLKindNo->SetValue(QStringLiteral("3"));
        form.fmdctnryLKindNoChange();
        form.fmdctnryLWeekdayNo->SetValue(QStringLiteral("1"));
        form.dtpOpenTime->SetTimeInt(80000);
        form.dtpCloseTime->SetTimeInt(150000);
        form.btnOk->click();
    });
    TMavuWeekInfoManyModForm form;
    return form.ShowModal();
}

// The table and the write to be refused, with the texts that the resulting box must contain. The
// label sits in the base class, hence the inner braces around it in the values below.
struct BatchFailureCase : testsupport::LabelledCase {
    testsupport::Write refused;
    const char* table;
    const char* message;
    // The start of the failing statement exactly as the box shows it, blanks included, since it is
    // compared as plain text.
    const char* statement;
};

class BatchFailureTest : public MavuWeekInfoEditTest, public testing::WithParamInterface<BatchFailureCase> {};

// Both statements run in one block; the failure is told as that of the statement that failed, and nothing is
// changed.
TEST_P(BatchFailureTest, IsToldAsTheFailingStatements) {
    testsupport::refuse(database(), {.table = GetParam().table, .write = GetParam().refused});
    // Both tables are recorded whole, because the case where one statement fails must also show
    // that the other one left nothing behind.
    const QStringList before = rows(QStringLiteral("select * from tmavuweektimetemplate order by 1, 2, 3"));
    const QStringList times = rows(QStringLiteral("select * from tmavuweektradetime order by 1, 2, 3"));
    EXPECT_NE(runBatchOfKind3(m_ui), QDialog::Accepted);
    // last() must not be called on an empty list, so the test stops here if no box was shown.
    ASSERT_FALSE(m_ui.boxTexts().isEmpty());
    // The failure is the last box; the batch's question comes before it.
    const QString box = m_ui.boxTexts().last();
    EXPECT_TRUE(box.startsWith(QStringLiteral("TMavuWeekInfoManyModForm.btnOkClick") +
                               QString::fromUtf8(GetParam().message) + QStringLiteral("!")))
        << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("出错SQL: ") + QLatin1String(GetParam().statement))) << box.toStdString();
    EXPECT_EQ(rows(QStringLiteral("select * from tmavuweektimetemplate order by 1, 2, 3")), before);
    EXPECT_EQ(rows(QStringLiteral("select * from tmavuweektradetime order by 1, 2, 3")), times);
    // A failed block ends the save before the generation is started.
    EXPECT_EQ(m_generations, 0);
}

INSTANTIATE_TEST_SUITE_P(Statements, BatchFailureTest,
                         testing::Values(BatchFailureCase{{"Update"},
                                                          testsupport::Write::Update,
                                                          "tmavuweektimetemplate",
                                                          "修改境外周时间模板表出错出错",
                                                          " update tmavuweektimetemplate"},
                                         BatchFailureCase{{"Delete"},
                                                          testsupport::Write::Delete,
                                                          "tmavuweektradetime",
                                                          "删除tmavuweektradetime数据出错",
                                                          " delete  from tmavuweektradetime"}),
                         testsupport::byLabel);

TEST_F(MavuWeekInfoEditTest, AFailingGenerationOfTheBatchIsToldWithTheDialogsName) {
    m_answer = std::pair{5, 100};
    // The dialog is accepted although the generation fails, as the templates have been changed by
    // then.
    EXPECT_EQ(runBatchOfKind3(m_ui), QDialog::Accepted);
    EXPECT_EQ(
        m_ui.boxTexts().value(1),
        QStringLiteral("TMavuWeekInfoManyModForm.btnOkClick存储过程sp_mavu_generfuturetrade调用失败,错误编号：100"));
}

TEST_F(MavuWeekInfoEditTest, ABatchWithoutItsWeekdaysNamesThemAndChangesNothing) {
    const QStringList before = rows(QStringLiteral("select * from tmavuweektimetemplate order by 1, 2, 3"));
    bool weekdaysFocused = false;
    // No answer is queued, because the missing weekdays must be refused before the question comes
    // up. The box list below confirms this by holding one text.
    m_ui.pushDialog([&weekdaysFocused](QDialog& dialog) {
        auto& form = static_cast<TMavuWeekInfoManyModForm&>(dialog);
        form.fmdctnryCMarketNo->SetValue(QStringLiteral("8"));
        form.fmdctnryCMarketNoChange();
        form.fmdctnryLKindNo->SetValue(QStringLiteral("3"));
        form.fmdctnryLKindNoChange();
        form.btnOk->click();
        QWidget* focused = form.focusWidget();
        // The focus may sit on a control inside the picker and not on the picker itself, so both
        // are accepted. It is read here in the handler, while the dialog is still open.
        weekdaysFocused = focused == form.fmdctnryLWeekdayNo || form.fmdctnryLWeekdayNo->isAncestorOf(focused);
    });
    TMavuWeekInfoManyModForm form;
    // The refusal leaves the dialog unaccepted even though OK was pressed.
    EXPECT_EQ(form.ShowModal(), QDialog::Rejected);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QStringLiteral("星期不能为空！")}));
    EXPECT_TRUE(weekdaysFocused);
    EXPECT_EQ(rows(QStringLiteral("select * from tmavuweektimetemplate order by 1, 2, 3")), before);
    EXPECT_EQ(m_generations, 0);
}

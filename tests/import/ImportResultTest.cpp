// The import result summary.
#include "import/ImportResult.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Failures and messages share one numbering. The empty message takes no number, so "c" becomes 3,
// and messages leave the failure count at 2.
TEST(TImportResultFormTest, DetailsAreNumberedOverFailuresAndMessages) {
    TImportResultForm form;
    form.AddFail(QStringLiteral("a"));
    form.AddFail(QStringLiteral("b"));
    form.AddMessage(QString());
    form.AddMessage(QStringLiteral("c"));
    EXPECT_EQ(form.memDetail->toPlainText(), QStringLiteral("（1）a\n（2）b\n（3）c"));
    EXPECT_EQ(form.lblFail->text(), QStringLiteral("2"));
}

TEST(TImportResultFormTest, SummaryTakesTheShownCounts) {
    TImportResultForm form;
    form.SetTotal(5);
    form.SetAvailable(4);
    form.AddSuccess(2);
    // An insert also counts as a success: 2 + 1 gives the 3 in the summary, while the insert label
    // shows 1.
    form.AddInsert();
    form.AddFail(QStringLiteral("x"));
    EXPECT_EQ(form.GetSummary(),
              QStringLiteral("导入结果：共有记录:5 笔，其中有效记录:4 笔，成功记录:3 笔，失败记录：1 笔，"
                             "异常记录：0 笔。"));
    EXPECT_EQ(form.lblInsert->text(), QStringLiteral("1"));
    // A child widget reports isVisible() as true only once its window is shown.
    form.show();
    EXPECT_TRUE(form.btnDetail->isVisible());
    form.Reset();
    EXPECT_EQ(form.lblSuccess->text(), QStringLiteral("0"));
    EXPECT_EQ(form.memDetail->toPlainText(), QString());
}

} // namespace

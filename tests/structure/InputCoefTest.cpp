/*
 * Opens the weight dialog on lines of code, weight and names, types into its grid and checks
 * whether OK is accepted and what the lines then hold. The calculation type decides the rule: type
 * 4 scales the weights after a question, type 7 limits their sum to 100. Questions and warnings go
 * to a scripted backend, so answers must be queued before OK is pressed.
 */
#include "structure/combi/InputCoef.h"

#include <QTableWidget>

#include <gtest/gtest.h>

#include "platform/controls/QmEdit.h"
#include "platform/host/UiDriver.h"

namespace {

class InputCoefTest : public ::testing::Test {
protected:
    void SetUp() override { mavu::host::UiDriver::setBackend(&m_ui); }
    void TearDown() override { mavu::host::UiDriver::setBackend(nullptr); }

    /// Types the percentages into the dialog and confirms; the lines as the dialog leaves them.
    QStringList confirm(const QString& type, const QStringList& typed, bool accepted) {
        QStringList lines{QStringLiteral("600000SH|1,000.0000|600000|浦发银行|"),
                          QStringLiteral("600036SH|20.0000|600036|招商银行|")};
        TfrmInputCoef dialog(lines, type);
        dialog.show();
        // 1,000.0000 plus 20.0000: the thousands separator has to be understood when the weights
        // are read.
        EXPECT_EQ(dialog.edtTotal->text(), QStringLiteral("1020"));
        for (int row = 0; row < typed.size(); ++row) {
            // Column 3 holds the weight. There are two rows, so typed may have at most two
            // entries.
            dialog.sGrid->item(row, 3)->setText(typed[row]);
        }
        dialog.btnOkClick();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, accepted) << type.toStdString();
        return lines;
    }

    mavu::host::ScriptedUiBackend m_ui;
};

TEST_F(InputCoefTest, ScaledWeightsAskWhenTheyDoNotAddUpToAHundred) {
    // Queued first, because btnOkClick asks at once when it finds a sum of 60. After the answer
    // each weight becomes 30/60 = 0.5.
    m_ui.pushAnswer(6);
    EXPECT_EQ(confirm(QStringLiteral("4"), {QStringLiteral("30"), QStringLiteral("30")}, true),
              (QStringList{QStringLiteral("600000SH|0.500000|600000|浦发银行|"),
                           QStringLiteral("600036SH|0.500000|600036|招商银行|")}));
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text, QStringLiteral("权重总和不为100％，确定按照当前比例分配权重么？"));
}

TEST_F(InputCoefTest, NetValueRatiosAboveAHundredAreRefused) {
    // 100.000001 still passes and is written as 0.700000, but 100.1 is refused and leaves the
    // first line with its old weight.
    struct Case {
        const char* first;
        bool accepted;
        const char* fraction;
    } cases[] = {{"70", true, "0.700000"}, {"70.000001", true, "0.700000"}, {"70.1", false, "1,000.0000"}};
    for (const Case& c : cases) {
        const QStringList lines =
            confirm(QStringLiteral("7"), {QString::fromLatin1(c.first), QStringLiteral("30")}, c.accepted);
        EXPECT_EQ(lines[0].section(u'|', 1, 1), QString::fromLatin1(c.fraction)) << c.first;
    }
    // The backend collects over all three cases, so a single box shows that the two accepted ones
    // raised none.
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text, QStringLiteral("净值比例超出100％，请重新调整净值比例！"));
}

TEST_F(InputCoefTest, AnEmptyCellBlocksTheConfirmationAndCountsForNothing) {
    QStringList lines{QStringLiteral("600000SH|10.0000|600000|浦发银行|"),
                      QStringLiteral("600036SH|20.0000|600036|招商银行|")};
    TfrmInputCoef dialog(lines, QStringLiteral("7"));
    dialog.show();
    dialog.sGrid->item(0, 3)->setText(QString());
    // Setting the cell text is enough to refresh the total; the empty cell adds 0 to the other
    // row's 20.
    EXPECT_EQ(dialog.edtTotal->text(), QStringLiteral("20"));
    dialog.btnOkClick();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxes().back().text, QStringLiteral("请将没有输入的权重补齐！"));
    EXPECT_EQ(lines[0], QStringLiteral("600000SH|10.0000|600000|浦发银行|"));
}

} // namespace

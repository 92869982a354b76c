/*
 * Exercises the remark frame, an edit field paired with a drop-down of earlier remarks kept as
 * configuration rows. An entry has the form "number|text" and is stored under sKey1 with the key
 * sKey2 plus its number. Most tests set the keys, load, and call the exit, select and delete
 * handlers directly, while one goes through real focus changes in a window. The checks follow an
 * entry from typed text to history list to stored row and back, including renumbering, missing
 * keys and a missing table.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "holdings/dialogs/frmRemark.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "tests/holdings/dialogs/DialogsFixture.h"
#include "tests/support/NativeSql.h"

namespace {

const QString kKey1 = QStringLiteral("FundCashMg");
const QString kKey2 = QStringLiteral("CashChangeBZ");

class RemarkFrameTest : public DialogsFixture {
protected:
    // The keys must be set before loading, as they name the rows to read. LoadRemarks is called by
    // hand because a frame that is never shown gets no focus event to trigger it.
    std::unique_ptr<TfrmSummary> Frame(const QString& key1 = kKey1, const QString& key2 = kKey2) {
        auto frame = std::make_unique<TfrmSummary>();
        frame->sKey1 = key1;
        frame->sKey2 = key2;
        frame->InitRemark();
        frame->LoadRemarks();
        return frame;
    }
    /// Entries 1, 2 and 10, stored out of order; a key that only begins with sKey2 is no entry.
    void StoreThree() {
        storeConfig(kKey1, kKey2 + u'2', QStringLiteral("2|第二条"));
        storeConfig(kKey1, kKey2 + QStringLiteral("10"), QStringLiteral("10|第十条"));
        storeConfig(kKey1, kKey2 + u'1', QStringLiteral("1|第一条"));
        storeConfig(kKey1, kKey2 + QStringLiteral("Width"), QStringLiteral("120"));
    }
};

// Sorted as text, entry 10 would come before entry 2, so the expected list proves a numeric sort.
// The row numbered 3 has matching keys but belongs to operator 1002 and must not appear.
TEST_F(RemarkFrameTest, LoadsTheOperatorsEntriesInNumberOrder) {
    StoreThree();
    execute(QStringLiteral("insert into topconfigure (l_role_id, l_operator_no, vc_key_no1, vc_key_no2, vc_key_value) "
                           "values (-1, 1002, 'FundCashMg', 'CashChangeBZ3', '3|他人的')"));
    const auto frame = Frame();
    EXPECT_EQ(frame->History(), (QStringList{"1|第一条", "2|第二条", "10|第十条"}));
    EXPECT_EQ(frame->edtSummary->MaxLength(), 1000);
    EXPECT_EQ(frame->cboSummary->toolTip(), QStringLiteral("选中下拉内容,按[Del]删除历史"));
}

// Deleting index 1 takes out entry 2, and entry 10 becomes number 2 in the list. The rows are
// compared after the exit handler, which stores the list under its new numbers; the row ending in
// Width is then no longer among them.
TEST_F(RemarkFrameTest, DeletingTheSecondOfThreeAndLeavingRenumbersTheStoredEntries) {
    StoreThree();
    const auto frame = Frame();
    frame->cboSummary->setCurrentIndex(1);
    frame->cboSummaryDelete();
    EXPECT_EQ(frame->History(), (QStringList{"1|第一条", "2|第十条"}));
    frame->cboSummaryExit();
    EXPECT_EQ(configRows(kKey1), (QStringList{"CashChangeBZ1|1|第一条", "CashChangeBZ2|2|第十条"}));
}

TEST_F(RemarkFrameTest, ARemarkWithQuotesRoundTrips) {
    // The single quotes and the trailing dashes would end an SQL literal early if the text were
    // put into a statement unescaped.
    const QString remark = QStringLiteral("客户'张三'的\"备注\"; drop table topconfigure; --");
    {
        // This frame is destroyed at the end of the block, so the second one can know the remark
        // only from the database.
        const auto frame = Frame();
        frame->edtSummary->setText(QStringLiteral("  ") + remark + QStringLiteral(" "));
        frame->edtSummaryExit();
        EXPECT_EQ(frame->edtSummary->text(), remark);
    }
    EXPECT_EQ(configRows(kKey1), (QStringList{QStringLiteral("CashChangeBZ1|1|") + remark}));
    const auto frame = Frame();
    frame->cboSummarySelect(0);
    EXPECT_EQ(frame->edtSummary->text(), remark);
}

// The typed text is compared with the part of each entry after its number. Four rows are expected
// for three entries because the Width row counts too.
TEST_F(RemarkFrameTest, ARemarkEqualToAnEntryIsNotStoredTwice) {
    StoreThree();
    const auto frame = Frame();
    frame->edtSummary->setText(QStringLiteral("第二条"));
    frame->edtSummaryExit();
    EXPECT_EQ(frame->History().size(), 3);
    EXPECT_EQ(configRows(kKey1).size(), 4);
    frame->edtSummary->setText(QStringLiteral("第四条"));
    frame->edtSummaryExit();
    // The new number is the count of entries plus one, 3 + 1 = 4, not the highest number plus one,
    // which would be 11.
    EXPECT_EQ(frame->History().last(), QStringLiteral("4|第四条"));
    EXPECT_TRUE(configRows(kKey1).contains(QStringLiteral("CashChangeBZ4|4|第四条")));
}

// Each key is left empty in turn. The remark still joins the list for as long as the frame lives,
// but the whole table must stay empty after both exit handlers.
TEST_F(RemarkFrameTest, AFrameWithoutBothKeysStoresNothing) {
    for (const auto& [key1, key2] : {std::pair(QString(), kKey2), std::pair(kKey1, QString())}) {
        const auto frame = Frame(key1, key2);
        frame->edtSummary->setText(QStringLiteral("只在对话框中"));
        frame->edtSummaryExit();
        EXPECT_EQ(frame->History(), (QStringList{"1|只在对话框中"}));
        frame->cboSummaryExit();
        EXPECT_TRUE(rows(QStringLiteral("select * from topconfigure")).isEmpty());
    }
}

TEST_F(RemarkFrameTest, ChoosingAnItemTakesTheTextAfterItsFirstBar) {
    // The text after the first bar is "甲|乙", 2 + 1 + 2 = 5 bytes in GBK. A limit of 3 keeps 甲 and
    // the second bar.
    storeConfig(kKey1, kKey2 + u'1', QStringLiteral("1|甲|乙"));
    const auto frame = Frame();
    // The limit counts GBK bytes: 甲 takes two.
    frame->SetMaxLength(3);
    frame->cboSummarySelect(0);
    EXPECT_EQ(frame->edtSummary->text(), QStringLiteral("甲|"));
}

// The drop-down preselects by text: 第十条 is the third entry, so index 2. A text that matches no
// entry selects index 0.
TEST_F(RemarkFrameTest, OpeningTheHistorySelectsTheTypedRemarkElseTheFirst) {
    StoreThree();
    const auto frame = Frame();
    frame->edtSummary->setText(QStringLiteral("第十条"));
    frame->cboSummaryDropDown();
    EXPECT_EQ(frame->cboSummary->currentIndex(), 2);
    frame->edtSummary->setText(QStringLiteral("别的"));
    frame->cboSummaryDropDown();
    EXPECT_EQ(frame->cboSummary->currentIndex(), 0);
}

TEST_F(RemarkFrameTest, TheDeleteKeyRemovesTheChosenEntry) {
    StoreThree();
    const auto frame = Frame();
    frame->cboSummary->setCurrentIndex(0);
    // The key is sent to the combo itself, with an entry chosen and the list closed. The two
    // entries left are numbered from 1 again.
    QTest::keyClick(frame->cboSummary, Qt::Key_Delete);
    EXPECT_EQ(frame->History(), (QStringList{"1|第二条", "2|第十条"}));
}

TEST_F(RemarkFrameTest, EnteringAndLeavingTheFrameLoadsAndStores) {
    QWidget window;
    // The window owns both widgets as their parent and deletes them when it leaves scope.
    auto* other = new QLineEdit(&window);
    auto* frame = new TfrmSummary(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(other);
    layout->addWidget(frame);
    frame->sKey1 = kKey1;
    frame->sKey2 = kKey2;
    frame->InitRemark();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focus starts outside the frame, so the later move into its edit is a real entry.
    other->setFocus();
    // Stored after InitRemark and after showing the window, so finding it in the history shows
    // that entering the frame does the load.
    storeConfig(kKey1, kKey2 + u'1', QStringLiteral("1|已有"));
    frame->edtSummary->setFocus();
    EXPECT_EQ(frame->History(), (QStringList{"1|已有"}));
    QTest::keyClicks(frame->edtSummary, QStringLiteral("new note"));
    // Moving the focus out stores the typed text, which follows the one loaded entry and so gets
    // number 2.
    other->setFocus();
    EXPECT_EQ(configRows(kKey1), (QStringList{"CashChangeBZ1|1|已有", "CashChangeBZ2|2|new note"}));
}

TEST_F(RemarkFrameTest, DatabaseErrorsOnlyReachTheHostLog) {
    // Without the table, the load and both exit handlers fail. Each failure must end up as a log
    // line, with the typed text kept and no message box shown.
    testsupport::dropTable(database(), "topconfigure");
    const auto frame = Frame();
    frame->edtSummary->setText(QStringLiteral("照常"));
    frame->edtSummaryExit();
    frame->cboSummaryExit();
    EXPECT_EQ(frame->edtSummary->text(), QStringLiteral("照常"));
    QStringList prefixes;
    for (const HostLogLine& line : hostLog()) {
        // Keeps what stands before the first bracket, since the bracket holds the details of the
        // error.
        prefixes.append(line.text.section(u'(', 0, 0));
        if (line.text.startsWith(QStringLiteral("查询备注记录失败("))) {
            EXPECT_TRUE(line.text.contains(QStringLiteral("): The sql is:select VC_KEY_NO2")));
        }
    }
    EXPECT_TRUE(prefixes.contains(QStringLiteral("查询备注记录失败")));
    EXPECT_TRUE(prefixes.contains(QStringLiteral("更新备注记录失败")));
    EXPECT_TRUE(prefixes.contains(QStringLiteral("保存备注信息失败")));
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
}

} // namespace

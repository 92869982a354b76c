// The trade rival list in a host control: adding, the duplicate checks under review, the synchronisation of the
// internal rivals and the batch review, on the rows of data/rivals.sql.
#include "counterparties/rivals/TradeRivalMgntFrame.h"

#include <memory>

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "counterparties/rivals/TradeRivalProcessDlg.h"
#include "counterparties/traders/RivalTradersFrame.h"
#include "counterparties/traders/StockRivalTradersSetFrame.h"
#include "framework/form/CheckConfirm.h"
#include "import/QmImportDataConfigfrm.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/common/MessagingFixture.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/NativeSql.h"

namespace {

// The tests call the frame's click handlers directly. Since such a handler may open a dialog or a
// question box that has to be answered before it returns, the answer is queued in m_ui beforehand.
// Results are then read from the tables, the boxes shown and the notices sent.
class TradeRivalMgntFrameTest : public MessagingFixture {
protected:
    void SetUp() override {
        // The base comes first because the script below runs on its database and login() relies on
        // the fixture being set up.
        MessagingFixture::SetUp();
        QFile file(QStringLiteral(MAVU_RIVALS_DATA_DIR "/rivals.sql"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        database().executeScript(file.readAll().toStdString());
        login(1001);
    }
    void TearDown() override {
        // Destroys the frame while the base fixture is still set up. Left to the member's
        // destructor, it would go only after the base teardown.
        m_holder.reset();
        MessagingFixture::TearDown();
    }
    TfmTradeRivalMgntFrame* open() {
        // A second call deletes the previous holder together with the frame parented to it, so a
        // pointer from an earlier call must not be used afterwards. Tests that reopen the list
        // assign the new frame to their variable.
        m_holder = std::make_unique<QWidget>();
        return static_cast<TfmTradeRivalMgntFrame*>(CreateTradeRivalFrame(m_holder.get()));
    }
    /// Adds a rival named `name` through the edit dialog, its interbank ID and code left as the dialog sets them.
    void add(TfmTradeRivalMgntFrame* frame, const QString& name) {
        // Queued before the click below, which runs the dialog and returns only when it has
        // closed. The script holds its own copy of the name.
        m_ui.pushDialog([name](QDialog& dialog) {
            auto& form = static_cast<TfrmTradeRivalProcessDlg&>(dialog);
            form.edtName->setText(name);
            form.btnOk->click();
        });
        frame->btnAddClick();
    }
    // Finds the row by rival number, so a test does not depend on the sort order of the list.
    // Marking a row this way does not bring the buttons up to date; a test that relies on their
    // captions calls dbgridEhInfoMouseUp() afterwards. The dataset stays on the row found.
    static void selectRival(TfmTradeRivalMgntFrame* frame, int number) {
        for (frame->queryInfo->First(); !frame->queryInfo->Eof(); frame->queryInfo->Next()) {
            if (frame->queryInfo->FieldByName(QStringLiteral("L_RIVAL_ID"))->AsInteger() == number) {
                // Marks add up, so the old ones are cleared to leave exactly this row selected.
                frame->dbgridEhInfo->ClearSelection();
                frame->dbgridEhInfo->MarkRow(frame->queryInfo->RecNo());
                return;
            }
        }
        FAIL() << "no rival " << number;
    }
    // Owner of the frame under test; the tests hold plain pointers into it.
    std::unique_ptr<QWidget> m_holder;
};

TEST_F(TradeRivalMgntFrameTest, TheEmbeddedFrameListsTheNormalRivalsAtOnce) {
    TfmTradeRivalMgntFrame* frame = open();
    // No query button is pressed, so the rows come from the creation of the frame alone. Rival 3
    // is stored as cancelled, and the tests that need it tick chkShowLogout and refresh first.
    EXPECT_EQ(frame->queryInfo->RecordCount(), 3);
    EXPECT_TRUE(frame->pnlClose->isHidden());
}

TEST_F(TradeRivalMgntFrameTest, AnAddWithInterbankZeroTakesTheNumberAsCodeAndItsNegativeAsInterbankId) {
    TfmTradeRivalMgntFrame* frame = open();
    add(frame, QStringLiteral("丁基金"));
    const QStringList added =
        rows(QStringLiteral("select l_rival_id, vc_rival_code, l_bank_id, c_status, c_trade_class from ttraderival "
                            "where vc_name = '丁基金'"));
    ASSERT_EQ(added.size(), 1);
    // The program assigns the number, so the test reads it back from the first column and builds
    // the expected row from it: number 12 would give "12|12|-12|1|1", that is number, code,
    // interbank ID, status and class.
    const QString number = added.first().section(u'|', 0, 0);
    EXPECT_EQ(added.first(), number + u'|' + number + QStringLiteral("|-") + number + QStringLiteral("|1|1"));
    // The notice carries the table, the key and, after the colon, the type of change, where 1
    // stands for an add.
    EXPECT_TRUE(notices().contains(QStringLiteral("TTradeRival|") + number + QStringLiteral(":1")));
    EXPECT_FALSE(rows(QStringLiteral("select count(*) from tsystemlog")).value(0) == u"0");
}

TEST_F(TradeRivalMgntFrameTest, UnderReviewANameOfAPendingAddIsTaken) {
    // With this parameter at '1' a change is queued in tcheck and tchecktraderival and waits for a
    // review.
    setParameter(60041, QStringLiteral("1"));
    TfmTradeRivalMgntFrame* frame = open();
    add(frame, QStringLiteral("丁基金"));
    // Check flag '1' marks an entry still undecided. The name exists only in the queue at this
    // point, so the duplicate check has to look there as well as in ttraderival.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tchecktraderival a, tcheck b where a.l_input_no = "
                                  "b.l_input_no and b.c_check_flag = '1' and a.vc_name = '丁基金'"))
                  .value(0),
              u"1");
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TfrmTradeRivalProcessDlg&>(dialog);
        form.edtName->setText(QStringLiteral("丁基金"));
        form.btnOk->click();
        // Ends the dialog after the refused OK; otherwise btnAddClick() below could not return.
        dialog.reject();
    });
    frame->btnAddClick();
    bool refused = false;
    // Searches all boxes instead of comparing the list, because the first add may have shown boxes
    // of its own.
    for (const auto& box : m_ui.boxes()) {
        refused = refused || box.text == QStringLiteral("当前交易对手的名称与已有交易对手重复！");
    }
    EXPECT_TRUE(refused);
}

TEST_F(TradeRivalMgntFrameTest, TheSynchronisationMirrorsTheActiveCombis) {
    // An internal rival, class '2', whose code 9 has no active combi behind it. The
    // synchronisation has to remove it, which is why the result below holds codes 7 and 8 only.
    execute(QStringLiteral("insert into ttraderival (l_rival_id, vc_rival_code, vc_name, l_bank_id, c_status, "
                           "c_trade_class) values (50, '9', 'C9注销组合', -50, '1', '2')"));
    TfmTradeRivalMgntFrame* frame = open();
    frame->btnSyncClick();
    // The new interbank IDs are not known beforehand, only that they lie below -999, so the query
    // turns each into a fixed word that can be compared. The removed row's -50 would have read
    // "not below".
    EXPECT_EQ(rows(QStringLiteral("select vc_rival_code, vc_name, vc_all_name, vc_market_types, c_status, "
                                  "case when l_bank_id < -999 then 'below' else 'not below' end from ttraderival "
                                  "where c_trade_class = '2' order by vc_rival_code")),
              QStringList({QStringLiteral("7|C7成长组合|C7成长组合|12345|1|below"),
                           QStringLiteral("8|C8价值组合|C8价值组合|12345|1|below")}));
    bool done = false;
    for (const auto& box : m_ui.boxes()) {
        done = done || box.text == QStringLiteral("同步内部交易对手完毕！");
    }
    EXPECT_TRUE(done);
}

TEST_F(TradeRivalMgntFrameTest, ACancelAndARestoreChangeTheStatusAndAnnounceTheRival) {
    TfmTradeRivalMgntFrame* frame = open();
    selectRival(frame, 2);
    // The answer to the confirmation question has to be waiting before the click that asks it.
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    frame->btnLogoutClick();
    EXPECT_EQ(rows(QStringLiteral("select c_status from ttraderival where l_rival_id = 2")),
              QStringList({QStringLiteral("2")}));
    // Type 3 announces a changed row: a cancel keeps the rival and only sets its status to '2', so
    // it is not announced as a deletion.
    EXPECT_TRUE(notices().contains(QStringLiteral("TTradeRival|2:3"))) << notices().join(u',').toStdString();
    // A restore changes the rival at once, also under review.
    setParameter(60041, QStringLiteral("1"));
    // Drops what the cancel sent, so that the exact comparison of the notices at the end covers
    // the restore alone.
    m_calls.clear();
    frame = open();
    frame->chkShowLogout->setChecked(true);
    frame->RefreshQuery();
    selectRival(frame, 3);
    // The same button cancels or restores, depending on the selection. Its caption follows only
    // when the mouse-up handler runs, since marking a row in code sends no mouse event.
    frame->dbgridEhInfoMouseUp();
    ASSERT_TRUE(frame->btnLogout->text().contains(QStringLiteral("恢复")));
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    frame->btnLogoutClick();
    EXPECT_EQ(rows(QStringLiteral("select c_status from ttraderival where l_rival_id = 3")),
              QStringList({QStringLiteral("1")}));
    // An empty tcheck shows that the restore bypassed the queue although the review is switched
    // on.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcheck")), QStringList({QStringLiteral("0")}));
    EXPECT_EQ(rows(QStringLiteral("select vc_opcontent from tsystemlog where vc_opcontent = '恢复交易对手'")),
              QStringList({QStringLiteral("恢复交易对手")}));
    EXPECT_EQ(notices(), QStringList({QStringLiteral("TTradeRival|3:3")}));
}

TEST_F(TradeRivalMgntFrameTest, ARestoreWhoseLogCannotBeWrittenLeavesTheRivalCancelled) {
    // Only the insert that carries the restore's own text fails; other log entries can still be
    // written. The status update therefore has to be undone because of its log, so both must
    // belong to one transaction.
    testsupport::refuse(database(), {.table = "tsystemlog",
                                     .write = testsupport::Write::Insert,
                                     .where = {{"vc_opcontent", std::string("恢复交易对手")}}});
    const QStringList before = rows(QStringLiteral("select c_status from ttraderival where l_rival_id = 3"));
    // Makes sure that rival 3 starts out cancelled. If it were already normal, the comparison with
    // the old status would prove nothing.
    ASSERT_NE(before, QStringList({QStringLiteral("1")}));
    TfmTradeRivalMgntFrame* frame = open();
    frame->chkShowLogout->setChecked(true);
    frame->RefreshQuery();
    selectRival(frame, 3);
    frame->dbgridEhInfoMouseUp();
    ASSERT_TRUE(frame->btnLogout->text().contains(QStringLiteral("恢复")));
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    frame->btnLogoutClick();
    EXPECT_EQ(rows(QStringLiteral("select c_status from ttraderival where l_rival_id = 3")), before);
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("更新状态失败！")));
    // No notice may go out for a change that was rolled back, as receivers would reload for
    // nothing.
    EXPECT_EQ(notices(), QStringList());
}

TEST_F(TradeRivalMgntFrameTest, AModifyOrARestoreOfSeveralRowsIsRefusedAndClearsTheSelection) {
    // Rival 3 is cancelled already. With rival 2 cancelled too, the whole selection is cancelled
    // and the button offers the restore even for two rows; a mixed selection would not lead to
    // that caption.
    execute(QStringLiteral("update ttraderival set c_status = '2' where l_rival_id = 2"));
    TfmTradeRivalMgntFrame* frame = open();
    frame->chkShowLogout->setChecked(true);
    frame->RefreshQuery();
    // selectRival() clears the old marks and sets the first one, the loop adds rival 3 to it, and
    // the mouse-up handler then updates the buttons for both rows together.
    const auto markBoth = [frame] {
        selectRival(frame, 2);
        for (frame->queryInfo->First(); !frame->queryInfo->Eof(); frame->queryInfo->Next()) {
            if (frame->queryInfo->FieldByName(QStringLiteral("L_RIVAL_ID"))->AsInteger() == 3)
                frame->dbgridEhInfo->MarkRow(frame->queryInfo->RecNo());
        }
        frame->dbgridEhInfoMouseUp();
    };
    markBoth();
    frame->btnModifyClick();
    EXPECT_TRUE(frame->dbgridEhInfo->SelectedRows().isEmpty());
    // The refused modify has cleared the selection, so both rows are marked again for the restore.
    markBoth();
    ASSERT_TRUE(frame->btnLogout->text().contains(QStringLiteral("恢复")));
    frame->btnLogoutClick();
    EXPECT_TRUE(frame->dbgridEhInfo->SelectedRows().isEmpty());
    // The exact list also shows that the restore asked no confirmation question before it refused.
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{"修改时不允许多选!", "恢复时不允许多选!"}));
    EXPECT_TRUE(m_ui.dialogs().empty());
    EXPECT_EQ(
        rows(QStringLiteral("select l_rival_id, c_status from ttraderival where l_rival_id in (2, 3) order by 1")),
        (QStringList{"2|2", "3|2"}));
}

TEST_F(TradeRivalMgntFrameTest, TheTraderPanelsTakeTheFramesParametersAndTheShownOneItsAccelerators) {
    setParameter(60724, QStringLiteral("1"));
    setParameter(40418, QStringLiteral("1"));
    // Built by hand instead of through open(), because InitFrame() has to receive the menu number
    // from which the frame and both trader panels take their rights.
    m_holder = std::make_unique<QWidget>();
    auto* frame = new TfmTradeRivalMgntFrame(m_holder.get());
    frame->InitFrame(QStringLiteral("1604"));
    TRivalTradersFrameBase* interbank = frame->fmRivalTraders;
    TRivalTradersFrameBase* exchange = frame->fmStockRivalTraders;
    EXPECT_TRUE(interbank->CanCheck) << "the review right of the frame's menu";
    EXPECT_TRUE(exchange->CanCheck);
    // Takes the template base class, so one helper reads the captions of the list and of both
    // trader panels.
    const auto captions = [](TfmBaseMgntTemplateFrame* traders) {
        return QStringList{traders->btnQuery->text(),  traders->btnAdd->text(),     traders->btnModify->text(),
                           traders->btnDelete->text(), traders->btnPreview->text(), traders->btnSelectFields->text()};
    };
    const QStringList plain{"查询", " 新增", " 修改", " 删除", " 打印", "字段选择"};
    EXPECT_EQ(captions(interbank),
              (QStringList{"查询(&Q)", " 新增(&N) ", " 修改(&G) ", " 删除(&T) ", " 打印(&R) ", "字段选择(&F)"}));
    EXPECT_EQ(captions(exchange), plain);
    // The list's plain captions keep a blank behind the four middle ones, unlike those of the
    // panels, so the two sets cannot be exchanged in the comparisons.
    const QStringList plainList{"查询", " 新增 ", " 修改 ", " 删除 ", " 打印 ", "字段选择"};
    EXPECT_EQ(captions(frame), plainList) << "the list's own buttons while the exchange traders are hidden";
    // Changing the tab moves the accelerators from the panel now hidden to the one now shown. The
    // list gets its letters only here: S, A, M, D, P and F do not meet the exchange panel's B, J,
    // K, W, Z and H, whereas the interbank panel also uses F.
    frame->pgcTraders->setCurrentWidget(exchange);
    EXPECT_EQ(captions(interbank), plain);
    EXPECT_EQ(captions(exchange),
              (QStringList{"查询(&B)", " 新增(&J) ", " 修改(&K) ", " 删除(&W) ", " 打印(&Z) ", "字段选择(&H)"}));
    EXPECT_EQ(captions(frame),
              (QStringList{"查询(&S)", " 新增(&A) ", " 修改(&M) ", " 删除(&D) ", " 打印(&P) ", "字段选择(&F)"}));
    frame->pgClient->setCurrentIndex(1);
    EXPECT_EQ(captions(exchange), plain) << "the review page hides the traders";
    EXPECT_EQ(captions(frame), plainList);
}

TEST_F(TradeRivalMgntFrameTest, EveryImportRunIsFollowedByTheWholeTableRefresh) {
    TfmTradeRivalMgntFrame* frame = open();
    m_calls.clear();
    // The script names no file and just presses OK, so the notice below does not depend on
    // imported rows.
    m_ui.pushDialog([](QDialog& dialog) { static_cast<TQmImportDataConfigform&>(dialog).btnOK->click(); });
    frame->btnImportClick();
    // No key follows the table name and the type is 0, which asks for a refresh of the whole table
    // instead of one rival.
    EXPECT_EQ(notices(), QStringList({QStringLiteral("TTradeRival:0")}));
    EXPECT_TRUE(frame->btnImport->isEnabled());
}

/// Operator 1001 queues an add, a modify of rival 1 and a cancel of rival 2 under review; operator 1002 marks
/// them all on the review page and decides them in one batch with the button `decide` of the confirmation.
class TradeRivalBatchCheckTest : public TradeRivalMgntFrameTest {
protected:
    void SetUp() override {
        TradeRivalMgntFrameTest::SetUp();
        // Set before the three changes below, which would otherwise be written to ttraderival at
        // once and leave nothing to review.
        setParameter(60041, QStringLiteral("1"));
        TfmTradeRivalMgntFrame* frame = open();
        add(frame, QStringLiteral("丁基金"));
        selectRival(frame, 1);
        m_ui.pushDialog([](QDialog& dialog) {
            auto& form = static_cast<TfrmTradeRivalProcessDlg&>(dialog);
            form.edtPhone->setText(QStringLiteral("010-1"));
            form.btnOk->click();
        });
        frame->btnModifyClick();
        selectRival(frame, 2);
        m_ui.pushAnswer(mavu::host::MbResult::Yes);
        frame->btnLogoutClick();
        ASSERT_EQ(pending(), u"3");
        // The decision needs a second operator, since a reviewer is refused on entries of his own,
        // as the last test shows.
        login(1002);
        // The notices compared later must come from the review and not from the queuing.
        m_calls.clear();
    }
    QString pending() { return rows(QStringLiteral("select count(*) from tcheck where c_check_flag = '1'")).value(0); }
    /// Opens the review page with every row marked and presses the review button, answering the batch
    /// confirmation with `decide`.
    void decideAll(TQmBitBtn* TfrmCheckConfirm::*decide) {
        TfmTradeRivalMgntFrame* frame = openMarked();
        // `decide` is a pointer to a member, so the same helper presses the approving or the
        // refusing button. The parentheses are needed because -> binds tighter than .*.
        m_ui.pushDialog([decide](QDialog& dialog) { (static_cast<TfrmCheckConfirm&>(dialog).*decide)->click(); });
        frame->btnCheckClick();
    }
    /// The frame on its review page with every review row marked.
    TfmTradeRivalMgntFrame* openMarked() {
        TfmTradeRivalMgntFrame* frame = open();
        frame->pgClient->setCurrentIndex(1);
        // Loads the review rows after the page change; "select all" can mark only rows that are
        // there.
        frame->RefreshQuery();
        frame->mniSelectAll->trigger();
        // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal
        // form.
        EXPECT_EQ(frame->CheckedCount, 3);
        return frame;
    }
    // Columns are separated by '|' and rows by ';', so two rivals read as "-|1;-|1".
    QString rival(const QString& columns, const QString& where) {
        return rows(QStringLiteral("select ") + columns + QStringLiteral(" from ttraderival where ") + where)
            .join(u';');
    }
};

TEST_F(TradeRivalBatchCheckTest, AnApprovalAppliesEveryMarkedChangeAndAnnouncesEachKeyWithItsType) {
    // The new rival has its number already while it is queued. It is read before the decision and
    // must turn up unchanged in ttraderival.
    const QString added = rows(QStringLiteral("select l_rival_id from tchecktraderival a, tcheck b where "
                                              "a.l_input_no = b.l_input_no and b.c_input_flag = '1'"))
                              .value(0);
    decideAll(&TfrmCheckConfirm::qmBitAcess);
    EXPECT_EQ(pending(), u"0");
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcheck where c_check_flag = '2' and l_check_operator = 1002"))
                  .value(0),
              u"3");
    EXPECT_EQ(
        rival(QStringLiteral("vc_name, c_status, en_capital, l_bank_id"), QStringLiteral("l_rival_id = ") + added),
        QStringLiteral("丁基金|1|0|-") + added);
    // The modify changed only the phone; the full name and the interbank ID show that the other
    // columns survive the approval.
    EXPECT_EQ(rival(QStringLiteral("vc_phone, vc_all_name, l_bank_id"), QStringLiteral("l_rival_id = 1")),
              QStringLiteral("010-1|甲银行股份|11"));
    EXPECT_EQ(rival(QStringLiteral("c_status"), QStringLiteral("l_rival_id = 2")), u"2");
    // The cancel is announced as a change, type 3, like the modify. The comparison is exact, so
    // one notice per rival is sent, in this order.
    EXPECT_EQ(notices(), QStringList({QStringLiteral("TTradeRival|") + added + QStringLiteral(":1"),
                                      QStringLiteral("TTradeRival|1:3"), QStringLiteral("TTradeRival|2:3")}));
}

TEST_F(TradeRivalBatchCheckTest, ARefusalClosesTheEntriesAndChangesNoRival) {
    decideAll(&TfrmCheckConfirm::QmBitReject);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcheck where c_check_flag = '3'")).value(0), u"3");
    EXPECT_EQ(rival(QStringLiteral("count(*)"), QStringLiteral("vc_name = '丁基金'")), u"0");
    // The phone was null before the queued modify, and coalesce makes that visible as '-'.
    EXPECT_EQ(rival(QStringLiteral("coalesce(vc_phone, '-'), c_status"),
                    QStringLiteral("l_rival_id in (1, 2) order by l_rival_id")),
              QStringLiteral("-|1;-|1"));
}

TEST_F(TradeRivalBatchCheckTest, AnApprovalWhoseLogCannotBeWrittenDecidesNothingAndChangesNoRival) {
    // Fails the log entry of the approval only. The entries must then still be pending and the
    // rivals unchanged, so the decision, the changes and the log stand or fall together.
    testsupport::refuse(database(), {.table = "tsystemlog",
                                     .write = testsupport::Write::Insert,
                                     .where = {{"vc_opcontent", std::string("交易对手,[复核通过]")}}});
    decideAll(&TfrmCheckConfirm::qmBitAcess);
    EXPECT_EQ(pending(), u"3");
    EXPECT_EQ(rival(QStringLiteral("count(*)"), QStringLiteral("vc_name = '丁基金'")), u"0");
    EXPECT_EQ(rival(QStringLiteral("coalesce(vc_phone, '-'), c_status"),
                    QStringLiteral("l_rival_id in (1, 2) order by l_rival_id")),
              QStringLiteral("-|1;-|1"));
    EXPECT_TRUE(m_ui.boxTexts().last().startsWith(QStringLiteral("复核出错！")));
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(TradeRivalBatchCheckTest, AnEntryDecidedMeanwhileStopsTheBatchBeforeAnythingIsWritten) {
    TfmTradeRivalMgntFrame* frame = openMarked();
    // Done after the rows were marked, so the page still shows the cancel of rival 2 as pending
    // while the table no longer does. The state has to be read again when the batch is decided.
    execute(QStringLiteral("update tcheck set c_check_flag = '4' where c_input_flag = '4'"));
    m_ui.pushDialog([](QDialog& dialog) { static_cast<TfrmCheckConfirm&>(dialog).qmBitAcess->click(); });
    frame->btnCheckClick();
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("交易对手[2]已经确认！")));
    // Two remain of three: the entry altered above no longer counts, and the other two were not
    // decided either.
    EXPECT_EQ(pending(), u"2");
    EXPECT_EQ(rival(QStringLiteral("count(*)"), QStringLiteral("vc_name = '丁基金'")), u"0");
    EXPECT_TRUE(notices().isEmpty());
}

// The reviewer's own entry comes first of the three marked: the batch stops before its confirmation.
TEST_F(TradeRivalBatchCheckTest, AMarkedEntryOfTheReviewersOwnStopsTheBatch) {
    setParameter(30301, QStringLiteral("0"));
    TfmTradeRivalMgntFrame* frame = openMarked();
    frame->queryChkInfo->First();
    // Makes the logged-in reviewer the author of the first entry only; the other two still belong
    // to 1001.
    execute(QStringLiteral("update tcheck set l_input_operator = 1002 where l_input_no = %1")
                .arg(frame->queryChkInfo->FieldByName(QStringLiteral("L_INPUT_NO"))->AsInteger()));
    // Brings the new author into the loaded rows. They are marked again afterwards and counted, so
    // that the batch really starts with all three.
    frame->RefreshQuery();
    frame->mniSelectAll->trigger();
    ASSERT_EQ(frame->CheckedCount, 3);
    // The setup has shown boxes and dialogs already. The counts taken here limit the checks below
    // to what the review button causes.
    const qsizetype boxes = m_ui.boxTexts().size();
    const size_t dialogs = m_ui.dialogs().size();
    frame->btnCheckClick();
    EXPECT_EQ(m_ui.boxTexts().mid(boxes), QStringList{QStringLiteral("不能复核自己录入的记录")});
    // No dialog was queued and none may appear: the refusal comes before the confirmation.
    EXPECT_EQ(m_ui.dialogs().size(), dialogs);
    EXPECT_EQ(pending(), u"3");
}

} // namespace

// The members of the rival groups: the add dialog over several groups, under review, with an injected failure and a
// name typed with '%' and '_', and the single and batch review, on the rows of data/groups.sql.
#include <memory>

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolButton>

#include "counterparties/groups/GroupSheetNames.h"
#include "counterparties/groups/TradeRivalDetailCheckEdit.h"
#include "counterparties/groups/TradeRivalDetailEdit.h"
#include "counterparties/groups/TradeRivalDetailQuery.h"
#include "counterparties/groups/TradeRivalDetailSetFrame.h"
#include "framework/form/CheckConfirm.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "platform/office/SheetReader.h"
#include "tests/counterparties/groups/GroupsFixture.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/NativeSql.h"

namespace {

// The tests drive the member frame through its buttons and fill the dialogs by queued handlers,
// then read the tables to see what was written.
class RivalMemberTest : public GroupsFixture {
protected:
    // The frame lists the members of one group, so SetGroup has to follow InitFrame before
    // anything can be added or compared.
    std::unique_ptr<TTradeRivalDetailSet> openMembers(const QString& group) {
        auto frame = std::make_unique<TTradeRivalDetailSet>();
        frame->InitFrame(QStringLiteral("1604"));
        frame->SetGroup(group);
        return frame;
    }
    /// Adds through the dialog the rivals `ticked` of the search to the frame's group and to `further` groups.
    void add(TTradeRivalDetailSet& frame, const QStringList& ticked, const QString& further,
             const QString& name = QString()) {
        // The order matters: the search reads the name filter and fills qryRival, the offered
        // rivals are noted next, and only then are rows ticked. With nothing in `ticked` the call
        // serves to see what the search offers.
        m_ui.pushDialog([this, ticked, further, name](QDialog& dialog) {
            auto& form = static_cast<TEditTradeRivalDetailForm&>(dialog);
            form.fmdctnryCopyGroup->SetValue(further);
            form.qmedtRivalName->setText(name);
            form.btnSelectClick();
            m_offered = column(form.qryRival, "L_RIVAL_ID");
            tick(form, ticked);
            form.btnOk->click();
        });
        frame.btnAddClick();
    }
    // The click handler works on the row under the cursor, so the list is walked and the handler
    // is called where the wanted rival stands. A rival the search did not offer is passed over
    // silently.
    static void tick(TEditTradeRivalDetailForm& form, const QStringList& rivals) {
        for (form.qryRival->First(); !form.qryRival->Eof(); form.qryRival->Next()) {
            if (rivals.contains(form.qryRival->FieldByName(QStringLiteral("L_RIVAL_ID"))->AsString())) {
                form.dbgrdRivalCellClick(0);
            }
        }
    }
    // Leaves the cursor behind the last row; tick therefore starts again from First.
    static QStringList column(TQMQuery* list, const char* field) {
        QStringList values;
        for (list->First(); !list->Eof(); list->Next()) {
            values.append(list->FieldByName(QString::fromLatin1(field))->AsString());
        }
        return values;
    }
    // The rows are sorted as text. The digit 3 comes before the colon, so "13:1" stands ahead of
    // "1:1" in the expected lists.
    QStringList members() {
        return rows(QStringLiteral("select l_group_id||':'||l_rival_id from ttraderivalgroupdetail order by 1"));
    }
    // The rival ids listed by the search of the latest add, overwritten by the next one.
    QStringList m_offered;
};

TEST_F(RivalMemberTest, TickedRivalsGoToEveryTargetGroupSkippingExistingMembers) {
    auto frame = openMembers(QStringLiteral("3"));
    // Two rivals for the groups 3, 1 and 13 make six pairs. Rival 1 is already in group 1, so five
    // rows are added to the two existing ones, seven in all.
    add(*frame, {QStringLiteral("1"), QStringLiteral("3")}, QStringLiteral("1,13"));
    EXPECT_EQ(members(),
              QStringList({QStringLiteral("13:1"), QStringLiteral("13:3"), QStringLiteral("1:1"), QStringLiteral("1:2"),
                           QStringLiteral("1:3"), QStringLiteral("3:1"), QStringLiteral("3:3")}));
    EXPECT_EQ(
        rows(QStringLiteral("select distinct l_add_operator_no from ttraderivalgroupdetail where l_group_id = 13")),
        QStringList({QStringLiteral("1001")}));
    // Two notices are sent for two ticked rivals, although five rows in three groups were written.
    EXPECT_EQ(notices(), QStringList({QStringLiteral("ttraderival:0"), QStringLiteral("ttraderival:0")}));
    EXPECT_EQ(column(frame->queryInfo, "L_RIVAL_ID"), QStringList({QStringLiteral("1"), QStringLiteral("3")}));
}

TEST_F(RivalMemberTest, ARivalAlreadyInEveryTargetWritesNothing) {
    auto frame = openMembers(QStringLiteral("1"));
    // Of the three rivals only 3 is missing from group 1. Selecting all therefore adds one row,
    // for three members in all, and writes a single log entry.
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TEditTradeRivalDetailForm&>(dialog);
        form.chkShow->setChecked(true);
        form.mniSelectAll->trigger();
        form.btnOk->click();
    });
    frame->btnAddClick();
    EXPECT_EQ(members().size(), 3);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog where vc_opcontent like '新增交易对手分类明细%'")),
              QStringList({QStringLiteral("1")}));
}

TEST_F(RivalMemberTest, UnderReviewTheAddQueuesEntriesAndPendingRivalsAreNotOfferedAgain) {
    // Parameter 60725 puts member changes under review: they are stored as entries and reach the
    // group only when approved.
    setParameter(60725, QStringLiteral("1"));
    auto frame = openMembers(QStringLiteral("3"));
    add(*frame, {QStringLiteral("2")}, QString());
    EXPECT_EQ(members().size(), 2);
    // "3:2:11" reads as group 3, rival 2, input flag 1 for an addition and check flag 1 for
    // pending. The group itself still has no new member, so no notice goes out either.
    EXPECT_EQ(rows(QStringLiteral("select d.l_group_id||':'||d.l_rival_id||':'||c.c_input_flag||c.c_check_flag from "
                                  "tchecktraderivalgroupdetail d, tcheck c where d.l_input_no = c.l_input_no")),
              QStringList({QStringLiteral("3:2:11")}));
    EXPECT_EQ(notices(), QStringList());
    // Nothing is ticked this time; the call only shows the offer. Rival 2 is missing from it
    // because its entry is pending, although it is not yet a member.
    add(*frame, {}, QString());
    EXPECT_EQ(m_offered, QStringList({QStringLiteral("1"), QStringLiteral("3")}));
    // Still one log entry after two runs of the dialog, so confirming without a ticked rival wrote
    // nothing.
    EXPECT_EQ(rows(QStringLiteral("select vc_opcontent from tsystemlog")),
              QStringList({QStringLiteral("新增交易对手分类明细[未复核]")}));
}

TEST_F(RivalMemberTest, AFailureInTheThirdGroupLeavesEveryGroupAsItWas) {
    // Only the insert into group 14 is refused. Groups 3 and 13 could take the rival, so finding
    // no new row there shows that all targets are written as one unit.
    testsupport::refuse(
        database(),
        {.table = "ttraderivalgroupdetail", .write = testsupport::Write::Insert, .where = {{"l_group_id", 14}}});
    auto frame = openMembers(QStringLiteral("3"));
    add(*frame, {QStringLiteral("1")}, QStringLiteral("13,14"));
    EXPECT_EQ(members(), QStringList({QStringLiteral("1:1"), QStringLiteral("1:2")}));
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("新增分类明细出错！")));
    EXPECT_EQ(m_ui.dialogs().size(), 1U);
}

TEST_F(RivalMemberTest, AnAddWhoseLogCannotBeWrittenQueuesNothing) {
    setParameter(60725, QStringLiteral("1"));
    // The refusal is limited to this log text. The entries themselves can be written, so they
    // disappear only if they share a transaction with the log.
    testsupport::refuse(database(), {.table = "tsystemlog",
                                     .write = testsupport::Write::Insert,
                                     .where = {{"vc_opcontent", std::string("新增交易对手分类明细[未复核]")}}});
    auto frame = openMembers(QStringLiteral("3"));
    add(*frame, {QStringLiteral("2")}, QStringLiteral("13"));
    // Puts the counts of both review tables into one text. "1:0" or "0:1" would mean that half of
    // an entry was left behind.
    EXPECT_EQ(rows(QStringLiteral("select (select count(*) from tcheck)||':'||count(*) from "
                                  "tchecktraderivalgroupdetail")),
              QStringList({QStringLiteral("0:0")}));
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("新增分类明细出错！")));
    EXPECT_EQ(m_ui.dialogs().size(), 1U);
}

TEST_F(RivalMemberTest, TheNameFilterMatchesPercentAndUnderscoreLiterally) {
    // Rival 3 is the one whose name contains '%' and '_'. Taken as wildcards, either sign alone
    // would offer all three rivals. The single quote matches no name and must give an empty list,
    // not a broken statement.
    const std::pair<const char*, QStringList> cases[] = {{"%", {QStringLiteral("3")}},
                                                         {"_", {QStringLiteral("3")}},
                                                         {"丙_", {QStringLiteral("3")}},
                                                         {"银", {QStringLiteral("1")}},
                                                         {"'", {}}};
    auto frame = openMembers(QStringLiteral("3"));
    for (const auto& [name, offered] : cases) {
        add(*frame, {}, QString(), QString::fromUtf8(name));
        EXPECT_EQ(m_offered, offered) << name;
    }
}

TEST_F(RivalMemberTest, BatchReviewRefusesOwnEntriesUnless30301AndApprovesAsOneBlock) {
    setParameter(60725, QStringLiteral("1"));
    // Entry 71 adds rival 3 to group 3, and entry 72, with input flag 2, removes rival 2 from
    // group 1. Both were made by 1001, the operator logged in here.
    database().executeScript(
        "insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, c_check_flag) "
        "values (71, 20261201, 90000, 1001, '1', '1');"
        "insert into tchecktraderivalgroupdetail (l_input_no, l_group_id, l_rival_id, l_add_operator_no, l_add_date) "
        "values (71, 3, 3, 1001, 20261130);"
        "insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, c_check_flag) "
        "values (72, 20261201, 90000, 1001, '2', '1');"
        "insert into tchecktraderivalgroupdetail (l_input_no, l_group_id, l_rival_id, l_add_operator_no, l_add_date) "
        "values (72, 1, 2, 1001, 20261201);");
    // The first pass runs with 30301 off and must stop at the refusal, so no dialog handler is
    // queued for it. The second allows an operator's own entries and reaches the confirmation.
    for (const bool ownReview : {false, true}) {
        setParameter(30301, ownReview ? QStringLiteral("1") : QStringLiteral("0"));
        auto frame = openMembers(QStringLiteral("1"));
        // Mode 2 lists the pending entries instead of the members. It has to be set before the
        // refresh, and the rows must be loaded before all of them can be ticked.
        frame->ListMode = QStringLiteral("2");
        frame->RefreshQuery();
        frame->mniSelectAll->trigger();
        EXPECT_EQ(frame->FCheckedCount, 2);
        if (ownReview) {
            m_ui.pushDialog([](QDialog& dialog) { static_cast<TfrmCheckConfirm&>(dialog).qmBitAcess->click(); });
        }
        frame->btnCheckClick();
    }
    // One box from the first pass and none from the second.
    EXPECT_EQ(m_ui.boxTexts().count(QStringLiteral("不能复核自己录入的记录")), 1);
    // Both entries took effect: 1:2 is gone and 3:3 has come.
    EXPECT_EQ(members(), QStringList({QStringLiteral("1:1"), QStringLiteral("3:3")}));
    // Operator and date are those stored with the entry. The date 20261130 also differs from the
    // entry's input date of 20261201, so a mix-up of the two would show.
    EXPECT_EQ(rows(QStringLiteral("select l_add_operator_no||':'||l_add_date from ttraderivalgroupdetail "
                                  "where l_group_id = 3")),
              QStringList({QStringLiteral("1001:20261130")}));
    // "21001" is check flag 2 followed by reviewer 1001.
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag||l_check_operator from tcheck where l_input_no in (71,72)")),
              QStringList({QStringLiteral("21001"), QStringLiteral("21001")}));
    // Two approved entries share one log row.
    EXPECT_EQ(rows(QStringLiteral("select vc_opcontent from tsystemlog")),
              QStringList({QStringLiteral("交易对手分类明细,[复核通过]")}));
    EXPECT_TRUE(notices().contains(QStringLiteral("ttraderival:0")));
}

TEST_F(RivalMemberTest, ABatchReviewWhoseLogCannotBeWrittenDecidesNothing) {
    setParameter(60725, QStringLiteral("1"));
    setParameter(30301, QStringLiteral("1"));
    database().executeScript(
        "insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, c_check_flag) "
        "values (71, 20261201, 90000, 1001, '1', '1');"
        "insert into tchecktraderivalgroupdetail (l_input_no, l_group_id, l_rival_id, l_add_operator_no, l_add_date) "
        "values (71, 3, 3, 1001, 20261130);"
        "insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, c_check_flag) "
        "values (72, 20261201, 90000, 1001, '2', '1');"
        "insert into tchecktraderivalgroupdetail (l_input_no, l_group_id, l_rival_id, l_add_operator_no, l_add_date) "
        "values (72, 1, 2, 1001, 20261201);");
    // Only the log row of the approval is refused. The decisions and the member changes would
    // succeed on their own, which makes this a test of the common transaction.
    testsupport::refuse(database(), {.table = "tsystemlog",
                                     .write = testsupport::Write::Insert,
                                     .where = {{"vc_opcontent", std::string("交易对手分类明细,[复核通过]")}}});
    // Entry 72 would remove a member and 71 would add one, so the full list is compared; the mere
    // number of members would come out the same.
    const QStringList before = members();
    auto frame = openMembers(QStringLiteral("1"));
    frame->ListMode = QStringLiteral("2");
    frame->RefreshQuery();
    frame->mniSelectAll->trigger();
    ASSERT_EQ(frame->FCheckedCount, 2);
    m_ui.pushDialog([](QDialog& dialog) { static_cast<TfrmCheckConfirm&>(dialog).qmBitAcess->click(); });
    frame->btnCheckClick();
    EXPECT_EQ(members(), before);
    // The flags must be back at 1 as well. If the decision stayed while its changes were undone,
    // the entries could no longer be approved.
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag from tcheck where l_input_no in (71, 72)")),
              QStringList({QStringLiteral("1"), QStringLiteral("1")}));
    // Only the beginning is compared, as the text of the failure may follow it.
    EXPECT_TRUE(m_ui.boxTexts().last().startsWith(QStringLiteral("复核出错！")));
    EXPECT_EQ(notices(), QStringList());
}

TEST_F(RivalMemberTest, TheBatchReviewOfOwnEntriesIsRefusedAndARefusalChangesOnlyTheReviewEntries) {
    setParameter(60725, QStringLiteral("1"));
    database().executeScript(
        "insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, c_check_flag) "
        "values (71, 20261201, 90000, 1001, '1', '1');"
        "insert into tchecktraderivalgroupdetail (l_input_no, l_group_id, l_rival_id, l_add_operator_no, l_add_date) "
        "values (71, 3, 3, 1001, 20261130);"
        "insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, c_check_flag) "
        "values (72, 20261201, 90000, 1003, '2', '1');"
        "insert into tchecktraderivalgroupdetail (l_input_no, l_group_id, l_rival_id, l_add_operator_no, l_add_date) "
        "values (72, 1, 2, 1001, 20261201);");
    // Operator 1003 made entry 72 but not 71. One own entry among the ticked ones is enough for
    // the refusal, and no confirmation dialog is prepared for this click.
    login(1003);
    auto frame = openMembers(QStringLiteral("1"));
    frame->ListMode = QStringLiteral("2");
    frame->RefreshQuery();
    frame->mniSelectAll->trigger();
    frame->btnCheckClick();
    EXPECT_EQ(m_ui.boxTexts().count(QStringLiteral("不能复核自己录入的记录")), 1);
    // Both entries now belong to 1001. The frame is refreshed because it still holds the old
    // maker, and the rows are ticked anew for the second attempt.
    database().executeScript("update tcheck set l_input_operator = 1001;");
    frame->RefreshQuery();
    frame->mniSelectAll->trigger();
    m_ui.pushDialog([](QDialog& dialog) { static_cast<TfrmCheckConfirm&>(dialog).QmBitReject->click(); });
    frame->btnCheckClick();
    // A refused addition and a refused deletion both leave the members as they were; just the
    // check flags become 3.
    EXPECT_EQ(members(), QStringList({QStringLiteral("1:1"), QStringLiteral("1:2")}));
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag from tcheck where l_input_no in (71,72)")),
              QStringList({QStringLiteral("3"), QStringLiteral("3")}));
    // The attempt that was turned down left no log row.
    EXPECT_EQ(rows(QStringLiteral("select vc_opcontent from tsystemlog")),
              QStringList({QStringLiteral("交易对手分类明细,[复核拒绝]")}));
}

TEST_F(RivalMemberTest, OneTickedRowReviewsTheRowUnderTheCursor) {
    setParameter(60725, QStringLiteral("1"));
    database().executeScript(
        "insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, c_check_flag) "
        "values (71, 20261201, 90000, 1001, '1', '1');"
        "insert into tchecktraderivalgroupdetail (l_input_no, l_group_id, l_rival_id, l_add_operator_no, l_add_date) "
        "values (71, 3, 3, 1001, 20261130);"
        "insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, c_check_flag) "
        "values (72, 20261201, 90000, 1001, '2', '1');"
        "insert into tchecktraderivalgroupdetail (l_input_no, l_group_id, l_rival_id, l_add_operator_no, l_add_date) "
        "values (72, 1, 2, 1001, 20261201);");
    login(1003);
    auto frame = openMembers(QStringLiteral("1"));
    frame->ListMode = QStringLiteral("2");
    frame->RefreshQuery();
    // The addition to group 3 is ticked, the cursor then stands on the deletion from group 1.
    const auto moveTo = [&frame](const char* inputNo) {
        // Leaves the cursor on the entry with this number, or behind the last row if there is
        // none.
        for (frame->queryChkInfo->First(); !frame->queryChkInfo->Eof(); frame->queryChkInfo->Next()) {
            if (frame->queryChkInfo->FieldByName(QStringLiteral("L_INPUT_NO"))->AsString() == QLatin1String(inputNo)) {
                return;
            }
        }
    };
    moveTo("71");
    // Ticks the row under the cursor, entry 71. The following move changes the cursor but not the
    // tick, so the two now point at different entries.
    frame->dbgridEhChkInfoCellClick(0);
    ASSERT_EQ(frame->FCheckedCount, 1);
    moveTo("72");
    QString reviewed;
    // With a single tick the frame opens the detail form, not the batch confirmation. The group
    // and rival shown are noted before the button is pressed, since they tell which entry is being
    // decided.
    m_ui.pushDialog([&reviewed](QDialog& dialog) {
        auto& form = static_cast<TTradeRivalDetailCheckEditForm&>(dialog);
        reviewed = form.fmDicGroupNo->GetValue() + u':' + form.fmDicTradeNo->GetValue();
        form.btnCheck->click();
    });
    frame->btnCheckClick();
    // "1:2" is entry 72 under the cursor; the ticked entry 71 would have given "3:3".
    EXPECT_EQ(reviewed, QStringLiteral("1:2")) << m_ui.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(members(), QStringList({QStringLiteral("1:1")}));
    // Entry number and flag run together: "711" is entry 71 still pending, "722" is entry 72
    // approved.
    EXPECT_EQ(rows(QStringLiteral("select l_input_no||c_check_flag from tcheck where l_input_no in (71,72) "
                                  "order by 1")),
              QStringList({QStringLiteral("711"), QStringLiteral("722")}));
    EXPECT_TRUE(notices().contains(QStringLiteral("ttraderival:0")));
}

TEST(GroupSheetNamesTest, AGroupNameMustNameASheetAndNoTwoAlike) {
    // An empty refusal means that the names can be used. A name of 31 characters passes and one of
    // 32 does not. The full-width bracket is refused like the plain one, an empty name has its own
    // message, and a repeated name is reported even when another stands between the two.
    const std::pair<QStringList, QString> cases[] = {
        {{QStringLiteral("银行"), QString(31, u'a')}, QString()},
        {{QStringLiteral("银行/券商")},
         QStringLiteral("交易对手分组名称(银行/券商)存在特殊字符(/ \\ ? * [ 或 ]),无法导出")},
        {{QStringLiteral("全角［")}, QStringLiteral("交易对手分组名称(全角［)存在特殊字符(/ \\ ? * [ 或 ]),无法导出")},
        {{QString(32, u'a')},
         QStringLiteral("交易对手分组名称(") + QString(32, u'a') + QStringLiteral(")超出31个字符,无法导出")},
        {{QString()}, QStringLiteral("交易对手分组名称()为空,无法导出")},
        {{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("甲")},
         QStringLiteral("存在同名的交易对手分组(甲),无法导出")}};
    for (const auto& [names, refusal] : cases) {
        EXPECT_EQ(GroupSheetRefusal(names), refusal) << names.join(u',').toStdString();
    }
}

TEST_F(RivalMemberTest, TheExportWritesOneSheetPerGroupWithItsMembers) {
    // With the two members of group 1 this makes three exported rows, the total named in the
    // closing message.
    database().executeScript("insert into ttraderivalgroupdetail (l_group_id, l_rival_id) values (13, 2);");
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("members.xlsx"));
    auto frame = openMembers(QStringLiteral("1"));
    ASSERT_TRUE(frame->ExportToXls(fileName));
    // All four groups get a sheet, also those without members, and not just the group the frame
    // shows.
    EXPECT_EQ(mavu::office::sheetNames(fileName), QStringList({QStringLiteral("银行"), QStringLiteral("券商"),
                                                               QStringLiteral("分部一"), QStringLiteral("分部二")}));
    const auto bank = mavu::office::openSheet(fileName, QStringLiteral("银行"));
    // Row 1 holds the headings, so two members end at row 3, and the sheet of a group without
    // members ends at row 1.
    EXPECT_EQ(bank->lastRow(), 3);
    EXPECT_EQ(bank->cell(1, 1), QStringLiteral("交易对手序号"));
    EXPECT_EQ(bank->cell(1, 2), QStringLiteral("交易对手全称"));
    EXPECT_EQ(bank->cell(3, 1), QStringLiteral("2"));
    EXPECT_EQ(bank->cell(3, 2), QStringLiteral("乙证券股份有限公司"));
    EXPECT_EQ(mavu::office::openSheet(fileName, QStringLiteral("券商"))->lastRow(), 1);
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_TRUE(m_ui.boxTexts().last().startsWith(QStringLiteral("交易对手分类明细导出完成.")));
    EXPECT_TRUE(m_ui.boxTexts().last().contains(QStringLiteral("总计<3>条数据。")));
}

TEST_F(RivalMemberTest, AGroupNameNoSheetTakesStopsTheExportBeforeAnythingIsWritten) {
    // The slash is in the name of group 3 while the frame shows group 1. The names of all groups
    // are checked before the file is created, so not even the usable sheets are written.
    database().executeScript("update ttraderivalgroup set vc_group_name = '银行/券商' where l_group_id = 3;");
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("members.xls"));
    auto frame = openMembers(QStringLiteral("1"));
    EXPECT_FALSE(frame->ExportToXls(fileName));
    EXPECT_FALSE(QFile::exists(fileName));
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(),
              QStringLiteral("交易对手分组名称(银行/券商)存在特殊字符(/ \\ ? * [ 或 ]),无法导出"));
}

TEST_F(RivalMemberTest, AnExistingFileIsReplacedOnlyWhenAnsweredYesAndAReadOnlyOneOnlyWhenAnsweredYesTwice) {
    using mavu::host::MbResult::No;
    using mavu::host::MbResult::Yes;
    // The first answer is for overwriting and the second for making a read-only file writable.
    // Both must be Yes for a read-only file, while a writable one raises just the first question.
    const struct {
        bool readOnly;
        QList<int> answers;
        bool replaced;
    } cases[] = {{false, {No}, false}, {false, {Yes}, true}, {true, {Yes, No}, false}, {true, {Yes, Yes}, true}};
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("members.xls"));
    auto frame = openMembers(QStringLiteral("1"));
    for (const auto& c : cases) {
        // Each round starts with a file of three bytes, so that a result from the round before
        // cannot pass for a replacement.
        QFile old(fileName);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        if (c.readOnly)
            QFile::setPermissions(fileName, QFile::ReadOwner | QFile::ReadUser);
        // The file name and the answers are queued before the click, in the order in which the
        // export asks for them.
        m_ui.pushFileName(fileName);
        for (const int answer : c.answers)
            m_ui.pushAnswer(answer);
        frame->btnExportClick();
        // "old" is three bytes long, so any other size means that the file was replaced.
        EXPECT_EQ(QFileInfo(fileName).size() != 3, c.replaced) << c.readOnly << c.answers.size();
        // Makes the file writable again; otherwise the next round could not open it for writing.
        QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner);
    }
    // The overwrite question came once in each of the four cases, the read-only question in the
    // two cases with a read-only file.
    EXPECT_EQ(m_ui.boxTexts().count(QStringLiteral("文件") + fileName + QStringLiteral("已经存在，是否覆盖?")), 4);
    EXPECT_EQ(
        m_ui.boxTexts().count(QStringLiteral("文件") + fileName + QStringLiteral("为只读，是否把文件改为可写并保存！")),
        2);
}

TEST_F(RivalMemberTest, TheMemberQueryRefusesMoreGroupsThanItsConditionHolds) {
    TQueryTradeRivalDetailForm form;
    QStringList groups;
    // arg fills both places of %1, giving items such as "10000|分类10000", 700 in all.
    for (int id = 10000; id < 10700; ++id)
        groups << QStringLiteral("%1|分类%1").arg(id);
    form.fmDicGroupID->SetItems(groups);
    // Joined by commas, 100 ids of five digits take 599 characters and 700 take 4199. The first
    // choice is kept and the second is cleared.
    for (const int chosen : {100, 700}) {
        QStringList ids;
        for (int id = 10000; id < 10000 + chosen; ++id)
            ids << QString::number(id);
        form.fmDicGroupID->SetValue(ids.join(u','));
        // The change handler is called by hand so that the check runs on the value just set.
        form.fmDicGroupIDChange();
        EXPECT_EQ(form.fmDicGroupID->GetValue().isEmpty(), chosen == 700) << chosen;
    }
    // One message in all, so the choice of 100 groups passed without a word.
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("分类序号选择数量超过上限！")});
}

} // namespace

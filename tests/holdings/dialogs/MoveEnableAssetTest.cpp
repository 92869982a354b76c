/*
 * These tests exercise two dialogs: one stores a move group, meaning source units, a target unit,
 * a currency and a rate, and the other uses such a group to move cash between units and to roll
 * moves back. A test seeds tmovegroups or the cash tables first, builds the form, sets controls
 * and calls the handlers directly. Answers to confirmation boxes are queued before the call that
 * asks. Results are then compared in the tables, in the form's datasets and in the recorded box
 * texts.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "holdings/dialogs/AddMoveGroup.h"
#include "holdings/dialogs/MoveEnableAsset.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/ServiceRegistry.h"
#include "tests/holdings/dialogs/MoveFixture.h"

namespace {

// Shared by the plain tests and the rate suite, so both save the same complete entry and differ in
// name and rate.
class MoveGroupTest : public MoveFixture {
protected:
    // The "0" opens the dialog for a new group, which is why the other values are blank; the
    // modify test passes "1" with the stored values.
    std::unique_ptr<TFormAddMoveGroup> newGroup() {
        return std::make_unique<TFormAddMoveGroup>(nullptr, QStringLiteral("0"), QString(), QString(), QString(), 0,
                                                   QString(), QString(), QString(), QString());
    }
    /// Fills every entry of the dialog; the rate as given.
    static void fill(TFormAddMoveGroup& dialog, const QString& name, const QString& rate) {
        dialog.GroupName->setText(name);
        dialog.fmfnd->SetValue(QStringLiteral("1"));
        // The handler is called by hand after the value is set, and the units are chosen after
        // their fund has been validated; the target fund and unit below follow the same order.
        dialog.fmfndValidate();
        dialog.AssetOut->SetValue(QStringLiteral("11,13"));
        dialog.fmfndTarget->SetValue(QStringLiteral("1"));
        dialog.fmfndtargetValidate();
        dialog.AssetIn->SetValue(QStringLiteral("12"));
        dialog.fmCurrency->setValueAsString(QStringLiteral("CNY"));
        dialog.MoveRate->setText(rate);
    }
    // A group becomes one string with its columns joined by bars, so a whole record is checked in
    // one comparison, including the date and status that the dialog adds itself.
    QStringList groups() {
        return rows(QStringLiteral("select l_group_id, vc_group_name, l_date, vc_fund_ids, vc_moveout_assetids, "
                                   "l_target_fund, vc_movein_assetid, vc_currency_no, en_move_rate, c_status from "
                                   "tmovegroups order by l_group_id"));
    }
};

TEST_F(MoveGroupTest, TheFirstGroupGetsNumberOneAndAnEmptyRateIsSavedAsAHundred) {
    const auto dialog = newGroup();
    EXPECT_EQ(dialog->GroupID->text(), "1");
    // The name holds both kinds of quote and a semicolon and must come back from the table
    // unchanged, so the save has to treat it as data and not as part of the statement.
    fill(*dialog, QStringLiteral("组'合\"; drop table tasset; --"), QString());
    dialog->btn_okClick();
    EXPECT_EQ(groups(), QStringList{"1|组'合\"; drop table tasset; --|20261224|1|11,13|1|12|CNY|100|1"});
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

struct RateCase {
    const char* rate;
    bool accepted;
};

// Adds the rate parameter to MoveGroupTest, keeping its database set-up and its fill helper.
class MoveGroupRateTest : public MoveGroupTest, public testing::WithParamInterface<RateCase> {};

TEST_P(MoveGroupRateTest, RatesFromZeroToAHundredAreTaken) {
    const auto dialog = newGroup();
    fill(*dialog, QStringLiteral("归集"), QString::fromLatin1(GetParam().rate));
    dialog->btn_okClick();
    // Both bounds are included: 0 and 100 store a group, while 100.5, -1 and "abc" store none.
    EXPECT_EQ(groups().size(), GetParam().accepted ? 1 : 0);
    if (!GetParam().accepted) {
        EXPECT_EQ(m_ui.boxTexts(), QStringList{"划转比例必须是0.0至100之间!"});
        // A refused rate does not stay in the field; it is replaced by the full rate.
        EXPECT_EQ(dialog->MoveRate->text(), "100.0");
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, MoveGroupRateTest,
                         testing::Values(RateCase{"100", true}, RateCase{"0", true}, RateCase{"100.5", false},
                                         RateCase{"-1", false}, RateCase{"abc", false}));

// One dialog is pressed three times with one more entry before the second and third press, and a
// press reports just the first entry missing. At the third press the source units are empty as
// well, but the target fund is what gets reported.
TEST_F(MoveGroupTest, TheChecksRunInOrder) {
    const auto dialog = newGroup();
    dialog->btn_okClick();
    dialog->GroupName->setText(QStringLiteral("归集"));
    dialog->btn_okClick();
    dialog->fmfnd->SetValue(QStringLiteral("1"));
    dialog->btn_okClick();
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{"组合名不能为空!", "请选择基金!", "请选择目标基金!"}));
    EXPECT_EQ(groups(), QStringList());
}

TEST_F(MoveGroupTest, ModifyKeepsTheNameAndUpdatesTheRest) {
    execute(QStringLiteral("insert into tmovegroups (l_group_id, vc_group_name, l_date, vc_fund_ids, "
                           "vc_moveout_assetids, l_target_fund, vc_movein_assetid, vc_currency_no, en_move_rate, "
                           "c_status) values (4, '旧名', 20261201, '1', '11', 1, '12', 'CNY', 50, '1')"));
    // The target unit "12" stands before the source units "11" in this argument list. Both are
    // strings, so swapping them would compile and exchange source and target.
    TFormAddMoveGroup dialog(nullptr, QStringLiteral("1"), QStringLiteral("旧名"), QStringLiteral("4"),
                             QStringLiteral("1"), 1, QStringLiteral("12"), QStringLiteral("11"), QStringLiteral("CNY"),
                             QStringLiteral("50"));
    EXPECT_FALSE(dialog.GroupName->isEnabled());
    // A disabled field still takes setText from code, so this puts a new name in place to show
    // that saving leaves the stored one alone.
    dialog.GroupName->setText(QStringLiteral("新名"));
    dialog.AssetOut->SetValue(QStringLiteral("11,16"));
    dialog.MoveRate->setText(QStringLiteral("60"));
    dialog.btn_okClick();
    // The date moves from 20261201 to 20261224, so a modification also stamps the group with the
    // current business date.
    EXPECT_EQ(groups(), QStringList{"4|旧名|20261224|1|11,16|1|12|CNY|60|1"});
}

// The race is played in sequence: both dialogs are opened while the table is empty, so both
// propose number 1. The first save takes it; the second must move on to 2 and show the number it
// really used.
TEST_F(MoveGroupTest, TwoSavesRacingForOneNumberBothSucceed) {
    const auto first = newGroup();
    const auto second = newGroup();
    EXPECT_EQ(second->GroupID->text(), "1");
    fill(*first, QStringLiteral("甲"), QStringLiteral("10"));
    fill(*second, QStringLiteral("乙"), QStringLiteral("20"));
    first->btn_okClick();
    second->btn_okClick();
    EXPECT_EQ(rows(QStringLiteral("select l_group_id, vc_group_name from tmovegroups order by 1")),
              (QStringList{"1|甲", "2|乙"}));
    EXPECT_EQ(second->GroupID->text(), "2");
}

/// Group 1 moves 60 % of unit 13's CNY into unit 12; units 11 and 13 have 1234.57 and 5000 CNY.
class MoveEnableAssetTest : public MoveFixture {
protected:
    void SetUp() override {
        MoveFixture::SetUp();
        // Inserted before a form exists, because the tests expect this group to be listed and its
        // sources loaded as soon as the form is constructed.
        execute(QStringLiteral("insert into tmovegroups (l_group_id, vc_group_name, l_date, vc_fund_ids, "
                               "vc_moveout_assetids, l_target_fund, vc_movein_assetid, vc_currency_no, en_move_rate, "
                               "c_status) values (1, '归集', 20261224, '1', '11,13', 1, '12', 'CNY', 60, '1')"));
    }
    /// "asset|T+0|T+1|amount|rate" of the source grid.
    static QStringList sources(TfrmMoveEnableAsset& form) {
        QStringList found;
        // Record numbers start at 1 while the returned list starts at 0, so value(1) in the tests
        // is record 2, the row of unit 13.
        for (int recNo = 1; recNo <= form.qryCash->RecordCount(); ++recNo) {
            QStringList fields;
            for (const char* field : {"L_ASSET_ID", "T_0CASH", "T_1CASH", "EN_MOVE_ASSET", "EN_MOVE_RATE"}) {
                fields.append(
                    form.qryCash->RecordText(recNo, form.qryCash->FieldByName(QString::fromLatin1(field))->Index()));
            }
            found.append(fields.join(u'|'));
        }
        return found;
    }
    // Leaves the wanted row as the current record, the one that SetMoveAsset and SetMoveRate
    // change. When the unit is not found the failure is recorded, but the test goes on with the
    // last record current.
    static void chooseSource(TfrmMoveEnableAsset& form, const char* asset) {
        for (int recNo = 1; recNo <= form.qryCash->RecordCount(); ++recNo) {
            form.qryCash->setRecNo(recNo);
            if (form.qryCash->FieldByName(QStringLiteral("L_ASSET_ID"))->AsString() == QLatin1String(asset)) {
                return;
            }
        }
        ADD_FAILURE() << "no source " << asset;
    }
};

TEST_F(MoveEnableAssetTest, TheGroupsRateMovesItsShareOfTPlusOne) {
    TfrmMoveEnableAsset form;
    EXPECT_EQ(form.cbbMoveGroup->Items(), QStringList{"1|归集"});
    // The proposed amount is the T+1 cash times the rate: 1234.57 at 60 % is 740.742, not rounded
    // to cents, and 5000 at 60 % is 3000.
    EXPECT_EQ(sources(form), (QStringList{"11|1234.57|1234.57|740.742|60", "13|5000|5000|3000|60"}));
    EXPECT_EQ(form.qryCashIn->RecordCount(), 1);
    chooseSource(form, "13");
    // The thousands separator is accepted, so this reads as 6000 and exceeds the 5000 available.
    // The refusal sets amount and rate to 0 and does not restore the earlier 3000 and 60.
    form.SetMoveAsset(QStringLiteral("6,000.00"));
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"划转金额大于T+1可用金额!!"});
    EXPECT_EQ(sources(form).value(1), "13|5000|5000|0|0");
    // Setting the rate recomputes the amount: 20 % of 5000 is 1000.
    form.SetMoveRate(QStringLiteral("20"));
    EXPECT_EQ(sources(form).value(1), "13|5000|5000|1000|20");
}

TEST_F(MoveEnableAssetTest, TheAmountAndRateCellsOfTheSourceGridAreEditedInPlace) {
    TfrmMoveEnableAsset form;
    form.show();
    TDBGridEh* grid = form.dbehCash;
    // The columns are found by field name, so the test does not depend on their position; -1 means
    // not found and stops the test at the assertions below.
    int amountColumn = -1;
    int rateColumn = -1;
    for (int i = 0; i < grid->Columns().size(); ++i) {
        const QString field = grid->Columns()[i].FieldName;
        amountColumn = field == u"EN_MOVE_ASSET" ? i : amountColumn;
        rateColumn = field == u"EN_MOVE_RATE" ? i : rateColumn;
    }
    ASSERT_GE(amountColumn, 0);
    ASSERT_GE(rateColumn, 0);
    // Types a text into a cell and commits it with Return. Rows count from 0 here, so row 1 is
    // unit 13. A failing ASSERT_TRUE leaves the lambda but not the test.
    const auto enter = [grid](int row, int column, const char* text) {
        grid->setCurrentIndex(grid->model().index(row, column));
        ASSERT_TRUE(grid->EditCell());
        grid->CellEditor()->setText(QString::fromLatin1(text));
        QTest::keyClick(grid->CellEditor(), Qt::Key_Return);
    };
    enter(1, rateColumn, "20");
    EXPECT_EQ(sources(form).value(1), "13|5000|5000|1000|20");
    // Entering an amount derives the rate: 617.285 of 1234.57 is 50 %.
    enter(0, amountColumn, "617.285");
    EXPECT_EQ(sources(form).value(0), "11|1234.57|1234.57|617.285|50");
    enter(0, amountColumn, "-1");
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"划转金额不合法!!"});
    // As with an amount that is too large, a negative one clears both amount and rate.
    EXPECT_EQ(sources(form).value(0), "11|1234.57|1234.57|0|0");
}

TEST_F(MoveEnableAssetTest, ASourceFundBeforeAGroupIsRefused) {
    // Status '0' takes the single group out of use before the form loads, so no group can be
    // selected when the fund is picked.
    execute(QStringLiteral("update tmovegroups set c_status = '0'"));
    TfrmMoveEnableAsset form;
    form.fmFund1->SetValue(QStringLiteral("1"));
    form.fmFund1Change();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"请先选择组合!"});
    EXPECT_EQ(form.fmFund1->GetValue(), QString());
}

// Follows one move from start to end: cash is sent, booked in tcashbusiness, offered for return,
// and partly rolled back. The steps build on each other, so their order matters.
TEST_F(MoveEnableAssetTest, AMoveIsSentListedAndCountedAgainstTheSource) {
    TfrmMoveEnableAsset form;
    chooseSource(form, "11");
    // A rate of 0 gives unit 11 a zero amount. It still counts among the 2 rows in the question,
    // but it is skipped and reported afterwards, leaving one booking of 3000 for unit 13.
    form.SetMoveRate(QStringLiteral("0"));
    m_ui.pushAnswer(6);
    form.btnMoveClick();
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{"总共2条源资产单元向目标资产单元划转,是否划转？",
                                            "划转完成! 其中1条划出金额为0，不做划转!"}));
    EXPECT_EQ(rows(QStringLiteral("select vc_busin_opflag, l_fund_id, l_asset_id, l_target_fund, l_target_asset, "
                                  "vc_currency_no, en_occur_balance, c_return_deal_flag from tcashbusiness")),
              QStringList{"181|1|13|1|12|CNY|3000|0"});
    // The sources are recalculated after the move: 5000 less 3000 leaves 2000, and 60 % of that is
    // the new proposal of 1200.
    EXPECT_EQ(sources(form).value(1), "13|2000|2000|1200|60");
    form.LoadBackList();
    EXPECT_EQ(form.qryCashBus->RecordCount(), 1);
    // The amount to return starts as the full 3000 that was moved.
    EXPECT_EQ(form.qryCashBus->FieldByName(QStringLiteral("EN_BACK_BALANCE"))->AsFloat(), 3000);
    EXPECT_EQ(form.qryCashBus->FieldByName(QStringLiteral("T_1CASH_SRC"))->AsFloat(), 2000);
    EXPECT_EQ(form.qryCashBus->FieldByName(QStringLiteral("T_1CASH_TARGET"))->AsFloat(), 3000);
    // Only a part is returned, yet the deal flag turns to 1 and the move leaves the list, although
    // 2000 of it stays with the target unit.
    form.SetBackBalance(QStringLiteral("1,000"));
    TfrmMoveEnableAsset::MarkRows(form.qryCashBus, 0);
    m_ui.pushAnswer(6);
    form.btnRebackClick();
    EXPECT_EQ(rows(QStringLiteral("select en_back_balance, c_return_deal_flag from tcashbusiness")),
              QStringList{"1000|1"});
    EXPECT_EQ(form.qryCashBus->RecordCount(), 0);
}

TEST_F(MoveEnableAssetTest, TheMovePacketCarriesARecordPerChosenRow) {
    QStringList sent;
    // Registers a recorder under the service name the form calls, so the request is captured as
    // text and no cash is booked.
    ServiceRegistry::instance().registerService(QStringLiteral("svc_MvEnCash"), [&](ServiceContext& context) {
        QStringList fields;
        for (int i = 0; i < context.request.Count(); ++i) {
            // The workstation's identity varies with the machine.
            if (!QStringList{"vc_computer_name", "vc_mac", "vc_volserial_no"}.contains(context.request.Name(i))) {
                fields.append(context.request.Name(i) + u'=' + context.request.Value(i));
            }
        }
        sent.append(fields.join(u';'));
        return 0;
    });
    TfrmMoveEnableAsset form;
    // The rows are marked in bulk first, and then the row of unit 13 is set on its own. MarkRows
    // must leave the current record where chooseSource put it, or the edit below would hit another
    // row.
    TfrmMoveEnableAsset::MarkRows(form.qryCash, -1);
    chooseSource(form, "13");
    TfrmMoveEnableAsset::MarkRows(form.qryCash, 1);
    form.qryCash->Edit();
    // The value "0" is the chosen state of this field: the row given it is the one sent, and unit
    // 11 is left out despite its amount of 740.742.
    form.qryCash->FieldByName(QStringLiteral("C_CHECK_BOXS"))->setAsString(QStringLiteral("0"));
    form.qryCash->Post();
    m_ui.pushAnswer(6);
    form.btnMoveClick();
    // The record begins with source unit, target unit, currency and amount, 3000 being 60 % of
    // 5000, and l_count matches the number of records. If nothing was sent, value(0) is an empty
    // string and the comparison fails without a crash.
    EXPECT_EQ(sent.value(0).toStdString(), std::string("l_operator_no=1001;vc_record0=13|12|CNY|3000|1;l_target_fund=1;"
                                                       "vc_busin_opflag=181;l_count=1"));
}

TEST_F(MoveEnableAssetTest, ARollBackWithoutChoiceAndAWrongRatioAreRefused) {
    TfrmMoveEnableAsset form;
    // No roll-back list has been loaded or marked, so the click must end in a message instead of a
    // request.
    form.btnRebackClick();
    form.BackRate->setText(QStringLiteral("150"));
    form.BackRateValidate();
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{"未选择回溯信息!", "返还比例必须是0.00至100之间!"}));
    EXPECT_EQ(form.BackRate->text(), "100.00");
}

TEST_F(MoveEnableAssetTest, TheHistoryReadsBothTablesUpToTheBusinessDateAndRefusesTheFuture) {
    // Booking 7 lies in the history table and is already returned, while booking 8 lies in the
    // current table and is still open. Finding 2 records therefore proves that both tables are
    // read.
    execute(QStringLiteral("insert into thiscashbusiness (l_busin_no, l_batch_no, l_date, vc_busin_opflag, l_fund_id, "
                           "l_asset_id, l_target_fund, l_target_asset, en_occur_balance, vc_currency_no, "
                           "c_return_deal_flag) values (7, 7, 20261220, '181', 1, 13, 1, 12, 10, 'CNY', '1')"));
    execute(QStringLiteral("insert into tcashbusiness (l_busin_no, l_batch_no, l_date, vc_busin_opflag, l_fund_id, "
                           "l_asset_id, l_target_fund, l_target_asset, en_occur_balance, vc_currency_no, "
                           "c_return_deal_flag) values (8, 8, 20261224, '181', 1, 11, 1, 12, 20, 'CNY', '0')"));
    TfrmMoveEnableAsset form;
    form.dtpBegin->SetDateInt(20261201);
    form.dtpEnd->SetDateInt(20261224);
    form.QueryMoveHistory();
    EXPECT_EQ(form.qryCashM->RecordCount(), 2);
    // Without the tick the returned booking 7 drops out and booking 8 remains.
    form.chkBacked->setChecked(false);
    form.QueryMoveHistory();
    EXPECT_EQ(form.qryCashM->RecordCount(), 1);
    // One day past the business date 20261224 is enough for a refusal.
    form.dtpEnd->SetDateInt(20261225);
    form.QueryMoveHistory();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"开始日期或结束日期大于当前日期!!"});
}

TEST_F(MoveEnableAssetTest, ADeletedGroupLeavesEveryList) {
    TfrmMoveEnableAsset form;
    form.OpenGroupList();
    ASSERT_EQ(form.cmbqry->RecordCount(), 1);
    m_ui.pushAnswer(6);
    form.DeleteGroup();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"确认要删除组合[归集]吗?"});
    // Deleting sets the status to '0' and keeps the row, so a deleted group still occupies its
    // number in the table.
    EXPECT_EQ(rows(QStringLiteral("select c_status from tmovegroups")), QStringList{"0"});
    EXPECT_EQ(form.cmbqry->RecordCount(), 0);
    EXPECT_EQ(form.cbbMoveGroup->Items(), QStringList());
    // This list keeps one blank entry when no group is left, unlike cbbMoveGroup, which becomes
    // empty.
    EXPECT_EQ(form.cbbgroupback->Items(), QStringList{""});
}

TEST_F(MoveEnableAssetTest, AStoredListThatIsNoListOfIdsIsRefused) {
    // The stored text would become part of a select, so it must be checked on reading as well. It
    // is changed before the form is built because loading, and with it the message, happens in the
    // constructor.
    execute(QStringLiteral("update tmovegroups set vc_moveout_assetids = '11) or (1=1'"));
    TfrmMoveEnableAsset form;
    EXPECT_TRUE(m_ui.boxTexts().value(0).startsWith(QStringLiteral("查询划转组合信息失败!")));
    // A closed dataset and an open one without rows are both accepted; what counts is that no
    // source is offered.
    EXPECT_TRUE(form.qryCash->IsEmpty() || !form.qryCash->Active());
}

} // namespace

/*
 * Tests merging the positions of one combi into another, both through TfrmCombiMerge and through
 * the svc_merge service behind it. Choosing a source fills either the selection, when the whole
 * combi is merged, or the list of candidates, from which single positions are picked. Each row has
 * to pass the dialog's check before it is selected; OK then packs the selection into one service
 * call, and the service changes tunitstock. The tests follow the same few securities from the
 * lists through the packet into the table, where quantities and costs must add up across both
 * combis.
 */
#include "structure/combi/CombiMerge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "platform/controls/QmEdit.h"
#include "platform/host/UiDriver.h"
#include "platform/middleware/CombiServices.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"
#include "tests/holdings/common/HoldingsFixture.h"
#include "tests/structure/QueryRows.h"
#include "tests/structure/RecordingBus.h"

namespace {

// Reduces the rows to code|ratio. Tests that don't care about the order sort the result
// themselves.
QStringList rowsOf(const std::vector<TMergeRow>& rows) {
    QStringList lines;
    for (const TMergeRow& row : rows) {
        lines.append(row.VC_INTER_CODE + u'|' + row.en_merge_ratio);
    }
    return lines;
}

// Lists the holdings as code|quantity|buy balance|cost. The S% filter keeps other codes in the
// loaded data out of the comparison, and the ordering puts S0 first, which some tests rely on when
// they index the list.
QStringList positions(int combi) {
    return QueryRows(QStringLiteral("select vc_inter_code, l_current_amount, en_buy_balance, en_current_cost from "
                                    "tunitstock where l_basecombi_id = %1 and vc_inter_code like 'S%' order by "
                                    "vc_inter_code")
                         .arg(combi));
}

class CombiMergeTest : public HoldingsFixture {
protected:
    CombiMergeTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/combis.sql")) {}

    void SetUp() override {
        HoldingsFixture::SetUp();
        mavu::host::UiDriver::setBackend(&m_ui);
        registerCombiServices();
        // Combi 115 holds a stock S1 and a bond S2 with their costs, an index future S7 (which the check refuses
        // only as such), a type-'Z' security SZ (likewise), nothing of S0, and SX, whose type combi 114 refuses.
        ExecuteSQLCmd(QStringLiteral(
            "begin update tfundinfo set vc_permit_market = '127'; "
            "update tcombi set c_futures_invest_type = 'a', vc_stocktype_right = 'aZ'; "
            "update tcombi set c_futures_invest_type = 'c' where l_combi_id = 113; "
            "insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, "
            "c_asset_class) values ('S1', '1', '600001', '甲', 'a', '2'); "
            "insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, "
            "c_asset_class) values ('S2', '1', '010001', '乙债', 'a', '3'); "
            "insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, "
            "c_asset_class) values ('S7', '7', 'IF01', '股指', 'a', '9'); "
            "insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, "
            "c_asset_class) values ('SZ', '1', '600009', '特别', 'Z', '2'); "
            "insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, "
            "c_asset_class) values ('S0', '1', '600000', '空仓', 'a', '2'); "
            "insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, "
            "c_asset_class) values ('SX', '1', '600008', '外类', 'x', '2'); "
            "delete from tunitstock where l_basecombi_id = 115; "
            "insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, "
            "l_current_amount, en_buy_balance, en_current_cost) values (20261224, 1, 115, 'S1', '1', 100, 1000, "
            "1000); "
            "insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, "
            "l_current_amount, en_buy_balance, en_current_cost) values (20261224, 1, 115, 'S2', '1', 200, 2000, "
            "2000); "
            "insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, "
            "l_current_amount) values (20261224, 1, 115, 'S7', '1', 10); "
            "insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, "
            "l_current_amount) values (20261224, 1, 115, 'SZ', '1', 5); "
            "insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, "
            "l_current_amount) values (20261224, 1, 115, 'S0', '1', 0); "
            "insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, "
            "l_current_amount) values (20261224, 1, 115, 'SX', '1', 7); end;"));
    }
    void TearDown() override {
        unregisterCombiServices();
        // The dialogs hold no claim on m_ui; the global pointer to it is cleared before the
        // fixture ends.
        mavu::host::UiDriver::setBackend(nullptr);
        HoldingsFixture::TearDown();
    }

    /// The dialog for combi 114 with combi 115 chosen as source, by the method of `index`.
    static void chooseSource(TfrmCombiMerge& dialog, int method, const QString& ratio = QStringLiteral("100")) {
        // Method and ratio are set before the source is chosen, because SourceCombiChanged fills
        // the lists with the values it finds at that moment. SetID is followed by an explicit call
        // of the handler. Method 0 merges single positions, 1 the whole combi.
        dialog.show();
        dialog.cboMergeType->setCurrentIndex(method);
        dialog.edtRatio->SetAsString(ratio);
        dialog.cboSrcCombi->SetID(QStringLiteral("115"));
        dialog.SourceCombiChanged();
    }

    /// Makes the candidate of the report code current.
    static void pointAt(TfrmCombiMerge& dialog, const QString& reportCode) {
        // The report code stands in column 0. If no row has it, the current cell stays as it was,
        // so a following SelectCurrent would act on another row.
        for (int row = 0; row < dialog.dbgSource->rowCount(); ++row) {
            if (dialog.dbgSource->item(row, 0)->text() == reportCode) {
                dialog.dbgSource->setCurrentCell(row, 0);
            }
        }
    }

    mavu::host::ScriptedUiBackend m_ui;
};

TEST_F(CombiMergeTest, TheSourcePickerListsTheOperatorsSpeculatingOrHedgingCombisButTheCurrentOne) {
    ExecuteSQLCmd(QStringLiteral("update tcombi set c_combi_status = '2' where l_combi_id = 112"));
    TfrmCombiMerge dialog(QStringLiteral("1"), QStringLiteral("114"));
    dialog.show();
    QStringList ids;
    for (const TSearchItem& item : dialog.cboSrcCombi->Items()) {
        ids.append(item.id);
    }
    // Combi 112 is out because of its status 2, 113 because of its futures type c, and 114 because
    // it is the target itself.
    EXPECT_EQ(ids, (QStringList{QStringLiteral("111"), QStringLiteral("115")}));
}

TEST_F(CombiMergeTest, AWholeCombiAtHalfMovesHalfOfEveryPositionWithItsCosts) {
    // SX would stop a merge of the whole combi, as the next test shows, so its position is removed
    // first.
    ExecuteSQLCmd(QStringLiteral("delete from tunitstock where vc_inter_code = 'SX'"));
    TRecordingBus bus(QStringList{QStringLiteral("svc_merge")});
    TfrmCombiMerge dialog(QStringLiteral("1"), QStringLiteral("114"));
    chooseSource(dialog, 1, QStringLiteral("50"));
    // The index future and the type-'Z' security pass; the empty position stays out.
    QStringList selected = rowsOf(dialog.Selected());
    selected.sort();
    EXPECT_EQ(selected, (QStringList{QStringLiteral("S1|50.00"), QStringLiteral("S2|50.00"), QStringLiteral("S7|50.00"),
                                     QStringLiteral("SZ|50.00")}));
    EXPECT_EQ(dialog.dbgSource2->rowCount(), 4);
    // The second grid shows the ratio of each selected row in column 8.
    EXPECT_EQ(dialog.dbgSource2->item(0, 8)->text(), QStringLiteral("50.00"));
    m_ui.pushAnswer(6);
    dialog.btnOkClick();
    ASSERT_NE(bus.first(QStringLiteral("svc_merge")), nullptr);
    const auto* call = bus.first(QStringLiteral("svc_merge"));
    // The 50 typed as a percentage is sent as the fraction 0.5.
    EXPECT_EQ(call->field("en_ratio").toDouble(), 0.5);
    EXPECT_EQ(call->field("l_merge_total"), QStringLiteral("1"));
    EXPECT_EQ(call->field("l_stock_count"), QStringLiteral("4"));
    QStringList lines;
    for (const char* name : {"stock0", "stock1", "stock2", "stock3"}) {
        // Each line carries the full quantity held, 100 for S1 and not 50; the service applies the
        // ratio. The lines are sorted because their numbering depends on the order of the
        // selection.
        lines.append(call->field(name));
    }
    lines.sort();
    EXPECT_EQ(lines, (QStringList{QStringLiteral("S1|1|||100|1"), QStringLiteral("S2|1|||200|1"),
                                  QStringLiteral("S7|1|||10|1"), QStringLiteral("SZ|1|||5|1")}));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Quantity, balance and cost are all halved: S1 goes from 100 and 1000 to 50 and 500. The 5
    // units of SZ cannot be halved evenly, so 3 move and 2 stay, and the sum is still 5. The empty
    // S0 remains in the source and gets no row in the target.
    EXPECT_EQ(positions(115), (QStringList{QStringLiteral("S0|0|0|0"), QStringLiteral("S1|50|500|500"),
                                           QStringLiteral("S2|100|1000|1000"), QStringLiteral("S7|5|0|0"),
                                           QStringLiteral("SZ|2|0|0")}));
    EXPECT_EQ(positions(114), (QStringList{QStringLiteral("S1|50|500|500"), QStringLiteral("S2|100|1000|1000"),
                                           QStringLiteral("S7|5|0|0"), QStringLiteral("SZ|3|0|0")}));
}

TEST_F(CombiMergeTest, ARefusedSecurityStopsTheWholeCombiButOnlyItselfAmongSinglePositions) {
    TfrmCombiMerge whole(QStringLiteral("1"), QStringLiteral("114"));
    chooseSource(whole, 1);
    // One refused security, SX, leaves the selection empty, including the securities that would
    // have passed.
    EXPECT_TRUE(whole.Selected().empty());
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_TRUE(m_ui.boxes()[0].text.startsWith(QStringLiteral("不允许整个组合合并持仓:")))
        << m_ui.boxes()[0].text.toStdString();

    TfrmCombiMerge single(QStringLiteral("1"), QStringLiteral("114"));
    chooseSource(single, 0);
    QStringList candidates = rowsOf(single.Candidates());
    candidates.sort();
    // SX is listed as a candidate all the same, since the check comes when a row is selected. S0
    // is absent because zero positions are hidden at first.
    EXPECT_EQ(candidates,
              (QStringList{QStringLiteral("S1|100.00"), QStringLiteral("S2|100.00"), QStringLiteral("S7|100.00"),
                           QStringLiteral("SX|100.00"), QStringLiteral("SZ|100.00")}));
    // SelectAll meets SX and takes nothing, S1 included, and shows one more box. The count is 2
    // because both dialogs write to the same backend.
    single.SelectAll();
    EXPECT_TRUE(single.Selected().empty());
    ASSERT_EQ(m_ui.boxes().size(), 2u);
    EXPECT_FALSE(m_ui.boxes()[1].text.startsWith(QStringLiteral("不允许")));
    pointAt(single, QStringLiteral("600001"));
    single.SelectCurrent();
    EXPECT_EQ(rowsOf(single.Selected()), QStringList{QStringLiteral("S1|100.00")});
    // Selecting a row takes it out of the candidates: 5 less S1 leaves 4.
    EXPECT_EQ(single.Candidates().size(), 4u);
    // Showing zero positions again keeps the selected one out of the candidates.
    single.chkHideZero->setChecked(false);
    single.ReloadCandidates();
    // S0 joins S2, S7, SX and SZ, which makes 5; S1 would be the sixth if the reload ignored the
    // selection.
    EXPECT_EQ(single.Candidates().size(), 5u);
    single.UnselectAll();
    EXPECT_TRUE(single.Selected().empty());
    // Unselecting puts S1 back, so all six positions are candidates.
    EXPECT_EQ(single.Candidates().size(), 6u);
}

TEST_F(CombiMergeTest, SinglePositionsMoveTheirWholeQuantity) {
    TRecordingBus bus(QStringList{QStringLiteral("svc_merge")});
    TfrmCombiMerge dialog(QStringLiteral("1"), QStringLiteral("114"));
    // The ratio of 30 has no effect with this method: the selected row shows 100.00 and the
    // service gets 1.0.
    chooseSource(dialog, 0, QStringLiteral("30"));
    // OK without a selection reports that and leaves the dialog usable, so the test goes on with
    // the same one.
    dialog.btnOkClick();
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxes().back().text, QStringLiteral("没有选择合并的证券!"));
    pointAt(dialog, QStringLiteral("600001"));
    dialog.SelectCurrent();
    ASSERT_EQ(rowsOf(dialog.Selected()), QStringList{QStringLiteral("S1|100.00")});
    m_ui.pushAnswer(6);
    dialog.btnOkClick();
    ASSERT_NE(bus.first(QStringLiteral("svc_merge")), nullptr);
    EXPECT_EQ(bus.first(QStringLiteral("svc_merge"))->field("en_ratio").toDouble(), 1.0);
    EXPECT_EQ(positions(115).first(), QStringLiteral("S0|0|0|0"));
    // A position that was moved completely keeps its row with zeros instead of being deleted.
    // Index 1 is S1 because S0 sorts before it.
    EXPECT_EQ(positions(115)[1], QStringLiteral("S1|0|0|0"));
    // The target had no S1 before, so the service creates the row with the full quantity and
    // costs.
    EXPECT_EQ(positions(114), QStringList{QStringLiteral("S1|100|1000|1000")});
}

// Calls the service directly, without the dialog's own checks, to show that it guards the tables
// by itself. A refusal is a negative return value with the reason in the reply.
TEST_F(CombiMergeTest, TheServiceRefusesWhatItCannotMoveAndChangesNothing) {
    struct Case {
        const char* what;
        QString from;
        QString total;
        QString ratio;
        QString line;
        QString reply;
    } cases[] = {
        {"more than held", QStringLiteral("115"), QStringLiteral("0"), QStringLiteral("1"),
         QStringLiteral("S1|1| | |101|1"), QStringLiteral("证券[S1]的持仓数量不足")},
        {"a position the source lacks", QStringLiteral("115"), QStringLiteral("0"), QStringLiteral("1"),
         QStringLiteral("S9|1| | |1|1"), QStringLiteral("源组合中没有证券[S9]的持仓")},
        {"a ratio above one", QStringLiteral("115"), QStringLiteral("1"), QStringLiteral("1.5"),
         QStringLiteral("S1|1| | |100|1"), QStringLiteral("合并比例")},
        {"the target itself", QStringLiteral("114"), QStringLiteral("0"), QStringLiteral("1"),
         QStringLiteral("S1|1| | |1|1"), QStringLiteral("源组合与目标组合相同")},
    };
    for (const Case& c : cases) {
        TqmPackage packet;
        packet.Add(QStringLiteral("l_from_id"), c.from);
        packet.Add(QStringLiteral("l_to_id"), QStringLiteral("114"));
        packet.Add(QStringLiteral("en_ratio"), c.ratio);
        packet.Add(QStringLiteral("l_merge_total"), c.total);
        packet.Add(QStringLiteral("stock0"), c.line);
        // The second line would be valid by itself with the source 115. If the service moved line
        // by line without undoing, S2 would turn up in combi 114 despite the refusal.
        packet.Add(QStringLiteral("stock1"), QStringLiteral("S2|1| | |200|1"));
        packet.Add(QStringLiteral("l_stock_count"), 2);
        QString reply;
        EXPECT_LT(Tuxedo::CallService(QStringLiteral("svc_merge"), packet.GetText(), reply), 0) << c.what;
        EXPECT_TRUE(reply.contains(c.reply)) << c.what << ": " << reply.toStdString();
        EXPECT_EQ(positions(114), QStringList{}) << c.what;
        // All six source rows are still there; only their number is compared, not the quantities.
        EXPECT_EQ(positions(115).size(), 6) << c.what;
    }
}

TEST_F(CombiMergeTest, AcrossFundsTheTargetMustBeAllowedTheStockholderAndItsMainSeat) {
    // The target's fund is 1. Stockholder H1 is open to funds 2 and 3 and H2 to fund 1; seat M1 is
    // its own main seat and open to funds 1 and 2. M2 has no row at all, so it cannot count as an
    // allowed main seat.
    ExecuteSQLCmd(QStringLiteral(
        "begin insert into tsysparameter (l_serial_no, vc_value) values (60285, '1'); "
        "insert into tstockholder (vc_stockholder_id, c_market_no, vc_fund_ids, c_stockholder_type) values "
        "('H1', '1', '2,3', '1'); "
        "insert into tstockholder (vc_stockholder_id, c_market_no, vc_fund_ids, c_stockholder_type) values "
        "('H2', '1', '1', '5'); "
        "insert into tseat (vc_seat_id, c_market_no, vc_main_seat, vc_fund_ids) values ('M1', '1', 'M1', '1,2'); "
        "end;"));
    TfrmCombiMerge dialog(QStringLiteral("1"), QStringLiteral("114"));
    struct Case {
        const char* holder;
        const char* seat;
        TMergeCheck check;
        QString message;
    } cases[] = {
        {"H1", "M1", mcRefusedAccount, QStringLiteral("目标组合不允许使用股东(H1)，不能进行合并！")},
        {"H2", "M2", mcRefusedAccount, QStringLiteral("目标组合不允许使用席位(M2)作为主席位，不能进行合并！")},
        {"H2", "M1", mcPassed, QString()},
    };
    for (const Case& c : cases) {
        TMergeRow row;
        row.VC_INTER_CODE = QStringLiteral("S1");
        row.C_MARKET_NO = QStringLiteral("1");
        row.VC_STOCKHOLDER_ID = QString::fromLatin1(c.holder);
        row.VC_BIND_SEAT = QString::fromLatin1(c.seat);
        QString message;
        // CheckRow gets a hand-made row and works on a dialog that was never shown, so it needs no
        // source combi or loaded lists. The message is compared just for refusals.
        EXPECT_EQ(dialog.CheckRow(row, message), c.check) << c.holder << c.seat;
        if (c.check != mcPassed) {
            EXPECT_EQ(message, c.message);
        }
    }
}

} // namespace

/*
 * Drives the batch move dialog, which splits the holdings of one asset unit over target combis by
 * ratio. A test opens the dialog, appends ratios, reads the computed rows from the grid and
 * compares quantity, cost and profit; the last test also sends them and enters the batch again for
 * review. Message boxes are collected in m_ui, and answers to questions must be queued there
 * before the click that asks. The numbers rest on the single holding that SetUp leaves.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QLineEdit>

#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/frmRemark.h"
#include "holdings/positions/batch/BatchMove.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "tests/holdings/positions/StockDialogsFixture.h"

namespace {

// Asset unit 1 of fund 1 holds 1001 of 600000SH in combi 11 (cost 5005, profit 77) and nothing else; asset unit 3
// has the target combis 14, 15 and 16.
class BatchMoveTest : public StockDialogsFixture {
protected:
    // With one holding left, a unit costs exactly 5005 / 1001 = 5, while the profit of 77 / 1001 a
    // unit does not come out even and so shows how fractions are cut. The new combis 15 and 16
    // also get rights rows for operator 1001.
    void SetUp() override {
        StockDialogsFixture::SetUp();
        for (const char* statement :
             {"delete from tunitstock where l_unit_id in (2, 3)",
              "update tunitstock set l_current_amount = 1001, en_untransfered_invest = 5005, en_accumulate_profit = 77 "
              "where l_unit_id = 1",
              "insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status, "
              "c_combi_class) values (15, 1, 3, 'C15', '量化组合', '1', '1')",
              "insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status, "
              "c_combi_class) values (16, 1, 3, 'C16', '套利组合', '1', '1')",
              "insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, "
              "vc_rights) values (-1, 1001, '3', 1, 3, 15, '123')",
              "insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, "
              "vc_rights) values (-1, 1001, '3', 1, 3, 16, '123')"}) {
            // The statements hold Chinese names, which a Latin-1 conversion would garble.
            execute(QString::fromUtf8(statement));
        }
        // The rows were written by plain SQL, so cached tables must be dropped before a dialog
        // looks for the new combis.
        mavu::memtable::clearAll();
    }
    // Batch number 0 starts a new batch; another number enters that batch again for comparison.
    // The target unit is located first and then checked, the order used for each later change of
    // unit too.
    static std::unique_ptr<TfmBatchMove> open(int batchNo = 0) {
        auto dialog = std::make_unique<TfmBatchMove>(nullptr, batchNo, "1", "11");
        dialog->show();
        ComboLocateValue(dialog->fmDesAsset, QStringLiteral("3"));
        ComboCheckSelected(dialog->fmDesAsset);
        return dialog;
    }
    /// Appends the ratio for the target combi; the boxes it showed.
    QStringList append(TfmBatchMove& dialog, const char* combi, const char* ratio) {
        ComboLocateByField(dialog.fmDesCombi, QString::fromLatin1(combi));
        dialog.edtRatio->setText(QString::fromLatin1(ratio));
        // Counting first leaves out the boxes of earlier steps, so the result holds just what this
        // click showed.
        const size_t before = m_ui.boxes().size();
        dialog.btnAppendClick();
        return m_ui.boxTexts().mid(int(before));
    }
    /// The rows of the grid: target combi, quantity, cost and profit.
    static QStringList gridRows(TfmBatchMove& dialog) {
        QStringList rows;
        TQMQuery& query = *dialog.qryBatchMove;
        // The walk moves the query's own cursor and leaves it at the end.
        for (query.First(); !query.Eof(); query.Next()) {
            QStringList fields;
            for (const char* field : {"l_target_combi_id", "l_amount", "en_cost", "en_profit"}) {
                fields.append(query.FieldByName(QString::fromLatin1(field))->AsString());
            }
            rows.append(fields.join(u'|'));
        }
        return rows;
    }
};

TEST_F(BatchMoveTest, TheClosingAllocationTakesWhatTheCutsLeft) {
    const auto dialog = open();
    EXPECT_EQ(dialog->fmSrcAsset->GetValue(), QStringLiteral("1"));
    EXPECT_TRUE(append(*dialog, "14", "30").isEmpty());
    // The first row fixes the source, since the rows and the remainder are computed from its
    // holdings.
    EXPECT_TRUE(dialog->fmFund->ReadOnly());
    EXPECT_FALSE(dialog->fmSrcAsset->isEnabled());
    EXPECT_TRUE(append(*dialog, "15", "30").isEmpty());
    // 30 + 30 + 40.5 is over 100; the refused ratio leaves no trace, so 40 still fits afterwards.
    EXPECT_EQ(append(*dialog, "16", "40.5"), QStringList{"总划转比例不允许超过100!"});
    EXPECT_TRUE(append(*dialog, "16", "40").isEmpty());
    EXPECT_EQ(gridRows(*dialog), (QStringList{"14|300|1500|23.07", "15|300|1500|23.07", "16|401|2005|30.86"}));
    EXPECT_DOUBLE_EQ(dialog->TotalRatio(), 100);
    EXPECT_EQ(dialog->Remaining().at(0).Amount, 0);
}

TEST_F(BatchMoveTest, FrozenUnitsLowerTheBaseAndAChangedRatioGivesItsRowsBack) {
    execute(QStringLiteral("update tunitstock set l_frozen_amount = 101 where l_unit_id = 1"));
    const auto dialog = open();
    // Half of the 900 usable units carry 5.00 of cost a unit, as every unit of the holding does.
    EXPECT_TRUE(append(*dialog, "14", "50").isEmpty());
    EXPECT_EQ(gridRows(*dialog), QStringList{"14|450|2250|34.61"});
    // 7 is the No button and 6 the Yes button of the question about an existing target.
    m_ui.pushAnswer(7);
    EXPECT_EQ(append(*dialog, "14", "20"), QStringList{"该目标组合设置已存在列表中,是否修改比例?"});
    EXPECT_EQ(gridRows(*dialog), QStringList{"14|450|2250|34.61"});
    m_ui.pushAnswer(6);
    // The old 450 units return to the base before the new cut: 20% of 900 is 180, where 20% of the
    // remaining 450 would be 90.
    append(*dialog, "14", "20");
    EXPECT_EQ(gridRows(*dialog), QStringList{"14|180|900|13.84"});
    EXPECT_DOUBLE_EQ(dialog->TotalRatio(), 20);
    EXPECT_DOUBLE_EQ(dialog->Remaining().at(0).Amount, 900 - 180);
}

// Closing takes the rest of the usable part, not of the whole holding: 900 units carry 4500 and
// 69.23, and the other 505 of cost stays with the 101 frozen units.
TEST_F(BatchMoveTest, AtAHundredPercentTheFrozenUnitsKeepTheirShareOfTheCost) {
    execute(QStringLiteral("update tunitstock set l_frozen_amount = 101 where l_unit_id = 1"));
    const auto dialog = open();
    EXPECT_TRUE(append(*dialog, "14", "100").isEmpty());
    EXPECT_EQ(gridRows(*dialog), QStringList{"14|900|4500|69.23"});
}

// More units are frozen than held, so nothing is usable. No box appears and the ratio is not
// counted, even at 100, where the closing row would otherwise take the rest.
TEST_F(BatchMoveTest, AHoldingWithoutUsableUnitsGivesNoRow) {
    execute(QStringLiteral("update tunitstock set l_frozen_amount = 2000 where l_unit_id = 1"));
    const auto dialog = open();
    EXPECT_TRUE(append(*dialog, "14", "30").isEmpty());
    EXPECT_TRUE(gridRows(*dialog).isEmpty());
    EXPECT_DOUBLE_EQ(dialog->TotalRatio(), 0);
    EXPECT_TRUE(append(*dialog, "14", "100").isEmpty());
    EXPECT_TRUE(gridRows(*dialog).isEmpty());
    EXPECT_TRUE(dialog->Remaining().empty());
}

TEST_F(BatchMoveTest, TheChecksComeBeforeAnyRow) {
    const auto dialog = open();
    EXPECT_EQ(append(*dialog, "14", "0"), QStringList{"请输入划转比例!"});
    ComboLocateValue(dialog->fmDesAsset, QStringLiteral("1"));
    ComboCheckSelected(dialog->fmDesAsset);
    EXPECT_EQ(append(*dialog, "11", "10"), QStringList{"划出资产单元不允许与划入资产单元相同!"});
    // Without any holding a box appears, unlike the silent case of a holding that is fully frozen.
    // The rows go while the dialog is open, so the holdings are not fixed at opening.
    execute(QStringLiteral("delete from tunitstock"));
    ComboLocateValue(dialog->fmDesAsset, QStringLiteral("3"));
    ComboCheckSelected(dialog->fmDesAsset);
    EXPECT_EQ(append(*dialog, "14", "10"), QStringList{"没有可划转的证券持仓!"});
    EXPECT_TRUE(gridRows(*dialog).isEmpty());
}

TEST_F(BatchMoveTest, OkSendsTheRowsAsOneBatchAndAReentryComparesIt) {
    setParameter(60189, QStringLiteral("1"));
    // The recorded calls still reach the real services, so the operations are written and can be
    // queried below.
    recordCalls();
    const auto dialog = open();
    append(*dialog, "14", "30");
    append(*dialog, "15", "70");
    dialog->frmsummary->edtSummary->setText(QStringLiteral("调仓"));
    EXPECT_EQ(m_ui.boxTexts().mid(0), QStringList());
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"该操作需要复核,已成功插入复核队列!"});
    EXPECT_FALSE(dialog->Done());
    // Both rows travel in one request; the assertion also guards the access to the first element.
    ASSERT_EQ(m_requests.size(), 1);
    const TqmPackage sent(m_requests.at(0));
    EXPECT_EQ(item(sent, "vc_batch_count"), QStringLiteral("2"));
    EXPECT_EQ(item(sent, "vc_record_0"), QStringLiteral("1|11|1|S01|A001|14|600000SH|300|1500|23.07"));
    EXPECT_EQ(item(sent, "vc_memo"), GetBusinOpFlagName(207, 0) + QStringLiteral(":调仓"));
    const QStringList batch =
        rows(QStringLiteral("select distinct l_batch_no from tstockbusiness where vc_busin_opflag = '207'"));
    ASSERT_EQ(batch.size(), 1);
    // The second row closes the total and so takes 1001 - 300 = 701 units, not the 700 that a cut
    // of 70% would give.
    EXPECT_EQ(rows(QStringLiteral("select l_target_combi, en_occur_amount, c_check_flag from tstockbusiness order "
                                  "by l_busin_no")),
              (QStringList{"14|300|1", "15|701|1"}));

    // Pending operations have not moved the holding, so the same ratios give the same rows again.
    // One row against the two stored is refused by count; with the second added, the dialog closes
    // with result 1 and no box.
    const auto again = open(batch.at(0).toInt());
    append(*again, "14", "30");
    EXPECT_EQ(
        [&] {
            const size_t before = m_ui.boxes().size();
            again->btnOkClick();
            return m_ui.boxTexts().mid(int(before));
        }(),
        QStringList{"复核确认的持仓划转项数不符"});
    append(*again, "15", "70");
    const size_t before = m_ui.boxes().size();
    again->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts().mid(int(before)), QStringList());
    EXPECT_EQ(again->result(), 1);
}

} // namespace

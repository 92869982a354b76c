#include <gtest/gtest.h>

#include <memory>

#include <QLineEdit>
#include <QTextEdit>
#include <tuple>

#include "holdings/positions/batch/BatchStockMove.h"
#include "holdings/positions/batch/frmBatchStockMoveCheck.h"
#include "platform/controls/QmComboBox.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "tests/holdings/positions/StockDialogsFixture.h"

namespace {

// Asset units 1 and 3 of fund 1 share capital account CA1. Unit 1 holds 1000 and 300 of 600000SH and 600001SH in
// combi 11 and 40 of 600000SH in combi 12, all on account A001; unit 3 has combi 14.
class BatchStockMoveTest : public StockDialogsFixture {
protected:
    void SetUp() override {
        StockDialogsFixture::SetUp();
        for (const char* statement :
             {"update tasset set vc_capital_account = 'CA1', c_asset_status = '1' where l_asset_id in (1, 3)",
              "insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values "
              "(-1, 1001, '2', 1, 1, '123')",
              "insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values "
              "(-1, 1001, '2', 1, 3, '123')",
              "update tunitstock set en_lock_amount = 0, en_unlock_amount = 0, en_current_covered_amount = 0"}) {
            execute(QString::fromLatin1(statement));
        }
        mavu::memtable::clearAll();
    }
    /// Chooses the account, target unit 3 and its combi, then ticks source unit 1.
    template <class Form> static void enter(Form& form) {
        form.cboBankAccount->SetItemIndex(form.cboBankAccount->FindRow(QStringLiteral("CA1"), 0));
        form.BankAccountChanged();
        form.cboAssetIn->SetItemIndex(form.cboAssetIn->FindRow(QStringLiteral("3"), 0));
        form.AssetInPicked();
        ASSERT_EQ(form.InCombiId, QStringLiteral("14"));
        ASSERT_EQ(form.qryOut->RecordCount(), 1);
        form.SetSourceTick(true);
    }
    /// The distribution rows: source combi, security, quantity, cost and flag.
    static QStringList distribution(TfrmBaseMove& form) {
        QStringList rows;
        TQMQuery& query = *form.qryTmp;
        for (int recNo = 1; recNo <= query.RecordCount(); ++recNo) {
            query.setRecNo(recNo);
            QStringList fields;
            for (const char* field : {"l_out_combi_id", "vc_inter_code", "l_amount", "en_cost", "c_check_flag"}) {
                fields.append(query.FieldByName(QString::fromLatin1(field))->AsString().trimmed());
            }
            rows.append(fields.join(u'|'));
        }
        return rows;
    }
    std::unique_ptr<TfrmBatchStockMove> open() {
        return std::unique_ptr<TfrmBatchStockMove>(TfrmBaseMove::Create<TfrmBatchStockMove>(nullptr));
    }
};

TEST_F(BatchStockMoveTest, EveryHoldingWithUsableUnitsBecomesARowAndARatioCutsFromTheAvailable) {
    execute(QStringLiteral("update tunitstock set l_frozen_amount = 300 where l_unit_id = 2"));
    const auto form = open();
    enter(*form);
    EXPECT_EQ(distribution(*form), (QStringList{"11|600000SH|1000|5000|0", "12|600000SH|40|200|0"}));
    EXPECT_TRUE(form->reLog->toPlainText().contains(QStringLiteral("T+0日可用为0,不能划转")))
        << form->reLog->toPlainText().toStdString();
    form->EnterRatio(QStringLiteral("33.33"));
    EXPECT_EQ(distribution(*form), (QStringList{"11|600000SH|333|1665|0", "12|600000SH|13|65|0"}));
    form->EnterRatio(QStringLiteral("50"));
    EXPECT_EQ(distribution(*form), (QStringList{"11|600000SH|500|2500|0", "12|600000SH|20|100|0"}));
}

TEST_F(BatchStockMoveTest, AQueuedBatchCarriesItsPassedRowsAndItsReentryPassesIt) {
    setParameter(60189, QStringLiteral("1"));
    const auto form = open();
    enter(*form);
    form->EnterRatio(QStringLiteral("50"));
    form->QmbtnOKClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"证券批量划转成功，但需要复核！"});
    // The three passed rows wait as one batch of 224, each with the keys and figures of its record.
    EXPECT_EQ(rows(QStringLiteral("select vc_busin_opflag, l_fund_id, l_basecombi_id, vc_stockholder_id, vc_bind_seat, "
                                  "l_target_fund, l_target_combi, vc_inter_code, en_occur_amount, en_occur_cost, "
                                  "c_check_flag from tstockbusiness order by l_busin_no")),
              (QStringList{"224|1|11|A001|S01|1|14|600000SH|500|2500|1", "224|1|11|A001|S01|1|14|600001SH|150|450|1",
                           "224|1|12|A001|S01|1|14|600000SH|20|100|1"}));
    const QStringList batch =
        rows(QStringLiteral("select distinct l_batch_no from tstockbusiness where vc_busin_opflag = '224'"));
    ASSERT_EQ(batch.size(), 1);

    // The reviewer enters the same transfer: it matches; with another ratio the amounts differ and a Yes accepts
    // the pending rows; a batch no longer pending fails.
    for (const auto& [ratio, answer, expected] :
         {std::tuple{"50", 0, true}, std::tuple{"40", 6, true}, std::tuple{"40", 7, false}}) {
        if (answer) {
            m_ui.pushAnswer(answer);
        }
        m_ui.pushDialog([ratio = ratio](QDialog& shown) {
            auto& check = dynamic_cast<TBatchStockMoveCheck&>(shown);
            enter(check);
            check.EnterRatio(QString::fromLatin1(ratio));
            check.QmbtnOKClick();
        });
        EXPECT_EQ(batchStockMoveCheckFunc(batch.at(0)), expected) << ratio << ' ' << answer;
    }
    EXPECT_FALSE(batchStockMoveCheckFunc(QStringLiteral("12x")));
    execute(QStringLiteral("update tstockbusiness set c_check_flag = '3'"));
    const size_t before = m_ui.boxes().size();
    m_ui.pushDialog([](QDialog& shown) {
        auto& check = dynamic_cast<TBatchStockMoveCheck&>(shown);
        enter(check);
        check.QmbtnOKClick();
    });
    EXPECT_FALSE(batchStockMoveCheckFunc(batch.at(0)));
    EXPECT_EQ(m_ui.boxTexts().mid(int(before)), QStringList{"复核检查失败！"});
}

TEST_F(BatchStockMoveTest, AnAccountOfAMarketBetweenTheMainlandAndHongKongIsNotTransferred) {
    for (const char* statement :
         {"insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, "
          "c_asset_class, vc_currency_no) values ('00700SG', '5', '00700', '腾讯控股', 'a', '1', 'HKD')",
          "insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, vc_fund_ids, c_bind_status, "
          "vc_bind_seat) values ('G001', '5', '成长基金沪港通', '1', '1', 'S01')",
          "insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type, "
          "vc_stockholder_id, vc_bind_seat, l_current_amount, en_untransfered_invest, l_unit_id, l_asset_id) values "
          "(20261224, 1, 11, '00700SG', '5', '1', 'G001', 'S01', 100, 3000, 7, 1)"}) {
        execute(QString::fromUtf8(statement));
    }
    mavu::memtable::clearAll();
    const auto form = open();
    enter(*form);
    EXPECT_EQ(distribution(*form).size(), 3);
    EXPECT_TRUE(form->reLog->toPlainText().contains(QStringLiteral(",暂不支持该市场间划转")))
        << form->reLog->toPlainText().toStdString();
}

TEST_F(BatchStockMoveTest, ACapitalAccountWithAQuoteListsItsUnits) {
    execute(QStringLiteral("update tasset set vc_capital_account = 'C''A1' where l_asset_id in (1, 3)"));
    mavu::memtable::clearAll();
    const auto form = open();
    form->cboBankAccount->SetItemIndex(form->cboBankAccount->FindRow(QStringLiteral("C'A1"), 0));
    form->BankAccountChanged();
    form->cboAssetIn->SetItemIndex(form->cboAssetIn->FindRow(QStringLiteral("3"), 0));
    form->AssetInPicked();
    EXPECT_EQ(form->qryOut->RecordCount(), 1);
    EXPECT_TRUE(m_ui.boxTexts().isEmpty()) << m_ui.boxTexts().join(u'|').toStdString();
}

TEST_F(BatchStockMoveTest, AReenteredRowTheBatchLacksFailsEveryRun) {
    setParameter(60189, QStringLiteral("1"));
    const auto form = open();
    enter(*form);
    form->QmbtnOKClick();
    const QString batch =
        rows(QStringLiteral("select distinct l_batch_no from tstockbusiness where vc_busin_opflag = '224'")).value(0);
    // A holding bought meanwhile gives the re-entry a row the batch does not hold.
    execute(QStringLiteral("insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, "
                           "c_invest_type, vc_stockholder_id, vc_bind_seat, l_current_amount, en_untransfered_invest, "
                           "l_unit_id, l_asset_id) values (20261224, 1, 12, '600001SH', '1', '1', 'A001', 'S01', 10, "
                           "30, 6, 1)"));
    const size_t before = m_ui.boxes().size();
    m_ui.pushDialog([](QDialog& shown) {
        auto& check = dynamic_cast<TBatchStockMoveCheck&>(shown);
        enter(check);
        check.QmbtnOKClick();
        check.QmbtnOKClick();
    });
    EXPECT_FALSE(batchStockMoveCheckFunc(batch));
    EXPECT_EQ(m_ui.boxTexts().mid(int(before)), (QStringList{"复核检查失败！", "复核检查失败！"}));
}

TEST_F(BatchStockMoveTest, AZeroQuantityIsWarnedAndLeftOutOfThePacket) {
    const auto form = open();
    enter(*form);
    form->EnterRatio(QStringLiteral("2"));
    // 2 % of 40 cuts to 0: the warning dialog is declined and nothing is sent.
    form->QmbtnOKClick();
    EXPECT_TRUE(rows(QStringLiteral("select l_busin_no from tstockbusiness")).isEmpty());
    EXPECT_EQ(distribution(*form).at(2), QStringLiteral("12|600000SH|0|0|2"));
}

} // namespace

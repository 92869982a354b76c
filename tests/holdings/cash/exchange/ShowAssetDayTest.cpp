#include <gtest/gtest.h>

#include <QDialog>

#include "common/messaging/ServicePackets.h"
#include "holdings/cash/exchange/ShowAssetDay.h"
#include "holdings/dialogs/ExchangeSearch.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/dataset/QMQuery.h"
#include "tests/holdings/cash/ExchangeFixture.h"
#include "tests/holdings/common/ServiceFakes.h"

namespace {

/// Answers every request with a USD row worth ten times the asset id (T+0) and one more (T+1).
int usdAnswer(const TqmPackage& request, TqmPackage& reply) {
    int count = 0;
    request.GetItem(QStringLiteral("l_query_count"), count);
    for (int i = 0; i < count; ++i) {
        QString text;
        request.GetItem(QStringLiteral("record") + QString::number(i), text);
        QIN_BALANCE_NEW in;
        DelimitedToObject(text, &in, u'|');
        QOUT_BALANCE_NEW out;
        out.l_fund_id = in.l_fund_id;
        out.l_asset_id = in.l_asset_id;
        out.vc_currency_no = QStringLiteral("USD");
        out.en_t0_balance = in.l_asset_id * 10;
        out.en_tn_balance = in.l_asset_id * 10 + 1;
        QString row;
        ObjectToDelimited(&out, u'|', row);
        reply.Add(QStringLiteral("record") + QString::number(i), row);
    }
    reply.Add(QStringLiteral("ErrCode"), 0);
    reply.Add(QStringLiteral("l_return_count"), count);
    return 0;
}

class ShowAssetDayTest : public ExchangeFixture {
protected:
    void SetUp() override {
        ExchangeFixture::SetUp();
        // Fund 2, a day ahead, with unit 21 in USD.
        execute(QStringLiteral("insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, "
                               "l_business_date, l_liquidate_date, c_multi_currency, l_set_no) values (2, 'F2', "
                               "'亚洲基金', 'CNY', 20261225, 20261225, '1', 1)"));
        execute(QStringLiteral("insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (21, 2, "
                               "'A21', '亚洲一号')"));
        execute(QStringLiteral("insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, "
                               "en_current_cash) values (21, 'USD', 2, 20261225, 900)"));
        execute(QStringLiteral("insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, "
                               "vc_rights) values (-1, 1002, '2', 2, 21, '12')"));
        execute(QStringLiteral("insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) "
                               "values (-1, 1002, '1', 2, '12')"));
        mavu::memtable::clearAll();
        m_frame = std::make_unique<TfrmShowAssetDay>();
        m_frame->SetMultiCurrencyMode(1);
    }
    /// The shown texts of the date, unit, currency and the two availability columns.
    QStringList shown() {
        QStringList lines;
        TGridRecords& model = m_frame->dbehShow->model();
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (const int column : {0, 2, 3, 5, 10}) {
                cells.append(model.displayText(row, column));
            }
            lines.append(cells.join(u'|'));
        }
        return lines;
    }
    /// The finder's answer: the range, then OK.
    void answerRange(int from, int to) {
        m_ui.pushDialog([from, to](QDialog& dialog) {
            auto& finder = static_cast<TfrExchangeSearch&>(dialog);
            finder.dtpMin->SetDateInt(from);
            finder.dtpMax->SetDateInt(to);
            dialog.accept();
        });
    }

    std::unique_ptr<TfrmShowAssetDay> m_frame;
};

TEST_F(ShowAssetDayTest, EachBusinessDateIsAskedOnceAndAnswersLandOnItsOwnRows) {
    RecordingService balances(QStringLiteral("svc_mavu_qrybalce"), usdAnswer);
    m_frame->QueryAssetDay(false);
    ASSERT_EQ(balances.requests().size(), 2u);
    EXPECT_EQ(shown(),
              (QStringList{"2026-12-24|外币一号|人民币|10,000.00|0.00", "2026-12-24|外币一号|美元|110.00|111.00",
                           "2026-12-25|亚洲一号|美元|210.00|211.00"}));
}

TEST_F(ShowAssetDayTest, AHistoryRangeReadsTheHistoryTableWithoutAvailability) {
    RecordingService balances(QStringLiteral("svc_mavu_qrybalce"), usdAnswer);
    answerRange(20261223, 20261223);
    execute(QStringLiteral("update tfundinfo set l_business_date = 20261224 where l_fund_id = 2"));
    mavu::memtable::clearAll();
    m_frame->QueryAssetDay(true);
    EXPECT_EQ(shown(), QStringList{"2026-12-23|外币一号|美元|N/A|N/A"});
}

TEST_F(ShowAssetDayTest, ARangeAcrossTheBusinessDateOpensTheFinderAgain) {
    execute(QStringLiteral("update tfundinfo set l_business_date = 20261224 where l_fund_id = 2"));
    mavu::memtable::clearAll();
    answerRange(20261223, 20261224);
    m_ui.pushDialog([](QDialog& dialog) { dialog.reject(); });
    m_frame->QueryAssetDay(true);
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("不能同时查询当前数据和历史数据!\r\n请重新选择日期!")});
    EXPECT_EQ(m_ui.dialogs().size(), 2u);
    EXPECT_FALSE(m_frame->qryShow->Active());
}

} // namespace

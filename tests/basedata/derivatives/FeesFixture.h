/*
 * Adds the fee data to the margins fixture and gives the tests a way to store a fee setting and to
 * count the rows of a table.
 */
#pragma once

#include "tests/basedata/derivatives/MarginsFixture.h"

/// The margins fixture with the fee menu, markets, seats and company-5 fund and operator of data/fees.sql.
class FeesFixture : public MarginsFixture {
protected:
    void SetUp() override {
        MarginsFixture::SetUp();
        QFile data(QStringLiteral(MAVU_DERIVATIVES_TEST_DATA "/fees.sql"));
        // A failed ASSERT returns from SetUp at once, so neither the script nor the login below
        // would run.
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        database().executeScript(data.readAll().toStdString());
        // The login in the base SetUp came before fees.sql was loaded; this one follows it.
        login(1001);
    }
    /// A stored fee setting of a fund and seat in market `market` with fee type `feeType` and precision `precision`.
    void storeFee(int fund, const char* seat, const char* market, const char* feeType, const char* precision = "1") {
        // The first arg() fills %1 with the fund, the second fills %2 to %5 in one pass. The fee
        // type comes before the market there, the reverse of the parameter order.
        execute(QStringLiteral("insert into tfee (l_org_id, l_fund_id, l_combi_id, vc_seat_id, vc_stockholder_id, "
                               "c_fee_type, vc_inter_code, c_stock_type, c_market_no, c_busin_class, "
                               "c_entrust_direction, c_close_direction, c_stock_count, l_kind_no, vc_broker_no, "
                               "c_launch_flag, c_dma, vc_target_type, en_min, en_max, en_balance_ratio, "
                               "en_face_value_ratio, en_amount_ratio, en_maximum_fee, en_minimum_fee, c_share_flag, "
                               "c_calc_mode, c_fee_precision_type, l_modify_date) values (0, %1, -1, '%2', 'tolva', "
                               "'%3', 'tolva', 'R', '%4', '4', '!', '0', '1', 0, '0', '0', '0', '0', 0, "
                               "999999999999.99, 0.0003, 0, 2.5, 0, 0, '1', '0', '%5', 20261224)")
                    .arg(fund)
                    .arg(QLatin1String(seat), QLatin1String(feeType), QLatin1String(market), QLatin1String(precision)));
    }
    // The condition is pasted into the SQL as it stands, and the default matches each row. An
    // empty result gives 0, as value(0) is then an empty string.
    int count(const QString& table, const QString& where = QStringLiteral("1 = 1")) {
        return rows(QStringLiteral("select count(*) from ") + table + QStringLiteral(" where ") + where)
            .value(0)
            .toInt();
    }
};

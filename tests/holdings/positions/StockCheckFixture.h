/*
 * Feeds the review tab tests known operation rows and one stock window. SetUp loads the seed; a
 * test then describes each operation in an Op, add writes it straight to its table, and open
 * grants the menu rights and builds the window. Because add goes past the services, the rows carry
 * just the flags the test gives them. The fixture owns the window, so the reference from open ends
 * with TearDown or a second open.
 */
#pragma once

#include <memory>

#include <QFile>
#include <QString>

#include "holdings/positions/window/StockMg.h"
#include "tests/holdings/positions/StockMgFixture.h"

/// StockMgFixture with data/stockcheck.sql, the review tab shown and a window on menu 6426; operations are
/// added row by row.
class StockCheckFixture : public StockMgFixture {
protected:
    /// One operation row; the defaults make a pending 201 of ESH7CM in combi 11 by 1002, dated after fund 1's
    /// clearing date.
    struct Op {
        // With batch 0 this number serves as the batch number too: busin 7 alone is stored as
        // batch 7, while busin 7 and busin 8 with batch 7 share one batch.
        qint64 busin = 0;
        qint64 batch = 0; ///< 0: the operation's own number
        const char* code = "201";
        const char* inter = "ESH7CM";
        int date = 20261225;
        const char* check = "1";
        int maker = 1002;
        const char* deal = "0";
        const char* deleted = "0";
        // Goes unquoted into the insert, so it must name a table that has all the columns listed
        // in add.
        const char* table = "tstockbusiness";
        const char* position = "1";
        const char* adjustInvest = "0";
        int combi = 11;
        int frozenNo = 0;
        int deleter = 0;
        double amount = 100;
        int targetCombi = 0;
    };

    void SetUp() override {
        StockMgFixture::SetUp();
        QFile script(QStringLiteral(MAVU_POSITIONS_DATA_DIR "/stockcheck.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        setParameter(60701, QStringLiteral("12"));
        mavu::memtable::clearAll();
    }
    void TearDown() override {
        // The window goes first, while the services it was opened with are still on the bus.
        m_window.reset();
        StockMgFixture::TearDown();
    }

    void add(const Op& op) {
        // Each arg call fills the lowest marker left, so the calls must keep the order of %1 to
        // %17, not that of the columns; %4 puts the date into both l_date and
        // l_operate_enable_date.
        execute(QStringLiteral(
                    "insert into %1 (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, "
                    "l_basecombi_id, vc_stockholder_id, vc_bind_seat, c_invest_type, vc_inter_code, l_target_fund, "
                    "l_target_combi, c_target_invest_type, en_occur_amount, en_price, vc_adjust_invest, "
                    "en_occur_cost, en_occur_profit, l_operate_enable_date, l_operate_disable_date, l_operator_no, "
                    "vc_memo, l_check_date, l_check_time, l_check_operator, c_check_flag, c_deal_flag, l_frozen_no, "
                    "c_position_flag, c_influence_std_available, l_detail_id, c_del_status, l_del_operator, "
                    "l_del_date, l_del_time, vc_adjust_profit) values (%2, %3, %4, 93000, '%5', 1, %6, 'CME1', "
                    "'F01', 'c', '%7', 0, %17, 'c', %8, 10.5, '%9', 1000, 0, %4, 0, %10, '备注', 0, 0, 0, '%11', "
                    "'%12', %13, '%14', '0', 0, '%15', %16, 0, 0, '0')")
                    .arg(QLatin1String(op.table))
                    .arg(op.busin)
                    .arg(op.batch ? op.batch : op.busin)
                    .arg(op.date)
                    .arg(QLatin1String(op.code))
                    .arg(op.combi)
                    .arg(QLatin1String(op.inter))
                    .arg(op.amount)
                    .arg(QLatin1String(op.adjustInvest))
                    .arg(op.maker)
                    .arg(QLatin1String(op.check))
                    .arg(QLatin1String(op.deal))
                    .arg(op.frozenNo)
                    .arg(QLatin1String(op.position))
                    .arg(QLatin1String(op.deleted))
                    .arg(op.deleter)
                    .arg(op.targetCombi));
    }

    TfrStockMg& open(const QString& rights = QStringLiteral("1236")) {
        grantStockMenu(rights);
        m_window = std::make_unique<TfrStockMg>(nullptr, QStringLiteral("6426"));
        return *m_window;
    }

    std::unique_ptr<TfrStockMg> m_window;
};

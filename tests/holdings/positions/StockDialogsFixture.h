#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include "common/messaging/ServerServices.h"
#include "platform/middleware/AvailabilityServices.h"
#include "platform/msgclient/MessageClient.h"
#include "tests/holdings/positions/PositionsFixture.h"

/// PositionsFixture with data/dialogs.sql (security types, an option on 600000SH, a bidding combi, unit cash) and
/// the availability and cash services on the bus; the review parameters at '0', so that operations apply at once.
class StockDialogsFixture : public PositionsFixture {
protected:
    void SetUp() override {
        PositionsFixture::SetUp();
        QFile script(QStringLiteral(MAVU_POSITIONS_DATA_DIR "/dialogs.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        mavu::memtable::clearAll();
        registerAvailabilityServices();
        registerServerServices();
    }
    void TearDown() override {
        unregisterServerServices();
        unregisterAvailabilityServices();
        PositionsFixture::TearDown();
    }

    /// Records the services called and the packets sent, and lets the services answer them.
    void recordCalls() {
        interceptServices([this](const QString& service, const QString& request, QString& reply) {
            m_calls.append(service);
            m_requests.append(request);
            return registeredService(service, request, reply);
        });
    }
    QStringList m_calls;
    QStringList m_requests;

    /// The operations written by the dialogs (the fixture writes none).
    QStringList operations(const QString& columns) {
        return rows(QStringLiteral("select ") + columns + QStringLiteral(" from tstockbusiness order by l_busin_no"));
    }
    /// A pending operation of fund 1, combi 11 on 600000SH, account A001, seat S01.
    void addPending(int businNo, const QString& code, double amount, const QString& memo, int disableDate = 0) {
        execute(
            QStringLiteral("insert into tstockbusiness (l_busin_no, l_batch_no, l_date, vc_busin_opflag, l_fund_id, "
                           "l_basecombi_id, vc_stockholder_id, vc_bind_seat, c_invest_type, vc_inter_code, "
                           "en_occur_amount, en_price, en_occur_cost, en_occur_profit, vc_adjust_invest, "
                           "l_operate_enable_date, l_operate_disable_date, vc_memo, c_check_flag, c_deal_flag, "
                           "c_del_status, l_operator_no, c_position_flag) values (%1, %1, 20261224, '%2', 1, 11, "
                           "'A001', 'S01', '1', '600000SH', %3, 5, 500, 0, '1', 20261224, %4, '%5', '1', '0', "
                           "'0', 1002, '1')")
                .arg(businNo)
                .arg(code)
                .arg(amount)
                .arg(disableDate)
                .arg(memo));
    }
};

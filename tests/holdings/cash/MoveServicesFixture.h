/*
 * Widens the cash seed with two more units and a second operator, so that moves between units can
 * be tested with and without review rights, and puts the move services on the bus. SetUp builds on
 * the rows of CashFixture and TearDown unregisters in the reverse order before the base cleans up.
 * Tests pass a field list to send when they expect a refusal, or to sent when the call must
 * succeed.
 */
#pragma once

#include <utility>
#include <vector>

#include "common/messaging/ServerServices.h"
#include "platform/middleware/MoveAssetServices.h"
#include "platform/middleware/MoveEnableCashServices.h"
#include "platform/middleware/ServiceRegistry.h"
#include "tests/holdings/cash/CashFixture.h"

using Fields = std::vector<std::pair<QString, QString>>;

/// Units 13 (CNY 500) and 14 (no day row) join fund 1; 1001 operates and reviews units 12, 13 and 14 too,
/// 1004 reviews units 11, 12 and 13.
class MoveServicesFixture : public CashFixture {
protected:
    void SetUp() override {
        // The base comes first: it opens the database that the inserts below go to.
        CashFixture::SetUp();
        execute("insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (13, 1, 'A13', '三号')");
        execute("insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (14, 1, 'A14', '四号')");
        execute("insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash) values "
                "(13, 'CNY', 1, 20261224, 500)");
        for (const char* asset : {"12", "13", "14"}) {
            database().execute(std::string("insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, "
                                           "l_asset_id, vc_rights) values (-1, 1001, '2', 1, ") +
                               asset + ", '123')");
        }
        execute("insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1004, "
                "'刘洋', '1', 0)");
        // Unit 14 is left out, so 1004 gets no right on it here, and the right given is '3' alone
        // where 1001 has '123'.
        for (const char* asset : {"11", "12", "13"}) {
            database().execute(std::string("insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, "
                                           "l_asset_id, vc_rights) values (-1, 1004, '2', 1, ") +
                               asset + ", '3')");
        }
        registerMoveAssetServices();
        registerMoveEnableCashServices();
        registerServerServices();
    }
    void TearDown() override {
        unregisterServerServices();
        unregisterMoveEnableCashServices();
        unregisterMoveAssetServices();
        CashFixture::TearDown();
    }
    void execute(const char* sql) { database().execute(sql); }

    /// Sends the fields to the service; the result, and the reply or the error text in `reply`.
    static int send(const Fields& fields, QString& reply, const char* service = "svc_move_asset") {
        TqmPackage packet;
        // Fields is a vector of pairs and not a map, so the packet gets the fields in the order
        // the test lists them.
        for (const auto& [name, value] : fields) {
            packet.Add(name, value);
        }
        return ServiceRegistry::instance().call(QString(), QString::fromLatin1(service), packet.GetText(), reply);
    }
    static TqmPackage sent(const Fields& fields, const char* service = "svc_move_asset") {
        QString reply;
        // The expectation does not stop the test: after a failed call the error text is printed
        // and then parsed as if it were a packet, so later field checks may fail as well.
        EXPECT_GE(send(fields, reply, service), 0) << reply.toStdString();
        return TqmPackage(reply);
    }
};

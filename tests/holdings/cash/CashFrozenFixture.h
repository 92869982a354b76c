/*
 * Seeds the database for cash tests, puts the services on the bus, and afterwards undoes the state
 * that outlives a fixture object: the review switch of the cash codes and the service
 * registrations. A test may call recordNotices after SetUp to have table refreshes written down in
 * m_notices. The balances an operation left are read back through unit.
 */
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include "common/messaging/ServerServices.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/CashServices.h"
#include "tests/common/CommonFixture.h"

/// The schema, the base seed and data/cashfrozen.sql on the module's database component, the cash and availability
/// services on the bus; operator 1001 logged in.
class CashFrozenFixture : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        QFile script(QStringLiteral(MAVU_CASH_DATA_DIR "/cashfrozen.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        mavu::memtable::clearAll();
        registerServerServices();
        registerCashServices();
    }
    void TearDown() override {
        // The switches are set through a free function and not on the fixture, so a code left
        // waiting would queue the operations of a later test. A test that makes another code wait
        // needs that code in this list.
        for (const char* code : {"103", "104", "105", "106", "131", "132", "101", "102"}) {
            SetCashCodeWaits(QString::fromLatin1(code), false);
        }
        unregisterCashServices();
        unregisterServerServices();
        for (const char* service : {"svc_ref_tabmem", "svc_ref_memex"}) {
            ServiceRegistry::instance().unregisterService(QString::fromLatin1(service));
        }
        CommonFixture::TearDown();
    }

    /// Records the table-refresh notices (table, ':' and the refresh type) in place of the memory refresh.
    void recordNotices() {
        for (const char* service : {"svc_ref_tabmem", "svc_ref_memex"}) {
            // The handler keeps this, so TearDown has to drop both names before the fixture is
            // destroyed.
            ServiceRegistry::instance().registerService(QString::fromLatin1(service), [this](ServiceContext& context) {
                QString table;
                QString type;
                context.request.GetItem(QStringLiteral("vc_table_name"), table);
                context.request.GetItem(QStringLiteral("c_refresh_type"), type);
                m_notices.append(table + u':' + type);
                return 0;
            });
        }
    }
    // Gives one line per day row with the four values joined by '|', as in 5000|9000|0|0.
    QStringList unit(int asset) {
        return rows(QStringLiteral("select en_current_cash, en_frozen_balance, en_unfrozen_balance, en_asset_share "
                                   "from tassetday where l_asset_id = %1")
                        .arg(asset));
    }

    QStringList m_notices;
};

#pragma once

#include <functional>
#include <utility>

#include <QFile>
#include <QString>
#include <QStringList>

#include "holdings/common/services/OperationService.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/ServiceRegistry.h"
#include "platform/middleware/StockServices.h"
#include "tests/common/CommonFixture.h"

/// The schema, the base seed and data/positions.sql on the module's database component, the security services
/// on the bus; operator 1001 logged in.
class PositionsFixture : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        QFile script(QStringLiteral(MAVU_POSITIONS_DATA_DIR "/positions.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        mavu::memtable::clearAll();
        registerStockServices();
    }
    void TearDown() override {
        ServiceRegistry::setInterceptor(nullptr);
        unregisterStockServices();
        CommonFixture::TearDown();
    }

    /// A test's stand-in for the service bus: the service called, the request text and the reply to fill.
    using TBusCall = std::function<int(const QString& service, const QString& request, QString& reply)>;
    /// Puts `call` in place of the services the position windows send their operations and quantity queries to,
    /// until TearDown; calls of other services reach their registered handlers.
    static void interceptServices(TBusCall call) {
        stub() = std::move(call);
        install();
    }
    /// Runs a call on the registered services, past the stand-in.
    static int registeredService(const QString& service, const QString& request, QString& reply) {
        ServiceRegistry::setInterceptor(nullptr);
        const int result = ServiceRegistry::instance().call(QString(), service, request, reply);
        install();
        return result;
    }

    static QString item(const TqmPackage& packet, const char* name) {
        QString value = QStringLiteral("<missing>");
        packet.GetItem(QString::fromLatin1(name), value);
        return value;
    }

private:
    static TBusCall& stub() {
        static TBusCall call;
        return call;
    }
    static void install() {
        ServiceRegistry::setInterceptor(
            [](const QString&, const QString& service, const QString& request, QString& reply) {
                static const QStringList operations = {"svc_move_stock", "svc_mavu_changestock", "svc_move_codes",
                                                       "svc_frozen_stk", "svc_canclfrostk",      "svc_uptrade_stk",
                                                       "svc_qry_amount", "svc_if_balance"};
                return operations.contains(service) ? stub()(service, request, reply)
                                                    : registeredService(service, request, reply);
            });
    }
};

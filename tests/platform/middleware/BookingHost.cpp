/*
 * Makes one service call in a process of its own, using standard input and output so that a parent
 * can line up many such processes before releasing them together.
 */
#include "tests/platform/middleware/BookingHost.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "platform/base/Session.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/middleware/CashServices.h"
#include "platform/middleware/MoveAssetServices.h"
#include "platform/middleware/ServiceRegistry.h"

int runBookingHost(const QString& connection, int operatorNo, const QString& service, const QString& packet) {
    try {
        TQMDataBase database;
        database.SetDataBaseName(QStringLiteral("Z92Database"));
        database.SetFileName(connection);
        database.setConnected(true);
        mavu::Session::setOperator(operatorNo, QStringLiteral("host"));
        registerCashServices();
        registerMoveAssetServices();
        // std::endl flushes, so a parent reading the pipe sees this line before the process blocks
        // on its input.
        std::cout << "ready" << std::endl;
        std::string go;
        std::getline(std::cin, go);
        QString reply;
        const int result = ServiceRegistry::instance().call(QString(), service, packet, reply);
        std::cout << result << '\t' << reply.toStdString() << std::endl;
        unregisterMoveAssetServices();
        unregisterCashServices();
        // A refused call also ends with 0: the parent reads the refusal from the printed negative
        // result.
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

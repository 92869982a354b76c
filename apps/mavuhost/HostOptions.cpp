#include "apps/mavuhost/HostOptions.h"

#include <QStringList>

namespace mavuhost {

HostOptions::HostOptions()
    : help(parser.addHelpOption()),
      db(QStringLiteral("db"), QStringLiteral("Database file, or a server's connection string (default: the setting)."),
         QStringLiteral("FILE")),
      operatorNo(QStringLiteral("operator"),
                 QStringLiteral("Operator number; the password comes from MAVU_PASSWORD or the dialog."),
                 QStringLiteral("N")),
      module(QStringLiteral("module"), QStringLiteral("Module library file."), QStringLiteral("FILE")),
      flow(QStringLiteral("flow"), QStringLiteral("Run one flow step with the parameters PARAMS ('p1|p2')."),
           QStringLiteral("NAME")),
      tour(QStringLiteral("tour"), QStringLiteral("Save a PNG of every registered window in DIR."),
           QStringLiteral("DIR")) {
    parser.setApplicationDescription(QStringLiteral("The mavu host: logs in and shows the module's windows."));
    parser.addOptions({db, operatorNo, module, flow, tour});
    parser.addPositionalArgument(QStringLiteral("PARAMS"), QStringLiteral("The flow step's parameters."));
}

bool HostOptions::needsNoDisplay(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return !parser.parse(arguments) || parser.isSet(help) || parser.isSet(QStringLiteral("help-all")) ||
           parser.isSet(flow) || parser.isSet(tour);
}

} // namespace mavuhost

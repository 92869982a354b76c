#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace mavuhost {

/// The command line of mavuhost: [--db FILE] [--operator N] [--module FILE] [--flow NAME PARAMS | --tour DIR].
/// It is read once before the application object exists, to choose the platform, and again by process(), which
/// also answers --help and a wrong command line.
struct HostOptions {
    HostOptions();

    /// True when the run shows no window on a display: --help, a wrong command line (both only print), --flow
    /// and --tour.
    bool needsNoDisplay(int argc, char* argv[]);

    QCommandLineParser parser;
    const QCommandLineOption help;
    const QCommandLineOption db;
    const QCommandLineOption operatorNo;
    const QCommandLineOption module;
    const QCommandLineOption flow;
    const QCommandLineOption tour;
};

} // namespace mavuhost

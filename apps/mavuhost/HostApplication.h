#pragma once

#include <functional>

#include <QApplication>

namespace mavuhost {

/// Runs the delivery of one event; an exception escaping it is written to the host log and shown
/// in an error box, and the event counts as not handled. The program goes on.
bool deliverReportingErrors(const std::function<bool()>& deliver);

/// The host's application object: an exception that escapes an event handler of the module or the
/// host is shown as an error instead of ending the program.
class ReportingApplication : public QApplication {
public:
    ReportingApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace mavuhost

// Signals between sessions, as Oracle's dbms_alert gives them: sent when the signalling transaction commits,
// received by every session that watches the name.
#include <algorithm>
#include <utility>

#include <QThread>

#include "platform/sql/engine/DatabaseImpl.h"

namespace mavu::sql {

namespace {

/// Oracle's bound on an alert's message.
constexpr size_t kMessageBytes = 1800;
constexpr size_t kNameBytes = 30;

/// The name in lower case; a name that is no plain identifier is refused (it becomes the server's channel name).
std::string alertName(const std::string& name) {
    const std::string lower = lowerAscii(name);
    const bool plain = !lower.empty() && lower.size() <= kNameBytes && lower[0] >= 'a' && lower[0] <= 'z' &&
                       std::all_of(lower.begin(), lower.end(), [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$' || c == '#';
                       });
    if (!plain)
        throw SqlError(QStringLiteral("ORA-20000: invalid alert name '%1'").arg(QString::fromStdString(name)));
    return lower;
}

} // namespace

void registerAlertProcedure(Database& db, Backend& backend) {
    db.registerProcedure("dbms_alert.signal", [&backend](ProcedureCall& call) {
        if (call.argumentCount() != 2)
            throw SqlError(QStringLiteral("ORA-06550: PLS-00306: wrong number or types of arguments in call to "
                                          "'SIGNAL'"));
        const Value& message = call.argument(1);
        const std::string text = message.isNull() ? std::string() : message.toText();
        if (text.size() > kMessageBytes)
            throw SqlError(QStringLiteral("ORA-20000: the alert message is longer than %1 bytes").arg(kMessageBytes));
        const std::string name = alertName(call.argument(0).isNull() ? std::string() : call.argument(0).toText());
        oracleErrors([&] { backend.signalAlert(name, text); });
    });
}

void Database::Impl::AlertReceiverFree::operator()(QSocketNotifier* notifier) const {
    delete notifier;
}

bool Database::watchAlerts(const std::string& name, QObject* context,
                           std::function<void(const std::string& message)> arrived) {
    const std::string key = alertName(name);
    std::lock_guard lock(d->mutex);
    const Impl::Call call(*d);
    if (!oracleErrors([&] { return d->backend->listenAlerts(key); }))
        return false;
    if (!d->alertReceiver) {
        d->alertReceiver.reset(new QSocketNotifier(d->backend->alertSocket(), QSocketNotifier::Read));
        QObject::connect(d->alertReceiver.get(), &QSocketNotifier::activated, d->alertReceiver.get(),
                         [impl = d.get()] { impl->deliverAlerts(); });
        // Signals read with a statement's results leave nothing on the socket: they are handed on from the event loop.
        d->backend->setAlertHook([impl = d.get()] {
            if (!impl->alertDeliveryPosted.exchange(true))
                QMetaObject::invokeMethod(
                    impl->alertReceiver.get(), [impl] { impl->deliverAlerts(); }, Qt::QueuedConnection);
        });
    }
    std::erase_if(d->alertWatches,
                  [&](const Impl::AlertWatch& w) { return !w.context || (w.context == context && w.name == key); });
    d->alertWatches.push_back(Impl::AlertWatch{key, context, std::move(arrived)});
    return true;
}

void Database::Impl::deliverAlerts() {
    alertDeliveryPosted = false;
    std::vector<std::pair<AlertWatch, std::string>> calls;
    {
        std::lock_guard lock(mutex);
        std::vector<BackendAlert> alerts;
        // A lost connection keeps its socket readable: the receiver stops, and the hosts' polls report the loss.
        if (!backend->takeAlerts(alerts))
            alertReceiver->setEnabled(false);
        std::erase_if(alertWatches, [](const AlertWatch& w) { return !w.context; });
        for (const BackendAlert& alert : alerts)
            for (const AlertWatch& watch : alertWatches)
                if (watch.name == alert.name)
                    calls.emplace_back(watch, alert.message);
    }
    for (const auto& [watch, message] : calls) {
        if (!watch.context)
            continue;
        if (watch.context->thread() == QThread::currentThread())
            watch.arrived(message);
        else
            QMetaObject::invokeMethod(
                watch.context, [arrived = watch.arrived, message] { arrived(message); }, Qt::QueuedConnection);
    }
}

} // namespace mavu::sql

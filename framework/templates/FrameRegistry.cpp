/*
 * Keeps the frame factories and the rate routines in function-local statics. They are built on
 * first use, so a registration run by another module's namespace-scope initialiser finds them
 * ready whatever the load order.
 */
#include "framework/templates/FrameRegistry.h"

#include <QHash>

namespace {

QHash<QString, TFrameFactory>& classes() {
    static QHash<QString, TFrameFactory> registry;
    return registry;
}

TCurrencyRateServices& rateServices() {
    static TCurrencyRateServices services;
    return services;
}

} // namespace

void RegisterFrameClass(const QString& className, const TFrameFactory& factory) {
    classes().insert(className, factory);
}

void UnregisterFrameClass(const QString& className) {
    classes().remove(className);
}

QWidget* CreateFrameClass(const QString& className, QWidget* owner) {
    const auto found = classes().constFind(className);
    return found == classes().constEnd() ? nullptr : found.value()(owner);
}

void RegisterCurrencyRateServices(const TCurrencyRateServices& services) {
    // The whole set is replaced. Until the first registration its functions are empty, and calling
    // an empty std::function throws.
    rateServices() = services;
}

const TCurrencyRateServices& CurrencyRateServices() {
    return rateServices();
}

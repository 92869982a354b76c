#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class QWidget;

// The classes the frame host creates for its pages, registered by name by the subsystems that own
// them, and the currency-rate routines it calls when a rate window closes.

/// Creates a page's content with the frame host as its owner.
using TFrameFactory = std::function<QWidget*(QWidget* owner)>;

/// Registers (or replaces) the class of that name.
void RegisterFrameClass(const QString& className, const TFrameFactory& factory);
/// Removes the class of that name.
void UnregisterFrameClass(const QString& className);
/// A new content of the class; nullptr when no subsystem registered it.
QWidget* CreateFrameClass(const QString& className, QWidget* owner);

/// The currency-rate unit's changed-dates list and its mid-price recalculation.
struct TCurrencyRateServices {
    /// The dates (yyyymmdd) whose rates changed; empty when there is no list.
    std::function<QStringList()> ChangedRateDates;
    /// Recomputes the mid prices of the dates and releases the list.
    std::function<void(const QStringList& dates)> RecalcRateMidPrices;
    /// Empties and releases the list and clears its reference.
    std::function<void()> ReleaseChangedRateDates;
};

void RegisterCurrencyRateServices(const TCurrencyRateServices& services);

/// Registers the currency-rate services (a braced TCurrencyRateServices) when the module loads.
#define MAVU_REGISTER_RATE_SERVICES(...)                                                                               \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool RateServicesRegistered = (RegisterCurrencyRateServices(__VA_ARGS__), true);            \
    }
const TCurrencyRateServices& CurrencyRateServices();

#include "platform/host/UiBackend.h"

#include <stdexcept>

namespace mavu::host {

namespace {

UiBackend*& installedBackend() {
    static UiBackend* backend = nullptr;
    return backend;
}

UiBackend*& defaultBackend() {
    static UiBackend* backend = nullptr;
    return backend;
}

} // namespace

std::vector<int> messageBoxButtons(int flags) {
    switch (flags & MbFlag::ButtonMask) {
    case MbFlag::OkCancel:
        return {MbResult::Ok, MbResult::Cancel};
    case MbFlag::AbortRetryIgnore:
        return {MbResult::Abort, MbResult::Retry, MbResult::Ignore};
    case MbFlag::YesNoCancel:
        return {MbResult::Yes, MbResult::No, MbResult::Cancel};
    case MbFlag::YesNo:
        return {MbResult::Yes, MbResult::No};
    case MbFlag::RetryCancel:
        return {MbResult::Retry, MbResult::Cancel};
    default:
        return {MbResult::Ok};
    }
}

int messageBoxDefault(int flags) {
    const std::vector<int> buttons = messageBoxButtons(flags);
    const size_t index = (flags & MbFlag::DefaultButtonMask) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

bool UiBackend::printPreview(QWidget* parent, const QString& caption, const PaintPages& paint) {
    return printPreview(parent, caption, paint, PageOrientation::Portrait);
}

UiBackend& UiDriver::instance() {
    if (UiBackend* backend = installedBackend())
        return *backend;
    if (UiBackend* backend = defaultBackend())
        return *backend;
    throw std::logic_error("no UI backend: the platform's widget library is not loaded");
}

void UiDriver::setBackend(UiBackend* backend) {
    installedBackend() = backend;
}

UiBackend* UiDriver::installed() {
    return installedBackend();
}

void UiDriver::setDefaultBackend(UiBackend* backend) {
    defaultBackend() = backend;
}

} // namespace mavu::host

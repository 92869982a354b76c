#pragma once

#include <QString>

class QWidget;

namespace mavuhost {

/// The module library (libmavuSysMgr.so), loaded once with dlopen and unloaded when this object goes;
/// exports are resolved by name. Failures leave the reason in error(), in the host's own wording.
class ModuleLibrary {
public:
    using Opener = QWidget* (*)(QWidget* owner, const char* params);
    /// A frame that another module embeds in its own control, its only argument.
    using ControlFrameOpener = QWidget* (*)(QWidget* control);
    /// A modal dialog opened with one text, answering 0 or 1.
    using TextDialogOpener = int (*)(const char* text);
    using FlowStep = int (*)(const char* params, char* message, int messageSize);
    using DialogOpener = int (*)(QWidget* owner, const char* params);
    /// A modal dialog that hands back a text (the finder's chosen inter code) through the caller's buffer.
    using ResultDialogOpener = int (*)(QWidget* owner, const char* params, char* result, int resultSize);

    ModuleLibrary() = default;
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    /// The library file: `override` when given, else libmavuSysMgr.so beside the executable when it is
    /// there, else the one the build made.
    static QString locate(const QString& override);

    bool load(const QString& path);
    QString error() const { return m_error; }

    /// The library's own export of that name, or nullptr with error() set.
    void* resolve(const QString& functionName);
    template <typename Function> Function resolveAs(const QString& functionName) {
        return reinterpret_cast<Function>(resolve(functionName));
    }

private:
    void* m_handle = nullptr;
    QString m_error;
};

} // namespace mavuhost

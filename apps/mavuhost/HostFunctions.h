#pragma once

#include <optional>
#include <vector>

#include <QString>

namespace mavu::sql {
class Database;
}

namespace mavuhost {

/// Kinds of exports in the host's function table (thostfunction.c_function_kind).
/// EmbeddedOpener: a window opener that another module calls with a parameter text of its own (vc_params alone),
/// and embeds in its control; the host stands in for that module and docks the window like the others.
/// ControlFrameOpener: a frame opener whose one argument is the control that will hold it
/// (QWidget* F(QWidget* control)); the host gives it a holder of its own and docks that.
/// TextDialogOpener: a modal dialog that another module opens with one text of its own (vc_params alone) and
/// that answers 0 or 1 (int F(const char* text)).
enum class FunctionKind {
    FrameOpener = 1,
    WindowOpener = 2,
    FlowStep = 3,
    DialogOpener = 4,
    ResultDialogOpener = 5,
    EmbeddedOpener = 6,
    ControlFrameOpener = 7,
    TextDialogOpener = 8
};

/// One row of thostfunction: the export a menu item runs.
struct HostFunction {
    QString menuNo;
    QString functionName;
    FunctionKind kind = FunctionKind::FrameOpener;
    QString params;

    bool opensWindow() const {
        return kind == FunctionKind::FrameOpener || kind == FunctionKind::WindowOpener ||
               kind == FunctionKind::EmbeddedOpener || kind == FunctionKind::ControlFrameOpener;
    }
    /// What the export receives: openers get the menu code and the second field (vc_params), each followed
    /// by ';'; flow steps get vc_params, their '|'-separated parameters, and so do dialog openers with a result
    /// buffer, whose parameter text is their own (empty for a finder opened from the menu).
    QString callParams() const;
};

/// The function of a menu, or none when the menu has no row (or a row of an unknown kind).
std::optional<HostFunction> findHostFunction(mavu::sql::Database& db, const QString& menuNo);
/// Every row of the table whose kind is known, in menu-number order.
std::vector<HostFunction> allHostFunctions(mavu::sql::Database& db);

} // namespace mavuhost

#pragma once

#include <cstdio>

#include <QString>

namespace mavuhost {

class ModuleLibrary;

/// `mavuhost --flow NAME PARAMS`: runs the flow step export NAME with its '|'-separated parameters, printing
/// each progress line on `out` as it comes, then the result code and the step's message. Returns the
/// process's exit code: 0 when the step succeeded (a result of 0 or above), 1 when it failed or is missing.
int runFlowStep(ModuleLibrary& module, const QString& name, const QString& params, std::FILE* out);

/// Writes one line and flushes it, so that a reader of a pipe sees it at once.
void printLine(std::FILE* out, const QString& line);

} // namespace mavuhost

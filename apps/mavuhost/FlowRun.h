#pragma once

#include <cstdio>

#include <QString>

#include "apps/mavuhost/ModuleLibrary.h"

namespace mavuhost {

/// What a flow step answered: its result code and the line "NAME: CODE MESSAGE".
struct FlowStepResult {
    int code = -1;
    QString text;
};

/// Calls the flow step export `step` (named `name`) with its parameters; exceptions pass through.
FlowStepResult callFlowStep(ModuleLibrary::FlowStep step, const QString& name, const char* params);

/// `mavuhost --flow NAME PARAMS`: runs the flow step export NAME with its '|'-separated parameters, printing
/// each progress line on `out` as it comes, then the result code and the step's message. Returns the
/// process's exit code: 0 when the step succeeded (a result of 0 or above), 1 when it failed.
int runFlowStep(ModuleLibrary::FlowStep step, const QString& name, const QString& params, std::FILE* out);

/// Writes one line and flushes it, so that a reader of a pipe sees it at once.
void printLine(std::FILE* out, const QString& line);

} // namespace mavuhost

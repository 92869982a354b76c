#pragma once

#include <cstdio>

#include <QString>

#include "apps/mavuhost/ModuleLibrary.h"

namespace mavuhost {

/// What a flow step answered: its result code (0 or above: success) and the message it left in its buffer.
struct FlowStepResult {
    int code = -1;
    QString message;

    bool succeeded() const { return code >= 0; }
};

/// Calls the flow step export `step` with its parameters; exceptions pass through.
FlowStepResult callFlowStep(ModuleLibrary::FlowStep step, const char* params);
/// The batch run's result line: "NAME: CODE MESSAGE".
QString flowStepLine(const QString& name, const FlowStepResult& result);
/// What the host shows of a step run from its menu: "CAPTION执行成功" or "CAPTION执行失败", then the step's own
/// message on a line of its own when it left one.
QString flowStepReport(const QString& caption, const FlowStepResult& result);

/// `mavuhost --flow NAME PARAMS`: runs the flow step export NAME with its '|'-separated parameters, printing
/// each progress line on `out` as it comes, then the result code and the step's message. Returns the
/// process's exit code: 0 when the step succeeded (a result of 0 or above), 1 when it failed.
int runFlowStep(ModuleLibrary::FlowStep step, const QString& name, const QString& params, std::FILE* out);

/// Writes one line and flushes it, so that a reader of a pipe sees it at once.
void printLine(std::FILE* out, const QString& line);

} // namespace mavuhost

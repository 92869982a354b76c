#pragma once

#include <QString>

// How every flow step meets the host: its texts in and its message out.

/// The flow step's message written into the caller's buffer (UTF-8, cut at a character, zero-terminated).
void PutStepMessage(const QString& text, char* message, int messageSize);

/// Runs a step on the host's texts: the parameters and the message buffer (its text the step's ErrMsg on entry,
/// its message on return). An exception that leaves the step gives -1 with its text as the message.
int RunFlowStep(int (*step)(const QString& params, QString& errMsg), const char* params, char* message,
                int messageSize);

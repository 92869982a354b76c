#pragma once

#include <QString>

/// The reason dialog of a single pass or refusal: its caption, label and the keys of the saved reasons.
struct TReasonAsk {
    const char16_t* caption;
    const char16_t* label;
    const char* section;
    const char* prefix;
    const char* countKey;
};

/// Asks the reason (at most 64 characters, may stay empty) on an emptied box; false when cancelled.
bool AskReviewReason(const TReasonAsk& ask, QString& reason);

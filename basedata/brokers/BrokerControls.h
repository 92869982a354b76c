#pragma once

#include <QString>

#include "framework/templates/TaggedRows.h"

// The rows of the broker window's dialogs are tagged rows (framework/templates/TaggedRows.h).

/// The OMGEO number `code` fits the OMGEO code type `type`: 8 or 11 characters for "BIC" (or none), at most 8 for
/// "OG". A refusal is shown in an information box.
bool CheckOMGEOCode(const QString& type, const QString& code);

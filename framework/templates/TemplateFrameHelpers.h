#pragma once

#include <QString>
#include <QStringList>

#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/core/TableDescription.h"

// What the subsystems' list frames share on top of the templates.

/// The value of `field` (any case) in a key text of the templates ("FIELD|value" pairs joined by '^').
QString KeyTextValue(const QString& keyText, const QString& field);

/// The menu code of a host parameter string (field 0 at ';').
QString MenuCodeOf(const QString& params);

/// Registers the query dialog `Query` and the edit dialog `Edit` as the frame's dialog functions.
template <class Edit, class Query> void SetTemplateDialogs(TfmBaseMgntTemplateFrame& frame) {
    const TFrameDialogs dialogs = TemplateDialogs<Edit, Query>();
    frame.SetDialogFuncs(dialogs.query, dialogs.edit);
}

#pragma once

#include <initializer_list>

#include <QString>

#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"

class QWidget;

// The controls the foreign futures and option dialogs share.

/// A number edit of `kind` bound as `keyword` (with `decimals` for heNumeric).
TQmEdit* NewNumberEdit(QWidget* parent, const char* name, const char* keyword, EditKind kind, int decimals = 0);
/// A date or time picker bound as `keyword`.
TQmDateTimePicker* NewPicker(QWidget* parent, const char* name, const char* keyword, TDateTimeKind kind);

/// A date bound as `keyword`, with its check box, unticked.
TQmDateTimePicker* NewQueryDate(QWidget* parent, const char* name, const char* keyword);
/// A row "from ~ to" of two controls.
QWidget* QueryRangeRow(QWidget* parent, QWidget* from, QWidget* to);
/// Presets the pickers to the business date and unticks them.
void ResetQueryDates(std::initializer_list<TQmDateTimePicker*> pickers);

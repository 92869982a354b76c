#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "platform/controls/QmControl.h"

class QTabWidget;
class QWidget;
class TQmDateTimePicker;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;

// The bound controls of the security edit dialog, made by kind.

/// A text edit of at most `maxLength` bytes (no limit for 0).
TQmEdit* NewTextEdit(QWidget* parent, const char* name, const char* keyword, int maxLength = 0);
/// A numeric edit with `decimals` decimals and at most `max` (no limit for 0).
TQmEdit* NewNumberEdit(QWidget* parent, const char* name, const char* keyword, int decimals, double max = 0);
/// A linked code: exactly eight characters.
TQmEdit* NewCodeEdit(QWidget* parent, const char* name, const char* keyword);
/// A date with a tick box; unticked means no date.
TQmDateTimePicker* NewDatePicker(QWidget* parent, const char* name, const char* keyword);
/// A picker over the fixed items "code|text", given as a list or joined by ','.
TfmListFrame* NewListPicker(QWidget* parent, const char* name, const char* keyword, const QStringList& items);
TfmListFrame* NewListPicker(QWidget* parent, const char* name, const char* keyword, const char* items);
TfmDictionary* NewDictionaryPicker(QWidget* parent, const char* name, const char* keyword, int dictionary,
                                   bool multiSelect = false);
/// The rows of a select of codes and names, as picker items.
TPickerSource SelectSource(std::function<QString()> sql);
/// A row of `control` followed by `trailing` (a button or a unit text), in the control's place.
QWidget* NewControlRow(QWidget* control, QWidget* trailing);
/// A tab page of `tabs`.
QWidget* NewSheet(QTabWidget* tabs, const char* name, const QString& caption);

/// One of the trading-code parameters 60890, 60915, 61031, 61190 is on.
bool TradingCodeInUse();
/// A stored fraction as shown: times 100.
QString PercentText(const QString& stored);

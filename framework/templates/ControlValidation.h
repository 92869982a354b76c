#pragma once

#include <initializer_list>

#include <QString>

class QWidget;
class TQmControl;
struct TSQLParam;

// The checks of a dialog's bound controls when it saves, and what they tell the operator.

/// The caption an operator reads beside a control: its form-layout label, the label whose buddy it
/// is, the label left of it in a grid or with its Tag, without '&', blanks, line breaks and a
/// final colon; empty when there is none.
QString ControlCaption(QWidget* control);

/// Validates one typed control as ValidateBoundControls does; false after the control got the
/// focus. A control that is no typed control passes.
bool ValidateControl(QWidget* control);

/// Validates the bound controls under `container` that are enabled and not hidden, in their order,
/// also those on pages not shown: each own rule runs again, and a control's owner check runs when
/// a check is owed (see TQmControl::checkOwed). The first control that refuses its value gets the
/// focus, with its page brought up, and the result is false; when its own rule refused it, its
/// message is shown (the window's text, else its caption and the reason), while an owner check
/// tells the operator itself.
bool ValidateBoundControls(QWidget* container);

/// Marks each control as one that must not be left empty.
void RequireValues(std::initializer_list<TQmControl*> controls);

/// Disables each control: its value is shown, not edited.
void DisableControls(std::initializer_list<QWidget*> controls);

/// Gives each text edit under `container` bound to a column of `table` that has no maximum length
/// of its own the column's width in bytes, as the database declares it.
void LimitTextsToColumns(QWidget* container, const TSQLParam& table);

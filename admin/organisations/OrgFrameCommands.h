#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class TDBGridEh;
class TfmBaseMgntTemplateFrame;

// What the organisation and the department list share: the delete and cancel buttons on one handler, changes
// allowed by digit '3' of the menu, hidden columns and cancelled rows drawn red.

/// Connects the delete button (`cancel` false) and the cancel button (`cancel` true) to `handler`.
void RouteDeleteAndCancel(TfmBaseMgntTemplateFrame& frame, const std::function<void(bool cancel)>& handler);
/// Leaves modify, delete and cancel enabled only when the menu's extra rights hold the digit '3'.
void EnableChangesByDigitThree(TfmBaseMgntTemplateFrame& frame, const QString& extraRights);
/// Hides the grid's columns of those fields (any case), on screen and in print.
void HideColumns(TDBGridEh& grid, const QStringList& fields);
/// Draws the rows whose `statusField` is "2" (cancelled) in red.
void MarkCancelledRowsRed(TDBGridEh& grid, const QString& statusField);

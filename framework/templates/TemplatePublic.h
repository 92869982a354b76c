#pragma once

#include <cstdint>
#include <functional>

#include <QChar>
#include <QString>
#include <QStringList>

#include "framework/templates/core/ConditionText.h"
#include "framework/templates/core/ConfigStatements.h"
#include "framework/templates/core/SelectParser.h"
#include "framework/templates/core/StatementText.h"
#include "framework/templates/core/TemplateLists.h"
#include "framework/templates/core/TemplateRecords.h"

class QColor;
class QObject;
class QFont;
class QTime;
class QWidget;
class TQmDataSet;
class TQmEdit;
class Tqmcheckcombo;

// The public routines of the management templates and their dialog functions.

// ---- Conditions and SQL --------------------------------------------------------------------------

/// The where-text of a condition text (see ConditionToWhere); the items it leaves out are written to
/// the host log.
QString ConditionToSQL(const QString& condition, const QStringList& fields);

/// Runs a statement block and, when `entityWord` is not empty and `logKind` not 0, writes its
/// operation-log row, both in one transaction: a failure leaves nothing written. With an input
/// operator the row carries that operator and the logged-in operator as its check operator. Raises
/// operation + entity + "出错:" + the error (written to the host log with the SQL); returns 1.
int ExecSQLWithLog(const QString& sql, const QString& entityWord, const QString& operationWord, const QString& detail,
                   std::uint8_t logKind, int inputOperator);
/// Runs `work` in one transaction of the module's database: committed when it returns, rolled back
/// when it raises. Statements and blocks inside it join it.
void ExecInOneTransaction(const std::function<void()>& work);
/// How a claimed piece of work ended.
enum class TClaimResult {
    Done,       ///< claimed and done, committed
    NotClaimed, ///< the claim changed no row or several: what it claims was not free
    Abandoned,  ///< the work gave up
};
/// Runs `claim`, a statement that changes exactly one row while what it claims is still free, and
/// then `work`, in one transaction, committed when `work` returns true. Nothing is written when the
/// claim is not taken, when `work` returns false, or when it raises (the error passes on).
TClaimResult ExecClaimed(const QString& claim, const std::function<bool()>& work);
/// Runs the claims in order, each a statement that changes exactly one row while what it claims is still free,
/// and then `work`, in one transaction committed when `work` returns: the index of the first claim not taken
/// (nothing is then written and `work` is not run), -1 when all were taken. An error of `work` rolls back and
/// passes on.
int ExecAllClaimed(const QStringList& claims, const std::function<void()>& work);

/// The conditions under which the logged-in operator may decide a review entry, for the where-text
/// of a decision on tcheck (see DecisionConditionSQL; system parameter 30301 allows self-review).
QString CheckDecisionConditionSQL();
/// Why the logged-in operator may not decide review entry `inputNo` now (its entity word in the
/// text); empty when he may.
QString CheckDecisionRefusal(const QString& inputNo, const QString& entityWord);

/// Why the logged-in operator's claim of review entry `inputNo` changed no row: "不能复核自己录入的记录" for his own
/// entry (unless self-review is allowed), else `decidedText`, the entry having been decided meanwhile.
QString ClaimRefusal(const QString& inputNo, const QString& decidedText);

/// The reviewers of the menu, each followed by ','.
QString GetReviewOperators(const QString& menuCode);
/// Sends the review notice of an entry (kind 1 add, 2 modify, 6 delete) to the reviewers of the
/// menu, when system parameter 30121 is on.
void SendCheckNotice(const QString& text, const QString& menuCode, int kind);

// ---- Control values ------------------------------------------------------------------------------

/// The binding keyword of a control: the HelpKeyword of a typed control, else its "HelpKeyword"
/// property.
QString ControlHelpKeyword(const QObject* control);
/// The value of the control under `container` bound to `fieldName` (field 0 of its keyword, any
/// case); empty when there is none.
QString GetControlValueByKeyword(const QString& fieldName, QWidget* container);
/// Sets the value of a control as a snapshot holds it; false (nothing changed) for a control the
/// routine does not handle.
bool SetControlValue(QWidget* control, const QString& value);
/// The value of a control as a snapshot holds it.
QString GetControlValue(QWidget* control);
/// The values of the controls under `container`, shown or hidden (with `qmOnly` only the typed
/// controls), keyed by their path of names, as a packet text.
QString SaveControlValues(QWidget* container, bool qmOnly);
/// Puts a snapshot back; a control missing from it is emptied. False when a control's class is not
/// one SetControlValue handles.
bool RestoreControlValues(QWidget* container, const QString& snapshot, bool qmOnly);
/// The edit's text as a number of a numeric kind gives it: without separators, "0" for no number.
QString GetNumberEditText(const TQmEdit* edit);
/// Draws a control's texts in the shadow colour, as a dialog shows a value it only displays.
void ShadowText(QWidget* control);
/// The edit's text without thousands separators.
QString GetEditText(const TQmEdit* edit);
/// The time as an hhnnss integer.
int TimeToInt(const QTime& time);
/// The display label of the dataset's field; the field name when there is no such field.
QString GetFieldDisplayLabel(TQmDataSet* dataSet, const QString& fieldName);
/// The '|'-column `column` of each checked item, joined with ','.
QString GetCheckComboValues(Tqmcheckcombo* combo, int column);
/// Checks the items whose column `column` the ','-list names; nothing for a blank list.
void SetCheckComboValues(Tqmcheckcombo* combo, int column, const QString& values);
/// name, size, flags (bold, italic, underline, strike-out as '1'/'0') and the colour as an RGB
/// integer, joined by `separator`.
QString FontToText(const QFont& font, const QColor& color, QChar separator);
/// Reads a FontToText text back; nothing for an empty text.
void TextToFont(const QString& text, QChar separator, QFont& font, QColor& color);

// ---- Print settings ------------------------------------------------------------------------------

/// Reads the print settings of a saved layout; `config` stays as it is when there is none.
void LoadPreviewConfig(const QString& key1, const QString& key2, const QString& configType, const QString& operatorNo,
                       TPrevewConfig& config);

// ---- Lists ---------------------------------------------------------------------------------------

/// Fills `rows` with the rows of a select, the first `fieldCount` fields (0 all) joined by
/// `separator`; returns the number of rows.
int FillStringsFromSQL(const QString& sql, QStringList& rows, QChar separator, int fieldCount);
int FillStringsFromSQLDefault(const QString& sql, QStringList& rows, QChar separator);

#pragma once

#include <QString>

#include "platform/memtable/Rows.h"

#include <functional>
#include <initializer_list>

class QFormLayout;
class QHBoxLayout;
class QObject;
class QWidget;
class TDBGridEh;
class TQMQuery;
class TQmBitBtn;
class TQmEdit;
class TfmListFrame;
class TfmWzStockCode;

// Routines the bond schedule windows share: the security of a typed code, rates typed in percent, and
// their queries and bottom-bar buttons.

/// The cached security of report code `code` in market `market`; an empty row when there is none.
RStockInfo StockInfoB(const QString& code, const QString& market);
/// A number typed in percent as the fraction it stands for, in plain decimal form ("3.5" gives "0.035"),
/// shifted on the text so that no digit is lost. Raises MavuError for a text that is no plain decimal number.
QString PercentToFraction(const QString& percent);
/// A read-only grid of a schedule window, sorted locally by a title click.
TDBGridEh* NewScheduleGrid(QWidget* owner, const char* name);
TQmBitBtn* NewScheduleButton(QWidget* owner, const char* name, const char* caption);
/// Clears the edits `cleared`, then enables the inputs (white) or disables them (button face).
void SetScheduleInputs(std::initializer_list<TQmEdit*> cleared, std::initializer_list<QWidget*> inputs, bool enabled);
/// The confirm and cancel buttons as the last row of the inputs.
void AddConfirmRow(QFormLayout* inputs, QWidget* ok, QWidget* cancel);
/// The bottom bar: the buttons at its right end.
QHBoxLayout* NewButtonBar(std::initializer_list<QWidget*> buttons);
/// A schedule window of a fixed size: its two grids (with their stretch factors) and the inputs side by side,
/// the bottom bar below them.
void LayOutScheduleWindow(QWidget* window, TDBGridEh* left, int leftStretch, TDBGridEh* right, int rightStretch,
                          QFormLayout* inputs, std::initializer_list<QWidget*> buttons, int width, int height);
/// A query of the window on the main database holding `sql`, shown in `grid`.
TQMQuery* NewGridQuery(QWidget* owner, TDBGridEh* grid, const QString& sql);
/// The window's market picker "交易市场:" (fmMarket1) over the bond markets.
void SetUpBondMarketPicker(TfmListFrame* market);
/// The window's security code "证券代码:" (fmStockCode1): at most 8 characters, checked to exist, `validate`
/// run on leaving it.
void SetUpBondCodePicker(TfmWzStockCode* code, std::function<bool()> validate);

class QAbstractButton;
class TClsBase;
/// The caller's sequence of an import: the parser of class `className` is created in `parser` on the first
/// call (owned by `owner`) and kept; it is initialised on the main database, configured and run under the
/// hourglass, `button` disabled meanwhile. False when it did not run to the end: "数据导入初始化失败", a
/// cancelled configuration, or an exception, shown as `errorPrefix` + its message.
bool RunBondImport(TClsBase*& parser, const QString& className, QObject* owner, const QString& errorPrefix,
                   QAbstractButton* button = nullptr);

#pragma once

#include <initializer_list>

#include <QString>

#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"

class QWidget;
class TQmDataSet;
class TfmListFrame;
class TfmWzStockCode;

// The controls the foreign futures and option dialogs share.

/// A number edit of `kind` bound as `keyword` (with `decimals` for heNumeric).
TQmEdit* NewNumberEdit(QWidget* parent, const char* name, const char* keyword, EditKind kind, int decimals = 0);
/// A date or time picker bound as `keyword`.
TQmDateTimePicker* NewPicker(QWidget* parent, const char* name, const char* keyword, TDateTimeKind kind);

/// Presets the pickers to the business date and unticks them.
void ResetQueryDates(std::initializer_list<TQmDateTimePicker*> pickers);

/// The contract month's check on leaving it: "合约月份不合法" for a text that is no yyyymm month.
bool CheckContractMonth(const TQmEdit* month);
/// After a row is loaded: the kinds follow the loaded market and the row's kind is chosen again; the contract
/// picker is limited to the market and shows the row's contract.
void ShowLoadedContract(TfmListFrame* kind, TQmDataSet* row, TfmWzStockCode* contract, const QString& market,
                        const QString& interCode);
/// The add's input check: false with `message` shown when `table` already holds a row of the contract.
bool ContractRowIsNew(const char* table, const QString& interCode, const char* message);

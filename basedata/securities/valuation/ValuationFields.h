#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// One field of a valuation file: caption, field name (upper case), column index (from 0) and whether the
/// run reads it.
struct TValuationFieldRec {
    QString Caption;
    QString FieldName;
    int ColumnIndex = 0;
    bool Selected = true;
};
using TValuationFields = QList<TValuationFieldRec>;

/// Field name, "|", column index of every entry, joined by ";" (no ";" at the end).
QString FieldSettingsText(const TValuationFields& fields);
/// Takes name and index of each ";"-part of a stored setting into the entry of its position (parts past the
/// table are ignored). A part whose index is not an integer stops the parsing with the error in `error`; the
/// entries taken before keep their new values.
bool ParseFieldSettings(const QString& text, TValuationFields& fields, QString& error);
/// Maps the selected entries' field names onto their header positions (names without regard to case); the
/// names not found, joined by ",".
QString SetConfigFieldIndex(TValuationFields& fields, const QStringList& header);
/// The entry of a caption; nullptr when none has it.
TValuationFieldRec* FindFieldRec(TValuationFields& fields, const QString& caption);

/// "上交所" 1, "深交所" 2, "银行间债券市场" 5; any other text is `other` (the text itself when null).
QString MarketNoOfName(const QString& text, const QString* other = nullptr);
/// " 上交所", " 深交所", " 银行间债券市场" for the markets "1", "2", "5" the setting holds.
QString MarketNamesText(const QString& markets);
/// Whether the market number is one of the ","-list.
bool InMarketList(const QString& marketNo, const QString& markets);

/// A stored Boolean setting: "-1"/"True" true, "0"/"False" false (any letter case), else the default.
bool ReadBoolSetting(const QString& text, bool defaultValue);
/// The form Boolean settings are stored in: "-1" or "0".
QString BoolSettingText(bool value);

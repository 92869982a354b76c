/*
 * Holds the helpers the valuation imports use for their field tables and stored settings. A field
 * table is turned into text and back by position, so the order of its entries is part of the
 * stored format. Column indexes come either from such a setting or from matching field names
 * against a file's header. The remaining functions translate between market numbers and names and
 * between Boolean values and their stored text.
 */
#include "basedata/securities/valuation/ValuationFields.h"

namespace {

const QString kMarketNames[][2] = {{QStringLiteral("1"), QStringLiteral("上交所")},
                                   {QStringLiteral("2"), QStringLiteral("深交所")},
                                   {QStringLiteral("5"), QStringLiteral("银行间债券市场")}};

} // namespace

QString FieldSettingsText(const TValuationFields& fields) {
    QStringList entries;
    for (const TValuationFieldRec& field : fields) {
        entries.append(field.FieldName + u'|' + QString::number(field.ColumnIndex));
    }
    return entries.join(u';');
}

// Entries are matched by position, not by name: "A|0;B|2" sets the first two and leaves later ones
// alone. A part without a bar is an error, so an empty text fails too unless the table is empty.
bool ParseFieldSettings(const QString& text, TValuationFields& fields, QString& error) {
    const QStringList parts = text.split(u';');
    for (int i = 0; i < parts.size() && i < fields.size(); ++i) {
        const QString& part = parts[i];
        const qsizetype bar = part.indexOf(u'|');
        bool ok = false;
        const int index = part.mid(bar + 1).trimmed().toInt(&ok);
        if (bar < 0 || !ok) {
            error = QStringLiteral("'%1' is not a valid integer value").arg(part.mid(bar + 1));
            return false;
        }
        fields[i].FieldName = part.left(bar);
        fields[i].ColumnIndex = index;
    }
    return true;
}

QString SetConfigFieldIndex(TValuationFields& fields, const QStringList& header) {
    QStringList missing;
    for (TValuationFieldRec& field : fields) {
        if (!field.Selected) {
            continue;
        }
        qsizetype at = -1;
        // Stops at the first match, so the leftmost of several equal headings wins.
        for (qsizetype c = 0; c < header.size() && at < 0; ++c) {
            if (header[c].trimmed().compare(field.FieldName, Qt::CaseInsensitive) == 0) {
                at = c;
            }
        }
        if (at < 0) {
            // A field that is not found keeps its old index, so the indexes may be used only when
            // the result is empty.
            missing.append(field.FieldName);
        } else {
            field.ColumnIndex = int(at);
        }
    }
    return missing.join(u',');
}

TValuationFieldRec* FindFieldRec(TValuationFields& fields, const QString& caption) {
    for (TValuationFieldRec& field : fields) {
        if (field.Caption == caption) {
            return &field;
        }
    }
    return nullptr;
}

QString MarketNoOfName(const QString& text, const QString* other) {
    for (const auto& [number, name] : kMarketNames) {
        if (text == name) {
            return number;
        }
    }
    return other ? *other : text;
}

// Names follow the order of the table, not of the setting: "5,1" gives " 上交所 银行间债券市场".
QString MarketNamesText(const QString& markets) {
    QString names;
    for (const auto& [number, name] : kMarketNames) {
        if (markets.contains(number)) {
            names += u' ' + name;
        }
    }
    return names;
}

bool InMarketList(const QString& marketNo, const QString& markets) {
    // The added commas make the test match whole numbers: "5" is not found in "15,2", since
    // ",15,2," has no ",5,".
    return (u',' + markets + u',').contains(u',' + marketNo + u',');
}

bool ReadBoolSetting(const QString& text, bool defaultValue) {
    const QString value = text.trimmed();
    if (value == u"-1" || value.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (value == u"0" || value.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    return defaultValue;
}

QString BoolSettingText(bool value) {
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

#include "common/comm/FormatSettings.h"

#include <QLocale>

namespace {

/// The first character of a date pattern that is neither a pattern letter nor a quote.
QChar separatorOf(const QString& pattern) {
    for (const QChar c : pattern) {
        if (!c.isLetter() && c != QLatin1Char('\'')) {
            return c;
        }
    }
    return QLatin1Char('/');
}

TFormatSettings systemSettings() {
    const QLocale locale = QLocale::system();
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    return {separatorOf(shortDate), shortDate, locale.dateFormat(QLocale::LongFormat),
            locale.timeFormat(QLocale::LongFormat)};
}

} // namespace

TFormatSettings& FormatSettings() {
    static TFormatSettings settings = systemSettings();
    return settings;
}

void SetModuleFormatSettings() {
    const QString date = QStringLiteral("yyyy-MM-dd");
    FormatSettings() = {QLatin1Char('-'), date, date, QStringLiteral("HH:mm:ss")};
}

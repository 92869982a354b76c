#pragma once

#include <QChar>
#include <QString>

/// The process-wide date and time formatting settings, shared with the host: the date separator and the
/// Qt patterns of short and long dates and of long times. Nothing guards them: UI thread only.
struct TFormatSettings {
    QChar DateSeparator;
    QString ShortDateFormat;
    QString LongDateFormat;
    QString LongTimeFormat;
};

/// The settings as they stand; until someone sets them, those of the system locale.
TFormatSettings& FormatSettings();
/// Sets the module's formats: separator '-', short and long date "yyyy-MM-dd", long time "HH:mm:ss".
void SetModuleFormatSettings();

/*
 * Picks single values out of '^'-, '|'- and ';'-separated texts.
 */
#include "framework/templates/TemplateFrameHelpers.h"

#include "common/comm/qmComm.h"

QString KeyTextValue(const QString& keyText, const QString& field) {
    for (const QString& pair : keyText.split(QLatin1Char('^'))) {
        if (SplitField(pair + u'|', 0, u'|').compare(field, Qt::CaseInsensitive) == 0) {
            // Everything after the first '|' is the value, so "NAME|a|b" gives "a|b"; the first
            // matching pair wins.
            return pair.section(QLatin1Char('|'), 1);
        }
    }
    return QString();
}

QString MenuCodeOf(const QString& params) {
    return SplitField(params, 0, u';');
}

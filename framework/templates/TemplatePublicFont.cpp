// Fonts of print titles as texts.

#include "framework/templates/TemplatePublic.h"

#include <QColor>
#include <QFont>

namespace {

QChar flag(bool set) {
    return set ? u'1' : u'0';
}

} // namespace

QString FontToText(const QFont& font, const QColor& color, QChar separator) {
    const QString flags =
        QString(flag(font.bold())) + flag(font.italic()) + flag(font.underline()) + flag(font.strikeOut());
    return font.family() + separator + QString::number(font.pointSize()) + separator + flags + separator +
           QString::number(color.rgb() & 0xFFFFFF);
}

void TextToFont(const QString& text, QChar separator, QFont& font, QColor& color) {
    if (text.isEmpty()) {
        return;
    }
    // The separator must not occur in the family name, or the later fields shift. value() gives an
    // empty text for a missing field, so a short text clears the flags instead of failing.
    const QStringList fields = text.split(separator);
    const QString flags = fields.value(2);
    font.setFamily(fields.value(0));
    // A font sized in pixels reports -1 points; such a size, like a missing one, leaves the font's
    // present size alone.
    if (const int size = fields.value(1).toInt(); size > 0) {
        font.setPointSize(size);
    }
    font.setBold(flags.mid(0, 1) == u"1");
    font.setItalic(flags.mid(1, 1) == u"1");
    font.setUnderline(flags.mid(2, 1) == u"1");
    font.setStrikeOut(flags.mid(3, 1) == u"1");
    color = QColor::fromRgb(QRgb(fields.value(3).toUInt()));
}

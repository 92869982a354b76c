/*
 * Turns colours into stored text and back, and offers them in a combo box. One table of sixteen
 * names serves the conversions in both directions and fills the list, so a name shown in the box
 * is also the text that is stored. A colour outside the table travels as "$" and hexadecimal
 * digits and gets its own list entry when it is first chosen.
 */
#include "platform/controls/ColorBox.h"

#include <array>

#include <QFocusEvent>
#include <QPixmap>

namespace {

struct StandardColor {
    const char* name;
    QRgb rgb;
};

constexpr std::array<StandardColor, 16> kStandardColors{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x800000},
    {"clGreen", 0x008000},
    {"clOlive", 0x808000},
    {"clNavy", 0x000080},
    {"clPurple", 0x800080},
    {"clTeal", 0x008080},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0xFF0000},
    {"clLime", 0x00FF00},
    {"clYellow", 0xFFFF00},
    {"clBlue", 0x0000FF},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0x00FFFF},
    {"clWhite", 0xFFFFFF},
}};

QIcon swatch(const QColor& color) {
    QPixmap picture(16, 12);
    picture.fill(color);
    return QIcon(picture);
}

} // namespace

QString ColorToString(const QColor& color) {
    // The alpha byte is masked off because the table's entries have none; unmasked, an opaque
    // colour would match no name.
    const QRgb rgb = color.rgb() & 0xFFFFFF;
    for (const StandardColor& standard : kStandardColors) {
        if (standard.rgb == rgb)
            return QString::fromLatin1(standard.name);
    }
    // The stored form orders the channels blue, green, red.
    const uint bgr = uint(color.blue()) << 16 | uint(color.green()) << 8 | uint(color.red());
    // Red 12, green 34, blue 56 in hexadecimal becomes "$00563412".
    return QStringLiteral("$%1").arg(bgr, 8, 16, QLatin1Char('0')).toUpper();
}

QColor StringToColor(const QString& text) {
    for (const StandardColor& standard : kStandardColors) {
        if (text.compare(QLatin1String(standard.name), Qt::CaseInsensitive) == 0)
            return QColor(standard.rgb);
    }
    bool ok = false;
    const uint bgr = text.startsWith(QLatin1Char('$')) ? text.mid(1).toUInt(&ok, 16) : 0;
    // `ok` stays false without a leading "$"; nine characters are the "$" and eight digits.
    if (!ok || text.size() > 9)
        return {};
    // The lowest byte is red; the top one is ignored.
    return QColor(int(bgr & 0xFF), int(bgr >> 8 & 0xFF), int(bgr >> 16 & 0xFF));
}

TColorBox::TColorBox(QWidget* parent) : QComboBox(parent) {
    for (const StandardColor& standard : kStandardColors)
        addItem(swatch(QColor(standard.rgb)), QString::fromLatin1(standard.name), QColor(standard.rgb));
    // The first item added to an empty combo box becomes current, so the choice is taken back.
    setCurrentIndex(-1);
    connect(this, &QComboBox::activated, this, [this] { userChanged(); });
}

QColor TColorBox::Selected() const {
    return currentIndex() < 0 ? QColor(Qt::black) : currentData().value<QColor>();
}

void TColorBox::SetSelected(const QColor& color) {
    const QString name = ColorToString(color);
    int index = findText(name);
    if (index < 0) {
        addItem(swatch(color), name, color);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

QString TColorBox::valueAsString() const {
    // The index is tested first because Selected() answers black for no choice, which would be
    // stored as "clBlack".
    return currentIndex() < 0 ? QString() : ColorToString(Selected());
}

void TColorBox::setValueAsString(const QString& value) {
    const QColor color = StringToColor(value);
    if (color.isValid())
        SetSelected(color);
    else
        setCurrentIndex(-1);
    valueSet();
}

void TColorBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    focusLeft(this, event->reason());
}

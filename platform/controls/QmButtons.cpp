/*
 * Gives the check box its "1"/"0" value and builds named push buttons.
 */
#include "platform/controls/QmButtons.h"

TQmCheckBox::TQmCheckBox(QWidget* parent) : QCheckBox(parent) {
    // setChecked() does not emit clicked, so a value set by code is not reported as the user's
    // change.
    connect(this, &QCheckBox::clicked, this, [this] { userChanged(); });
}

QString TQmCheckBox::valueAsString() const {
    return isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void TQmCheckBox::setValueAsString(const QString& value) {
    // Any text but "1", an empty one included, unticks the box.
    setChecked(value == QLatin1String("1"));
    valueSet();
}

QPushButton* NamedButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

#include "platform/controls/QmControl.h"

#include <QWidget>

QString TQmControl::columnValue(int) const {
    return valueAsString();
}

void TQmControl::setColumnValue(int, const QString& value) {
    setValueAsString(value);
}

void TQmControl::change() const {
    if (m_onChange) {
        m_onChange();
    }
}

bool TQmControl::validate() {
    m_lastCheck = checkValue() && (!m_onValidate || m_onValidate());
    m_checked = true;
    return m_lastCheck;
}

bool TQmControl::checkValue() const {
    return m_allowEmpty || !valueAsString().isEmpty();
}

void TQmControl::userChanged() {
    m_checked = false;
    change();
}

void TQmControl::focusLeft(QWidget* self, Qt::FocusReason reason) {
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason || m_checked) {
        return;
    }
    if (!validate()) {
        self->setFocus(Qt::OtherFocusReason);
    }
}

TQmControl* qmControl(QObject* object) {
    return dynamic_cast<TQmControl*>(object);
}

QString qmGetCol(const QString& text, int index, QChar separator) {
    const QStringList fields = text.split(separator);
    return index >= 0 && index < fields.size() ? fields[index] : QString();
}

QStringList splitCodes(const QString& list) {
    QStringList codes;
    for (const QString& part : list.split(QLatin1Char(','))) {
        if (!part.trimmed().isEmpty()) {
            codes.append(part.trimmed());
        }
    }
    return codes;
}

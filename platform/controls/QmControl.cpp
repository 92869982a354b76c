/*
 * Keeps the check state of a control: a change marks the value unchecked, leaving the control runs
 * validate, and validate stores the result. The free functions cut item texts and code lists into
 * parts.
 */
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
    // The handler is not called for a value that refusal() already turns down.
    m_lastCheck = refusal().isEmpty() && (!m_onValidate || m_onValidate());
    m_checked = true;
    m_checkOwed = false;
    return m_lastCheck;
}

QString TQmControl::refusal() const {
    return m_allowEmpty || !valueAsString().isEmpty() ? QString() : QStringLiteral("不能为空！");
}

void TQmControl::userChanged() {
    m_checked = false;
    m_checkOwed = true;
    change();
}

void TQmControl::focusLeft(QWidget* self, Qt::FocusReason reason) {
    // A refused value counts as checked too, so the focus is not pulled back again until the value
    // is marked unchecked.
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

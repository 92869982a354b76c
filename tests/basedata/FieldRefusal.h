#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

#include "platform/controls/QmControl.h"
#include "tests/support/LabelledCase.h"

/// A field of an edit dialog given a value its own rule refuses (empty where it is required, a number outside
/// its limits), and the box that names it.
struct FieldRefusalCase : testsupport::LabelledCase {
    const char* control; ///< the control's objectName
    const char* value;
    const char* box;
};

/// Gives the typed control named `name` under `dialog` the value.
inline void EnterFieldValue(QWidget& dialog, const char* name, const char* value) {
    QWidget* widget = dialog.findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(widget, nullptr) << name;
    TQmControl* control = qmControl(widget);
    ASSERT_NE(control, nullptr) << name;
    control->setValueAsString(QString::fromUtf8(value));
}

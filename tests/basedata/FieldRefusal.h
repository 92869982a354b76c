#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QString>
#include <QWidget>

#include "framework/templates/BaseMgntTemplateFrame.h"
#include "platform/controls/QmControl.h"
#include "platform/host/UiDriver.h"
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

/// Opens the frame's current row in its edit dialog, gives the case's control its value and presses OK; true when
/// the dialog closed saved.
inline bool ModifyCurrentRow(TfmBaseMgntTemplateFrame& frame, mavu::host::ScriptedUiBackend& ui,
                             const FieldRefusalCase& refused) {
    bool saved = false;
    ui.pushDialog([&refused, &saved](QDialog& dialog) {
        EnterFieldValue(dialog, refused.control, refused.value);
        dialog.findChild<QAbstractButton*>(QStringLiteral("btnOk"))->click();
        saved = dialog.result() == QDialog::Accepted;
    });
    frame.btnModifyClick();
    return saved;
}

#include "framework/form/HmSkinSubClass.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include "framework/form/ControlSort.h"
#include "framework/form/QMForm.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmCheckCombo.h"

namespace {

/// The part names of a group: prefix + "." + each state + "." + each piece.
QStringList PartNames(const QString& prefix, const QStringList& states, const QStringList& pieces) {
    QStringList names;
    for (const QString& state : states) {
        for (const QString& piece : pieces)
            names.append(prefix + u'.' + state + u'.' + piece);
    }
    return names;
}

const QStringList ButtonStates = {QStringLiteral("normal"), QStringLiteral("over"), QStringLiteral("focus"),
                                  QStringLiteral("down")};
const QStringList SpeedStates = {QStringLiteral("normal"), QStringLiteral("over"), QStringLiteral("down")};
const QStringList LeftMidRight = {QStringLiteral("left"), QStringLiteral("mid"), QStringLiteral("right")};

QStringList TextBorderGroup() {
    return PartNames(QStringLiteral("png.text"), {QStringLiteral("border")},
                     {QStringLiteral("topleft"), QStringLiteral("topmid"), QStringLiteral("topright"),
                      QStringLiteral("midleft"), QStringLiteral("midright"), QStringLiteral("bottomleft"),
                      QStringLiteral("bottommid"), QStringLiteral("bottomright")});
}

QStringList StateSwitches() {
    return PartNames(QStringLiteral("png.bitbtn"), ButtonStates, {QStringLiteral("right")});
}

QStringList SpeedButtonGroup() {
    return PartNames(QStringLiteral("png.speedbtn"), SpeedStates, LeftMidRight);
}

QStringList PictureGroup(const QString& prefix, const QStringList& states) {
    QStringList names;
    for (const QString& state : states)
        names.append(prefix + u'.' + state);
    return names;
}

QStringList ComboGroup() {
    return PictureGroup(QStringLiteral("png.combox"), SpeedStates);
}

/// Creates the skinner, loads its parts and hooks the control.
template <typename Skinner> void Attach(QWidget* control, const QList<QStringList>& groups) {
    auto* skinner = new Skinner(control);
    for (const QStringList& group : groups)
        skinner->LoadParts(group);
    skinner->AttachControl();
}

/// The drop button inside a check combo's holder (the platform's combo button).
bool IsComboButton(const QToolButton* button) {
    const QWidget* holder = button->parentWidget();
    return holder && qobject_cast<const Tqmcheckcombo*>(holder->parentWidget());
}

/// A page of a page control.
bool IsTabSheet(const QWidget* control) {
    return PageOwner(control) != nullptr;
}

/// The children of these are parts of one control, not controls of the form.
bool IsComposite(const QWidget* control) {
    return qobject_cast<const QComboBox*>(control) || qobject_cast<const QAbstractSpinBox*>(control) ||
           qobject_cast<const QAbstractScrollArea*>(control) || qobject_cast<const QTabBar*>(control);
}

/// The skinner row of a control; false when the walk stops at it.
bool AttachSkinner(QWidget* control) {
    if (qobject_cast<TQmBitBtn*>(control)) {
        auto* skinner = new THmSkinBitBtn(control);
        skinner->LoadParts(
            PartNames(QStringLiteral("png.bitbtn"), ButtonStates, {QStringLiteral("left"), QStringLiteral("mid")}));
        skinner->LoadParts(PartNames(skinner->RightGroup(), ButtonStates, {QStringLiteral("right")}));
        skinner->LoadParts(StateSwitches());
        skinner->LoadParts(TextBorderGroup());
        skinner->AttachControl();
    } else if (qobject_cast<QPushButton*>(control)) {
        Attach<THmSkinButton>(control, {PartNames(QStringLiteral("png.button"), ButtonStates, LeftMidRight),
                                        StateSwitches(), TextBorderGroup()});
    } else if (auto* tool = qobject_cast<QToolButton*>(control); tool && !qobject_cast<QToolBar*>(tool->parent())) {
        if (!IsComboButton(tool) && !tool->autoRaise())
            Attach<THmSkinSpeedBtn>(control, {SpeedButtonGroup(), TextBorderGroup()});
    } else if (qobject_cast<Tqmcheckcombo*>(control)) {
        Attach<THmSkinQmCheckCombox>(control,
                                     {PictureGroup(QStringLiteral("png.checkcombox"), SpeedStates), TextBorderGroup()});
    } else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
               qobject_cast<QTextEdit*>(control)) {
        Attach<THmSkinEdit>(control, {PartNames(QStringLiteral("png.text"), {QStringLiteral("normal")}, LeftMidRight),
                                      TextBorderGroup()});
    } else if (qobject_cast<QCheckBox*>(control)) {
        Attach<THmSkinCheckBox>(
            control, {{QStringLiteral("png.checkbox.normal"), QStringLiteral("png.checkbox.checked"),
                       QStringLiteral("png.inscheckbox.uncheck"), QStringLiteral("png.inscheckbox.partcheck")}});
    } else if (qobject_cast<QRadioButton*>(control)) {
        Attach<THmSkinRadioButton>(control, {PictureGroup(QStringLiteral("png.radiobutton"),
                                                          {QStringLiteral("normal"), QStringLiteral("checked")})});
    } else if (qobject_cast<QComboBox*>(control)) {
        Attach<THmSkinComboBox>(control, {ComboGroup(), TextBorderGroup()});
    } else if (IsTabSheet(control)) {
        Attach<THmSkinTabSheet>(control, {});
    } else if (qobject_cast<QStatusBar*>(control)) {
        Attach<THmSkinStatusBar>(control, {PictureGroup(QStringLiteral("png.common.statusbar"),
                                                        {QStringLiteral("bg"), QStringLiteral("split")})});
    } else if (qobject_cast<QToolButton*>(control)) {
        Attach<THmSkinToolButton>(control, {SpeedButtonGroup(), ComboGroup()});
    } else if (qobject_cast<QToolBar*>(control)) {
        Attach<THmSkinToolBar>(control, {});
    } else if (control->metaObject() == &QFrame::staticMetaObject) {
        Attach<THmSkinPanel>(control, {{QStringLiteral("png.toolbar.bg")}});
    } else if (qobject_cast<QTabWidget*>(control)) {
        Attach<THmSkinPageControl>(
            control,
            {{QStringLiteral("png.pagecontrol.bg")},
             PartNames(QStringLiteral("png.pagecontrol"),
                       {QStringLiteral("normal"), QStringLiteral("over"), QStringLiteral("selected")}, LeftMidRight)});
    } else if (auto* form = qobject_cast<TQMForm*>(control); form && !form->Skinned()) {
        return false;
    }
    return true;
}

} // namespace

void SkinControls(QWidget* control) {
    if (!AttachSkinner(control))
        return;
    if (!IsComposite(control)) {
        for (QWidget* child : ChildControls(control))
            SkinControls(child);
    }
    const bool isForm = control->isWindow() || qobject_cast<TQMForm*>(control);
    if (isForm && control->palette().color(QPalette::Window) == QApplication::palette().color(QPalette::Window)) {
        QPalette palette = control->palette();
        palette.setColor(QPalette::Window, Qt::white);
        control->setPalette(palette);
    }
}

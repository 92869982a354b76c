#pragma once

#include <QLabel>
#include <QList>
#include <QString>

#include "framework/templates/BaseMgntOptTemplate.h"
#include "framework/templates/ControlBinding.h"
#include "platform/controls/QmControl.h"

// Dialog rows laid out by their Tags (SortControls): a caption in front of each bound control, in two columns.

/// The caption classes SortControls skips in the dialogs of tagged rows.
inline const QString kTaggedCaptionClasses = QStringLiteral("tlabel,tbutton,tpanel,tstatictext,TSpeedButton");

/// A caption label with Tag `tag`, which SortControls puts in front of the control of that Tag.
QLabel* NewTaggedLabel(QWidget* panel, const QString& caption, int tag);

/// A bound control of class `Control` in `panel` with Tag `tag`, and its caption in front of it.
template <typename Control>
Control* NewTaggedRow(QWidget* panel, const char* caption, const char* name, const char* keyword, int tag) {
    auto* control = NewBoundControl<Control>(panel, name, keyword);
    control->setTag(tag);
    control->setFixedWidth(180);
    // SortControls puts a caption in front of its control when it lies left of it.
    control->move(200, 0);
    NewTaggedLabel(panel, QString::fromUtf8(caption), tag)->setBuddy(control);
    return control;
}

/// The caption label of a control made by NewTaggedRow.
QLabel* TaggedCaption(QWidget* control);

/// Lays out the dialog's tagged rows in `columns` columns (those of `hiddenTags` hidden) and sizes the dialog to
/// them.
void SortDialogRows(TfrmBaseMgntOptTemplate& dialog, const QList<int>& hiddenTags = {}, int columns = 2);

#pragma once

#include <QString>

#include "framework/templates/core/TemplateRecords.h"

class TQmDataSet;

// The inputs of an edit-dialog function, apart from the list frame's header that edit dialogs need not include.

/// What a list frame hands to its edit-dialog function.
struct TEditDlgParams {
    TEditMode Mode = TEditMode::Add;
    /// The entity word of captions and messages ("币种信息").
    QString EntityCaption;
    /// The list dataset, on the row the dialog works on; not owned.
    TQmDataSet* DataSet = nullptr;
    /// Statements voiding the key's pending review entries (modify with review on).
    QString VoidPendingSQL;
    /// In add mode the dialog stays open after a save for the next record.
    bool ContinueAdd = false;
    /// Free text of the frame for its dialogs; the templates only carry it.
    QString DialogText;
    /// Key fields stay editable when a row is loaded (only while review is off).
    bool KeysEditable = false;
    /// FIELD=value pairs separated by ',', written into inserts besides the bound fields.
    QString ExtraFieldValues;
    /// The host parameter string of the frame; field 0 (';') is the menu code.
    QString FrameParams;
    /// The most records there may be; -1 none.
    int MaxCount = -1;
    QString MaxCountMessage = QStringLiteral("已达到最大数量限制，不能再新增");
    /// Fields not copied in copy mode, separated by '|' (any case).
    QString CopyText;
    /// The extra right of the menu that lets the operator review, checked again before a decision.
    QString ReviewRight = QStringLiteral("2");
};

/// The flags handed to an edit-dialog function, in order.
struct TEditDlgFlags {
    bool ReviewOn = false;
    bool SelfCheckAllowed = false;
    bool Param30101 = false;
};

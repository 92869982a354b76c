#pragma once

#include <QList>
#include <QString>

#include "framework/templates/BaseMgntOptTemplate.h"
#include "framework/templates/BaseMgntQryTemplate.h"
#include "framework/templates/BaseMgntTemplateFrame.h"
#include "framework/templates/CheckGridColumns.h"
#include "framework/templates/FrameRegistry.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/core/PendingListSQL.h"
#include "framework/templates/core/SQLParams.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/controls/GridRecords.h"

// A list frame said once: what it lists, how its grids show it, which dialogs edit and query it, and how the
// template treats it. A derived frame hands its description to the template's constructor; the template sets
// its lists, grids and table at construction and its settings at InitFrame, before the frame's own DoInit.
// This header brings the routines a description is written with.

/// The edit and query dialogs of a frame.
struct TFrameDialogs {
    TQueryDialogFunc query{};
    TEditDialogFunc edit{};
    /// The dialog the review opens; empty: the edit dialog.
    TEditDialogFunc review{};
};

/// The template's dialog function of the edit dialog `Edit`, for a frame without a query dialog or whose query
/// dialog has a call of its own.
template <class Edit> TEditDialogFunc TemplateEditDialog() {
    return [](QString& key, const TEditDlgParams& params, const TSQLParams& tables, const TEditDlgFlags& flags,
              TMgntLogs& logs) {
        return ShowEditDialog<Edit>(key, params, tables, flags.ReviewOn, flags.SelfCheckAllowed, flags.Param30101,
                                    logs);
    };
}

/// The template's dialog functions of the edit dialog `Edit` and the query dialog `Query`.
template <class Edit, class Query> TFrameDialogs TemplateDialogs() {
    return {ShowQueryDialog<Query>, TemplateEditDialog<Edit>()};
}

struct TListFrameDescription {
    /// The frame's component name ("fm…Set"), also the key of its saved layouts.
    QString name{};
    /// The main list's select.
    QString listSQL{};
    /// The review list's select; empty: the main list's.
    QString checkSQL{};
    /// The description of the table the dialogs write.
    TSQLParam table{};
    /// The main grid's columns.
    QList<TColumnEh> columns{};
    /// The review grid's columns; empty: the main grid's, followed by the review columns when `checkSQL` is given.
    QList<TColumnEh> checkColumns{};
    /// The display texts of coded fields, on both grids.
    TFieldTexts fieldTexts{};
    TFrameDialogs dialogs{};
    /// EntityCaption, the name of what the frame lists in its messages and logs.
    QString caption{};
    /// ListOrderBy.
    QString orderBy{};
    /// The system parameter that turns the double-entry review on; 0: never reviewed.
    int reviewParameter = 0;
    /// Logs.LogKind.
    int logKind = 0;
    /// TitleLayoutMenu: the layout menu on the grids' title rows.
    bool titleLayoutMenu = false;
    /// The bar buttons the frame never shows, on any page.
    QList<QToolButton * TfmBaseMgntTemplateFrame::*> omittedButtons{};
};

/// The frame class `Frame` registered under its own class name, for a namespace-scope initialiser.
template <class Frame> bool RegisterFrame(const char* className) {
    RegisterFrameClass(QString::fromLatin1(className), [](QWidget* owner) { return new Frame(owner); });
    return true;
}

/// Registers the frame class `Frame` with the frame host under its class name when the module loads.
#define MAVU_REGISTER_FRAME(Frame)                                                                                     \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool Frame##Registered = RegisterFrame<Frame>(#Frame);                                      \
    }

#pragma once

#include <QString>
#include <QStringList>

#include "framework/templates/PickerLists.h"

class QWidget;
struct TSQLParam;
class TfmBaseMgntTemplateFrame;

// What the currency, rate and exchange-code windows share: their lists of currencies and the
// field descriptions of their tables.

/// The in-use main currencies, "code|name", by code.
extern const char* const kMainCurrenciesSQL;
/// The exchange codes' code types, "code|name".
QStringList CodeTypeItems();
/// The designed lists of a frame: its component name, the selects of its list and review list
/// and the description of its table.
void SetUpListFrame(TfmBaseMgntTemplateFrame* frame, const char* name, const char* listSQL, const char* checkSQL,
                    const TSQLParam& table);
/// Hides a frame's button and has its container's shared bar follow.
void HideFrameButtons(TfmBaseMgntTemplateFrame* frame, const QList<QWidget*>& buttons);

class TfmListFrame;

/// A query condition control and its caption.
struct TCaptionedFrame {
    TfmListFrame* frame;
    const char* caption;
};
/// Lays out the condition frames of a query dialog, one a row, each a multiple choice.
void LayOutListFrames(QWidget* panel, const QList<TCaptionedFrame>& frames);

/// " begin " + statements + " commit; exception when others then rollback; raise; end;": one
/// transaction of the rate windows' statements.
QString RateBlock(const QString& statements);

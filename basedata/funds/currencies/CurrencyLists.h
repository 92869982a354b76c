#pragma once

#include <QString>
#include <QStringList>

#include "framework/templates/PickerLists.h"

class QWidget;

// What the currency, rate and exchange-code windows share: their lists of currencies and codes, and
// the buttons they hide.

/// The in-use main currencies, "code|name", by code.
extern const char* const kMainCurrenciesSQL;
/// The exchange codes' code types, "code|name".
QStringList CodeTypeItems();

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

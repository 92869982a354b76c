#pragma once

#include <QString>
#include <QStringList>

#include "platform/controls/GridRecords.h"

// The rules of a flow row that the system, per-fund and liquidation flow windows share: the shown state, the
// flag items of their dialogs, and the statements that go with a changed processing flag.

/// The processing-flag items of the flow dialogs: "0|未处理", "1|已处理", "2|正处理".
QStringList DealFlagItems();
/// The item of a running row.
inline constexpr char16_t kRunningFlag[] = u"2";
/// The name of a flag code (未处理, 已处理, 正处理); empty for any other code.
QString DealFlagText(const QString& code);
/// The state code a row shows: "2" while a login holds it, else its stored flag.
QString ShownDealFlag(const QString& loginId, const QString& dealFlag);
/// The grid's display of the processing flag: the shown state of the row's flag and its L_LOGIN_ID.
TFieldText DealFlagCellText();

/// A flow row as its dialog saves it.
struct TFlowFlagChange {
    /// The table of the row ("tflow", "tfundflow", "tmavufundflow").
    QString table;
    QString flowId;
    /// "0" for a system row.
    QString fundId;
    QString flowName;
    /// The flag as the dialog showed it when it opened, and as it is saved.
    QString oldCode;
    QString newCode;
    /// A login held the row when the dialog opened.
    bool running = false;
    /// The step whose completion resets the initialisation flag, and that reset's statement.
    QString initStep;
    QString initReset;
};

/// The statements a save runs after the row's update: nothing while the flag is unchanged; otherwise the
/// initialisation reset when the step `initStep` becomes done, the flag-change line of TFlowInfo, and for a
/// running row the release of its lock, so that all of it commits with the save or not at all.
QString FlowFlagChangeSQL(const TFlowFlagChange& change);

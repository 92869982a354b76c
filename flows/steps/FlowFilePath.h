#pragma once

#include <QString>

class QWidget;

// File names of the day for the flow steps that import a file: path templates of tinterfacepath, the search
// of a directory tree, and the checks of an import file.

/// vc_flow_name of the tflow row, "" when there is none.
QString GetFlowName(int flowId);

/// The template with its date and value tokens replaced (dates of the business day or, in trading-day mode,
/// of the trading days before it; a fund's calendar for fundId other than 0). `values` fills the # tokens
/// ('|'-separated: seat, fund, TA, clearing, member, account, TA path). With a progress form, a '$' in the
/// result is resolved by SearchPath.
void ExpandPathTemplate(const QString& pathTemplate, const QString& values, QWidget* progressForm, bool tradingDayMode,
                        int fundId, QString& path);
/// Resolves the first '$' of a path: the file whose name ends in the part after it, searched in the directory
/// before it and below; without one, the two parts joined.
void SearchPath(const QString& path, QWidget* progressForm, QString& found);
/// The first file (in name order) whose name ends in fileName, in dir or, depth first in name order, below it:
/// 0 with its path in found, -1 when there is none.
int SearchFileRecursive(const QString& dir, const QString& fileName, QWidget* progressForm, QString& found);
/// The file's last-write date (yyyymmdd), -1 when it cannot be opened for reading.
int GetFileDate(const QString& fileName);

/// Outcome of CheckImportFile: 0 import, 1 no import needed, 2 missing or of the wrong date, 3 fatal.
int CheckImportFile(const QString& fileName, const QString& fileCheckType, const QString& dateCheckType, QString& text);

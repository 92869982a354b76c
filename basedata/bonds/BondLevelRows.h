#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "basedata/bonds/BondImportRows.h"

class TQMADOQuery;

/// One row of a rating import (TBondLevelInfoImport): an external rating (PJJG, the agency, given) or an
/// internal one of a bond.
struct TBondLevelInfo {
    QString ZQDM;
    QString InterCode; ///< filled by the checks
    QString JYSC;
    QString PJJG;
    QString ZQDJ;
    QString WBPJRQ;
    QString QTPJY;
    QString QTPJE;
    QString AgencyCode; ///< filled by the checks of an external rating
    int Row = 0;

    bool IsExternal() const { return !PJJG.isEmpty(); }
};

/// What the rating checks and the downgrade notice look up, read once per run after the rows.
struct TBondLevelLookups {
    TBondPropertyRows Bonds;
    QHash<QString, QString> Agencies;       ///< agency name (dictionary 60200) → its code
    QHash<QString, QString> GradeOrder;     ///< external grade name → its order key (dictionary 60153)
    QHash<QString, QString> PreviousGrades; ///< inter code → the name of its external grade before the import

    /// The current external ratings, the grade order and the agencies, each on its own query.
    void Load(TQMADOQuery& ratings, TQMADOQuery& order, TQMADOQuery& agencies);
};

/// The row checks in order; fills InterCode and, for an external rating, AgencyCode.
TRowRefusal CheckBondLevel(TBondLevelInfo& row, const TBondLevelLookups& lookups);
/// The update of the bond's ratings of a passed row.
QString BondLevelSQL(const TBondLevelInfo& row);

/// Compares two order keys of dictionary 60153: as numbers when both are integers (so "10" follows "9"), else as
/// texts; negative, 0 or positive.
int CompareGradeKeys(const QString& newKey, const QString& previousKey);
/// Compares the order keys of two grade names (a name the order lacks has the empty key).
int CompareGrades(const QString& newGrade, const QString& previousGrade, const QHash<QString, QString>& order);
/// The notice rows of a passed external rating that lowered the bond's grade, with the funds that hold the bond
/// (read on the query); "" when the grade was not lowered or no fund holds the bond. Every value is HTML-escaped.
QString DowngradeLines(const TBondLevelInfo& row, const TBondLevelLookups& lookups, TQMADOQuery& query);
/// The notice rows as the parts of its mails: at most 7000 GBK bytes each (7001 when byte 7000 leads a double-byte
/// character), cut back to the end of the part's last table row; the later parts begin
/// "&nbsp;&nbsp;&nbsp;&nbsp;续上:". A part without a complete row is kept whole, so that every turn takes text.
QStringList MailParts(QString text);
/// A part as the notice mail's HTML, dated `today` ("YYYY-MM-DD").
QString MailHtml(const QString& part, const QString& today);

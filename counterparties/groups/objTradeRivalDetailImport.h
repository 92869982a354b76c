#pragma once

#include <vector>

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include "import/ImportRun.h"
#include "import/ParserBase.h"

class TQmImportDataProgressFrm;
class TTradeRivalDetailConfigFrm;

namespace mavu::office {
class SheetReader;
}

/// One row of a member workbook: the group of its sheet, the rival it names and what to do with it.
struct RGroupDetail {
    QString GroupId;
    QString RivalId;
    int Operation = 1; ///< 1 add, 2 delete
    int Sheet = 0;     ///< from 1
    int Row = 0;
};

/// The rival group member import (interface type "9", subtype "A"): every sheet of an Excel workbook
/// "TRADERIVALDETAIL_YYYYMMDD" names a group, its rows the rivals (matched as system parameter 60830 says) to add
/// or to delete. In append mode single members are added and deleted, in blocks of one transaction each; in
/// overwrite mode each named group's members are replaced in one transaction of the group.
class TTradeRivalDetailImport : public TParserBase {
public:
    explicit TTradeRivalDetailImport(QObject* owner = nullptr);
    ~TTradeRivalDetailImport() override;

    /// True when every entry was processed (the run was neither stopped nor ended by an error).
    bool Execute() override;

    TTradeRivalDetailConfigFrm& ConfigForm() const;
    TQmImportDataProgressFrm& ProgressForm() const;

private:
    /// Opens and reads the workbook, then writes its entries; false when the run ended early.
    bool run(const QString& path);
    void readWorkbook(const QString& path);
    void readSheet(int sheetNo, const mavu::office::SheetReader& sheet, const QString& groupId);
    /// The rival a cell names under the match mode; "" when none matches.
    QString rivalOf(const QString& value) const;
    void keepEntry(const RGroupDetail& entry);
    bool writeAppend();
    bool writeOverwrite();
    /// Runs the statements of `entries` entries as one block, counting them as imported or as exceptions.
    void runBlock(const QString& statements, int entries);
    void advance();
    void finish();
    void redLine(const QString& text);
    QString insertSQL(const RGroupDetail& entry) const;

    QString m_operator;
    QString m_businessDate;
    QString m_matchMode;
    QHash<QString, QString> m_rivals; ///< the match mode's key of each active rival -> its id
    std::vector<RGroupDetail> m_entries;
    std::vector<bool> m_dropped;         ///< entries replaced by a later row of the same group and rival
    QHash<QString, size_t> m_entryByKey; ///< "group|rival" -> its kept entry
    QStringList m_groups;                ///< the ids of the groups the sheets name, in sheet order
    QSet<QString> m_present;             ///< "group|rival" of the members before the run (append mode)
    int m_failures = 0;
    int m_position = 0;
    TEventPump m_pump;
};

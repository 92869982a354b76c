#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "import/ParserBase.h"

class TDataFileParser;
class TQMADOQuery;

/// A column of the new-issue file: its name (Excel position = index + 1), caption, whether the import reads
/// it and what a new record takes when the cell is empty.
struct TStockIssueInfoColumn {
    const char* Name;
    const char* Caption;
    bool Read;
    const char* InsertDefault;
};

/// The 82 columns of the layout, in file order.
const std::vector<TStockIssueInfoColumn>& StockIssueInfoColumns();

/// One source row: the texts of the read columns by name (trimmed; empty when missing) and its row number.
struct StockIssueInfo {
    QHash<QString, QString> Cells;
    int Row = 0;

    QString value(const char* name) const { return Cells.value(QString::fromLatin1(name)); }
    QString& cell(const char* name) { return Cells[QString::fromLatin1(name)]; }
    bool given(const char* name) const { return !value(name).isEmpty(); }
};

/// The run of the new-issue import without windows: new issues "ZQFXXX_YYYYMMDD" (.XLS by position, .DBF by
/// name) or the table tIFsecuritisissueinfo read from the source (interface type "9", subtype "h"); per row the
/// issue record, the security (created or updated), its inquiry settings, its bond properties and its related
/// risk-control and valuation securities, in blocks of a little over 5000 characters, each one transaction.
/// TStockIssueInfoImport shows it in its dialogs.
class TStockIssueInfoRun : public TParserBase {
public:
    /// Without `views`, the source and the run log have no windows.
    explicit TStockIssueInfoRun(QObject* owner = nullptr, std::unique_ptr<TParserViews> views = {});
    ~TStockIssueInfoRun() override;

    bool Execute() override;

    /// Reads what the checks and statements look up: the issuers, the stored issues and the business date.
    void LoadLookups();
    /// The checks of one row, in order; the first failing one logs its row message and counts one failure.
    /// A passing row carries the issuer id in ZQFX.
    bool CheckRow(StockIssueInfo& row);
    /// The statements of a checked row; empty (with its reason logged) when the row cannot be imported.
    QString BuildRowSQL(StockIssueInfo& row);
    /// The security statements of a row in insert (0) or update (1) mode; empty when the row is refused.
    QString BuildSecurityRowSQL(StockIssueInfo& row, const QString& interCode, int mode);
    QString BuildInquirySQL(const StockIssueInfo& row, const QString& interCode);
    QString BuildBondSQL(const StockIssueInfo& row, const QString& interCode);

    /// Rows whose payment deadline is past are imported too.
    bool ProcessAll = true;

protected:
    /// Reads the run's options where they are set before each run; by default they stay as they are.
    virtual void ReadOptions() {}

private:
    TQMADOQuery& issuers() const { return Query(1); }
    TQMADOQuery& issues() const { return Query(2); }
    bool readSource();
    bool readFile(TDataFileParser& file);
    bool readTable();
    void keepRow(StockIssueInfo row);
    void runBlock(QString& block, int& rows);
    void finish(bool stopped);
    bool refuse(const StockIssueInfo& row, const QString& caption, const QString& value, const QString& message);
    bool refuseRow(const StockIssueInfo& row, const QString& message);
    /// The inter code of a related security (risk-control or valuation), adding the statements of a new one to
    /// `sql`; empty when the row is refused.
    std::optional<QString> relatedCode(const StockIssueInfo& row, const char* codeColumn, const char* marketColumn,
                                       const QString& ownCode, QString& sql, const QString& caption,
                                       const QString& marketMessage);
    QString issueUpdateSQL(const StockIssueInfo& row, const QString& interCode) const;
    QString issueInsertSQL(const StockIssueInfo& row, const QString& interCode) const;
    QString securityUpdateSQL(const StockIssueInfo& row, const QString& interCode, const QString& assignCode,
                              const QString& relativeCode) const;
    QString securityInsertSQL(const StockIssueInfo& row, const QString& interCode, const QString& assignCode,
                              const QString& relativeCode);
    /// The inter code of the security of a report code in a market; empty when there is none.
    QString stockOf(const QString& code, const QString& market);
    bool isBondRow(const StockIssueInfo& row) const;
    bool checkCodes(StockIssueInfo& row);
    bool checkIssue(StockIssueInfo& row);
    bool checkOffering(StockIssueInfo& row);
    bool checkInquiry(StockIssueInfo& row);
    bool checkBond(StockIssueInfo& row);
    bool checkTender(StockIssueInfo& row);
    bool checkTail(StockIssueInfo& row);

    QString m_path;
    QString m_businessDate;
    QString m_operator;
    QList<StockIssueInfo> m_rows;
    int m_sourceRows = 0;
    QHash<QString, QString> m_issuerIds;               ///< vc_issuer_code -> l_issuer_id
    QHash<QString, QString> m_issueDates;              ///< inter code -> l_pay_limit_date of the stored issues
    QHash<QString, std::pair<int, int>> m_codeLengths; ///< market -> l_length_min, l_length_max
    QHash<QString, QString> m_newCodes;    ///< "market|code" -> inter code generated for a new related security
    QHash<QString, bool> m_createdRelated; ///< "market|code" of related securities a block that ran wrote
    QStringList m_blockRelated;            ///< "market|code" of related securities the pending block carries
    QStringList m_pendingRelated;          ///< the new related securities of the last security statements
};

#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "import/ImportRun.h"
#include "import/ParserBase.h"
#include "platform/base/MavuError.h"

class TDataFileParser;
class TQMADOQuery;

/// One row a parser accepted while reading: its values are the parser's, the row number is the source's
/// (file rows as the file parser numbers them, table rows from 1).
struct TImportRecord {
    virtual ~TImportRecord() = default;
    int RowNo = 0;
};

/// The rows of a run in reading order. A row whose key equals an earlier row's replaces it: the earlier one is
/// freed and the new one goes to the end.
class TImportRowList {
public:
    using Rows = std::list<std::unique_ptr<TImportRecord>>;

    /// Appends the row; for a key already held, the row it replaced's number, else 0. An empty key is never
    /// a duplicate.
    int Append(const QString& key, std::unique_ptr<TImportRecord> record);
    /// Appends the row; a row holding any of the keys is replaced (each key is compared with the same key
    /// of the rows held). The numbers of the rows replaced, in list order; empty keys are never duplicates.
    QList<int> AppendAny(const QStringList& keys, std::unique_ptr<TImportRecord> record);
    const Rows& rows() const { return m_rows; }
    int Count() const { return int(m_rows.size()); }
    /// Room for the keys of `rows` rows, so that reading a source of that size rehashes no key.
    void Reserve(int rows) { m_byKey.reserve(qMax(rows, 0)); }
    void Clear();

private:
    /// A row held and its keys, so that a replaced row leaves no key behind.
    struct Held {
        Rows::iterator row;
        std::list<QStringList>::iterator keys;
    };

    Rows m_rows;
    std::list<QStringList> m_keys; ///< the keys of each row, in the rows' order
    /// Qt's table: std::unordered_map keeps no hash of a QString key and hashes the keys of a bucket again on
    /// every lookup and rehash.
    QHash<QString, Held> m_byKey;
};

/// Ends a run at once with a message logged in red and kept as the last error (a source in the wrong format).
class TImportAbort : public MavuError {
public:
    using MavuError::MavuError;
};

/// The import parsers that read all rows of a file or an interface table first, then check each row and write
/// the rows' SQL in blocks of one transaction each. The source is the interface-path row of type "9" and the
/// parser's subtype. A parser supplies how a row is read, its key, its checks and its statement, its texts,
/// and its run's preparation and release.
class TBlockImportParser : public TParserBase {
public:
    /// `title` is the run title T of the run texts ("债券属性信息导入" and the like); `queryCount` the
    /// number of query facades InitConnection makes. Without `views`, the source and the run log (titled for
    /// the run) have no windows.
    TBlockImportParser(QObject* owner, const QString& subtype, const QString& title, int queryCount,
                       std::unique_ptr<TParserViews> views = {});
    ~TBlockImportParser() override;

    /// Runs one import; true when the check-and-write loop ran to its end.
    bool Execute() override;

    QString Title() const { return m_title; }
    /// The operator of the current run.
    QString OperNo() const { return m_operNo; }

    /// The statements of consecutive rows are joined until the text is longer than this, then run as one block.
    static constexpr int kBlockLength = 5000;

protected:
    /// Check outcome of one row: passed, refused and counted as failed, or refused without being counted (it
    /// ends among the rows not imported).
    enum class TRowCheck { Passed, Failed, Skipped };

    /// Step 1: the parser's preparation of a run (caches reloaded, dates read).
    virtual void PrepareRun() {}
    /// The current row of a file (file kind from file.FileType()), or nullptr to drop it (the parser has logged
    /// why). A missing column raises; TImportAbort ends the run with its own message.
    virtual std::unique_ptr<TImportRecord> ReadFileRecord(TDataFileParser& file, int row) = 0;
    /// The current row of the interface table, the same way.
    virtual std::unique_ptr<TImportRecord> ReadTableRecord(TQMADOQuery& table, int row) = 0;
    /// The key of a row for the replacement of duplicates; "" for none.
    virtual QString RecordKey(const TImportRecord& record) const = 0;
    /// The keys of a row when a row may repeat an earlier one in several ways; by default its one key.
    virtual QStringList RecordKeys(const TImportRecord& record) const { return {RecordKey(record)}; }
    /// The log line of a row replaced by a later one.
    virtual QString DuplicateText(int earlierRow, int laterRow) const;
    /// The line logged before the rows are read.
    virtual QString ReadStartText() const;
    /// The line logged when every row is read.
    virtual QString ReadEndText() const = 0;
    /// After reading, before the checks (lookup lists opened).
    virtual void AfterReading() {}
    /// Checks a row, logging and explaining a refusal; it may fill derived values of the row.
    virtual TRowCheck CheckRecord(TImportRecord& record) = 0;
    /// The row's statements, each ending with ";"; "" when it cannot be written (counted as failed).
    virtual QString RecordSQL(TImportRecord& record) = 0;
    /// After the loop ran to its end.
    virtual void AfterWriting() {}
    /// At the end of every run.
    virtual void ReleaseRun() {}
    /// Runs the joined statements of a block as one transaction, raising on failure; by default on the work query.
    virtual void RunBlock(const QString& block);
    /// The start of a failed block's operation-log text ("错误:" or "错误：").
    virtual QString BlockErrorLabel() const;
    /// What is logged in red when an error ends the run after its source was opened; by default the title,
    /// "异常终止：" and the message.
    virtual QString AbortText(const QString& message) const;

    /// The rows of the current run.
    const TImportRowList& Records() const { return m_records; }

private:
    /// Steps 3 to 7; true when the loop ran to its end.
    bool run(bool tableSource, const QString& path);
    void readFile(TDataFileParser& file);
    void readTable(TQMADOQuery& table);
    void addRecord(std::unique_ptr<TImportRecord> record, int row);
    /// Step 6.
    void endReading(int sourceRows);
    /// Step 7; true when it ran to its end.
    bool checkAndWrite();
    void flushBlock();
    /// Step 9.
    void finish();
    QString runTitle(const QString& suffix) const { return m_title + suffix; }

    QString m_title;
    TImportRowList m_records;
    std::unique_ptr<TDataFileParser> m_file;
    TEventPump m_pump;
    QString m_block;
    int m_blockRows = 0;
    QString m_operNo;
};

/// Registers a parser class by name when its unit starts; a failure is written to the host log at level 0 as
/// "[initialization] RegisterClass(" + name + ")注册失败：" + message. Always true.
bool RegisterImportParser(const QString& className, const TClsBase::Factory& factory);

/// Registers the parser class `Parser` under its own class name when its unit starts.
#define MAVU_REGISTER_IMPORT(Parser)                                                                                   \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool Parser##Registered =                                                                   \
        RegisterImportParser(QStringLiteral(#Parser), [](QObject* owner) { return new Parser(owner); });               \
    }

// The run of the import parsers that write their rows in SQL blocks.
#include "import/BlockImportParser.h"

#include <algorithm>

#include "common/comm/qmCommLog.h"
#include "common/syspublic/QMADOQuery.h"
#include "import/DataFileParse.h"
#include "import/ImportParser.h"
#include "import/ImportRunLog.h"
#include "import/ImportSource.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"

namespace {

/// The folder beside the host that import files are backed up into.
const QString kBackupFolder = QStringLiteral("BaseDataBackUp");
/// BackupImportFile's result for a missing drive or file.
constexpr std::uint8_t kBackupMissing = 255;

/// Logs a line and colours it and the line before it red.
void addRedLines(TImportRunLog& progress, const QString& text) {
    // The line is added first, so that last is its index. With 5 lines, 3 and 4 turn red; with a
    // single line qMax keeps the start at 0.
    progress.AddInfo(text);
    const int last = int(progress.LogLines().size()) - 1;
    progress.MarkLinesRed(qMax(0, last - 1), last);
}

} // namespace

// A failed registration is logged rather than thrown, and the result is true either way, so it
// says nothing about success.
bool RegisterImportParser(const QString& className, const TClsBase::Factory& factory) {
    try {
        TClsBase::RegisterClass(className, factory);
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("[initialization] RegisterClass(") + className + QStringLiteral(")注册失败：") +
                            errorMessage(error));
    }
    return true;
}

// One key can hold at most one earlier row, so the first element is the whole answer. 0 means
// nothing was replaced, which works only while row numbers start at 1.
int TImportRowList::Append(const QString& key, std::unique_ptr<TImportRecord> record) {
    return AppendAny({key}, std::move(record)).value(0);
}

// The later row wins: every held row sharing a non-empty key with the new one is removed, with all
// its keys. If row 1 has A and B, row 2 has C and row 3 has B and C, then 1 and 2 are returned and
// only row 3 remains; a later row with A is no duplicate. RowNo must be set before the call, since
// a later append reports it.
QList<int> TImportRowList::AppendAny(const QStringList& keys, std::unique_ptr<TImportRecord> record) {
    QList<Held> earlier;
    for (const QString& key : keys) {
        const auto found = key.isEmpty() ? m_byKey.cend() : m_byKey.constFind(key);
        // Two keys may lead to the same row. It is collected once, because its iterators are
        // invalid after the first erase.
        if (found != m_byKey.cend() && std::none_of(earlier.cbegin(), earlier.cend(),
                                                    [&found](const Held& held) { return held.row == found->row; })) {
            earlier.append(*found);
        }
    }
    // Gives the messages in source order, whatever the order of the keys.
    std::sort(earlier.begin(), earlier.end(),
              [](const Held& a, const Held& b) { return (*a.row)->RowNo < (*b.row)->RowNo; });
    QList<int> replaced;
    for (const Held& held : earlier) {
        replaced.append((*held.row)->RowNo);
        for (const QString& key : *held.keys) {
            // A key the row repeats, or an empty one, is not the row's own.
            if (const auto found = m_byKey.find(key); found != m_byKey.end() && found->row == held.row) {
                m_byKey.erase(found);
            }
        }
        // Erased only after the loop over *held.keys, which reads from this very element.
        m_keys.erase(held.keys);
        m_rows.erase(held.row);
    }
    m_rows.push_back(std::move(record));
    m_keys.push_back(keys);
    const Held held{std::prev(m_rows.end()), std::prev(m_keys.end())};
    // No key of the row is held any more; of keys the row repeats, the first stands for it.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // Keys A, empty, A store a single entry for A. Empty keys are never stored, so rows
        // without a key never count as duplicates.
        if (const QString& key = keys[i];
            !key.isEmpty() && std::find(keys.cbegin(), keys.cbegin() + i, key) == keys.cbegin() + i) {
            m_byKey.emplace(key, held);
        }
    }
    return replaced;
}

// The key index goes first, since its entries hold iterators into the two lists.
void TImportRowList::Clear() {
    m_byKey.clear();
    m_keys.clear();
    m_rows.clear();
}

namespace {

/// The source and run log without windows, the log titled for the run.
std::unique_ptr<TParserViews> plainViews(const QString& subtype, const QString& title) {
    auto views = std::make_unique<TPlainParserViews>(subtype);
    views->RunLog().SetTitle(title);
    return views;
}

} // namespace

// Views passed in are used as they are and must bring their own title. The base is built before
// m_title, so plainViews takes the parameter and not the member.
TBlockImportParser::TBlockImportParser(QObject* owner, const QString& subtype, const QString& title, int queryCount,
                                       std::unique_ptr<TParserViews> views)
    : TParserBase(owner, queryCount, views ? std::move(views) : plainViews(subtype, title)), m_title(title) {}

TBlockImportParser::~TBlockImportParser() = default;

QString TBlockImportParser::DuplicateText(int earlierRow, int laterRow) const {
    return QStringLiteral("第%1行数据与第%2 行数据相同。").arg(earlierRow).arg(laterRow);
}

QString TBlockImportParser::BlockErrorLabel() const {
    return QStringLiteral("错误:");
}

QString TBlockImportParser::ReadStartText() const {
    return QStringLiteral("正在处理导入数据...");
}

QString TBlockImportParser::AbortText(const QString& message) const {
    return runTitle(QStringLiteral("异常终止：")) + message;
}

// Returns true when every record was processed, even if single rows or blocks failed; those show
// only in the counts and the log. A stop or a failure that ends the run gives false. State of the
// previous run is reset first, so one parser can run repeatedly.
bool TBlockImportParser::Execute() {
    TImportRunLog& progress = RunLog();
    m_records.Clear();
    Stopped = false;
    LastError.clear();
    m_block.clear();
    m_blockRows = 0;
    bool completed = false;
    try {
        PrepareRun();
        progress.StartRun();
        QString path;
        GetFilePath(path);
        const bool tableSource = Source().IsDatabaseSource;
        progress.ToggleStopButton();
        m_operNo = QmImportPublic::GetLoginOperNo();
        completed = run(tableSource, path);
    } catch (...) {
        // The run could not start (no path, no preparation): it still ends as every run does, then the window is
        // told.
        finish();
        throw;
    }
    // Stands outside the try, so that an exception from finish itself cannot make it run a second
    // time.
    finish();
    return completed;
}

// Opens the source, reads all records into memory, then checks and writes them. Standard
// exceptions end here as LastError and a red line instead of reaching Execute, so the caller
// learns of them through false.
bool TBlockImportParser::run(bool tableSource, const QString& path) {
    TImportRunLog& progress = RunLog();
    if (tableSource) {
        try {
            OpenTable(&Query(), Source().TableName);
            if (!Query().GetActive()) {
                throw MavuError(QStringLiteral("取接口信息表的路径信息出错!"));
            }
        } catch (const std::exception& error) {
            LastError = errorMessage(error);
            progress.AddInfo(QStringLiteral("设置QmQuery失败！"));
            progress.MarkLastLineRed();
            return false;
        }
    } else {
        try {
            QString sheet;
            Source().GetSheetName(sheet);
            progress.AddInfo(QStringLiteral("要导入的数据文件为:") + path);
            QString source = path;
            if (Source().IsBackupChecked()) {
                QString copy;
                QString reason;
                // Three outcomes: 0 reads from the copy, kBackupMissing ends the run, and any
                // other result only reports the failure and reads the original file.
                const std::uint8_t result = BackupImportFile(kBackupFolder, path, copy, reason);
                if (result == 0) {
                    progress.AddInfo(QStringLiteral("备份文件成功：") + copy);
                    progress.AddInfo(QStringLiteral("开始从备份文件导入..."));
                    source = copy;
                } else if (result == kBackupMissing) {
                    progress.AddInfo(QStringLiteral("备份文件失败，") + reason);
                    LastError = reason;
                    return false;
                } else {
                    progress.AddInfo(QStringLiteral("备份文件失败，") + reason);
                    progress.AddInfo(QStringLiteral("开始从原文件导入..."));
                }
            }
            // From here on a set m_file marks a file run and a null one a table run; finish resets
            // it for the next run.
            m_file = std::make_unique<TDataFileParser>(source, sheet);
        } catch (const std::exception& error) {
            LastError = errorMessage(error);
            addRedLines(progress, LastError + QStringLiteral("导入被终止！"));
            return false;
        }
    }
    // TImportAbort is caught ahead of the general handler because its message is shown as it
    // stands, without AbortText around it. Blocks committed before the exception stay in the
    // database.
    try {
        progress.AddInfo(ReadStartText());
        if (m_file) {
            m_records.Reserve(m_file->RecordCount());
            readFile(*m_file);
            endReading(m_file->RecordCount());
        } else {
            readTable(Query());
            endReading(Query().GetRecordCount());
        }
        AfterReading();
        return checkAndWrite();
    } catch (const TImportAbort& abort) {
        LastError = abort.message();
        progress.AddInfo(LastError);
        progress.MarkLastLineRed();
    } catch (const std::exception& error) {
        LastError = errorMessage(error);
        addRedLines(progress, AbortText(LastError));
    }
    return false;
}

void TBlockImportParser::readFile(TDataFileParser& file) {
    for (file.First(); !file.Eof(); file.Next()) {
        const int row = file.RowNo();
        // A refused row counts as a failure at once and never becomes a record, so it takes no
        // part in the duplicate check.
        if (RefuseUndecodableRow(file, RunLog(), row)) {
            RunLog().AddCount(TImportRunLog::ckFailure, 1);
            continue;
        }
        addRecord(ReadFileRecord(file, row), row);
    }
}

// The table supplies no row number, so rows are counted from 1, as the 0 of Append requires.
void TBlockImportParser::readTable(TQMADOQuery& table) {
    int row = 0;
    for (table.First(); !table.GetEof(); table.Next()) {
        ++row;
        addRecord(ReadTableRecord(table, row), row);
    }
}

// A null record means the row is passed over without a message. RowNo and the keys are taken
// before the move, after which record is empty. Each replaced row gets its own duplicate line.
void TBlockImportParser::addRecord(std::unique_ptr<TImportRecord> record, int row) {
    if (record) {
        record->RowNo = row;
        const QStringList keys = RecordKeys(*record);
        for (const int earlier : m_records.AppendAny(keys, std::move(record))) {
            RunLog().AddInfo(DuplicateText(earlier, row));
        }
    }
    m_pump.Pump();
}

// If 10 source rows include one that replaced an earlier row, 9 count as valid and 10 as total.
void TBlockImportParser::endReading(int sourceRows) {
    TImportRunLog& progress = RunLog();
    const int count = m_records.Count();
    // For 5 records the bound is 4, matching positions 0 to 4; for none or one it is 1, so the
    // range is never empty.
    progress.SetRange(count <= 1 ? 1 : count - 1, 0);
    progress.AddCount(TImportRunLog::ckValid, count);
    progress.AddCount(TImportRunLog::ckTotal, sourceRows);
    progress.AddInfo(ReadEndText());
}

// Collects the statements of passed records and sends them in blocks. AfterWriting runs only when
// the loop reaches its end.
bool TBlockImportParser::checkAndWrite() {
    TImportRunLog& progress = RunLog();
    const int count = m_records.Count();
    int index = 0;
    for (const auto& record : m_records.rows()) {
        // Statements still waiting in m_block are dropped on a stop, while blocks already sent
        // stay committed.
        if (Stopped) {
            return false;
        }
        const TRowCheck check = CheckRecord(*record);
        if (check == TRowCheck::Failed) {
            progress.AddCount(TImportRunLog::ckFailure, 1);
        } else if (check == TRowCheck::Passed) {
            // An empty statement counts as a failure even though the check passed.
            const QString sql = RecordSQL(*record);
            if (sql.isEmpty()) {
                progress.AddCount(TImportRunLog::ckFailure, 1);
            } else {
                m_block += sql;
                ++m_blockRows;
            }
        }
        const int position = count == 1 ? 1 : index;
        progress.SetProgress(position);
        ++index;
        // Tested after adding, so a block may exceed kBlockLength by part of its last statement.
        // The second test sits outside the Passed branch on purpose of order: if the final record
        // fails its check, the rows collected before it are still sent.
        if (m_block.size() > kBlockLength || (index == count && !m_block.isEmpty())) {
            flushBlock();
        }
        m_pump.Pump();
    }
    AfterWriting();
    return true;
}

// A failed block does not end the run; the next records start a new one. The block is rolled back
// as a whole, so all of its rows count as exceptions, including those whose own statement was
// fine.
void TBlockImportParser::flushBlock() {
    TImportRunLog& progress = RunLog();
    try {
        RunBlock(m_block);
        progress.AddCount(TImportRunLog::ckSuccess, m_blockRows);
    } catch (const std::exception& error) {
        progress.AddInfo(runTitle(QStringLiteral("出错,详细信息请查看操作日志！")));
        progress.MarkLastLineRed();
        // An error while logging becomes a line in the run log, so that the counting and clearing
        // below still happen.
        try {
            QmImportPublic::WriteOperateLog(
                5, runTitle(QStringLiteral("出错")),
                BlockErrorLabel() + errorMessage(error) + QStringLiteral(",出错SQL:") + m_block, Query());
        } catch (const MavuError& logError) {
            progress.AddInfo(logError.message());
        }
        progress.AddCount(TImportRunLog::ckException, m_blockRows);
    }
    m_block.clear();
    m_blockRows = 0;
}

// The statements run inside one PL/SQL block, so each text from RecordSQL must end with its own
// semicolon. On an error the handler rolls back and raises again; without the raise, flushBlock
// would count the rows as successes.
void TBlockImportParser::RunBlock(const QString& block) {
    ExecuteADOSQL(Query(), QStringLiteral(" begin ") + block +
                               QStringLiteral(" commit; exception when others then rollback; raise; end;"));
}

// Closes the run on success, stop and failure alike. Its order matters: the counts need m_records
// and the operation log needs Query(), so both are released only afterwards.
void TBlockImportParser::finish() {
    TImportRunLog& progress = RunLog();
    progress.AddCount(TImportRunLog::ckNotImported, m_records.Count() - progress.Count(TImportRunLog::ckSuccess) -
                                                        progress.Count(TImportRunLog::ckFailure) -
                                                        progress.Count(TImportRunLog::ckException));
    const QString result = EndRunLog(progress, m_title, Stopped);
    // Errors from logging and from closing the queries are only shown, so that the remaining
    // cleanup is still done.
    try {
        QmImportPublic::WriteOperateLog(5, m_title, RunEndRemarks(m_title, m_operNo, result), Query());
    } catch (const std::exception& error) {
        progress.AddInfo(errorMessage(error));
    }
    progress.ShowExportButton(true);
    // A run that ended before Execute switched the button may not be running, so the toggle is
    // conditional.
    if (progress.Running()) {
        progress.ToggleStopButton();
    }
    Source().ClearOneTimePath();
    if (m_file) {
        m_file->Close();
        m_file.reset();
    }
    try {
        CloseQueries();
    } catch (const std::exception& error) {
        progress.AddInfo(errorMessage(error));
    }
    m_records.Clear();
    ReleaseRun();
}

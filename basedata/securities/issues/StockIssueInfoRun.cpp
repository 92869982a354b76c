// The new-issue import's run: the source read, each row checked and its statements written in blocks.
#include "basedata/securities/issues/StockIssueInfoRun.h"

#include <QCoreApplication>

#include "common/syspublic/QMADOQuery.h"
#include "import/BlockImportParser.h"
#include "import/DataFileParse.h"
#include "import/ImportRunLog.h"
#include "import/ImportSource.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"

namespace {

// Counted in characters of collected SQL and tested after a row is added, so it is a threshold and
// not a cap: 4900 characters plus a row of 800 run as one block of 5700.
constexpr int kBlockLength = 5000;
/// Excel sheets and DBF files must hold the first 24 columns (DBF all of them but BHXX and BHSX).
constexpr int kRequiredColumns = 24;

// Lookup by name applies to DBF files and the table; a column from index 24 on may be missing and
// is then read as empty.
bool requiredByName(int index) {
    const QString name = QString::fromLatin1(StockIssueInfoColumns()[size_t(index)].Name);
    return index < kRequiredColumns && name != u"BHXX" && name != u"BHSX";
}

QString block(const QString& statements) {
    // The raise after the rollback hands the error back to the caller. Without it runBlock would
    // count a rolled-back block as a success.
    return QStringLiteral(" begin ") + statements +
           QStringLiteral(" commit; exception when others then rollback; raise; end;");
}

} // namespace

TStockIssueInfoRun::TStockIssueInfoRun(QObject* owner, std::unique_ptr<TParserViews> views)
    : TParserBase(owner, 3, views ? std::move(views) : std::make_unique<TPlainParserViews>(QStringLiteral("h"))) {}

TStockIssueInfoRun::~TStockIssueInfoRun() = default;

// Returns false so that a check can log, count and fail in a single return statement.
bool TStockIssueInfoRun::refuse(const StockIssueInfo& row, const QString& caption, const QString& value,
                                const QString& message) {
    RunLog().AddRowError(row.Row, caption, value, message);
    RunLog().AddCount(TImportRunLog::ckFailure, 1);
    return false;
}

// Counts no failure, unlike refuse: Execute adds one when BuildRowSQL returns an empty text.
bool TStockIssueInfoRun::refuseRow(const StockIssueInfo& row, const QString& message) {
    RunLog().AddInfo(QStringLiteral("数据错误:第") + QString::number(row.Row) + QStringLiteral("行:") + message);
    RunLog().MarkLastLineRed();
    return false;
}

void TStockIssueInfoRun::keepRow(StockIssueInfo row) {
    TImportRunLog& progress = RunLog();
    // The dates are compared as text, which follows the calendar when both are YYYYMMDD. A
    // deadline equal to the business date stays, and an invalid one is left for checkIssue to
    // refuse. A row left out here still counts in the total but not among the valid rows.
    if (!ProcessAll && IsValidDateInt(row.value("JKJZ")) && row.value("JKJZ") < m_businessDate) {
        progress.AddRowError(row.Row, QStringLiteral("证券代码,交易市场"), row.value("ZQDM") + u',' + row.value("SCDM"),
                             QStringLiteral("缴款截止日期小于系统当前日期,不做处理!"));
        return;
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        // Of rows with the same code and market the last one wins: the earlier is removed and the
        // later appended. As this holds after each call, at most one match can exist and the loop
        // may stop at it.
        if (m_rows[i].value("ZQDM") == row.value("ZQDM") && m_rows[i].value("SCDM") == row.value("SCDM")) {
            progress.AddInfo(QStringLiteral("第") + QString::number(m_rows[i].Row) + QStringLiteral("行数据与第") +
                             QString::number(row.Row) + QStringLiteral(" 行数据相同。"));
            m_rows.removeAt(i);
            break;
        }
    }
    m_rows.append(std::move(row));
}

bool TStockIssueInfoRun::readFile(TDataFileParser& file) {
    const auto& columns = StockIssueInfoColumns();
    const bool excel = file.FileType() == TDataFileParser::ftExcel;
    QStringList header;
    file.GetHeader(&header);
    // Excel cells are found by position, so the width of the header is the test; DBF fields are
    // found by name and looked up one by one below.
    if (excel && header.size() < kRequiredColumns) {
        throw MavuError(QStringLiteral("接口文件格式不正确，请检查！"));
    }
    if (!excel) {
        for (int i = 0; i < kRequiredColumns; ++i) {
            if (requiredByName(i)) {
                file.FieldByName(QString::fromLatin1(columns[size_t(i)].Name));
            }
        }
    }
    // The header is row 1 of a sheet, so its first data row is reported as 2, while the first DBF
    // record is 1.
    int row = excel ? 1 : 0;
    for (file.First(); !file.Eof(); file.Next()) {
        ++row;
        ++m_sourceRows;
        StockIssueInfo info;
        info.Row = row;
        for (size_t i = 0; i < columns.size(); ++i) {
            if (!columns[i].Read) {
                continue;
            }
            const QString name = QString::fromLatin1(columns[i].Name);
            if (excel) {
                // A sheet may be narrower than the layout: with 30 header cells, index 30 and
                // beyond give empty texts.
                info.Cells[name] = int(i) < header.size() ? file.GetField(int(i)).GetValue().trimmed() : QString();
            } else {
                info.Cells[name] = file.FindField(name, QString())->GetValue().trimmed();
            }
        }
        keepRow(std::move(info));
        // Keeps the windows responding. Stopped is not tested while reading, but in Execute's row
        // loop.
        QCoreApplication::processEvents();
    }
    return true;
}

bool TStockIssueInfoRun::readTable() {
    OpenTable(&Query(), Source().TableName);
    if (!Query().GetActive()) {
        throw MavuError(QStringLiteral("读取表") + Source().TableName + QStringLiteral("失败"));
    }
    QHash<QString, TField*> fields;
    for (TField* field : Query().GetFields()) {
        // Upper-casing the keys lets the layout's names match whatever case the database reports.
        fields.insert(field->FieldName().toUpper(), field);
    }
    const auto& columns = StockIssueInfoColumns();
    for (int i = 0; i < kRequiredColumns; ++i) {
        if (requiredByName(i) && !fields.contains(QString::fromLatin1(columns[size_t(i)].Name))) {
            throw MavuError(QStringLiteral("找不到字段") + QString::fromLatin1(columns[size_t(i)].Name));
        }
    }
    int row = 0;
    for (Query().First(); !Query().GetEof(); Query().Next()) {
        ++m_sourceRows;
        StockIssueInfo info;
        info.Row = ++row;
        for (const TStockIssueInfoColumn& column : columns) {
            const QString name = QString::fromLatin1(column.Name);
            if (column.Read) {
                TField* field = fields.value(name);
                info.Cells[name] = field ? field->AsString().trimmed() : QString();
            }
        }
        keepRow(std::move(info));
        QCoreApplication::processEvents();
    }
    return true;
}

// Returns false for failures it has already logged and put in LastError; other errors are thrown
// on to Execute, which logs them.
bool TStockIssueInfoRun::readSource() {
    TImportRunLog& progress = RunLog();
    if (Source().IsDatabaseSource) {
        progress.AddInfo(QStringLiteral("正在处理导入数据..."));
        return readTable();
    }
    progress.AddInfo(QStringLiteral("要导入的数据文件为:") + m_path);
    std::unique_ptr<TDataFileParser> file;
    try {
        file = std::make_unique<TDataFileParser>(m_path, Source().SheetName);
    } catch (const std::exception& error) {
        LastError = errorMessage(error) + QStringLiteral("导入被终止！");
        progress.AddInfo(LastError);
        progress.MarkLastLineRed();
        return false;
    }
    progress.AddInfo(QStringLiteral("正在处理导入数据..."));
    try {
        return readFile(*file);
    } catch (const MavuError& error) {
        // The layout error is told apart by its text, which must stay identical to the one
        // readFile throws; otherwise it would be reported as an abnormal end.
        if (error.message() != u"接口文件格式不正确，请检查！") {
            throw;
        }
        LastError = error.message();
        progress.AddInfo(LastError);
        progress.MarkLastLineRed();
        return false;
    }
}

// Must run before CheckRow and BuildRowSQL. The issues query serves two selects in turn, so each
// result is copied into its map before the next one is fetched.
void TStockIssueInfoRun::LoadLookups() {
    m_businessDate = QmImportPublic::GetInitDateStr();
    m_issuerIds.clear();
    FetchSQL(issuers(), QStringLiteral("select l_issuer_id,vc_issuer_code from TISSUER "));
    for (issuers().First(); !issuers().GetEof(); issuers().Next()) {
        m_issuerIds.insert(issuers().GetFields()[1]->AsString(), issuers().GetFields()[0]->AsString());
    }
    m_codeLengths.clear();
    FetchSQL(issues(), QStringLiteral("select c_market_no,l_length_min,l_length_max from tmarketinfo"));
    for (issues().First(); !issues().GetEof(); issues().Next()) {
        const QList<TField*> fields = issues().GetFields();
        m_codeLengths.insert(fields[0]->AsString(), {fields[1]->AsString().toInt(), fields[2]->AsString().toInt()});
    }
    m_issueDates.clear();
    FetchSQL(issues(), QStringLiteral("select VC_INTER_CODE,L_PAY_LIMIT_DATE from tstockissueinfo "));
    for (issues().First(); !issues().GetEof(); issues().Next()) {
        m_issueDates.insert(issues().GetFields()[0]->AsString(), issues().GetFields()[1]->AsString());
    }
}

// Takes the caller's collected text and row count by reference and resets both. An error is logged
// and not thrown, so later blocks still run, but it costs the whole block: with 12 rows, one bad
// statement counts 12 exceptions.
void TStockIssueInfoRun::runBlock(QString& statements, int& rows) {
    try {
        ExecuteADOSQL(Query(), block(statements), 20);
        // Related securities count as created only once the block that writes them has run.
        for (const QString& key : m_blockRelated) {
            m_createdRelated.insert(key, true);
        }
        RunLog().AddCount(TImportRunLog::ckSuccess, rows);
    } catch (const std::exception& error) {
        RunLog().AddInfo(QStringLiteral("证券发行信息导入出错,详细信息请查看操作日志！"));
        RunLog().MarkLastLineRed();
        QmImportPublic::WriteOperateLog(
            5, QStringLiteral("证券发行信息导入出错"),
            QStringLiteral("错误:") + errorMessage(error) + QStringLiteral(",出错SQL:") + statements, Query());
        RunLog().AddCount(TImportRunLog::ckException, rows);
    }
    // A failed block wrote none of its related securities: a later row creates them again.
    m_blockRelated.clear();
    statements.clear();
    rows = 0;
}

// Reads all rows, loads the lookups, then checks each row, builds its statements and runs them in
// blocks. True means the loop reached its end, even if rows failed; false means a stop, an
// unreadable source or an error. Each way out calls finish once.
bool TStockIssueInfoRun::Execute() {
    Stopped = false;
    LastError.clear();
    m_rows.clear();
    m_newCodes.clear();
    m_createdRelated.clear();
    m_blockRelated.clear();
    m_sourceRows = 0;
    TImportRunLog& progress = RunLog();
    progress.StartRun();
    GetFilePath(m_path);
    progress.ToggleStopButton();
    m_businessDate = QmImportPublic::GetInitDateStr();
    ReadOptions();
    m_operator = QmImportPublic::GetLoginOperNo();
    bool completed = false;
    try {
        if (!readSource()) {
            finish(false);
            return false;
        }
        // The last index is the end of the range: 10 rows give 9, which the last row reaches.
        // Fewer than two rows use 1, so the range is not empty.
        progress.SetRange(m_rows.size() < 2 ? 1 : int(m_rows.size()) - 1, 0);
        progress.AddCount(TImportRunLog::ckValid, int(m_rows.size()));
        progress.AddCount(TImportRunLog::ckTotal, m_sourceRows);
        progress.AddInfo(QStringLiteral("导入数据信息预处理结束，开始导入..."));
        LoadLookups();
        QString statements;
        int blockRows = 0;
        for (int i = 0; i < m_rows.size(); ++i) {
            // Blocks already run stay committed. Statements still waiting are dropped, and finish
            // counts their rows as not imported.
            if (Stopped) {
                finish(true);
                return false;
            }
            StockIssueInfo& row = m_rows[i];
            if (CheckRow(row)) {
                const QString sql = BuildRowSQL(row);
                if (sql.isEmpty()) {
                    progress.AddCount(TImportRunLog::ckFailure, 1);
                } else {
                    statements += sql;
                    ++blockRows;
                }
            }
            progress.SetProgress(m_rows.size() < 2 ? 1 : i);
            // Stands outside the CheckRow branch, so a refused last row still sends off the
            // statements collected before it.
            if (statements.size() > kBlockLength || (i == m_rows.size() - 1 && !statements.isEmpty())) {
                runBlock(statements, blockRows);
            }
            QCoreApplication::processEvents();
        }
        completed = true;
    } catch (const std::exception& error) {
        LastError = QStringLiteral("证券发行信息导入异常终止：") + errorMessage(error);
        // The message may take several log lines, so the lines from the old end to the new one are
        // marked.
        const int first = int(progress.LogLines().size());
        progress.AddInfo(LastError);
        progress.MarkLinesRed(first, int(progress.LogLines().size()) - 1);
    }
    finish(false);
    return completed;
}

void TStockIssueInfoRun::finish(bool stopped) {
    TImportRunLog& progress = RunLog();
    using K = TImportRunLog;
    // What is left of the valid rows: 100 valid, 60 successes, 5 failures and 10 exceptions leave
    // 25.
    progress.AddCount(K::ckNotImported, progress.Count(K::ckValid) - progress.Count(K::ckSuccess) -
                                            progress.Count(K::ckFailure) - progress.Count(K::ckException));
    const QString title = QStringLiteral("证券发行信息导入");
    const QString statistics = EndRunLog(progress, title, stopped);
    // A failure to write the operation log is only noted, so the clean-up below still happens.
    try {
        QmImportPublic::WriteOperateLog(5, title, RunEndRemarks(title, m_operator, statistics), Query());
    } catch (const MavuError& error) {
        progress.AddInfo(error.message());
    }
    progress.ShowExportButton(true);
    // Undoes the toggle made at the start of Execute, which is why finish may run only once in a
    // run.
    progress.ToggleStopButton();
    CloseQueries();
    m_rows.clear();
}

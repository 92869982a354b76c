/*
 * Imports the members of rival groups from an Excel workbook in which each sheet is named after a
 * group. Execute resets the state and calls run, which reads the whole workbook into m_entries
 * before anything is written. Rows are matched to rivals through a table loaded beforehand, and a
 * repeated row replaces the earlier one. The entries are then written in append or overwrite mode,
 * as blocks that commit or roll back as a whole. Whatever the outcome, finish settles the counts,
 * writes the log and releases the data.
 */
#include "counterparties/groups/objTradeRivalDetailImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "common/syspublic/QMADOQuery.h"
#include "counterparties/groups/TradeRivalDetailConfig.h"
#include "counterparties/groups/TradeRivalDetailProgress.h"
#include "import/BlockImportParser.h"
#include "import/ImportRun.h"
#include "import/ImportRunLog.h"
#include "import/ImportSource.h"
#include "import/ParserDialogs.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/Field.h"
#include "platform/office/SheetReader.h"

namespace {

/// The pending statements of append mode run once they are longer than this.
constexpr int kBatchLength = 5000;

// Group 12 and rival 345 give "12|345". The separator keeps group 1 with rival 23 apart from group
// 12 with rival 3.
QString memberKey(const QString& group, const QString& rival) {
    return group + u'|' + rival;
}

/// The rival column of the match mode, and what a row that matches none says.
struct TMatchColumn {
    const char* field;
    bool integer;
    const char* notFound;
};

// Modes "1" to "4" select the columns in order. Any other text falls back to the full name: "7"
// gives index 6, which is out of range, and a text that is no number gives 0 and so index -1.
const TMatchColumn& matchColumn(const QString& mode) {
    static const TMatchColumn columns[] = {
        {"vc_all_name", false, "行数据，没有找到对手全称为["},
        {"VC_NAME", false, "行数据，没有找到对手名称为["},
        {"l_rival_id", true, "行数据，没有找到交易对手序号为["},
        {"L_BANK_ID", true, "行数据，没有找到银行间ID为["},
    };
    const int index = mode.toInt() - 1;
    return columns[index >= 0 && index < 4 ? index : 0];
}

/// An integer's own text ("007" gives "7"); "" for a text that is no integer.
QString integerText(const QString& value) {
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    return ok ? QString::number(number) : QString();
}

/// 1 add, 2 delete, 0 for a text that names neither.
int operationOf(const QString& value) {
    // An empty cell means add, so a sheet that merely lists rivals needs no operation column
    // filled in.
    if (value.isEmpty() || value == u"1" || value == u"增加") {
        return 1;
    }
    if (value == u"2" || value == u"删除") {
        return 2;
    }
    return 0;
}

std::unique_ptr<TParserDialogs> dialogs() {
    return std::make_unique<TParserDialogs>(
        QStringLiteral("A"),
        [](std::uint8_t mode) { return std::make_unique<TTradeRivalDetailConfigFrm>(nullptr, mode); },
        std::make_unique<TTradeRivalDetailProgressFrm>());
}

} // namespace

MAVU_REGISTER_IMPORT(TTradeRivalDetailImport)

TTradeRivalDetailImport::TTradeRivalDetailImport(QObject* owner) : TParserBase(owner, 3, dialogs()) {}

TTradeRivalDetailImport::~TTradeRivalDetailImport() = default;

TTradeRivalDetailConfigFrm& TTradeRivalDetailImport::ConfigForm() const {
    return static_cast<TTradeRivalDetailConfigFrm&>(static_cast<TParserDialogs&>(Views()).ConfigForm());
}

TQmImportDataProgressFrm& TTradeRivalDetailImport::ProgressForm() const {
    return static_cast<TParserDialogs&>(Views()).ProgressForm();
}

// Marks whichever line is last, so nothing may be logged between the two calls.
void TTradeRivalDetailImport::redLine(const QString& text) {
    RunLog().AddInfo(text);
    RunLog().MarkLastLineRed();
}

// All results of an earlier run are cleared first, so the same object can run again. A database
// source is refused with a red line and gives false, but still passes through finish like any
// other run.
bool TTradeRivalDetailImport::Execute() {
    TImportRunLog& log = RunLog();
    Stopped = false;
    LastError.clear();
    m_entries.clear();
    m_dropped.clear();
    m_entryByKey.clear();
    m_groups.clear();
    m_present.clear();
    m_failures = 0;
    m_position = 0;
    bool completed = false;
    try {
        log.StartRun();
        const bool tableSource = Source().IsDatabaseSource;
        QString path;
        GetFilePath(path);
        log.ToggleStopButton();
        m_operator = QmImportPublic::GetLoginOperNo();
        m_businessDate = QmImportPublic::GetInitDateStr();
        m_matchMode = QmImportPublic::GetSysParameter(60830, QStringLiteral("1"), &Query()).toString().trimmed();
        if (tableSource) {
            LastError = QStringLiteral("只支持EXCEL导入!");
            redLine(LastError);
        } else {
            completed = run(path);
        }
    } catch (...) {
        // The counts, the log and the queries are settled before the exception travels on; the
        // caller still sees the error.
        finish();
        throw;
    }
    finish();
    return completed;
}

bool TTradeRivalDetailImport::run(const QString& path) {
    TImportRunLog& log = RunLog();
    // A path without a folder is taken beside the application.
    const QString file =
        QFileInfo(path).isRelative() ? QDir(QCoreApplication::applicationDirPath()).filePath(path) : path;
    // Just TImportAbort is handled here, as a refusal of the workbook. Other errors raised while
    // reading, such as a failed lookup query, go up to Execute, which finishes the run and throws
    // them again.
    try {
        readWorkbook(file);
    } catch (const TImportAbort& abort) {
        LastError = abort.message();
        redLine(LastError);
        return false;
    }
    // Remembers where the writing phase starts in the log. If the log holds 20 lines here and the
    // phase adds two before it breaks off, the lines with index 20 and 21 turn red.
    const int errorLine = int(log.LogLines().size());
    try {
        Query().Close();
        Query(1).Close();
        log.AddInfo(QStringLiteral("数据读取结束，开始导入..."));
        const int entries = log.Count(TImportRunLog::ckValid);
        // advance() reports positions from 0, so five entries end at 4. With none or one the limit
        // is 1, which keeps the range from being empty.
        log.SetRange(entries < 2 ? 1 : entries - 1, 0);
        return ConfigForm().GetImportMode() == u"2" ? writeOverwrite() : writeAppend();
    } catch (const std::exception& error) {
        LastError = errorMessage(error);
        log.AddInfo(QStringLiteral("交易对手分类明细导入异常终止：") + LastError);
        log.MarkLinesRed(errorLine, int(log.LogLines().size()) - 1);
        return false;
    }
}

// Loads the rivals and the groups once, before the first row is read, so that rows are matched in
// memory. Nothing is written to the database here, so an abort on a later sheet leaves all groups
// as they were.
void TTradeRivalDetailImport::readWorkbook(const QString& path) {
    QStringList sheets;
    try {
        sheets = mavu::office::sheetNames(path);
    } catch (const MavuError&) {
        throw TImportAbort(QStringLiteral("打开文件失败，文件[") + path + QStringLiteral("]不存在或无法访问."));
    }
    RunLog().AddInfo(QStringLiteral("要导入的数据文件为:") + path);

    const TMatchColumn& column = matchColumn(m_matchMode);
    m_rivals.clear();
    TQMADOQuery& rivals = Query();
    rivals.OpenSQL(
        QStringLiteral("select l_rival_id,vc_all_name, VC_NAME, L_BANK_ID from ttraderival where c_status ='1'"));
    for (rivals.First(); !rivals.GetEof(); rivals.Next()) {
        const QString key = rivals.FieldByName(QString::fromLatin1(column.field))->AsString();
        // Rivals without a value in the match column are left out, so an empty key never finds
        // one. When several share a value, the first one read keeps it.
        if (!key.isEmpty() && !m_rivals.contains(key)) {
            m_rivals.insert(key, rivals.FieldByName(QStringLiteral("l_rival_id"))->AsString());
        }
    }
    // The sheet names are quoted because they come from the workbook and go into the SQL text; a
    // name may itself contain a quote.
    QStringList quoted;
    for (const QString& sheet : sheets) {
        quoted.append(QuotedStr(sheet));
    }
    QHash<QString, QString> groupByName;
    TQMADOQuery& groups = Query(1);
    groups.OpenSQL(QStringLiteral("select l_group_id,vc_group_name from ttraderivalgroup where vc_group_name in (") +
                   quoted.join(u',') + u')');
    for (groups.First(); !groups.GetEof(); groups.Next()) {
        groupByName.insert(groups.FieldByName(QStringLiteral("vc_group_name"))->AsString(),
                           groups.FieldByName(QStringLiteral("l_group_id"))->AsString());
    }

    TImportRunLog& log = RunLog();
    for (int s = 0; s < sheets.size(); ++s) {
        const QString& name = sheets.at(s);
        log.AddInfo(QStringLiteral("正在读取[") + name + QStringLiteral("]Sheet页的数据"));
        std::unique_ptr<mavu::office::SheetReader> sheet;
        try {
            sheet = mavu::office::openSheet(path, name);
        } catch (const MavuError&) {
            throw TImportAbort(QStringLiteral("打开文件失败，文件[") + path + QStringLiteral("]不存在或无法访问."));
        }
        // Row 1 holds the headings: a last row of 6 means five data rows. The lower bound of 0
        // covers an empty sheet.
        const int dataRows = std::max(sheet->lastRow() - 1, 0);
        log.AddCount(TImportRunLog::ckTotal, dataRows);
        const auto group = groupByName.constFind(name);
        if (group != groupByName.cend()) {
            // The group is noted even if its sheet has no usable row. In overwrite mode this
            // matters: such a group loses its old members and gets no new ones.
            m_groups.append(*group);
            readSheet(s + 1, *sheet, *group);
        } else if (dataRows > 0) {
            // Without a known group no row can be used, so all data rows count as failures under
            // one message. An unknown sheet without data rows, such as a blank spare sheet, is
            // passed over without complaint.
            redLine(QStringLiteral("无效的交易对手分类[") + name + u']');
            m_failures += dataRows;
        }
        log.AddInfo(QStringLiteral("读取[") + name + QStringLiteral("]Sheet页数据结束"));
    }
    // Counted after the last sheet and not row by row, because a later row can still drop an entry
    // that was already kept.
    int kept = 0;
    for (const bool dropped : m_dropped) {
        kept += dropped ? 0 : 1;
    }
    log.AddCount(TImportRunLog::ckValid, kept);
}

// In the integer modes a cell with "007" is looked up as "7". A text that is no integer becomes
// "", which is never a key in m_rivals, so it ends as not found.
QString TTradeRivalDetailImport::rivalOf(const QString& value) const {
    const TMatchColumn& column = matchColumn(m_matchMode);
    return m_rivals.value(column.integer ? integerText(value) : value);
}

void TTradeRivalDetailImport::readSheet(int sheetNo, const mavu::office::SheetReader& sheet, const QString& groupId) {
    const bool overwrite = ConfigForm().GetImportMode() == u"2";
    std::vector<QString> cells;
    for (int r = 2; r <= sheet.lastRow(); ++r) {
        sheet.readRow(r, 2, cells);
        const QString value = cells[0].trimmed();
        const QString operation = cells[1].trimmed();
        const QString at =
            QStringLiteral("第") + QString::number(sheetNo) + QStringLiteral("页第") + QString::number(r);
        QStringList errors;
        RGroupDetail entry{groupId, QString(), operationOf(operation), sheetNo, r};
        if (value.isEmpty()) {
            errors.append(at + QStringLiteral("行数据，交易对手全称\\简称\\交易对手序号\\银行间ID字段不能为空！"));
        } else {
            entry.RivalId = rivalOf(value);
            if (entry.RivalId.isEmpty()) {
                errors.append(at + QString::fromUtf8(matchColumn(m_matchMode).notFound) + value +
                              QStringLiteral("]的交易对手！"));
            }
        }
        // An unknown operation is reported just for rows whose rival was found, to keep to the
        // first cause.
        if (entry.Operation == 0 && errors.isEmpty()) {
            errors.append(at + QStringLiteral("行数据，无法识别的操作类型[") + operation + u']');
        }
        // Overwrite mode deletes all old members anyway, so a delete row has nothing to do; it is
        // refused and counted as a failure.
        if (overwrite && entry.Operation == 2) {
            errors.append(at + QStringLiteral("行数据删除操作在覆盖模式下被忽略！"));
        }
        for (const QString& error : errors) {
            redLine(error);
        }
        if (errors.isEmpty()) {
            keepEntry(entry);
        } else {
            // Counted once per row, even where the row gave two messages.
            ++m_failures;
        }
    }
}

// The later row wins. If rows 3 and 7 of a sheet name the same rival, row 3 is marked dropped and
// counted as a failure, and the key then points to row 7. m_dropped grows together with m_entries,
// so one index serves both.
void TTradeRivalDetailImport::keepEntry(const RGroupDetail& entry) {
    const QString key = memberKey(entry.GroupId, entry.RivalId);
    const auto earlier = m_entryByKey.constFind(key);
    if (earlier != m_entryByKey.cend()) {
        // The iterator and the reference are used up before the insertions below, which may move
        // the contents of both containers.
        const RGroupDetail& first = m_entries[*earlier];
        redLine(QStringLiteral("第%1页中第%2行与第%3页中第%4行重复！")
                    .arg(entry.Sheet)
                    .arg(entry.Row)
                    .arg(first.Sheet)
                    .arg(first.Row));
        m_dropped[*earlier] = true;
        ++m_failures;
    }
    m_entryByKey.insert(key, m_entries.size());
    m_entries.push_back(entry);
    m_dropped.push_back(false);
}

// The group and rival ids are texts read from the database, not cell contents, and go in unquoted
// as numbers. Operator and date pass through integerText for the same reason.
QString TTradeRivalDetailImport::insertSQL(const RGroupDetail& entry) const {
    return QStringLiteral("insert into ttraderivalgroupdetail(l_group_id, l_rival_id, l_add_operator_no, l_add_date) "
                          "values(") +
           entry.GroupId + u',' + entry.RivalId + u',' + integerText(m_operator) + u',' + integerText(m_businessDate) +
           QStringLiteral(");");
}

void TTradeRivalDetailImport::advance() {
    RunLog().SetProgress(m_position++);
    m_pump.Pump();
}

bool TTradeRivalDetailImport::writeAppend() {
    // "in (null)" matches no row, whereas an empty list, "in ()", would be a syntax error.
    const QString groups = m_groups.isEmpty() ? QStringLiteral("null") : m_groups.join(u',');
    TQMADOQuery& members = Query(2);
    members.OpenSQL(QStringLiteral("select l_group_id,l_rival_id from ttraderivalgroupdetail where l_group_id in (") +
                    groups + u')');
    for (members.First(); !members.GetEof(); members.Next()) {
        // The set shows the members before the run and is not updated while writing. That is
        // enough, since at most one kept entry exists for each group and rival, so no entry
        // depends on the result of another.
        m_present.insert(memberKey(members.FieldByName(QStringLiteral("l_group_id"))->AsString(),
                                   members.FieldByName(QStringLiteral("l_rival_id"))->AsString()));
    }
    members.Close();

    QString statements;
    int batch = 0;
    const size_t last = m_entries.size();
    for (size_t i = 0; i < last; ++i) {
        if (m_dropped[i]) {
            continue;
        }
        // A stop discards the statements still pending, while blocks already run stay committed.
        // The discarded entries reach no counter and therefore show up as not imported.
        if (Stopped) {
            return false;
        }
        advance();
        const RGroupDetail& entry = m_entries[i];
        const bool present = m_present.contains(memberKey(entry.GroupId, entry.RivalId));
        const QString at = QStringLiteral("第") + QString::number(entry.Sheet) + QStringLiteral("页第") +
                           QString::number(entry.Row) + QStringLiteral("行数据，") + QStringLiteral("交易对手[") +
                           entry.RivalId + QStringLiteral("]在分组[") + entry.GroupId + u']';
        if (entry.Operation == 2 && present) {
            statements += QStringLiteral("delete from ttraderivalgroupdetail where l_group_id=") + entry.GroupId +
                          QStringLiteral(" and l_rival_id=") + entry.RivalId + u';';
            ++batch;
        } else if (entry.Operation == 2) {
            redLine(at + QStringLiteral("不存在，无需删除."));
            ++m_failures;
        } else if (present) {
            redLine(at + QStringLiteral("已存在."));
            ++m_failures;
        } else {
            statements += insertSQL(entry);
            ++batch;
        }
        // Looks past dropped entries, as the loop does, so that the end of a sheet is recognised
        // at its last kept entry.
        size_t next = i + 1;
        while (next < last && m_dropped[next]) {
            ++next;
        }
        const bool sheetEnds = next == last || m_entries[next].Sheet != entry.Sheet;
        // Tested after every kept entry, refused ones included: if the last row of a sheet is
        // refused, the statements collected before it still run. A text of exactly 5000 characters
        // waits, one of 5001 runs. No block spans two sheets, so an error rolls back rows of one
        // sheet at most.
        if (!statements.isEmpty() && (statements.size() > kBatchLength || sheetEnds)) {
            runBlock(statements, batch);
            statements.clear();
            batch = 0;
        }
    }
    return true;
}

// Each group's old members are deleted in the transaction that writes its new ones: a failed or stopped group
// keeps its members.
bool TTradeRivalDetailImport::writeOverwrite() {
    QHash<QString, std::vector<size_t>> entriesOf;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (!m_dropped[i]) {
            entriesOf[m_entries[i].GroupId].push_back(i);
        }
    }
    for (const QString& group : m_groups) {
        QString statements = QStringLiteral("delete from ttraderivalgroupdetail where l_group_id = ") + group + u';';
        // A group with no kept entries gives an empty list, and the block then consists of the
        // delete alone.
        const std::vector<size_t>& entries = entriesOf.value(group);
        for (const size_t i : entries) {
            if (Stopped) {
                return false;
            }
            advance();
            statements += insertSQL(m_entries[i]);
        }
        // Catches a stop that came after the loop's last test, before the delete is carried out.
        if (Stopped) {
            return false;
        }
        runBlock(statements, int(entries.size()));
    }
    return true;
}

// An error does not leave this method: the block is rolled back, its entries are counted as
// exceptions and the caller goes on with the next block. Execute can therefore return true
// although a block failed. The "raise" after the rollback is what makes the error arrive here;
// without it the entries would count as imported.
void TTradeRivalDetailImport::runBlock(const QString& statements, int entries) {
    const QString block = QStringLiteral(" begin ") + statements +
                          QStringLiteral(" commit; exception when others then rollback; raise; end;");
    try {
        QmImportPublic::ExecuteSQLCmd(block);
        RunLog().AddCount(TImportRunLog::ckSuccess, entries);
    } catch (const std::exception& error) {
        redLine(QStringLiteral("导入出错,详细信息请查看操作日志！"));
        try {
            QmImportPublic::WriteOperateLog(5, QStringLiteral("导入交易对手分类出错"),
                                            QStringLiteral("交易对手分类导入错误:") + errorMessage(error) +
                                                QStringLiteral("错误SQL信息:") + block,
                                            Query());
        } catch (const MavuError& logError) {
            // If the operation log cannot be written either, that too is just noted in the run
            // log, and the entries are still counted below.
            RunLog().AddInfo(logError.message());
        }
        RunLog().AddCount(TImportRunLog::ckException, entries);
    }
}

void TTradeRivalDetailImport::finish() {
    TImportRunLog& log = RunLog();
    // Has to come before the next count, which reads it back. For 10 rows read, 6 written, 2
    // refused and 1 failed in a block, 1 is left as not imported.
    log.AddCount(TImportRunLog::ckFailure, m_failures);
    // The rows read but neither written, refused nor failed in a block: rows refused while reading are among the
    // failures and not among the entries, so the count starts from the rows read.
    log.AddCount(TImportRunLog::ckNotImported, log.Count(TImportRunLog::ckTotal) - log.Count(TImportRunLog::ckSuccess) -
                                                   log.Count(TImportRunLog::ckFailure) -
                                                   log.Count(TImportRunLog::ckException));
    const QString title = QStringLiteral("交易对手分类明细导入");
    const QString statistics = EndRunLog(log, title, Stopped);
    try {
        QmImportPublic::WriteOperateLog(5, title, RunEndRemarks(title, m_operator, statistics), Query());
    } catch (const std::exception& error) {
        log.AddInfo(errorMessage(error));
    }
    log.ShowExportButton(true);
    if (log.Running()) {
        log.ToggleStopButton();
    }
    // Comes last because the operation log above still uses Query().
    Source().ClearOneTimePath();
    CloseQueries();
    m_entries.clear();
    m_dropped.clear();
    m_entryByKey.clear();
}

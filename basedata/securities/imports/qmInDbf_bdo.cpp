// The bulk loader: a workbook sheet or a DBF file read into memory and loaded into one table, through the
// server-load services or as PL/SQL blocks of inserts.
#include "basedata/securities/imports/qmInDbf_bdo.h"

#include <map>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include "common/comm/RunSQLOnQuery.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/base/Settings.h"
#include "platform/controls/DbfOwnInsertInfo.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/DbfLoadServices.h"
#include "platform/middleware/Dbftuxedo.h"
#include "platform/middleware/QmPackage.h"
#include "platform/office/DbfReader.h"
#include "platform/office/SheetReader.h"

namespace {

// Loads one file into one table in three stages. TQMInSertDbf1 first has TSQLManage1 settle the
// field list and a type code per field, then turns the file's records into rows of separator-ended
// values, and at last gives these to TExecSQL1, which sends them as upload chunks to the load
// services or as PL/SQL blocks. Field list, type list and row values are matched purely by
// position, so their order must stay the same throughout. The tables open to bulk loading are
// registered with the services as soon as the program or library loads.
__attribute__((constructor)) void DbfLoadServicesAttach() {
    registerDbfLoadServices(BulkLoadTables());
}

// Runs at unload or program exit and undoes the registration made at load.
__attribute__((destructor)) void DbfLoadServicesDetach() {
    unregisterDbfLoadServices();
}

// Counted in QString characters and tested after a row is added, so a chunk can exceed it by part
// of its last row.
constexpr int kUploadSize = 100000;
// The same kind of limit for the insert text collected into one PL/SQL block.
constexpr int kBlockSize = 300000;

QString elapsed(const QElapsedTimer& timer) {
    return QString::number(timer.elapsed()) + QStringLiteral(" 毫秒");
}

QStringList splitList(const QString& list) {
    // Each item ends with the separator, so splitting leaves an empty tail that is dropped: with |
    // as the separator, "a|b|" gives a, b and an empty item. An empty text gives an empty list,
    // and a text without the closing separator would lose its last item.
    QStringList items = list.split(TSQLManage1::kSeparator);
    items.removeLast();
    return items;
}

QString joined(const QStringList& items) {
    QString text;
    // Ends the last item with a separator too, as splitList expects. An empty list becomes an
    // empty text, which readSource takes as "no fields".
    for (const QString& item : items) {
        text += item + TSQLManage1::kSeparator;
    }
    return text;
}

/// The target table, which goes into the statements by name.
QString checkedTable(const QString& table) {
    // Letters, digits and underscores pass. A name such as "a.b" throws because of its dot.
    for (const QChar c : table) {
        if (!c.isLetterOrNumber() && c != u'_') {
            throw MavuError(QStringLiteral("表名不合法：") + table);
        }
    }
    return table;
}

std::unique_ptr<TQMQuery> openQuery(const QString& databaseName, const QString& sql) {
    auto query = std::make_unique<TQMQuery>();
    query->setDatabaseName(databaseName);
    query->SQL().Add(sql);
    query->Open();
    return query;
}

/// The workbook's active sheet; a DBF file opens as a sheet too, its field names the header row and its fields
/// taken by position.
std::unique_ptr<mavu::office::SheetReader> openWorkbook(const QString& path) {
    if (!path.endsWith(QStringLiteral(".dbf"), Qt::CaseInsensitive)) {
        return mavu::office::openSheet(path, QString());
    }
    const mavu::office::DbfReader reader(path);
    // Starts with one empty row that becomes the header, so the records begin at sheet row 2,
    // where readSheetRows looks for them.
    std::vector<std::vector<QString>> rows{{}};
    for (const QString& name : reader.FieldNames()) {
        rows.front().push_back(name.trimmed());
    }
    for (int record = 0; record < reader.RecordCount(); ++record) {
        std::vector<QString>& cells = rows.emplace_back();
        for (int field = 0; field < int(reader.FieldNames().size()); ++field) {
            cells.push_back(reader.Value(record, field).trimmed());
        }
    }
    return mavu::office::sheetOfCells(std::move(rows));
}

} // namespace

QStringList BulkLoadTables() {
    return {QStringLiteral("tstockinfo_import")};
}

void WriteDealDeskLog(const QString& text) {
    QFile file(mavu::Settings::besideHost(QStringLiteral("dealdesk.log")));
    // A log that cannot be opened loses the line without an error, so logging does not stop an
    // import.
    if (file.open(QIODevice::Append)) {
        file.write((QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                    QStringLiteral("  ") + text + QStringLiteral("\r\n"))
                       .toUtf8());
    }
}

// ---- Row buffer -----------------------------------------------------------------------------------

bool TSQLManage1::LoadDBFields(QString& error) {
    // The order by column_id matters: readSheetRows matches sheet cells to these columns by
    // position.
    const QString sql = QStringLiteral("select column_name from user_tab_columns where table_name = upper(%1) "
                                       "order by column_id")
                            .arg(QuotedStr(TableName));
    try {
        const std::unique_ptr<TQMQuery> query = openQuery(DatabaseName, sql);
        // Cleared only once the query has opened, so a query that fails to open leaves the former
        // columns in place.
        Columns.clear();
        for (query->First(); !query->Eof(); query->Next()) {
            Columns << query->Fields(0)->AsString();
        }
    } catch (const MavuError& e) {
        WriteDealDeskLog(QStringLiteral("[qmInDbf] TSQLManage.LoadDBFields: ") + sql);
        error = e.message();
        return false;
    }
    // Set only after a complete read, so a failed load does not mark the columns as belonging to
    // this table.
    CacheTable = TableName;
    AbsentFields.clear();
    return true;
}

// Loads the columns on first use and throws if that fails. A name the table lacks is added to
// AbsentFields as a side effect.
bool TSQLManage1::FieldExists(const QString& name) {
    QString error;
    if (!HoldsTable() && !LoadDBFields(error)) {
        throw MavuError(QStringLiteral("从数据库中加载数据表%1的所有字段出错：%2").arg(TableName, error));
    }
    if (Columns.contains(name, Qt::CaseInsensitive)) {
        return true;
    }
    // Splitting an empty text would yield one empty name, hence the separate case.
    const QStringList absent = AbsentFields.isEmpty() ? QStringList() : AbsentFields.split(QStringLiteral(", "));
    // This test heeds case while the column test does not, so a missing name is listed once per
    // spelling.
    if (!absent.contains(name)) {
        AbsentFields = (absent + QStringList{name}).join(QStringLiteral(", "));
    }
    return false;
}

// Returns one code per field in the order given: 2 for dates, 1 for character types, 0 for the
// rest. insertStatement and beginUpload choose the form of a value or field by these codes.
QString TSQLManage1::GetColumnTypes(const QStringList& fields) const {
    const QString table = QuotedStr(TableName.toUpper());
    std::unique_ptr<TQMQuery> types;
    try {
        // Decides where the types come from: for a synonym, the columns of the table it points to
        // under its owner; otherwise the user's own table.
        const std::unique_ptr<TQMQuery> synonyms =
            openQuery(DatabaseName, QStringLiteral("select * from user_synonyms where SYNONYM_NAME=") + table);
        types = openQuery(
            DatabaseName,
            synonyms->IsEmpty()
                ? QStringLiteral("select cname COLNAME ,COLTYPE from col where tname = ") + table +
                      QStringLiteral(" order by COLNAME")
                : QStringLiteral("select A.column_name COLNAME, A.data_type COLTYPE from   all_tab_columns A,(select "
                                 "TABLE_OWNER,TABLE_NAME from user_SYNONYMS where SYNONYM_NAME=") +
                      table + QStringLiteral(") B ") +
                      QStringLiteral(" where A.owner=B.TABLE_OWNER AND   A.TABLE_NAME=B.TABLE_NAME order by COLNAME "));
    } catch (const MavuError& e) {
        WriteDealDeskLog(QStringLiteral("查询导入字段失败(qmInDbf/") + TableName + u')' + e.message());
        // The failure is logged and not raised. With no types read, each field gets code 0 and is
        // handled as a number.
        types.reset();
    }
    std::map<QString, QString> typeOf;
    if (types) {
        for (types->First(); !types->Eof(); types->Next()) {
            typeOf.emplace(types->FieldByName(QStringLiteral("COLNAME"))->AsString().toUpper(),
                           types->FieldByName(QStringLiteral("COLTYPE"))->AsString().toUpper());
        }
    }
    QStringList codes;
    for (const QString& field : fields) {
        QCoreApplication::processEvents();
        const auto found = typeOf.find(field.toUpper());
        const QString type = found == typeOf.end() ? QString() : found->second;
        // VARCHAR2 contains CHAR and gives 1, DATE gives 2, NUMBER gives 0. A field not found has
        // an empty type and also ends at 0.
        codes << (type.contains(u"DATE")   ? QStringLiteral("2")
                  : type.contains(u"CHAR") ? QStringLiteral("1")
                                           : QStringLiteral("0"));
    }
    return joined(codes);
}

QStringList TSQLManage1::Fields() const {
    return splitList(FieldList);
}

QStringList TSQLManage1::Types() const {
    return splitList(TypeList);
}

// ---- Sender ---------------------------------------------------------------------------------------

TExecSQL1::TExecSQL1(TSQLManage1& rows, const QString& tableName, const QString& databaseName)
    : m_rows(rows), m_tableName(checkedTable(tableName)), m_query(std::make_unique<TQMQuery>()),
      m_statementPath(mavu::Settings::read(mavu::Settings::hostIniPath(), QStringLiteral("Custom"),
                                           QStringLiteral("DBFSQLImport"), QStringLiteral("0"))
                          .toString() == u"1") {
    m_query->setDatabaseName(databaseName);
}

TExecSQL1::~TExecSQL1() = default;

// Returns 1 or throws; failure is not reported through the return value.
int TExecSQL1::Run() {
    try {
        DoImport();
    } catch (const MavuError& e) {
        WriteDealDeskLog(QStringLiteral("[qmInDbf] TExecSQL.Run exception: ") + e.message());
        throw;
    }
    return 1;
}

// Walks the rows from FirstRow to LastRow inclusive and hands each to one of the two paths, chosen
// by the host setting read in the constructor.
void TExecSQL1::DoImport() {
    WriteDealDeskLog(QStringLiteral("TExecSQL.DoImport..."));
    if (Progress) {
        Progress->Timer->start();
    }
    QElapsedTimer total;
    total.start();
    // Text and row count not yet sent. They live across the loop so that the row functions can
    // fill a chunk, send it and empty both.
    QString pending;
    int count = 0;
    try {
        for (int row = FirstRow; row <= LastRow; ++row) {
            QCoreApplication::processEvents();
            if (m_statementPath) {
                sendStatementRow(row, pending, count);
            } else {
                sendServerRow(row, pending, count);
            }
        }
    } catch (const MavuError& e) {
        WriteDealDeskLog(QStringLiteral("[qmInDbf] TExecSQL.DoImport Exception: ") + e.message());
        throw;
    }
    WriteHostLog(1, QStringLiteral("导入结束，总共花费时间：") + elapsed(total));
}

QString TExecSQL1::callService(const QString& service, const QString& request) const {
    QString reply;
    // Any reply code but 0 is a failure, logged and thrown, so callers get a reply only from a
    // successful call.
    if (Dbftuxedo::CallService(service, request, reply) != 0) {
        // The failure names the service, so that a reply without a text still tells what failed.
        const QString failure = QStringLiteral("导入dbf文件调用[") + service + QStringLiteral("]服务出错：") + reply;
        WriteDealDeskLog(failure);
        throw MavuError(failure);
    }
    return reply;
}

// Obtains the server-side file name that the later chunks are sent under. It runs once per upload,
// as sendServerRow calls it only while the name is empty.
void TExecSQL1::beginUpload() {
    QStringList fields;
    const QStringList names = m_rows.Fields();
    const QStringList types = m_rows.Types();
    for (int i = 0; i < names.size(); ++i) {
        // A date field D becomes D DATE "YYYY-MM-DD", the form into which readDbfRows turns dates.
        // A field without a type code is sent by its bare name.
        fields << (types.value(i) == u"2" ? names.at(i) + QStringLiteral(" DATE \"YYYY-MM-DD\"") : names.at(i));
    }
    TqmPackage request;
    request.Add(QStringLiteral("vc_table_name"), m_tableName);
    request.Add(QStringLiteral("vc_field_list"), fields.join(u','));
    request.Add(QStringLiteral("vc_impt_direct"), ImptDirect);
    // Every attempt comes before the first row, so that no row is passed over while the name is missing.
    QString failure;
    for (int attempt = 0; attempt < 3 && m_fileName.isEmpty(); ++attempt) {
        try {
            const QString replyText = callService(QStringLiteral("svc_begin_impt"), request.GetText());
            const TqmPackage reply(replyText);
            QString text;
            reply.GetItem(QStringLiteral("ErrMsg"), text);
            reply.GetItem(QStringLiteral("FileName"), m_fileName);
            // The whole reply is tested: the server may say it in any of its fields.
            if (replyText.contains(QStringLiteral("后台服务器硬盘空间不足"))) {
                // Dropping the name makes the loop ask again; the box appears for each attempt
                // that gets this reply.
                m_fileName.clear();
                ShowInfoBox(replyText);
            }
            // Filled in even when a name arrived, but used only if the name is still empty after
            // the last attempt.
            failure = text.isEmpty() ? QStringLiteral("导入dbf文件调用[svc_begin_impt]服务出错：") + replyText : text;
        } catch (const MavuError& e) {
            // Kept instead of thrown, so that the next attempt can still run; the last failure is
            // the one raised below.
            failure = e.message();
        }
    }
    if (m_fileName.isEmpty()) {
        throw MavuError(failure);
    }
}

// Adds one row to the chunk and sends it when it is full or the row is the last. The last row also
// closes the upload.
void TExecSQL1::sendServerRow(int row, QString& buffer, int& buffered) {
    if (m_fileName.isEmpty()) {
        beginUpload();
    }
    if (OnProgress) {
        OnProgress();
    }
    buffer += DbfUploadLine(splitList(m_rows.Rows.at(row))) + QStringLiteral("\r\n");
    ++buffered;
    // With 99,990 characters buffered, a line of 50 brings the total to 100,040 and the chunk goes
    // out with that line in it. The last row forces out whatever is left.
    if (buffer.size() <= kUploadSize && row != LastRow) {
        return;
    }
    QElapsedTimer timer;
    timer.start();
    TqmPackage request;
    request.Add(QStringLiteral("vc_file_name"), m_fileName);
    request.Add(QStringLiteral("vc_file_content"), buffer);
    request.Add(QStringLiteral("vc_file_length"), int(buffer.size()));
    callService(QStringLiteral("svc_begin_tran"), request.GetText());
    WriteHostLog(1, QStringLiteral("使用sqlldr导入DBF文件中") + QString::number(buffered) +
                        QStringLiteral("条数据所花费时间为：") + elapsed(timer));
    buffer.clear();
    buffered = 0;
    if (row == LastRow) {
        TqmPackage end;
        // The closing call takes the name without its last four characters, so "load.dat" would go
        // out as "load".
        end.Add(QStringLiteral("vc_file_name"), m_fileName.left(m_fileName.size() - 4));
        const TqmPackage reply(callService(QStringLiteral("svc_end_tran"), end.GetText()));
        // On this path the count of loaded rows comes from the server's closing reply, not from
        // the rows sent.
        reply.GetItem(QStringLiteral("SeccedRow"), LoadedCount);
    }
}

// Collects inserts until the block passes kBlockSize or the last row is reached, then runs them as
// one PL/SQL block.
void TExecSQL1::sendStatementRow(int row, QString& text, int& collected) {
    text += insertStatement(m_rows.Rows.at(row));
    ++collected;
    if (OnProgress) {
        OnProgress();
    }
    if (text.size() <= kBlockSize && row != LastRow) {
        return;
    }
    QElapsedTimer timer;
    timer.start();
    // Each block commits by itself. An error rolls back the failing block and is raised again, but
    // blocks run earlier stay in the table.
    RunSQLOnQuery(*m_query,
                  QStringLiteral(" begin ") + text +
                      QStringLiteral(" commit; exception when others then rollback; raise; end;"),
                  20, 0, 0, TSQLAction::Execute);
    // Added after the block has run, so the rows of a failed block are not counted.
    LoadedCount += collected;
    WriteHostLog(1, QStringLiteral("使用sqlExec导入DBF文件中") + QString::number(collected) +
                        QStringLiteral("条数据所花费时间为：") + elapsed(timer));
    text.clear();
    collected = 0;
}

// Writes a value by its field's type code: text quoted, dates through to_date, the rest as a bare
// number. A value with no matching code takes the number branch.
QString TExecSQL1::insertStatement(const QString& row) const {
    const QStringList values = splitList(row);
    const QStringList types = m_rows.Types();
    QStringList literals;
    for (int i = 0; i < values.size(); ++i) {
        const QString& value = values.at(i);
        const QString type = types.value(i);
        if (type == u"1") {
            literals << QuotedStr(value);
        } else if (type == u"2") {
            // Oracle treats an empty string as null, so an empty date loads as null. Other values
            // must already be in year-month-day form.
            literals << QStringLiteral("to_date(") + QuotedStr(value) + QStringLiteral(",'yyyy-mm-dd')");
        } else if (value.trimmed().isEmpty()) {
            literals << QStringLiteral("null");
        } else if (IsSqlNumber(value)) {
            // Goes into the statement without quotes, which is why only text accepted by
            // IsSqlNumber gets this far.
            literals << value.trimmed();
        } else {
            throw MavuError(QStringLiteral("字段") + m_rows.Fields().value(i) + QStringLiteral("的值[") + value +
                            QStringLiteral("]不是有效的数字"));
        }
    }
    // The closing semicolon lets the inserts stand one after another inside the begin ... end
    // block.
    return QStringLiteral("insert into ") + m_tableName + QStringLiteral(" ( ") + m_rows.Fields().join(u',') +
           QStringLiteral(" ) values ( ") + literals.join(u',') + QStringLiteral(");");
}

// ---- Loader ---------------------------------------------------------------------------------------

TQMInSertDbf1::TQMInSertDbf1(QObject* owner) : QObject(owner) {}

TQMInSertDbf1::~TQMInSertDbf1() = default;

// The form is created once and shown again on later calls, so the maximum given here counts only
// the first time.
void TQMInSertDbf1::showProgress(int maximum) {
    if (!m_progress) {
        m_progress = std::make_unique<TfrDbfOwnInsertInfo>(QString(), maximum);
    }
    m_progress->SetPreSet(false, QString());
    m_progress->show();
    m_progress->SetTopMost();
}

// Does nothing without a visible form, so it can be called on success and on failure alike. It
// also stops the timer that DoImport started.
void TQMInSertDbf1::hideProgress() {
    if (m_progress && m_progress->isVisible()) {
        m_progress->CancelTopMost();
        m_progress->Timer->stop();
        m_progress->hide();
    }
}

// Prepares FieldList and TypeList for the current file and table. Returns 0 when no file is set
// and 1 when done; errors are logged and thrown.
int TQMInSertDbf1::LoadDbfFields() {
    WriteHostLog(1, QStringLiteral("[开始调用LoadDbfFields]"));
    m_manage.DatabaseName = DataBaseName;
    m_manage.TableName = DataTableName;
    // Emptied on each call so that missing names from an earlier file are not carried over.
    m_manage.AbsentFields.clear();
    if (DbfName.isEmpty()) {
        return 0;
    }
    try {
        if (ShowProcessBar) {
            showProgress(100);
        }
        QStringList fields;
        if (ImpFileMode == TImpFileMode::ifmXls) {
            if (m_progress) {
                m_progress->SetMax(m_progress->Maximum(), QStringLiteral("获取XLS字段信息..."));
            }
            QString error;
            if (!m_manage.HoldsTable() && !m_manage.LoadDBFields(error)) {
                throw MavuError(QStringLiteral("从数据库中加载数据表%1的所有字段出错：%2").arg(DataTableName, error));
            }
            // For a workbook the table's columns are the field list; the sheet's own header is not
            // consulted.
            fields = m_manage.Columns;
        } else {
            loadDbfFieldList();
            fields = splitList(m_manage.FieldList);
        }
        m_manage.FieldList = joined(fields);
        // Built from the same list as FieldList, so code number i belongs to field number i.
        m_manage.TypeList = fields.isEmpty() ? QString() : m_manage.GetColumnTypes(fields);
    } catch (const MavuError& e) {
        WriteDealDeskLog(QStringLiteral("[qmInDbf] LoadDbfFields Exception: ") + e.message());
        throw;
    }
    WriteHostLog(1, QStringLiteral("[结束调用LoadDbfFields]"));
    return 1;
}

// Keeps those fields of the DBF file that the table has too, in file order, and stores them in
// FieldList.
void TQMInSertDbf1::loadDbfFieldList() {
    QStringList fields;
    try {
        QElapsedTimer timer;
        timer.start();
        const mavu::office::DbfReader reader(DbfName);
        WriteHostLog(1, QStringLiteral("加载DBF文件所花费的时间为：") + elapsed(timer));
        timer.restart();
        for (QString name : reader.FieldNames()) {
            QCoreApplication::processEvents();
            name = name.trimmed();
            // BY is a reserved word in Oracle, so the field is looked up in the table as BY1.
            // readDbfRows turns the name back to find the source field.
            if (name.compare(u"BY", Qt::CaseInsensitive) == 0) {
                name = QStringLiteral("BY1");
            }
            if (OnTransFiledName) {
                OnTransFiledName(this, name);
            }
            // The order of the tests matters: an empty name must not reach FieldExists, which
            // would record it as missing.
            if (name != u"\r" && !name.isEmpty() && m_manage.FieldExists(name)) {
                fields << name;
            }
        }
        WriteHostLog(1, QStringLiteral("获取DBF字段信息所花费时间为：") + elapsed(timer));
    } catch (const MavuError& e) {
        const QString text = QStringLiteral("获取dbf字段信息出错:") + e.message();
        WriteDealDeskLog(text);
        throw MavuError(text);
    }
    m_manage.FieldList = joined(fields);
}

// Wraps the load so that the progress form is hidden on both ways out. Handled failures come back
// as -1; a MavuError that still escapes is logged and thrown again with a prefix.
int TQMInSertDbf1::ExecuteInsert(QString& msg) {
    WriteHostLog(1, QStringLiteral("[开始调用ExecuteInsert]"));
    int result = -1;
    try {
        result = executeInsert(msg);
    } catch (const MavuError& e) {
        WriteDealDeskLog(QStringLiteral("[qmInDBf] ExecuteInsert Exception: ") + e.message());
        hideProgress();
        throw MavuError(QStringLiteral("[qmInDBf ExecuteInsert]: ") + e.message());
    }
    hideProgress();
    WriteHostLog(1, QStringLiteral("[结束调用ExecuteInsert]"));
    return result;
}

int TQMInSertDbf1::executeInsert(QString& msg) {
    msg.clear();
    m_recordCount = 0;
    m_loadedCount = 0;
    // Without this, the rows of an earlier run would be sent again.
    m_manage.Rows.clear();
    if (ShowProcessBar) {
        showProgress(100);
    }
    int result = 1;
    try {
        if (!readSource(msg, result)) {
            return result;
        }
    } catch (const MavuError& e) {
        msg = QStringLiteral("格式化dbf出错：") + e.message();
        WriteDealDeskLog(msg);
        return -1;
    }
    // A source without rows counts as success, and nothing is sent.
    return m_manage.Rows.isEmpty() ? 1 : sendRows(msg);
}

// Fills the row buffer from the file. On false, result holds the code for the caller; on true, the
// rows are ready, possibly none.
bool TQMInSertDbf1::readSource(QString& msg, int& result) {
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<mavu::office::SheetReader> sheet;
    if (ImpFileMode == TImpFileMode::ifmXls) {
        try {
            sheet = openWorkbook(DbfName);
        } catch (const MavuError& e) {
            // The user sees the reason here, so msg stays empty in this one case.
            ShowWarningBox(e.message());
            result = -1;
            return false;
        }
        WriteHostLog(1, QStringLiteral("加载XLS文件所花费的时间为：") + elapsed(timer));
    }
    m_manage.DatabaseName = DataBaseName;
    m_manage.TableName = DataTableName;
    // When the columns are already held, the field and type lists from the earlier LoadDbfFields
    // call are used as they stand.
    if (!m_manage.HoldsTable()) {
        QString error;
        if (!m_manage.LoadDBFields(error)) {
            msg = QStringLiteral("从数据库加载数据表%1所有字段数据出错：%2").arg(DataTableName, error);
            WriteDealDeskLog(msg);
            result = -1;
            return false;
        }
        LoadDbfFields();
    }
    // Reached, for example, when no field of the DBF file exists in the table.
    if (m_manage.FieldList.isEmpty()) {
        msg = QStringLiteral("DBF文件中字段为空！");
        result = -1;
        return false;
    }
    timer.restart();
    QStringList rows;
    if (sheet) {
        if (m_progress) {
            // Row 1 is the header, so a last row of 11 means 10 data rows.
            m_progress->SetMax(sheet->lastRow() - 1, QStringLiteral("对XLS数据进行校验、格式化处理..."));
        }
        readSheetRows(*sheet, rows);
    } else {
        readDbfRows(rows);
    }
    WriteHostLog(1, QStringLiteral("对DBF数据进行校验、格式化的时间为：") + elapsed(timer));
    timer.restart();
    for (const QString& row : rows) {
        // A blank record still carries its separators and is kept; only a completely empty text is
        // dropped.
        if (!row.isEmpty()) {
            m_manage.Rows << row;
        }
    }
    WriteHostLog(1, QStringLiteral("将strValues的值添加到FSQLManager中所花费的时间为：") + elapsed(timer));
    return true;
}

// Reads the cells by position against the table's columns, so the sheet must have its columns in
// table order.
void TQMInSertDbf1::readSheetRows(const mavu::office::SheetReader& sheet, QStringList& rows) {
    const QStringList& columns = m_manage.Columns;
    std::vector<QString> cells;
    // The native reader reads a row at a time: every data row once, numbered from 1 under the header.
    for (int row = 1; row < sheet.lastRow(); ++row) {
        QCoreApplication::processEvents();
        // The loop's row 1 is sheet row 2: with a last row of 3, sheet rows 2 and 3 are read.
        sheet.readRow(row + 1, int(columns.size()), cells);
        QString text;
        bool rowRight = true;
        for (int col = 0; col < columns.size(); ++col) {
            // A copy of the cell; whatever it holds after the check goes into the row.
            QString value = cells[std::size_t(col)];
            bool right = true;
            if (OnXlsDataCheck) {
                OnXlsDataCheck(this, columns.at(col), value, row, col, right);
            }
            // One refused cell drops the whole row, yet the remaining cells are still checked.
            rowRight = rowRight && right;
            text += value + TSQLManage1::kSeparator;
        }
        if (rowRight) {
            rows << text;
        }
    }
}

void TQMInSertDbf1::readDbfRows(QStringList& rows) {
    const mavu::office::DbfReader reader(DbfName);
    // Counts the records in the file, including those onCheckRecord turns away below.
    m_recordCount = reader.RecordCount();
    const QStringList sourceNames = reader.FieldNames();
    const QStringList fields = m_manage.Fields();
    std::vector<int> positions;
    for (const QString& field : fields) {
        // Undoes the renaming in loadDbfFieldList, because the file still calls the field BY.
        const QString source = field.compare(u"BY1", Qt::CaseInsensitive) == 0 ? QStringLiteral("BY") : field;
        int position = -1;
        for (int i = 0; i < sourceNames.size(); ++i) {
            if (sourceNames.at(i).trimmed().compare(source, Qt::CaseInsensitive) == 0) {
                // The search runs on, so if a name occurs twice in the file, the later field is
                // used.
                position = i;
            }
        }
        positions.push_back(position);
    }
    WriteHostLog(5, QStringLiteral("[TqmInsertDBF.InternalExecuteInsert] FSQLManager.DBFFieldNames：") +
                        m_manage.FieldList + u']');
    for (int record = 0; record < m_recordCount; ++record) {
        QCoreApplication::processEvents();
        QString msg;
        if (onCheckRecord) {
            bool keep = true;
            onCheckRecord(this, reader, record, keep, msg);
            // A refused record is passed over before its values are read, and no row is made for
            // it.
            if (!keep) {
                continue;
            }
        }
        QStringList values;
        for (const int position : positions) {
            // A date field holding 20240131 becomes 2024-01-31, the form both send paths expect. A
            // blank stays as it is, and text that is no valid date, such as 20241301, becomes
            // empty.
            const QString value = reader.Value(record, position);
            values << (reader.FieldType(position) == 'D' && !value.trimmed().isEmpty()
                           ? QDate::fromString(value.trimmed(), QStringLiteral("yyyyMMdd"))
                                 .toString(QStringLiteral("yyyy-MM-dd"))
                           : value);
        }
        if (onTransFormData) {
            // Runs after the date conversion. The hook has to leave one value per field in field
            // order, because type codes are matched by position.
            onTransFormData(this, values, reader, record, msg);
        }
        QString text;
        for (const QString& value : values) {
            text += value.trimmed() + TSQLManage1::kSeparator;
        }
        // Limits the data log to the first nine records of the file.
        if (record < 9) {
            WriteHostLog(5, QStringLiteral("[TqmInsertDBF.InternalExecuteInsert] 数据：") + text);
        }
        rows << text;
    }
    WriteHostLog(3, QStringLiteral("[TqmInsertDBF.InternalExecuteInsert] 数据条数[") + QString::number(rows.size()) +
                        u']');
}

int TQMInSertDbf1::sendRows(QString& msg) {
    const int count = int(m_manage.Rows.size());
    if (ShowProcessBar) {
        if (!m_progress) {
            m_progress = std::make_unique<TfrDbfOwnInsertInfo>(QString(), count);
        }
        // The maximum is the row count because the sender advances the bar by one for each row.
        m_progress->SetMax(count, m_progress->Caption());
        m_progress->SetTopMost();
    }
    try {
        TExecSQL1 sender(m_manage, DataTableName, DataBaseName);
        // Used only by the service path, which passes it on in beginUpload.
        sender.ImptDirect = ImpDirect == TImpDirect::idNormal ? QStringLiteral("FALSE") : QStringLiteral("TRUE");
        sender.FirstRow = 0;
        // LastRow is inclusive, and both send paths flush when they reach it. executeInsert calls
        // here only with at least one row.
        sender.LastRow = count - 1;
        if (ShowProcessBar) {
            sender.Progress = m_progress.get();
            // Relies on the form created above under the same ShowProcessBar condition.
            sender.OnProgress = [this] { m_progress->Add(); };
        }
        const int result = sender.Run();
        // Taken over only on success. After a failure the count stays 0, even if earlier blocks
        // were already committed.
        m_loadedCount = sender.LoadedCount;
        return result;
    } catch (const MavuError& e) {
        msg = QStringLiteral("导入出错：") + e.message();
        // Send errors end here as -1 with the text in msg, so ExecuteInsert returns them and does
        // not throw.
        return -1;
    }
}

/*
 * Takes a table upload in three steps and loads it by inserting row after row. The begin step
 * checks table and field list and creates a control file and an empty data file under a fresh
 * name, the transfer step appends text to the data file, and the end step parses both files, runs
 * the inserts and deletes the files. Between requests an upload exists only as these two files, so
 * the steps are tied together by the file name the client sends back. The list of permitted tables
 * is process-wide and is filled at registration.
 */
#include "platform/middleware/DbfLoadServices.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUuid>

#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "platform/middleware/ServiceRegistry.h"
#include "platform/sql/Binds.h"

namespace {

const QString kControlSuffix = QStringLiteral(".ctl");
const QString kDataSuffix = QStringLiteral(".dat");

/// The tables an upload may load into, in lower case.
QStringList& loadTables() {
    // Created on first use and shared by all requests; until registerDbfLoadServices fills it, it
    // is empty and isLoadTable refuses every name.
    static QStringList tables;
    return tables;
}

bool isLoadTable(const QString& name) {
    return loadTables().contains(name.toLower());
}

QString requestText(const ServiceContext& context, const char* name) {
    QString value;
    if (!context.request.GetItem(QString::fromLatin1(name), value)) {
        throw MavuError(context.service + QStringLiteral("：参数") + QString::fromLatin1(name) +
                        QStringLiteral("缺失"));
    }
    return value;
}

/// The path of an upload of the folder; the name comes from the client and must be one this service gave.
QString uploadPath(const QString& baseName, const QString& suffix) {
    // Neither a dot nor a path separator fits the pattern, so callers pass the name without its
    // suffix and the suffix is added here.
    static const QRegularExpression upload(QStringLiteral("^[A-Za-z0-9_]{1,80}$"));
    if (!upload.match(baseName).hasMatch()) {
        throw MavuError(QStringLiteral("上传文件名不合法：") + baseName);
    }
    const QString path = QDir(DbfUploadFolder()).filePath(baseName + suffix);
    // Opening a file for append would create it if absent. This check ties beginTransfer to an
    // upload that beginImport has started.
    if (!QFile::exists(path)) {
        throw MavuError(QStringLiteral("上传文件不存在：") + baseName);
    }
    return path;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw MavuError(QStringLiteral("读取上传文件出错：") + file.errorString());
    }
    return file.readAll();
}

// The mode decides what happens to existing content: WriteOnly empties the file, Append keeps it.
// A write that takes fewer bytes than given counts as a failure.
void writeFile(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode) {
    QFile file(path);
    if (!file.open(mode) || file.write(bytes) != bytes.size()) {
        throw MavuError(QStringLiteral("写入上传文件出错：") + file.errorString());
    }
}

/// A column of the control field list: its name and whether it is a date of mask "YYYY-MM-DD".
struct ControlField {
    QString name;
    bool date = false;
};

// The text c_name, d_trade DATE "YYYY-MM-DD" gives c_name as a plain field and d_trade as a date.
// Names are limited to 30 letters, digits and underscores because endTransfer puts them straight
// into the SQL text, where binds cannot be used. An empty list splits into one empty part and is
// refused.
std::vector<ControlField> parseFieldList(const QString& list) {
    static const QRegularExpression field(
        QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]{0,29})\\s*(DATE \"YYYY-MM-DD\")?\\s*$"));
    std::vector<ControlField> fields;
    for (const QString& part : list.split(u',')) {
        const QRegularExpressionMatch match = field.match(part);
        if (!match.hasMatch()) {
            throw MavuError(QStringLiteral("字段列表不合法：") + part);
        }
        fields.push_back({match.captured(1), match.hasCaptured(2)});
    }
    return fields;
}

int beginImport(ServiceContext& context) {
    const QString table = requestText(context, "vc_table_name");
    const QString fieldList = requestText(context, "vc_field_list");
    const QString direct = requestText(context, "vc_impt_direct");
    if (!isLoadTable(table) || (direct != u"TRUE" && direct != u"FALSE")) {
        throw MavuError(QStringLiteral("svc_begin_impt：表名或导入方式不合法"));
    }
    // The result is dropped; the call is here so that a bad list is refused before any file is
    // created. endTransfer parses the list again from the control file.
    parseFieldList(fieldList);
    if (!QDir().mkpath(DbfUploadFolder())) {
        throw MavuError(QStringLiteral("无法创建上传目录"));
    }
    // The table name, an underscore and 32 hex digits. A table name of up to 47 characters stays
    // within the 80 that uploadPath accepts.
    const QString baseName = table.toLower() + u'_' + QUuid::createUuid().toString(QUuid::Id128);
    const QDir folder(DbfUploadFolder());
    // Three lines without a final line break, which is why endTransfer expects exactly three parts
    // after splitting.
    writeFile(folder.filePath(baseName + kControlSuffix), (table + u'\n' + fieldList + u'\n' + direct).toUtf8(),
              QIODevice::WriteOnly);
    // Created empty because uploadPath demands an existing file when the first block arrives.
    writeFile(folder.filePath(baseName + kDataSuffix), QByteArray(), QIODevice::WriteOnly);
    context.reply.Add(QStringLiteral("ErrMsg"), QString());
    context.reply.Add(QStringLiteral("FileName"), baseName + kDataSuffix);
    return 0;
}

int beginTransfer(ServiceContext& context) {
    QString name = requestText(context, "vc_file_name");
    const QString content = requestText(context, "vc_file_content");
    int length = -1;
    // The length counts UTF-16 units of the text, not bytes in the file: "中" counts as 1 although
    // it is stored as three UTF-8 bytes.
    if (!context.request.GetItem(QStringLiteral("vc_file_length"), length) || length != content.size()) {
        throw MavuError(QStringLiteral("svc_begin_tran：文件内容长度不符"));
    }
    if (!name.endsWith(kDataSuffix)) {
        throw MavuError(QStringLiteral("上传文件名不合法：") + name);
    }
    // This step takes the name with ".dat", as beginImport replied it, and strips the suffix for
    // uploadPath. endTransfer takes the bare name instead.
    name.chop(kDataSuffix.size());
    // Blocks land in the order they arrive. Nothing is parsed until endTransfer, so a block need
    // not stop at a line end.
    writeFile(uploadPath(name, kDataSuffix), content.toUtf8(), QIODevice::Append);
    context.reply.Add(QStringLiteral("ErrMsg"), QString());
    return 0;
}

int endTransfer(ServiceContext& context) {
    const QString baseName = requestText(context, "vc_file_name");
    const QString controlPath = uploadPath(baseName, kControlSuffix);
    const QString dataPath = uploadPath(baseName, kDataSuffix);
    const QStringList control = QString::fromUtf8(readFile(controlPath)).split(u'\n');
    // The table is checked again here, against the list as it stands now, because its name goes
    // into the SQL text.
    if (control.size() != 3 || !isLoadTable(control.at(0))) {
        throw MavuError(QStringLiteral("上传控制文件有误：") + baseName);
    }
    const std::vector<ControlField> fields = parseFieldList(control.at(1));
    QStringList names;
    QStringList values;
    // Marks count from 1 in field order. A plain c_name and a date d_trade give "(c_name,d_trade)
    // values (:1,to_date(:2,'yyyy-mm-dd'))".
    for (std::size_t i = 0; i < fields.size(); ++i) {
        names << fields[i].name;
        const QString mark = QStringLiteral(":%1").arg(i + 1);
        values << (fields[i].date ? QStringLiteral("to_date(") + mark + QStringLiteral(",'yyyy-mm-dd')") : mark);
    }
    const std::string sql = (QStringLiteral("insert into ") + control.at(0) + QStringLiteral(" (") + names.join(u',') +
                             QStringLiteral(") values (") + values.join(u',') + u')')
                                .toStdString();
    // The whole text is parsed before the first insert, so a format error stops the load with no
    // row written.
    const std::vector<QStringList> rows = ParseDbfUpload(QString::fromUtf8(readFile(dataPath)));
    for (const QStringList& row : rows) {
        if (std::size_t(row.size()) != fields.size()) {
            throw MavuError(QStringLiteral("数据行的字段数与字段列表不符"));
        }
        mavu::sql::Binds binds;
        // Values are bound as text in file order, matching the marks; the size check above ensures
        // that each mark has one.
        for (const QString& value : row) {
            binds.positional.push_back(mavu::sql::Value::text(value.toStdString()));
        }
        context.database.execute(sql, &binds);
    }
    // Reached only when all rows went in; after an exception both files stay in the folder.
    QFile::remove(controlPath);
    QFile::remove(dataPath);
    context.reply.Add(QStringLiteral("ErrMsg"), QString());
    context.reply.Add(QStringLiteral("SeccedRow"), int(rows.size()));
    return 0;
}

std::vector<std::pair<QString, ServiceRegistry::Handler>> dbfLoadServices() {
    return {{QStringLiteral("svc_begin_impt"), beginImport},
            {QStringLiteral("svc_begin_tran"), beginTransfer},
            {QStringLiteral("svc_end_tran"), endTransfer}};
}

} // namespace

void registerDbfLoadServices(const QStringList& tables) {
    // Registering again replaces the earlier tables instead of adding to them.
    loadTables().clear();
    for (const QString& table : tables) {
        loadTables().append(table.toLower());
    }
    for (auto& [name, handler] : dbfLoadServices()) {
        ServiceRegistry::instance().registerService(name, std::move(handler));
    }
}

void unregisterDbfLoadServices() {
    for (const auto& service : dbfLoadServices()) {
        ServiceRegistry::instance().unregisterService(service.first);
    }
}

QString DbfUploadFolder() {
    return mavu::Settings::besideHost(QStringLiteral("dbfload"));
}

// The counterpart of ParseDbfUpload: the values a"b and c become "a""b","c". The loop copies each
// value because replace changes it in place.
QString DbfUploadLine(const QStringList& values) {
    QStringList quoted;
    for (QString value : values) {
        quoted << u'"' + value.replace(u'"', QStringLiteral("\"\"")) + u'"';
    }
    return quoted.join(u',');
}

std::vector<QStringList> ParseDbfUpload(const QString& text) {
    std::vector<QStringList> rows;
    QStringList row;
    qsizetype i = 0;
    // Always throws, so the code after a call to it can rely on the condition just checked, such
    // as i being within the text.
    const auto fail = [] { throw MavuError(QStringLiteral("上传数据格式有误")); };
    while (i < text.size()) {
        if (text.at(i) != u'"') {
            fail();
        }
        QString value;
        // Starts behind the opening quote and stops on the closing one. A quote followed by
        // another quote is taken as one character of the value and both are skipped.
        for (++i;; ++i) {
            if (i >= text.size()) {
                fail();
            }
            if (text.at(i) == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    value += u'"';
                    ++i;
                } else {
                    break;
                }
            } else {
                value += text.at(i);
            }
        }
        ++i;
        row << value;
        // After a comma the loop demands a new opening quote, so an empty value has to be written
        // as "". A last line without CR LF fails in the final branch.
        if (i < text.size() && text.at(i) == u',') {
            ++i;
        } else if (text.mid(i, 2) == u"\r\n") {
            rows.push_back(row);
            row.clear();
            i += 2;
        } else {
            fail();
        }
    }
    // Only text that ends right after a comma gets here with a started row. Empty text passes and
    // returns no rows.
    if (!row.isEmpty()) {
        fail();
    }
    return rows;
}

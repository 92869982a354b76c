// Where an import reads from: the path of TINTERFACEPATH with its date macros, the worksheet and the one-time
// path.
#include "import/ImportSource.h"

#include <QFileInfo>

#include "common/syspublic/QMADOQuery.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"

namespace {

// Kept in upper case because ResolvePath looks for it in an upper-cased copy of the path, so
// "oracle@" is recognised too.
const QString kDatabaseMarker = QStringLiteral("ORACLE@");
const QString kOneTimeSection = QStringLiteral("qmonetimeconfig");

/// procdorvex.ini beside the host; "" when it does not exist (nothing is then read or written).
QString oneTimeFile() {
    const QString path = mavu::Settings::besideHost(QStringLiteral("procdorvex.ini"));
    return QFileInfo::exists(path) ? path : QString();
}

} // namespace

// Only prepares the query and seeds PathDate; no path is resolved here. Virtual calls made during
// base construction would not reach a derived dialog's overrides, so LoadPath has to be called
// separately once the object is complete.
TImportSource::TImportSource(const QString& interfaceSubType, const QString& interfaceType)
    : InterfaceType(interfaceType), InterfaceSubType(interfaceSubType),
      m_query(std::make_unique<TQMADOQuery>(nullptr, QStringLiteral("TQMQuery"))) {
    m_query->SetDatabaseName(QmImportPublic::GetMainDatabaseName());
    PathDate = QmImportPublic::GetInitDateStr();
}

// Defined here because the header only forward-declares TQMADOQuery, and unique_ptr needs the
// complete type to delete it.
TImportSource::~TImportSource() = default;

// The empty business date makes ResolvePath fall back to PathDate. It also keeps the call from
// matching a non-empty PathDate in the early return there, so the interface row really is read.
void TImportSource::LoadPath() {
    QString path;
    ResolvePath(GetLastInitDate(*m_query), QString(), path);
}

// Both key values are quoted, but the column name goes into the statement as it stands, so callers
// must pass fixed column names and never input.
QString TImportSource::interfaceValue(const QString& column, const QString& interfaceType) {
    return FetchSQL(*m_query,
                    QStringLiteral("select ") + column +
                        QStringLiteral(" from tinterfacepath where c_interface_type = ") + QuotedStr(interfaceType) +
                        QStringLiteral(" and c_interface_subtype = ") + QuotedStr(InterfaceSubType),
                    20)
        .toString();
}

// Starts from the text now shown. Without a subtype there is no interface row to look up, and that
// text is returned unchanged.
void TImportSource::ResolvePath(const QString& lastInitDate, const QString& businessDate, QString& path) {
    path = PathText();
    if (InterfaceSubType.isEmpty()) {
        return;
    }
    const QString oneTime = ReadOneTimePath();
    // The shown text already belongs to this date and no one-time path overrides it, so neither
    // the row nor the macros are touched again.
    if (businessDate == PathDate && oneTime.isEmpty()) {
        return;
    }
    const QString date = businessDate.isEmpty() ? PathDate : businessDate;
    QString configured;
    // The row is read on the first call and whenever the date changes. A new date needs the
    // configured text again, because the shown one has had its macros replaced. Otherwise
    // `configured` stays empty and the shown path is used below.
    if (!PathLoaded || PathDate != date) {
        try {
            // A self-set path replaces only vc_path; the edit lock still comes from the interface
            // row.
            configured = UseSelfPath() ? SelfPathText() : interfaceValue(QStringLiteral("vc_path"), InterfaceType);
            m_pathLocked = interfaceValue(QStringLiteral("c_path_modify"), InterfaceType) == QStringLiteral("0");
        } catch (const MavuError&) {
            throw MavuError(QStringLiteral("取接口信息表的路径信息出错!"));
        }
        if (m_pathLocked) {
            SetPathEditable(PathEditable());
        }
        PathLoaded = true;
    }
    const QString lastInit = lastInitDate.isEmpty() ? GetLastInitDate(*m_query) : lastInitDate;

    QString source = configured.isEmpty() ? path : configured;
    if (!source.isEmpty()) {
        // The search runs on an upper-cased copy while the table name is cut from the original, so
        // "oracle@tdeal" gives "tdeal" with its case kept.
        const qsizetype marker = source.toUpper().indexOf(kDatabaseMarker);
        if (marker < 0) {
            ShowSourceKind(false);
            SetPathEditable(true);
            if (!source.trimmed().isEmpty()) {
                if (!lastInit.isEmpty()) {
                    // The longer macro must go first, since the plain one would match its
                    // beginning. Its hyphen is consumed: "in/YYYYMMDD-/a_YYYYMMDD.txt" gets the
                    // last initialisation date as folder and the business date in the file name.
                    // With no last initialisation date, the next replacement fills both and the
                    // hyphen stays.
                    source.replace(QStringLiteral("YYYYMMDD-"), lastInit);
                }
                source.replace(QStringLiteral("YYYYMMDD"), date);
            }
            // Recorded for file sources only. After a table source resolved for another date,
            // PathDate still differs, so the next call for that date reads the row again.
            PathDate = date;
            IsDatabaseSource = false;
        } else {
            ShowSourceKind(true);
            TableName = source.mid(source.indexOf(u'@') + 1);
            // The table name goes into a select: only a table of the database is taken.
            if (!IsTableName(*m_query, TableName)) {
                throw MavuError(QStringLiteral("取接口信息表的路径信息出错!"));
            }
            source = TableName;
            SetPathEditable(false);
            IsDatabaseSource = true;
        }
    } else {
        source = oneTime;
    }
    // The resolved text becomes the shown path, which is where the next call starts.
    SetPathText(source);
    path = source;
    // A file chosen for this interface wins, and the edit shows it.
    if (!oneTime.isEmpty()) {
        // Taken literally: macros in a one-time path are not filled in.
        path = oneTime;
        SetPathText(oneTime);
    }
}

// Relies on IsDatabaseSource and TableName as ResolvePath left them, so the path is resolved
// first. `sheetName` is assigned only for Excel files; in the other cases the caller's value
// stays.
void TImportSource::GetSheetName(QString& sheetName) {
    FileType = QFileInfo(PathText()).suffix().toUpper();
    if (InterfaceSubType.isEmpty()) {
        return;
    }
    if (IsDatabaseSource) {
        SetMemoLine(2, QStringLiteral("      从Oracle数据库导入,当前指定的数据库表名为:") + TableName);
    } else if (FileType == QStringLiteral("XLS") || FileType == QStringLiteral("XLSX")) {
        QString sheet;
        try {
            // Read from the row of type "9", whatever InterfaceType is; IsSyncUpdate does the
            // same.
            sheet = interfaceValue(QStringLiteral("vc_sheet_name"), QStringLiteral("9"));
        } catch (const MavuError& error) {
            throw MavuError(QStringLiteral("取接口信息表的Sheet信息出错! ") + error.message());
        }
        SetMemoLine(
            2, sheet.isEmpty()
                   ? QStringLiteral("      Execl导入从当前工作表导入,支持(*.xls;*.xlsx)!")
                   : QStringLiteral("      Excel导入从指定工作表导入,支持(*.xls;*.xlsx),当前指定的Execl工作表为:") +
                         sheet);
        sheetName = sheet;
    } else if (FileType == QStringLiteral("TXT") || FileType == QStringLiteral("DBF") ||
               FileType == QStringLiteral("CSV")) {
        SetMemoLine(2, QStringLiteral("      从") + FileType + QStringLiteral("文件导入!"));
    }
}

bool TImportSource::IsSyncUpdate() {
    if (InterfaceSubType.isEmpty()) {
        return false;
    }
    try {
        return interfaceValue(QStringLiteral("c_sync_type"), QStringLiteral("9")) == QStringLiteral("1");
    } catch (const MavuError&) {
        throw MavuError(QStringLiteral("取接口信息表的同步更新标志出错!"));
    }
}

// Type and subtype joined, so type "9" with subtype "12" uses the key "912", and its self-path
// flag is stored under "912Self".
QString TImportSource::oneTimeKey() const {
    return InterfaceType + InterfaceSubType;
}

void TImportSource::SaveOneTimePath(const QString& path) {
    const QString file = oneTimeFile();
    // Without the ini file nothing is stored, and the file is not created.
    if (!file.isEmpty()) {
        mavu::Settings::write(file, kOneTimeSection, oneTimeKey(), path);
        mavu::Settings::write(file, kOneTimeSection, oneTimeKey() + QStringLiteral("Self"), SelfPathChecked());
    }
}

QString TImportSource::ReadOneTimePath() const {
    const QString file = oneTimeFile();
    return file.isEmpty() ? QString() : mavu::Settings::read(file, kOneTimeSection, oneTimeKey()).toString();
}

bool TImportSource::ReadOneTimeSelfFlag() const {
    const QString file = oneTimeFile();
    return !file.isEmpty() &&
           mavu::Settings::read(file, kOneTimeSection, oneTimeKey() + QStringLiteral("Self"), false).toBool();
}

void TImportSource::ClearOneTimePath() {
    const QString file = oneTimeFile();
    if (!file.isEmpty()) {
        // Here section and key form one slash-joined name, while read and write take them
        // separately.
        mavu::Settings::open(file)->remove(kOneTimeSection + u'/' + oneTimeKey());
    }
}

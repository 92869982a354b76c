/*
 * Turns a path template into the day's actual file name and judges whether that file may be
 * imported. The expansion works out two dates, replaces the tokens one after another and, given a
 * progress form, lets the '$' search walk a directory tree. The check is separate: it takes a
 * finished name and looks at presence, then access, then the last-write date. The dates rest on
 * the system's business date and trading calendar, so the same template gives another name on
 * another business day.
 */
#include "flows/steps/FlowFilePath.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QWidget>

#include "common/comm/qmComm.h"
#include "common/reference/Z9PublicTradeDays.h"
#include "common/syspublic/SysPublic.h"
#include "platform/memtable/Tabmem.h"

namespace fs = std::filesystem;

namespace {

// d0 fills the plain date tokens, d1 the ones that end in '-'. Both are yyyymmdd texts, which the
// fixed mid() positions below rely on.
struct PathDates {
    QString d0;
    QString d1;
};

PathDates pathDates(bool tradingDayMode, int fundId) {
    const int business = GetBusinessDate();
    const QString market = fundId == 0 ? QStringLiteral("1") : QStringLiteral("0");
    // Shifts count from GetBusinessDate() in both modes; only the unshifted date of a fund comes
    // from its own record.
    const auto shifted = [&](int n) { return QString::number(GetTradeDate(business, n, market, 2, fundId)); };
    if (tradingDayMode)
        return {shifted(-1), shifted(-2)};
    const int current = fundId == 0 ? business : FundInfoA(fundId).l_business_date;
    return {QString::number(current), shifted(-1)};
}

/// "." + the month as one lower-case hexadecimal digit + the day.
QString hexMonthDay(const QString& date) {
    // 20241105 gives ".b05": hexadecimal keeps months 10 to 12 (a to c) at one character.
    return u'.' + QString::number(date.mid(4, 2).toInt(), 16) + date.mid(6, 2);
}

void showProgress(QWidget* form, const QString& caption, const QString& message) {
    if (!form)
        return;
    form->setWindowTitle(caption);
    if (auto* label = form->findChild<QLabel*>())
        label->setText(message);
    // The search blocks the event loop, so without this call the window would not repaint. Other
    // pending events run here too, so their handlers can execute in the middle of a search.
    QCoreApplication::processEvents();
}

/// The separator the path itself uses, '\' or '/'.
QChar separatorOf(const QString& path) {
    return path.contains(u'\\') && !path.contains(u'/') ? u'\\' : u'/';
}

QString withSeparator(const QString& dir, QChar separator) {
    return dir.endsWith(u'\\') || dir.endsWith(u'/') ? dir : dir + separator;
}

// Directory iteration has no specified order; sorting makes the first match repeatable. The
// error_code overloads end the listing instead of throwing, so a missing directory yields an empty
// list.
std::vector<fs::directory_entry> sortedEntries(const fs::path& dir) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    return entries;
}

// Type 1 wants a file written on the business date, type 2 one written on the trading day before
// it; type 3 or an empty type accepts any date. Another type is fatal and leaves text untouched.
int dateCheck(const QString& fileName, const QString& dateCheckType, QString& text) {
    const QChar type = dateCheckType.isEmpty() ? u'3' : dateCheckType.at(0);
    if (type == u'3') {
        text = QStringLiteral("正常导入");
        return 0;
    }
    if (type != u'1' && type != u'2')
        return 3;
    const int business = GetBusinessDate();
    const int wanted = type == u'1' ? business : GetTradeDate(business, -1, QStringLiteral("1"), 2, 0);
    const bool ok = GetFileDate(fileName) == wanted;
    text = ok ? QStringLiteral("正常导入") : QStringLiteral("日期错误");
    return ok ? 0 : 2;
}

} // namespace

QString GetFlowName(int flowId) {
    return ExecuteSQL(QStringLiteral("select vc_flow_name from tflow where l_flow_id = %1").arg(flowId)).toString();
}

void ExpandPathTemplate(const QString& pathTemplate, const QString& values, QWidget* progressForm, bool tradingDayMode,
                        int fundId, QString& path) {
    const PathDates dates = pathDates(tradingDayMode, fundId);
    const QString& d0 = dates.d0;
    const QString& d1 = dates.d1;
    // For the "mdd" token a leading zero of the month is dropped: 0305 becomes 305, while 1105
    // stays 1105.
    const QString monthDay0 = d0.mid(4, 4);
    const auto field = [&values](int i) { return SplitField(values, i, u'|'); };
    // In this order, so that a longer token wins over a shorter one it contains.
    const std::pair<QString, QString> tokens[] = {
        {QStringLiteral("#version"), SystemInfo().GetSystemInfo().vc_version},
        {QStringLiteral(".MDD"), hexMonthDay(d0)},
        {QStringLiteral("YYYYMMDD-"), d1},
        {QStringLiteral(".MD-"), hexMonthDay(d1)},
        {QStringLiteral("YYYYMMDD"), d0},
        {QStringLiteral("YYYY-MM-DD"), d0.left(4) + u'-' + d0.mid(4, 2) + u'-' + d0.mid(6, 2)},
        {QStringLiteral("YYMMDD"), d0.mid(2)},
        {QStringLiteral("YYYYMM"), d0.left(6)},
        {QStringLiteral("YYYY"), d0.left(4)},
        {QStringLiteral("MMDD-"), d1.mid(4, 4)},
        {QStringLiteral("mmdd-"), d1.mid(4, 4)},
        {QStringLiteral("MMDD"), monthDay0},
        {QStringLiteral("mmdd"), monthDay0},
        {QStringLiteral("mdd"), monthDay0.startsWith(u'0') ? monthDay0.mid(1) : monthDay0},
        {QStringLiteral("#SEAT"), field(0)},
        {QStringLiteral("#FUND"), field(1)},
        {QStringLiteral("#INVESTPLAN"), field(1)},
        {QStringLiteral("#SACCOUNT"), field(1)},
        {QStringLiteral("#TAPATH"), field(6)},
        {QStringLiteral("#TA"), field(2)},
        {QStringLiteral("#SQUARE"), field(3)},
        {QStringLiteral("#MEMBER"), field(4)},
        {QStringLiteral("#ACCOUNT"), field(5)},
        {QStringLiteral("_."), QStringLiteral(".")},
    };
    // Each replacement works on the result of those before it. With an empty seat, "sj_#SEAT.dbf"
    // becomes "sj_.dbf", and the closing "_." token turns that into "sj.dbf", so it has to stay
    // last.
    QString result = pathTemplate;
    for (const auto& [token, replacement] : tokens)
        result.replace(token, replacement, Qt::CaseSensitive);
    // The form also switches the search on: without one, a '$' stays in the returned path.
    if (progressForm) {
        showProgress(progressForm, result, result);
        SearchPath(result, progressForm, result);
    }
    path = result;
}

void SearchPath(const QString& path, QWidget* progressForm, QString& found) {
    const QString original = path; // found may be path itself
    found = original;
    const qsizetype dollar = original.indexOf(u'$');
    if (dollar < 0)
        return;
    // "D:\data\$mx.dbf" splits into "D:\data\" and "mx.dbf". The joined form is stored first as
    // the fallback, and it is also the answer for a path with wildcards, which is not searched
    // for.
    const QString left = withSeparator(original.left(dollar), separatorOf(original));
    const QString right = original.mid(dollar + 1);
    found = left + right;
    if (original.contains(u'*') || original.contains(u'?'))
        return;
    if (progressForm)
        progressForm->show();
    // A separate variable, so that a failed search leaves the joined path in found.
    QString file;
    if (SearchFileRecursive(left, right, progressForm, file) == 0)
        found = file;
}

int SearchFileRecursive(const QString& dir, const QString& fileName, QWidget* progressForm, QString& found) {
    if (!dir.isEmpty())
        showProgress(progressForm, fileName + QStringLiteral("文件路径搜索中"), dir);
    // Only the path used for listing gets '/', which std::filesystem accepts on every platform;
    // the path reported in found keeps the separator style of dir.
    QString nativeDir = dir;
    nativeDir.replace(u'\\', u'/');
    const std::vector<fs::directory_entry> entries = sortedEntries(fs::path(nativeDir.toStdString()));
    for (const fs::directory_entry& entry : entries) {
        std::error_code error;
        const QString name = QString::fromStdString(entry.path().filename().string());
        // A suffix match without regard to case: "mx.dbf" also finds "A_MX.DBF".
        if (entry.is_regular_file(error) && name.endsWith(fileName, Qt::CaseInsensitive)) {
            found = withSeparator(dir, separatorOf(dir)) + name;
            return 0;
        }
    }
    // Subdirectories come after all files of this level, so a match here wins over one deeper
    // down. The first hit ends the whole recursion.
    for (const fs::directory_entry& entry : entries) {
        std::error_code error;
        if (!entry.is_directory(error))
            continue;
        const QString sub =
            withSeparator(dir, separatorOf(dir)) + QString::fromStdString(entry.path().filename().string());
        if (SearchFileRecursive(sub, fileName, progressForm, found) == 0)
            return 0;
    }
    return -1;
}

int GetFileDate(const QString& fileName) {
    QFile file(fileName);
    // Opening the file is the access test: CheckImportFile reads the -1 for an existing file as
    // "in use".
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QDateTime written = file.fileTime(QFileDevice::FileModificationTime);
    file.close();
    return DateToDateInt(written.date());
}

int CheckImportFile(const QString& fileName, const QString& fileCheckType, const QString& dateCheckType,
                    QString& text) {
    text.clear();
    const bool present = QFileInfo::exists(fileName);
    const bool locked = present && GetFileDate(fileName) == -1;
    // Type 2 only reports presence and never leads to an import, so it is settled before the lock
    // and date checks.
    if (fileCheckType == QStringLiteral("2")) {
        text = present ? QStringLiteral("不必导入") : QStringLiteral("不存在");
        return present ? 1 : 2;
    }
    // Type 3 lets the flow continue without the file: a missing one gives 2 and a locked one 1,
    // where other types give the fatal 3.
    const bool mayGoOn = fileCheckType == QStringLiteral("3");
    if (!present) {
        text = QStringLiteral("不存在");
        return mayGoOn ? 2 : 3;
    }
    if (locked) {
        text = QStringLiteral("文件被使用");
        return mayGoOn ? 1 : 3;
    }
    return dateCheck(fileName, dateCheckType, text);
}

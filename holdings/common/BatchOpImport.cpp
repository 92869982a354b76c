/*
 * Imports one business file into a grid, checking and appending row by row while a progress window
 * logs the outcome. ImportFile drives the run: it tests the file name with nameRefusal, then calls
 * openLookups, importRows and closeLookups in that order. FindFund, FindCombi and FindMarket
 * answer from the loaded tables, so they are of use between opening and closing. CheckRow and
 * AppendRow return an empty text for success or the reason a row is refused. The Stopped flag ends
 * the row loop early.
 */
#include "holdings/common/BatchOpImport.h"

#include <QFileInfo>
#include <QLabel>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "holdings/common/BatchOpImportConfig.h"
#include "holdings/common/BatchOpScreen.h"
#include "holdings/common/LookupKey.h"
#include "holdings/common/MarketTransfer.h"
#include "import/DataFileParse.h"
#include "import/ImportRun.h"
#include "import/ImportRunLog.h"
#include "import/QmImportDataProgressFrm.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"

namespace {

std::unique_ptr<TQMQuery> openQuery(const QString& databaseName, const QString& sql) {
    auto query = std::make_unique<TQMQuery>();
    query->setDatabaseName(databaseName);
    query->SQL().Add(sql);
    query->Open();
    return query;
}

/// The key of a combi name within its fund.
QString combiKey(int fund, const QString& name) {
    return LookupKey(fund, name.toCaseFolded());
}

/// The rows of `sql` by the key `key` makes of each, the first row of a key kept: its field 0 as a number.
QHash<QString, int> lookupOf(const QString& databaseName, const QString& sql,
                             const std::function<QString(TQMQuery&, int recNo)>& key) {
    const std::unique_ptr<TQMQuery> query = openQuery(databaseName, sql);
    QHash<QString, int> found;
    found.reserve(query->RecordCount());
    for (int recNo = 1; recNo <= query->RecordCount(); ++recNo) {
        const QString rowKey = key(*query, recNo);
        if (!found.contains(rowKey)) {
            found.insert(rowKey, query->RecordText(recNo, 0).toInt());
        }
    }
    return found;
}

} // namespace

TBatchOpImport::TBatchOpImport(QObject* owner, const TBatchOpImportKind& kind)
    : TClsBase(owner), m_kind(kind),
      m_progress(std::make_unique<TQmImportDataProgressFrm>(QString::fromUtf8(kind.ProgressCaption))),
      m_databaseName(GetMainDatabaseName()) {
    m_progress->lblTitle->setText(QString::fromUtf8(kind.ProgressTitle));
    m_progress->OnStop = [this] { StopImport(); };
}

// Defined here, where the headers above make the owned types complete, as a smart pointer needs in
// order to delete them.
TBatchOpImport::~TBatchOpImport() = default;

// Just stores the name and opens nothing, so a wrong one shows when the next query opens.
bool TBatchOpImport::InitConnection(const QString& connectionText) {
    m_databaseName = connectionText;
    return true;
}

// Mode 1 builds a new form, waits for it and returns whether it was accepted. Mode 0 reuses the
// form or makes one, shows it without waiting and returns false, so false is no sign of a refusal
// there.
bool TBatchOpImport::ShowConfig(int mode) {
    if (mode == 1) {
        m_config = CreateConfig(1);
        return mavu::host::UiDriver::instance().execDialog(*m_config) == QDialog::Accepted;
    }
    if (mode == 0) {
        if (!m_config) {
            m_config = CreateConfig(0);
        }
        m_config->show();
    }
    return false;
}

void TBatchOpImport::GetFilePath(QString& path) {
    path.clear();
    if (m_config) {
        m_config->RefreshFilePath(QString(), GetInitDateStr(), path);
    }
}

QWidget* TBatchOpImport::GetConfigForm() {
    return m_config.get();
}

QWidget* TBatchOpImport::GetProgressForm() {
    return m_progress.get();
}

// An unknown name gives 0, as does any name while the lookups are closed. The case is folded
// because openLookups folds its keys.
int TBatchOpImport::FindFund(const QString& name) const {
    return m_funds.value(name.toCaseFolded(), 0);
}

int TBatchOpImport::FindCombi(int fund, const QString& name) const {
    return m_combis.value(combiKey(fund, name), 0);
}

// With market type 2 the transfer object sets marketNo and the answer is true whatever it yields.
// Otherwise the trimmed value must equal field 0 (the number) or field 1 (the name) of a market
// row, and marketNo gets that row's number.
bool TBatchOpImport::FindMarket(const QString& value, bool byNumber, QString& marketNo, QString& refusal) const {
    const QString trimmed = value.trimmed();
    marketNo.clear();
    if (m_marketType == u"2") {
        m_marketTransfer->Transfer(trimmed, marketNo);
        return true;
    }
    for (int recNo = 1; recNo <= m_markets->RecordCount(); ++recNo) {
        if (m_markets->RecordText(recNo, byNumber ? 0 : 1) == trimmed) {
            marketNo = m_markets->RecordText(recNo, 0);
            return true;
        }
    }
    refusal = QStringLiteral("市场") + value + QStringLiteral("不存在");
    return false;
}

// Returns an empty text if the file may be imported. The comparisons respect case and ImportFile
// passes the name in upper case, so FileWord has to be upper case as well.
QString TBatchOpImport::nameRefusal(const QString& fileName) const {
    const QString kind = QString::fromUtf8(m_kind.KindWord);
    if (SplitField(fileName, 0, u'_') != QLatin1String(m_kind.FileWord)) {
        return QStringLiteral("您选择的不是") + kind + QStringLiteral("业务数据!");
    }
    if (SplitField(fileName, 1, u'_') != m_businessDate) {
        return QStringLiteral("您选择的不是当天的") + kind + QStringLiteral("业务数据!");
    }
    const auto logged = OpenBound(
        QStringLiteral("select count(*) from tsystemlog where vc_opcontent = :content and VC_REMARKS = :name"),
        {{QStringLiteral("content"), QString::fromUtf8(m_kind.LogContent)}, {QStringLiteral("name"), fileName}});
    if (logged->Fields(0)->AsInteger() > 0) {
        return QStringLiteral("该文件已经被导入,不能重复导入!");
    }
    return QString();
}

// A refused name or an unreadable file ends the run with a red line and a plain return. A failure
// in the lookups or rows is logged too, but then thrown on to the caller. The stop button is
// toggled at the start and once more at each of these ends, as at the normal one.
void TBatchOpImport::ImportFile(TQMQuery& grid, const std::function<void(bool suspend)>& suspendLookups) {
    TQmImportDataProgressFrm& progress = *m_progress;
    Stopped = false;
    if (!m_config) {
        m_config = CreateConfig(0);
    }
    progress.StartRun();
    QString path;
    GetFilePath(path);
    QString sheet;
    m_config->GetSheetName(sheet);
    progress.ToggleStopButton();
    m_businessDate = GetInitDateStr();
    m_marketType = m_config->MarketType();
    if (m_marketType == u"2") {
        m_marketTransfer = std::make_unique<TMarketTransfer>(0);
    }
    progress.AddInfo(QStringLiteral("要导入的数据文件为:") + path);
    const QString fileName = QFileInfo(path).fileName().toUpper();
    std::unique_ptr<TDataFileParser> file;
    try {
        const QString refusal = nameRefusal(fileName);
        if (!refusal.isEmpty()) {
            throw MavuError(refusal);
        }
        file = std::make_unique<TDataFileParser>(path, sheet);
    } catch (const std::exception& error) {
        progress.ToggleStopButton();
        progress.AddInfo(errorMessage(error) + QStringLiteral("导入被终止！"));
        progress.MarkLastLineRed();
        return;
    }
    const QString title = QString::fromUtf8(m_kind.RunTitle);
    int rows = 0;
    try {
        openLookups();
        rows = importRows(*file, grid, suspendLookups, fileName);
    } catch (const std::exception& error) {
        const int first = progress.LogLines().size();
        progress.AddInfo(title + QStringLiteral("异常终止：") + errorMessage(error));
        QString statistics;
        progress.ShowStatistics(0, statistics);
        progress.MarkLinesRed(first, progress.LogLines().size() - 1);
        progress.ToggleStopButton();
        closeLookups();
        throw;
    }
    progress.ToggleStopButton();
    if (Stopped) {
        // After a stop, rows is the number of rows read, not the size of the file. With 40 read,
        // 35 appended, 5 refused and no exceptions, 0 is added.
        progress.AddCount(5, rows - progress.Count(TImportRunProgress::ckSuccess) -
                                 progress.Count(TImportRunProgress::ckFailure) -
                                 progress.Count(TImportRunProgress::ckException));
    }
    EndRunLog(progress, title, Stopped);
    closeLookups();
    file->Close();
}

void TBatchOpImport::openLookups() {
    m_funds = lookupOf(m_databaseName,
                       QStringLiteral("select L_FUND_ID, VC_FUND_NAME from tfundinfo where c_fund_status in ('2','6')"),
                       [](TQMQuery& funds, int recNo) { return funds.RecordText(recNo, 1).toCaseFolded(); });
    m_combis =
        lookupOf(m_databaseName,
                 QStringLiteral("select L_COMBI_ID, L_FUND_ID, VC_COMBI_NAME from tcombi where c_combi_status<>'2'"),
                 [](TQMQuery& combis, int recNo) {
                     return combiKey(combis.RecordText(recNo, 1).toInt(), combis.RecordText(recNo, 2));
                 });
    m_markets = openQuery(m_databaseName, QStringLiteral("select c_market_no,vc_market_name from tmarketinfo"));
    openSecurities();
}

void TBatchOpImport::closeLookups() {
    m_funds.clear();
    m_combis.clear();
    m_markets.reset();
    m_stockholders.clear();
    m_fundStockholders.clear();
    m_seats.clear();
    m_interCodes.clear();
}

// Gives m_kind.Columns texts whatever the header holds, so the row has a fixed length. With 8
// columns expected and 6 in the header, the last two are empty; for a file that is not Excel all
// of them are.
QStringList TBatchOpImport::readRow(TDataFileParser& file, int headerColumns) const {
    const bool excel = file.FileType() == TDataFileParser::ftExcel;
    QStringList row;
    row.reserve(m_kind.Columns);
    for (int column = 0; column < m_kind.Columns; ++column) {
        row.append(excel && column < headerColumns ? file.GetField(column).GetValue() : QString());
    }
    return row;
}

// Returns the number of rows read, refused ones included. Lookups are suspended before the loop
// and resumed both after it and in the catch, so an error in a row does not leave them suspended.
int TBatchOpImport::importRows(TDataFileParser& file, TQMQuery& grid, const std::function<void(bool)>& suspendLookups,
                               const QString& fileName) {
    TQmImportDataProgressFrm& progress = *m_progress;
    file.First();
    progress.AddInfo(QStringLiteral("正在处理导入数据..."));
    const int rows = file.RecordCount();
    progress.AddCount(4, rows);
    QStringList header;
    file.GetHeader(&header);
    PrepareRows(int(header.size()));
    progress.SetRange(rows < 2 ? 1 : rows - 1, rows < 2 ? 1 : 0);
    progress.AddCount(3, rows);
    progress.AddInfo(QStringLiteral("导入数据信息预处理结束，开始导入..."));
    suspendLookups(true);
    m_gridFields.clear();
    // Each row is checked and appended as it is read: the file's rows are never held together.
    TEventPump pump;
    int n = 0;
    int successes = 0;
    int failures = 0;
    try {
        for (; !file.Eof() && !Stopped; file.Next()) {
            ++n;
            // AppendRow runs just when CheckRow finds no fault. A refusal from either is logged
            // with the row number, counted from 1, and the import goes on with the next row.
            QString refusal = CheckRow(readRow(file, int(header.size())));
            if (refusal.isEmpty()) {
                refusal = AppendRow(grid);
            }
            if (refusal.isEmpty()) {
                progress.AddCount(0, 1);
                ++successes;
            } else {
                progress.AddInfo(QStringLiteral("第") + QString::number(n) + QStringLiteral("条记录没有被导入,原因:") +
                                 refusal);
                progress.AddCount(1, 1);
                ++failures;
            }
            // The gauge moves when the window's events are let through: it repaints itself on every new step.
            pump.Pump([&progress, n] { progress.SetProgress(n); });
        }
    } catch (...) {
        progress.SetProgress(n);
        suspendLookups(false);
        throw;
    }
    // The pump need not run its callback for the last row, so the gauge is set to the final count
    // here.
    progress.SetProgress(n);
    suspendLookups(false);
    if (!grid.IsEmpty()) {
        grid.First();
    }
    // A stopped run returns before the log entry is written. That entry carries the content text
    // and file name, the pair nameRefusal looks for.
    if (Stopped) {
        return n;
    }
    WriteOperateLog(4, QString::fromUtf8(m_kind.LogContent), fileName);
    progress.AddCount(5, rows - successes - failures);
    return n;
}

// The rate import's run: the file read, each row checked and written in batches, the mid prices recalculated.
#include "basedata/funds/currencies/CurrencyRateRun.h"

#include <utility>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "basedata/funds/currencies/CurrencyLists.h"
#include "basedata/funds/currencies/CurrencyRateBatch.h"
#include "basedata/funds/currencies/CurrencyRateMidPrices.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/QMADOQuery.h"
#include "framework/templates/core/SqlLiteral.h"
#include "import/BlockImportParser.h"
#include "import/DataFileParse.h"
#include "import/ImportRunLog.h"
#include "import/ImportSource.h"
#include "import/QmImportPublic.h"
#include "import/QmImportRetry.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/memtable/Tabmem.h"
#include "platform/sql/Database.h"
#include "platform/sql/ResultSet.h"

namespace {

constexpr int kBatchLength = 5000;
// Thirteen characters long as text, which matches the length limit in checkPrice.
constexpr double kPriceMax = 99999999.9999;

QString price4(double value) {
    return QString::number(value, 'f', 4);
}

/// Whether a pass may overwrite a rate of that priority: the file's own rate all but manual ones,
/// derived rates only other derived ones.
bool mayOverwrite(int pass, int priority) {
    // A file rate is written with priority 3, so a later file row may replace it (3 < 4) while a
    // derived rate leaves it alone (3 is not below 1).
    return pass == 1 ? priority < 4 : priority < 1;
}

bool sameKey(const TFXRateUIndex& key, const TCurrencyRate& rate) {
    return key.Date == rate.Date && key.Source == rate.Source && key.Target == rate.Target && key.SetNo == rate.SetNo;
}

mavu::sql::Database& namedDatabase(const QString& name) {
    TQMDataBase* component = TQMDataBase::find(name);
    if (!component) {
        // Callers take a reference, so an unknown name has to end in an exception.
        throw MavuError(QStringLiteral("Database '%1' not found").arg(name));
    }
    return component->database();
}

} // namespace

void AddImportRateDate(QStringList& list, QSet<QString>& listed, const QString& date) {
    // The set answers the lookup and the list keeps the order; both must be filled together.
    if (!listed.contains(date)) {
        listed.insert(date);
        list.append(date);
    }
}

QString GetImportMidPriceSQL(const QString& date) {
    return GetCurrencyMidPriceSQL(date);
}

// A null `views` is replaced by plain ones, so the base class gets a views object either way.
TCurrencyRateRun::TCurrencyRateRun(QObject* owner, std::unique_ptr<TParserViews> views)
    : TParserBase(owner, 1, views ? std::move(views) : std::make_unique<TPlainParserViews>(QStringLiteral("E"))) {}

TCurrencyRateRun::~TCurrencyRateRun() = default;

// Fills m_rows from the file and sets up the progress range and the counts. On false the reason is
// already in the run log, and Execute ends the run without writing a rate.
bool TCurrencyRateRun::ReadRateFile() {
    TImportRunLog& progress = RunLog();
    progress.StartRun();
    GetFilePath(m_path);
    progress.ToggleStopButton();
    WriteHostLog(1, QStringLiteral("汇率信息数据导入【读取数据预处理开始】"));
    QElapsedTimer timer;
    timer.start();
    int recordCount = 0;
    if (Source().IsDatabaseSource) {
        // A table source is opened and counted; it holds no rates this import reads.
        OpenTable(&Query(), Source().TableName);
        if (!Query().GetActive()) {
            progress.AddInfo(QStringLiteral("设置QmQuery失败！"));
            progress.MarkLastLineRed();
            return false;
        }
        recordCount = Query().GetRecordCount();
    } else {
        progress.AddInfo(QStringLiteral("要导入的数据文件为:") + m_path);
        std::unique_ptr<TDataFileParser> file;
        try {
            file = std::make_unique<TDataFileParser>(m_path, Source().SheetName);
        } catch (const std::exception& error) {
            // The error text may span several log lines, so the position before it is kept and
            // everything added after it is marked red.
            const int first = int(progress.LogLines().size());
            progress.AddInfo(errorMessage(error) + QStringLiteral("导入被终止！"));
            progress.MarkLinesRed(first, int(progress.LogLines().size()) - 1);
            return false;
        }
        if (!readRows(*file)) {
            return false;
        }
        recordCount = file->RecordCount();
    }
    // The upper end is the last row's index, matching the SetProgress(i) calls in Execute. With no
    // row or one row it is held at 1 so that the range is not empty.
    progress.SetRange(m_rows.size() < 2 ? 1 : int(m_rows.size()) - 1, 0);
    WriteHostLog(1, QStringLiteral("汇率信息导入【读取数据预处理完成，耗时：") + QString::number(timer.elapsed()) +
                        QStringLiteral("毫秒】"));
    progress.AddCount(TImportRunLog::ckTotal, recordCount);
    progress.AddCount(TImportRunLog::ckValid, int(m_rows.size()));
    progress.AddInfo(QStringLiteral("导入数据信息预处理结束，开始导入..."));
    return true;
}

// Reads all rows before any is checked. One unreadable row or a wrong file type refuses the whole
// file; rows read up to then stay in m_rows and are counted as not imported.
bool TCurrencyRateRun::readRows(TDataFileParser& file) {
    TImportRunLog& progress = RunLog();
    progress.AddInfo(QStringLiteral("正在预处理导入数据..."));
    // The header is row 1 of the sheet.
    int row = 1;
    for (file.First(); !file.Eof(); file.Next()) {
        // Raised before the row is read, so the first data row is reported as row 2, as the user
        // sees it in the sheet.
        ++row;
        m_pump.Pump();
        if (file.FileType() != TDataFileParser::ftExcel) {
            progress.AddInfo(QStringLiteral("不支持的接口文件类型！"));
            progress.MarkLastLineRed();
            return false;
        }
        try {
            TCurrencyRate rate;
            // The order of this array is the column order of the sheet: field 0 is the set number
            // and field 6 the origin. Moving an entry changes which column is read into which
            // member.
            QString* columns[] = {&rate.SetNo,      &rate.Date,        &rate.Source, &rate.Target,
                                  &rate.UnitAmount, &rate.DirectPrice, &rate.Origin};
            for (int i = 0; i < 7; ++i) {
                *columns[i] = file.GetField(i).GetValue();
            }
            rate.Row = row;
            m_rows.append(rate);
        } catch (const std::exception&) {
            progress.AddInfo(QStringLiteral("接口文件格式不正确，请检查！"));
            progress.MarkLastLineRed();
            return false;
        }
    }
    return true;
}

// Always returns false, so that a check can log, count and leave in one return. A row stops at its
// first refusal and therefore adds one failure at most.
bool TCurrencyRateRun::refuse(const TCurrencyRate& rate, const QString& caption, const QString& value,
                              const QString& message) {
    RunLog().AddRowError(rate.Row, caption, value, message);
    RunLog().AddCount(TImportRunLog::ckFailure, 1);
    return false;
}

// Checks a price text and replaces it by its form with four decimals, "7.1" becoming "7.1000". An
// empty text takes `emptyValue`; when that is empty too, the price is mandatory and the row is
// refused.
bool TCurrencyRateRun::checkPrice(TCurrencyRate& rate, QString& value, const QString& caption,
                                  const QString& emptyValue, bool zeroAllowed) {
    if (value.isEmpty()) {
        if (emptyValue.isEmpty()) {
            return refuse(rate, caption, value, caption + QStringLiteral("为空"));
        }
        value = emptyValue;
    }
    // Accepted texts are remembered with their normalised form, so a repeated price skips the
    // tests. There are two tables because "0" may pass only where zero is allowed.
    QHash<QString, QString>& accepted = m_acceptedPrices[zeroAllowed ? 1 : 0];
    if (const auto known = accepted.constFind(value); known != accepted.constEnd()) {
        value = *known;
        return true;
    }
    if (!IsValidFloat(value)) {
        return refuse(rate, caption, value, caption + QStringLiteral("不是一个实数"));
    }
    if (value.size() >= 14) {
        return refuse(rate, caption, value, caption + QStringLiteral("超出数据库定义长度"));
    }
    const double number = value.toDouble();
    if (number > kPriceMax || number < 0 || (!zeroAllowed && number == 0)) {
        return refuse(rate, caption, value,
                      caption + (zeroAllowed ? QStringLiteral("不能大于99999999.9999或者小于0")
                                             : QStringLiteral("不能大于99999999.9999或者小于等于0")));
    }
    // The text as read is kept as the key, since `value` is overwritten on the next line.
    const QString text = value;
    value = price4(number);
    accepted.insert(text, value);
    return true;
}

// Only valid dates are remembered; a bad one is tested again each time. The length is tested as
// well, because the date must be exactly yyyymmdd.
bool TCurrencyRateRun::validDate(const QString& date) {
    if (m_validDates.contains(date)) {
        return true;
    }
    if (date.size() != 8 || !IsValidDateInt(date)) {
        return false;
    }
    m_validDates.insert(date);
    return true;
}

// Gives unit amount over price with four decimals, computed once per pair: "100" and "712.3400"
// give "0.1404". The reference points into the hash, and a later insert may move its entries, so
// callers copy the text at once.
const QString& TCurrencyRateRun::reversePrice(const QString& unitAmount, const QString& price) {
    QString key;
    key.reserve(unitAmount.size() + price.size() + 1);
    // The separator keeps pairs apart that would otherwise join to the same text, such as 1 and 23
    // against 12 and 3.
    key.append(unitAmount).append(u'|').append(price);
    auto found = m_reversePrices.find(key);
    if (found == m_reversePrices.end()) {
        found = m_reversePrices.insert(key, price4(unitAmount.toDouble() / price.toDouble()));
    }
    return *found;
}

// Checks the fields in a fixed order, fills in defaults and normalises numbers in place.
// BuildRateRowSQL relies on the result: a valid date, known currencies, a positive unit amount and
// prices with four decimals.
bool TCurrencyRateRun::CheckRateRow(TCurrencyRate& rate) {
    const QString dateCaption = QStringLiteral("数据日期");
    if (rate.Date.isEmpty()) {
        // A row without a date takes the eight characters after the first "FXRATE" in the path, in
        // any letter case: "fxrate20240115.xls" gives 20240115. Without the mark the date stays
        // empty and the row is refused.
        const QString upper = m_path.toUpper();
        const qsizetype at = upper.indexOf(QStringLiteral("FXRATE"));
        rate.Date = at < 0 ? QString() : m_path.mid(at + 6, 8);
        if (!validDate(rate.Date)) {
            return refuse(rate, dateCaption, rate.Date, QStringLiteral("数据日期不能为空"));
        }
    } else if (!validDate(rate.Date)) {
        return refuse(rate, dateCaption, rate.Date, QStringLiteral("数据日期不是一个有效日期！(YYYYMMDD)"));
    }
    // Has to be noted before the loop below turns an empty origin into "0"; afterwards the two
    // cases look alike.
    rate.OriginGiven = !rate.Origin.isEmpty();
    for (QString* defaulted : {&rate.SetNo, &rate.Origin}) {
        if (defaulted->isEmpty()) {
            *defaulted = QStringLiteral("0");
        }
    }
    // A dictionary number of 0 in the entry returned means that the set is not known.
    if (DictionaryA(60052, rate.SetNo).l_dictionary_no == 0) {
        return refuse(rate, QStringLiteral("汇率组编号"), rate.SetNo, QStringLiteral("系统不存在当前汇率套号"));
    }
    const std::pair<QString*, QString> currencies[] = {{&rate.Source, QStringLiteral("源币种")},
                                                       {&rate.Target, QStringLiteral("目标币种")}};
    for (const auto& [code, caption] : currencies) {
        if (code->isEmpty()) {
            return refuse(rate, caption, *code, caption + QStringLiteral("信息为空"));
        }
        if (code->size() >= 4) {
            return refuse(rate, caption, *code, caption + QStringLiteral("信息长度不能超过3位"));
        }
        if (!m_mainCurrencies.contains(*code)) {
            return refuse(rate, caption, *code, QStringLiteral("系统不存在当前为主币种的") + caption);
        }
    }
    const QString unitCaption = QStringLiteral("单位数量");
    if (rate.UnitAmount.isEmpty()) {
        return refuse(rate, unitCaption, rate.UnitAmount, QStringLiteral("单位数量信息为空"));
    }
    // The integer test comes before the conversion, because toLongLong gives 0 for a text it
    // cannot read and the message would then be the wrong one.
    if (!IsValidInt64(rate.UnitAmount)) {
        return refuse(rate, unitCaption, rate.UnitAmount, QStringLiteral("单位数量不是一个整数"));
    }
    if (rate.UnitAmount.toLongLong() <= 0) {
        return refuse(rate, unitCaption, rate.UnitAmount, QStringLiteral("单位数量不是一个大于0的整数"));
    }
    // The length is that of the text as read, leading zeros included.
    if (rate.UnitAmount.size() > 10) {
        return refuse(rate, unitCaption, rate.UnitAmount, QStringLiteral("单位数量信息长度不能超过10位"));
    }
    // Brings equal amounts to one text, "0100" becoming "100", which also lets reversePrice find
    // them under one key.
    rate.UnitAmount = QString::number(rate.UnitAmount.toLongLong());
    // The && chain stops at the first refused price, which keeps the row at one logged error.
    return checkPrice(rate, rate.DirectPrice, QStringLiteral("直接兑换价"), QString(), false) &&
           checkPrice(rate, rate.BidPrice, QStringLiteral("买入价"), QStringLiteral("1"), true) &&
           checkPrice(rate, rate.AskPrice, QStringLiteral("卖出价"), QStringLiteral("1"), true);
}

// Date and set number go in as numbers, as they do in loadStoredRates, so keys from the file and
// from the database compare equal.
TRateKey TCurrencyRateRun::rateKey(const TCurrencyRate& rate) {
    TRateKey key;
    MakeRateKey(rate.Date.toLongLong(), rate.SetNo.toLongLong(), rate.Source, rate.Target, key);
    return key;
}

// Loads the priorities of all rates of a date on its first use, so that the following rows of that
// date need no query to learn whether a rate exists.
void TCurrencyRateRun::loadStoredRates(const QString& date) {
    if (m_loadedDates.contains(date)) {
        return;
    }
    m_loadedDates.insert(date);
    // One select for every date, the date bound.
    static const QString sql = QStringLiteral(" select l_set_no, vc_currency_source, vc_currency_target, "
                                              "l_priority_level from tcurrencyrate t where t.l_date = :1");
    static const std::string text = sql.toStdString();
    mavu::sql::Binds binds;
    binds.positional = {mavu::sql::Value::integer(date.toLongLong())};
    mavu::sql::ResultSet rows;
    RunWithRetry(
        QStringLiteral("函数FetchSQL出错!"), sql, 20,
        [this, &binds, &rows] {
            rows = Database().query(text, binds);
            return QVariant();
        },
        [] {}, [] {});
    const qint64 day = date.toLongLong();
    TRateKey key;
    for (size_t r = 0; r < rows.rowCount(); ++r) {
        if (MakeRateKey(day, rows.integer(r, 0), QString::fromUtf8(rows.text(r, 1)), QString::fromUtf8(rows.text(r, 2)),
                        key)) {
            // A null priority counts as 0, the lowest one written here, so derived rates may
            // overwrite such a row.
            m_stored.insert(key, int(rows.isNull(r, 3) ? 0 : rows.integer(r, 3)));
        }
    }
}

// Turns one checked row into up to four writes: the rate itself, its reverse, then the unit rates
// of source and target. For USD to CNY these are USD/CNY, CNY/USD, USD/USD and CNY/CNY. Returns
// false when existing priorities forbid all of them.
bool TCurrencyRateRun::BuildRateRowSQL(TCurrencyRate& rate) {
    const TCurrencyRate read = rate;
    loadStoredRates(read.Date);
    bool statements = false;
    for (rate.Pass = 1; rate.Pass <= 4; ++rate.Pass) {
        // Each pass starts from the row as read, so the swap and the prices of one pass do not
        // leak into the next.
        TCurrencyRate pass = read;
        pass.Pass = rate.Pass;
        // Derived rates start with unit amount 1 and prices of 1.0000; the reverse pass then
        // replaces the prices, while the unit rates keep them.
        if (rate.Pass > 1) {
            pass.UnitAmount = QStringLiteral("1");
            pass.Origin = QStringLiteral("0");
            pass.OriginGiven = true;
            static const QString one = price4(1);
            pass.BidPrice = pass.AskPrice = pass.DirectPrice = one;
        }
        if (rate.Pass == 2) {
            std::swap(pass.Source, pass.Target);
            // The reverse bid comes from the ask and the reverse ask from the bid, as buying one
            // currency is selling the other.
            pass.BidPrice = reversePrice(read.UnitAmount, read.AskPrice);
            pass.AskPrice = reversePrice(read.UnitAmount, read.BidPrice);
            pass.DirectPrice = reversePrice(read.UnitAmount, read.DirectPrice);
        } else if (rate.Pass == 3) {
            pass.Target = read.Source;
        } else if (rate.Pass == 4) {
            pass.Source = read.Target;
        }
        const int priority = rate.Pass == 1 ? 3 : 0;
        const TRateKey key = rateKey(pass);
        const auto stored = m_stored.constFind(key);
        if (stored == m_stored.constEnd()) {
            // The call stands left of || on purpose: the other way round, an earlier success would
            // skip it and its rate would not be written.
            statements = BuildNewRateSQL(pass, key, priority) || statements;
        } else if (mayOverwrite(rate.Pass, *stored)) {
            m_batchWrites.append({key, priority});
            m_batch->Update(pass, key, priority, false);
            statements = true;
        }
    }
    rate.Done = true;
    // The date is listed even when no statement came of the row, so its mid prices are
    // recalculated too.
    AddImportRateDate(m_dates, m_listedDates, read.Date);
    return statements;
}

// Handles a key that was not stored when its date was loaded. Returns false when the batch already
// holds the key with a priority this pass may not replace. A row from CNY to CNY shows it: pass 1
// inserts the key with priority 3, and the three derived passes then leave it alone.
bool TCurrencyRateRun::BuildNewRateSQL(const TCurrencyRate& rate, const TRateKey& key, int priority) {
    // A rate the batch wrote is not yet visible to the existence test: it is updated like a stored
    // one of the priority it was written with.
    for (TFXRateUIndex& written : m_batchKeys) {
        if (sameKey(written, rate)) {
            if (!mayOverwrite(rate.Pass, written.Priority)) {
                return false;
            }
            // Keeps the list in step with the batch, so the next row with this key is judged by
            // the newest priority.
            written.Priority = priority;
            m_batchWrites.append({key, priority});
            m_batch->Update(rate, key, priority, true);
            return true;
        }
    }
    m_batchKeys.append({rate.Date, rate.Source, rate.Target, rate.SetNo, priority});
    m_batchWrites.append({key, priority});
    m_batch->Insert(rate, key, priority);
    return true;
}

// Runs the collected batch and empties it whether or not it succeeded. A failure is logged and its
// rows are counted as exceptions, but nothing is raised, so the import goes on with the next
// batch. `firstRow` and `lastRow` count data rows from 1, without the header.
void TCurrencyRateRun::runBatch(int firstRow, int lastRow, qint64 buildMs) {
    TImportRunLog& progress = RunLog();
    const QString range = QStringLiteral("汇率信息导入【从第") + QString::number(firstRow) + QStringLiteral("行至第") +
                          QString::number(lastRow) + QStringLiteral("行");
    WriteHostLog(1, range + QStringLiteral("检查数据有效性和生成SQL语句，耗时：") + QString::number(buildMs) +
                        QStringLiteral("毫秒】"));
    QElapsedTimer timer;
    timer.start();
    try {
        m_batch->Run();
        WriteHostLog(1, range + QStringLiteral("执行SQL语句，耗时：") + QString::number(timer.elapsed()) +
                            QStringLiteral("毫秒】"));
        progress.AddCount(TImportRunLog::ckSuccess, m_batch->Rows());
        // Priorities enter m_stored only after the batch ran; a failed batch must not make later
        // rows update rates that were not written. Entries go in by order of writing, so the last
        // one for a key stands.
        for (const auto& [key, priority] : m_batchWrites) {
            m_stored.insert(key, priority);
        }
    } catch (const std::exception& error) {
        progress.AddInfo(QStringLiteral("汇率信息导入出错,详细信息请查看操作日志！"));
        progress.MarkLastLineRed();
        QmImportPublic::WriteOperateLog(
            5, QStringLiteral("汇率信息导入出错"),
            QStringLiteral("错误:") + errorMessage(error) + QStringLiteral(",出错SQL:") + m_batch->Text(), Query());
        progress.AddCount(TImportRunLog::ckException, m_batch->Rows());
    }
    m_batch->Clear();
    m_batchWrites.clear();
    // Starts the list again with one placeholder. It cannot match a checked row, whose date has
    // eight characters.
    m_batchKeys = {{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), 0}};
}

// Runs the whole import: read the file, check and write row by row, recalculate the mid prices,
// then build the local currency rates. Each way out after reading goes through finish. True means
// that the run reached its end, not that every row was imported.
bool TCurrencyRateRun::Execute() {
    Stopped = false;
    LastError.clear();
    // Drops what an earlier run may have left, since the caches and priorities hold for one run
    // only.
    FreeRateLists();
    m_batchKeys = {{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), 0}};
    TImportRunLog& progress = RunLog();
    bool completed = false;
    if (!ReadRateFile()) {
        finish(false, int(m_rows.size()));
        return false;
    }
    try {
        m_businessDate = QmImportPublic::GetInitDateStr();
        const QStringList mains =
            columnOf(QStringLiteral("select vc_currency_no from tcurrencyinfo where c_ismain_currency = '1'"));
        m_mainCurrencies = QSet<QString>(mains.begin(), mains.end());
        // A row writes four rates at most.
        m_stored.reserve(m_rows.size() * 4);
        // Each batch is a transaction of its own, as the file's rows are written and seen batch by batch.
        m_batch = std::make_unique<TRateBatch>(Database());
        int firstRow = 0;
        QElapsedTimer building;
        building.start();
        for (int i = 0; i < m_rows.size(); ++i) {
            // Looked at once per row. Batches already run stay written, while the one still being
            // built is discarded by finish and its rows count as not imported.
            if (Stopped) {
                finish(true, int(m_rows.size()));
                return false;
            }
            TCurrencyRate& rate = m_rows[i];
            if (CheckRateRow(rate)) {
                // A row whose rates are all protected by priority counts as a failure, though it
                // passed the checks.
                if (!BuildRateRowSQL(rate)) {
                    progress.AddCount(TImportRunLog::ckFailure, 1);
                } else {
                    // Must come before EndRow, while the batch's row count still tells whether
                    // this row is its first.
                    firstRow = m_batch->Rows() == 0 ? i + 1 : firstRow;
                    m_batch->EndRow();
                }
            }
            // Tested between rows, so the statements of one row stay in one batch. The test stands
            // outside the check above so that a refused last row still sends off what is waiting.
            if (m_batch->Length() > kBatchLength || (i == m_rows.size() - 1 && !m_batch->IsEmpty())) {
                runBatch(firstRow, i + 1, building.elapsed());
                building.restart();
            }
            m_pump.Pump([&progress, i] { progress.SetProgress(i); });
        }
        progress.SetProgress(int(m_rows.size()) - 1);
        // Needs the batches to have run, as mid prices are computed from the stored rates.
        RecalcImportMidPrices();
        progress.AddInfo(QStringLiteral("汇率导入结束..."));
        pause();
        buildLocalCurrencyRates();
        completed = true;
    } catch (const std::exception& error) {
        // Errors of single batches do not arrive here; this ends the run for failures outside
        // them, such as a failed load of stored rates.
        LastError = errorMessage(error);
        const int first = int(progress.LogLines().size());
        progress.AddInfo(QStringLiteral("汇率信息导入异常终止：") + LastError);
        progress.MarkLinesRed(first, int(progress.LogLines().size()) - 1);
    }
    finish(false, int(m_rows.size()));
    return completed;
}

void TCurrencyRateRun::beginRun(mavu::sql::Database& database) {
    database.begin();
    // Set only after begin succeeded, so commitRun has nothing to commit when begin throws.
    m_transaction = &database;
}

void TCurrencyRateRun::commitRun() {
    if (m_transaction) {
        // The pointer is cleared before the commit, so a commit that throws is not tried again
        // when finish calls this method.
        std::exchange(m_transaction, nullptr)->commit();
    }
}

// Closes a run however it ended: commits what is open, completes the counts, writes the logs and
// frees the data. `rowsRead` is passed in as a number, and the counts must be complete before
// EndRunLog makes the statistics from them.
void TCurrencyRateRun::finish(bool stopped, int rowsRead) {
    TImportRunLog& progress = RunLog();
    try {
        commitRun();
    } catch (const std::exception& error) {
        progress.AddInfo(errorMessage(error));
        progress.MarkLastLineRed();
    }
    using K = TImportRunLog;
    // What is left of the rows read: 10 rows with 6 successes, 1 failure and 2 exceptions give 1
    // not imported.
    progress.AddCount(K::ckNotImported, rowsRead - progress.Count(K::ckSuccess) - progress.Count(K::ckFailure) -
                                            progress.Count(K::ckException));
    const QString title = QStringLiteral("汇率信息导入");
    const QString statistics = EndRunLog(progress, title, stopped);
    try {
        QmImportPublic::WriteOperateLog(5, title, RunEndRemarks(title, QmImportPublic::GetLoginOperNo(), statistics),
                                        Query());
    } catch (const MavuError& error) {
        progress.AddInfo(error.message());
    }
    progress.ShowExportButton(true);
    progress.ToggleStopButton();
    Query().Close();
    m_batch.reset();
    FreeRateLists();
}

// Empties the lists and caches of a run together. They depend on each other, as m_dates does on
// m_listedDates, so a new one belongs here too.
void TCurrencyRateRun::FreeRateLists() {
    m_rows.clear();
    m_batchKeys.clear();
    m_dates.clear();
    m_listedDates.clear();
    m_stored.clear();
    m_loadedDates.clear();
    m_batchWrites.clear();
    m_mainCurrencies.clear();
    m_acceptedPrices[0].clear();
    m_acceptedPrices[1].clear();
    m_validDates.clear();
    m_reversePrices.clear();
}

// Recalculates the listed dates and empties m_dates on the way. A failed block is only logged, so
// the import can still complete.
void TCurrencyRateRun::RecalcImportMidPrices() {
    TImportRunLog& progress = RunLog();
    // The blocks run where the framework's ExecuteSQLCmd runs them, on the module's database, their statements
    // prepared once for all the dates.
    mavu::sql::Database& main = namedDatabase(GetMainDatabaseName());
    TMidPriceStatements statements(main);
    // As the batches, the dates are savepoints of one transaction.
    beginRun(main);
    TMidPriceRun run = RunMidPriceBlocks(
        m_dates, GetImportMidPriceSQL,
        [&statements](const QString& block, const QStringList& dates) { statements.Run(block, dates); },
        [&progress](const QString& error) { progress.AddInfo(QStringLiteral("计算汇率中间价出错:") + error); });
    // Not reached when something above throws; the call in finish then does the commit.
    commitRun();
    if (!run.FailedDates.isEmpty()) {
        run.FailedDates.chop(1);
        progress.AddInfo(QStringLiteral("重算日期[") + run.FailedDates + QStringLiteral("]的中间价出错!"));
    }
}

// Returns the first field of each row as text. It runs on the shared Query(), so a result still
// open there is lost.
QStringList TCurrencyRateRun::columnOf(const QString& sql) {
    FetchSQL(Query(), sql);
    QStringList values;
    for (Query().First(); !Query().GetEof(); Query().Next()) {
        values.append(Query().GetFields().first()->AsString());
    }
    return values;
}

// Waits half a second, or hands the wait to m_pause when that is set. The local event loop keeps
// the windows responding meanwhile, which a plain sleep would not.
void TCurrencyRateRun::pause() {
    constexpr int kPauseMs = 500;
    if (m_pause) {
        m_pause(kPauseMs);
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(kPauseMs, &loop, &QEventLoop::quit);
    loop.exec();
}

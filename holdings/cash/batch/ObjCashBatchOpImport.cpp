/*
 * Reads a batch import file row by row into the grid of the batch screen, with a settings form and
 * a progress form around the run. TBatchOpImportBase holds the general course: ImportFile checks
 * the file's name and the operation log, loads the lookups, and lets importRows call the derived
 * importRow per row. TCashBatchOpImport supplies the texts and the cash version of that row step,
 * which reads, checks and appends. InitConnection has to come before ImportFile, because the file
 * path is worked out with its query. The forms and the query belong to the import object.
 */
#include "holdings/cash/batch/ObjCashBatchOpImport.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include "common/comm/qmComm.h"
#include "common/syspublic/QMADOQuery.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "import/BlockImportParser.h"
#include "import/DataFileParse.h"
#include "import/QmImportDataConfigfrm.h"
#include "import/QmImportDataProgressFrm.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The dashes and the indent set out the memo's text table: the indent puts continuation lines
// under the description column.
const QString kDashes = QStringLiteral("  ") + QString(103, u'-');
const QString kIndent = QString(43, u' ');

} // namespace

// The first part of the settings form's help text, up to the table's heading; the field lines of
// the particular import follow it and MemoTail closes it.
QStringList batchimport::MemoHead(const QString& name, const QString& file) {
    return {QStringLiteral(" 当前设置的导入模式："),
            QString(),
            QString(),
            QString(),
            QStringLiteral("  ") + name + QStringLiteral("业务导入接口说明："),
            QString(),
            QString(),
            QStringLiteral("  文件格式："),
            QStringLiteral("      EXCEL文件：*.xls、*.xlsx  Tarnel自定义格式  文件名:") + file +
                QStringLiteral("_YYYYMMDD_XX.XLS或") + file + QStringLiteral("_YYYYMMDD_XX.XLSX"),
            QString(),
            QStringLiteral("  字段要求："),
            QString(),
            QStringLiteral("  字段名称            XLS       是否必填   说明"),
            kDashes};
}

QStringList batchimport::MemoTail(const QString& file) {
    return {QString(105, u'-'),
            QStringLiteral("  注意："),
            QStringLiteral("      1.EXCEL文件以【XLS】对应的字段顺序匹配。"),
            QStringLiteral("      2.EXCEL文件第一行：字段名称，第二行开始：具体数据。"),
            QStringLiteral("      3.EXCEL文件数据中间不能有【空行】。"),
            QStringLiteral("      4.导入接口文件为Excel时，要求安装MicroSoft Excel。"),
            QStringLiteral("      5.对于必填字段，要求必需填写，否则导入当条数据失败；"),
            QStringLiteral("        对于可填字段，当导入新增记录时：如果不填，将按说明信息中默认值代替；"),
            QStringLiteral("        当导入更新记录时：如果不填，将不对数据项更新。"),
            QStringLiteral("      6.文件名为:\"") + file +
                QStringLiteral("_\"+\"YYYYMMDD_\"+任意编号,其中YYYYMMDD为当前日期"),
            QStringLiteral("        (因为一天可能存在多次导入的情况,而且每次导入的文件名不能重复,要提示)。")};
}

namespace {

// The values are matched by position, so their order must follow the members of TBatchImportTexts.
TBatchImportTexts cashTexts() {
    TBatchImportTexts texts{QStringLiteral("Y1"),
                            QStringLiteral("ASSET"),
                            QStringLiteral("您选择的不是资产类业务数据!"),
                            QStringLiteral("您选择的不是当天的资产类业务数据!"),
                            QStringLiteral("资金类业务批量导入"),
                            QStringLiteral("资金批量操作业务导入"),
                            QStringLiteral("资金批量操作导入"),
                            QStringLiteral("资金批量操作导入信息"),
                            QStringLiteral("资金批量操作导入"),
                            QStringLiteral("资金批量操作信息导入"),
                            batchimport::MemoHead(QStringLiteral("资金批量操作"), QStringLiteral("ASSET"))};
    // One entry per file column. The text counts columns from one and readRow from zero, so the
    // ninth column here is index 8 there; a change to the layout touches both.
    texts.memo
        << QStringLiteral(
               "  @JJ@名称            第一列    可填       在Tarnel系统中的@JJ@名称，@JJ@代码为空时，该项为必填项。")
        << QStringLiteral(
               "  资产单元名称        第二列    可填       必须在对应@JJ@下存在的资产单元，为空时取其缺省资产单元。")
        << QStringLiteral(
               "  目标资产单元名称    第三列    可填       资金划转业务时必填，且必须在对应@JJ@下存在的资产单元。")
        << QStringLiteral(
               "  业务类型            第四列    必填       包括资金增加、资金减少、资金投入、资金支取、资金投入减少、")
        << kIndent + QStringLiteral("资金支取减少、资金冻结、资金解冻、资金划转、期货保证金冻结、")
        << kIndent + QStringLiteral("期货保证金取消冻结、质押资金划入、质押资金划出。")
        << QStringLiteral("  发生金额            第五列    必填       单位:元，长度为16位(两位小数)为正值。")
        << QStringLiteral("  操作生效日期        第六列    必填       YYYYMMDD格式。")
        << QStringLiteral(
               "  操作失效日期        第七列    可填       YYYYMMDD格式，仅对资金冻结、解冻有效,冻结解冻的到期日期，")
        << kIndent + QStringLiteral("必须大于等于冻结解冻起始日期。")
        << QStringLiteral("  备注                第八列    可填       用户定义＋自动生成，不得超过64个字符。")
        << QStringLiteral(
               "  币种代码            第九列    可填       调整的币种代码(必须为主币种)，如：CNY，缺省为@JJ@本币币种。")
        << QStringLiteral(
               "  目标@JJ@名称        第十列    可填       在不同@JJ@资产单元间进行资金划转时，该项为必填项。")
        << QStringLiteral(
               "  @JJ@代码            第十一列  可填       在Tarnel系统中的@JJ@代码,@JJ@名称为空时,该项为必填项。")
        << QStringLiteral(
               "  调整类型            第十二列  可填       仅对资金增减、投入、支取、投入减少、支取减少有用。")
        << kIndent + QStringLiteral("缺省为0:调整指定值.1:调整到目标值。")
        << QStringLiteral("  操作生效时点        第十三列  可填       "
                          "仅对远期资金增加、减少、支取、投入、投入减少、支取减少、划转有效。")
        << kIndent + QStringLiteral("值域: 1:日初 2:日终 缺省:资金远期增加、投入、支取减少时点为日终，")
        << kIndent + QStringLiteral("资金远期减少、投入减少、支取、划转时点为日初。");
    texts.memo << batchimport::MemoTail(QStringLiteral("ASSET"));
    return texts;
}

} // namespace

// Gives the trimmed cell, or `missing` when reading it throws, so a file with fewer columns does
// not end the import. The cash import passes an empty text, which makes an absent column and a
// blank cell the same.
QString batchimport::Cell(TDataFileParser& file, int column, const QString& missing) {
    try {
        return file.GetField(column).GetValue().trimmed();
    } catch (const std::exception&) {
        return missing;
    }
}

// The import runs inside one call on the interface thread; without this the forms would not
// repaint and a click on the stop button would not be noticed until the end.
void batchimport::PumpEvents() {
    QApplication::processEvents();
}

// `m_texts` must be set first, since both forms take their captions from it.
TBatchOpImportBase::TBatchOpImportBase(QObject* owner, TBatchImportTexts texts)
    : TClsBase(owner), m_texts(std::move(texts)) {
    createConfig(0);
    m_progress = std::make_unique<TQmImportDataProgressFrm>(m_texts.progressCaption);
    m_progress->SetTitle(m_texts.progressTitle);
    m_progress->OnStop = [this] { StopImport(); };
}

// Defined here because the owning pointers need the complete form and query types to delete them,
// and this file includes those.
TBatchOpImportBase::~TBatchOpImportBase() = default;

// Replaces any earlier settings form, which is destroyed with it, so a pointer obtained from
// GetConfigForm does not survive this call.
void TBatchOpImportBase::createConfig(int mode) {
    m_config =
        std::make_unique<TQmImportDataConfigform>(nullptr, std::uint8_t(mode), m_texts.subtype, QStringLiteral("9"));
    SetConfigMemo();
}

// Needs `m_config` to exist. Each memo line goes through ReplaceFundWord before it is shown, so
// the stored texts keep their @JJ@ marks.
void TBatchOpImportBase::SetConfigMemo() {
    m_config->SetFileFilter(1);
    m_config->setWindowTitle(m_texts.configCaption);
    // The title label is looked up by object name; without one the form simply keeps its title.
    if (auto* title = m_config->findChild<QLabel*>(QStringLiteral("lblTitle"))) {
        title->setText(m_texts.configTitle);
    }
    QStringList lines;
    for (const QString& line : m_texts.memo) {
        lines.append(m_config->ReplaceFundWord(line));
    }
    m_config->mmMain->setPlainText(lines.join(u'\n'));
}

// Replaces an earlier query. True says only that the query object was set up, not that the
// database answered.
bool TBatchOpImportBase::InitConnection(const QString& connectionText) {
    m_query = std::make_unique<TQMADOQuery>(nullptr, QStringLiteral("TQMQuery"));
    m_query->SetDatabaseName(connectionText);
    return true;
}

// Mode 1 builds a fresh form, runs it as a dialog and returns true only if the user accepted. Mode
// 0 shows the existing form without waiting, so it returns false like any other mode.
bool TBatchOpImportBase::ShowConfig(int mode) {
    if (mode == 1) {
        createConfig(1);
        return mavu::host::UiDriver::instance().execDialog(*m_config) == QDialog::Accepted;
    }
    if (mode == 0) {
        if (!m_config) {
            createConfig(0);
        }
        m_config->show();
    }
    return false;
}

// Leaves the path empty when the form or the query is absent, that is before InitConnection.
void TBatchOpImportBase::GetFilePath(QString& path) {
    path.clear();
    if (m_config && m_query) {
        m_config->RefreshFilePath(GetLastInitDate(*m_query), QmImportPublic::GetInitDateStr(), path);
    }
}

QWidget* TBatchOpImportBase::GetConfigForm() {
    return m_config.get();
}

QWidget* TBatchOpImportBase::GetProgressForm() {
    return m_progress.get();
}

// Closes a run that got as far as its rows: it offers the export, flips the stop button back and
// shows the statistics.
void TBatchOpImportBase::endRun(bool stopped) {
    m_progress->ShowExportButton(true);
    m_progress->ToggleStopButton();
    QString statistics;
    if (stopped) {
        // The rows after the stop are those neither imported nor refused: 10 rows with 4 imported
        // and 1 refused leave 5.
        m_progress->AddCount(TImportRunProgress::ckNotImported, m_rowCount -
                                                                    m_progress->Count(TImportRunProgress::ckSuccess) -
                                                                    m_progress->Count(TImportRunProgress::ckFailure));
        m_progress->AddInfo(m_texts.runName + QStringLiteral("被用户中止！"));
        m_progress->MarkLastLineRed();
    }
    m_progress->ShowStatistics(stopped ? 1 : 0, statistics);
}

// Returns false only when the user stopped the run. A refused row is logged with its reason and
// counted, and the loop goes on.
bool TBatchOpImportBase::importRows(TDataFileParser& file, TQMQuery& grid) {
    // Each row is checked and appended as it is read: the file's rows are never held together.
    for (int i = 0; !file.Eof(); file.Next(), ++i) {
        // Tested before the events are handled, so a stop clicked during one row lets that row
        // finish and takes effect at the next.
        if (Stopped) {
            return false;
        }
        batchimport::PumpEvents();
        m_progress->SetProgress(i);
        QString msg;
        if (importRow(file, grid, msg) != 0) {
            // The index starts at 0, while the user counts data rows from 1.
            m_progress->AddInfo(QStringLiteral("第") + QString::number(i + 1) +
                                QStringLiteral("条记录没有被导入,原因:") + msg);
            m_progress->AddCount(TImportRunProgress::ckFailure, 1);
        } else {
            m_progress->AddCount(TImportRunProgress::ckSuccess, 1);
        }
    }
    return true;
}

// Errors before the rows are reached, such as a wrong name or a file already imported, are logged
// and end the run quietly. Errors after that are logged and passed on to the caller.
void TBatchOpImportBase::ImportFile(TQMQuery& grid) {
    Stopped = false;
    m_rowCount = 0;
    m_progress->StartRun();
    QString path;
    GetFilePath(path);
    QString sheet;
    m_config->GetSheetName(sheet);
    // Flips the button for the run; each way out flips it once more, either in the first handler
    // or in endRun.
    m_progress->ToggleStopButton();
    // Fetched once, so the file name and all rows are checked against the same date even if it
    // changes during the run.
    m_today = GetInitDateStr();
    std::unique_ptr<TDataFileParser> file;
    QString upperName;
    try {
        m_progress->AddInfo(QStringLiteral("要导入的数据文件为:") + path);
        // The name is checked before the log, because the log is searched by the upper-cased name
        // this call returns.
        const int rule = BatchFileNameRule(path, m_texts.prefix, m_today, upperName);
        if (rule != 0) {
            throw MavuError(rule == 1 ? m_texts.wrongPrefix : m_texts.wrongDate);
        }
        if (BatchFileImported(m_texts.logContent, upperName)) {
            throw MavuError(QStringLiteral("该文件已经被导入,不能重复导入!"));
        }
        file = std::make_unique<TDataFileParser>(path, sheet);
    } catch (const std::exception& error) {
        m_progress->ShowExportButton(true);
        m_progress->ToggleStopButton();
        const int first = int(m_progress->LogLines().size());
        m_progress->AddInfo(errorMessage(error) + QStringLiteral("导入被终止！"));
        m_progress->MarkLinesRed(first, int(m_progress->LogLines().size()) - 1);
        return;
    }
    try {
        // Must precede the rows, since readRow already turns a fund code into a name through the
        // lookups.
        loadLookups();
        file->First();
        m_progress->AddInfo(QStringLiteral("正在处理导入数据..."));
        m_rowCount = file->RecordCount();
        m_progress->AddCount(TImportRunProgress::ckTotal, m_rowCount);
        // Progress runs from 0 to the row count minus 1, so 5 rows end at 4. One row or none would
        // leave no usable range, hence the fixed range of 1.
        if (m_rowCount < 2) {
            m_progress->SetRange(1, 0);
            m_progress->SetProgress(1);
        } else {
            m_progress->SetRange(m_rowCount - 1, 0);
        }
        m_progress->AddCount(TImportRunProgress::ckValid, m_rowCount);
        m_progress->AddInfo(QStringLiteral("导入数据信息预处理结束，开始导入..."));
        grid.DisableControls();
        if (!importRows(*file, grid)) {
            // Rows appended before the stop stay in the grid, and the log entry is not written, so
            // the same file can be imported again.
            grid.EnableControls();
            endRun(true);
            return;
        }
        grid.EnableControls();
        grid.First();
        // Writes the same content and name that BatchFileImported looks for, and so blocks a
        // second import of the file. Refused rows do not prevent the entry; a stop or an exception
        // does.
        WriteOperateLog(4, m_texts.logContent, upperName, QStringLiteral("1"));
        m_progress->AddInfo(m_texts.runName + QStringLiteral("结束！"));
        m_progress->AddCount(TImportRunProgress::ckNotImported, m_rowCount -
                                                                    m_progress->Count(TImportRunProgress::ckSuccess) -
                                                                    m_progress->Count(TImportRunProgress::ckFailure) -
                                                                    m_progress->Count(TImportRunProgress::ckException));
        endRun(false);
    } catch (const std::exception& error) {
        grid.EnableControls();
        const int first = int(m_progress->LogLines().size());
        m_progress->AddInfo(m_texts.runName + QStringLiteral("异常终止：") + errorMessage(error));
        m_progress->MarkLinesRed(first, int(m_progress->LogLines().size()) - 1);
        endRun(false);
        // Passed on only after the controls and the progress form are back in their idle state.
        throw;
    }
}

TCashBatchOpImport::TCashBatchOpImport(QObject* owner) : TBatchOpImportBase(owner, cashTexts()) {}

// Turns the current file row into texts and fills in defaults, without judging them; the checks
// come later in CheckCashImportRecord.
TAssetImportXls TCashBatchOpImport::readRow(TDataFileParser& file) const {
    TAssetImportXls row;
    const std::pair<QString*, int> texts[] = {{&row.FundName, 0},    {&row.AssetName, 1}, {&row.TargetAssetName, 2},
                                              {&row.BusinType, 3},   {&row.Amount, 4},    {&row.EnableDate, 5},
                                              {&row.DisableDate, 6}, {&row.Remark, 7},    {&row.TargetFundName, 9}};
    for (const auto& [text, column] : texts) {
        *text = batchimport::Cell(file, column, QString());
    }
    // Columns with a default are read separately: an empty text here would overwrite the default
    // the struct starts with, so it has to be put back.
    row.Currency = batchimport::Cell(file, 8, QString());
    if (row.Currency.isEmpty()) {
        row.Currency = QStringLiteral("CNY");
    }
    row.FundCode = batchimport::Cell(file, 10, QString());
    row.AdjustType = batchimport::Cell(file, 11, QString());
    if (row.AdjustType.isEmpty()) {
        row.AdjustType = QStringLiteral("0");
    }
    row.EnablePoint = batchimport::Cell(file, 12, QString());
    if (row.EnablePoint.isEmpty()) {
        row.EnablePoint = QStringLiteral("-1");
    }
    // A given fund code wins over the name in the first column. A code of no fund makes the name
    // empty rather than falling back to the written one.
    if (!row.FundCode.isEmpty()) {
        row.FundName = FundNameOfCode(m_lookups, row.FundCode);
    }
    // Has to follow the code lookup, so that a row with only a fund code gets that fund as its
    // target too.
    if (row.TargetFundName.isEmpty()) {
        row.TargetFundName = row.FundName;
    }
    return row;
}

// Returns -1 with the reason in `msg` and leaves the grid untouched if the row is refused, or 0
// once the row is posted.
int TCashBatchOpImport::importRow(TDataFileParser& file, TQMQuery& grid, QString& msg) {
    TAssetImport record;
    ResetRecord(record);
    if (CheckCashImportRecord(record, readRow(file), msg, m_today, m_lookups) != 0) {
        return -1;
    }
    // Only a transfer keeps its target; for other codes the target fund is blank and the target
    // unit "0".
    const bool transfer = record.BusinOpFlag == u"107";
    // Comes after the checks, so a refused row leaves no half-filled line in the grid.
    grid.Append();
    // Ids are stored next to the names looked up for them, the first for sending and the second
    // for display. The amount is written with fixed decimals, as the default format would turn
    // 12345678 into "1.23457e+07" instead of "12345678.00".
    const std::pair<const char*, QString> values[] = {
        {"VC_BUSIN_OPFLAG", record.BusinOpFlag},
        {"L_FUND_ID", record.FundId},
        {"L_ASSET_ID", record.AssetId},
        {"L_TARGET_FUND", transfer ? record.TargetFund : QString()},
        {"L_TARGET_ASSET", transfer ? record.TargetAsset : QStringLiteral("0")},
        {"EN_OCCUR_BALANCE", QString::number(record.OccurBalance, 'f', 2)},
        {"L_OPERATE_ENABLE_DATE", QString::number(record.EnableDate)},
        {"L_OPERATE_DISABLE_DATE", QString::number(record.DisableDate)},
        {"vc_memo", record.Memo},
        {"vc_currency_no", record.CurrencyNo},
        {"c_Enable_Point", record.EnablePoint},
        {"vc_busin_name", GetBusinOpFlagName(record.BusinOpFlag.toInt(), 0)},
        {"vc_fund_code", FundInfoA(record.FundId.toInt()).vc_fund_code},
        {"vc_fund_name", FundInfoA(record.FundId.toInt()).vc_fund_name},
        {"vc_asset_name", AssetA(record.AssetId.toInt()).vc_asset_name},
        {"vc_target_fund_code", transfer ? FundInfoA(record.TargetFund.toInt()).vc_fund_code : QString()},
        {"vc_target_fund_name", transfer ? FundInfoA(record.TargetFund.toInt()).vc_fund_name : QString()},
        {"vc_target_asset_name", transfer ? AssetA(record.TargetAsset.toInt()).vc_asset_name : QString()}};
    for (const auto& [field, value] : values) {
        grid.FieldByName(QString::fromLatin1(field))->setAsString(value);
    }
    grid.Post();
    return 0;
}

MAVU_REGISTER_IMPORT(TCashBatchOpImport)

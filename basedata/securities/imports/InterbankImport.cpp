// The interbank net-price import of the security list: one sheet of market-5 securities updates those that
// exist and creates the others.
#include "basedata/securities/imports/InterbankImport.h"

#include <map>
#include <memory>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QToolButton>

#include "basedata/securities/stockinfo/StockInfoSetFrame.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/reference/InterCode.h"
#include "common/reference/Z9PublicStockRecord.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "framework/form/WaitTipBox.h"
#include "framework/templates/core/SqlLiteral.h"
#include "import/Import.h"
#include "import/ImportResult.h"
#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/base/Settings.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "platform/office/SheetReader.h"

namespace {

// The market code each imported security is checked, looked up and saved under; a blank or
// spelled-out market cell is turned into it before any check runs.
const QString kInterbank = QStringLiteral("5");
const QString kBillWord = QStringLiteral("央行票据");

QString timeStamp() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Text that is not one of the three names comes back unchanged, so a code typed directly, such as
// "1", survives, and unknown text is left for checkRow to refuse.
QString riskMarketCode(const QString& text) {
    static const std::map<QString, QString> names{{QStringLiteral("上交所"), QStringLiteral("1")},
                                                  {QStringLiteral("深交所"), QStringLiteral("2")},
                                                  {QStringLiteral("银行间"), QStringLiteral("5")}};
    const auto found = names.find(text);
    return found == names.end() ? text : found->second;
}

/// The cached securities of a code in a market: how many, and the first.
int countStockCode(const QString& code, const QString& market, RStockInfo& first) {
    int count = 0;
    for (const RStockInfo& stock : StockInfo().GetList()) {
        // The increment sits behind the two comparisons, so it runs for matching securities only,
        // and `first` is filled at the first match. With no match `first` keeps what the caller
        // passed in.
        if (stock.vc_report_code == code && stock.c_market_no == market && count++ == 0) {
            first = stock;
        }
    }
    return count;
}

// An unknown type is recognised by the empty c_stock_type in the record StockTypeA returns.
bool stockTypeExists(const QString& type) {
    return !StockTypeA(kInterbank, type).c_stock_type.isEmpty();
}

/// One run of the import: the dialogs, the issuers, the generated codes and the collected statements.
class TInterbankImport {
public:
    explicit TInterbankImport(TStockInfoSetFrameForm& frame)
        : m_frame(frame), m_importForm(&frame), m_result(&frame), m_wait(&frame) {}

    /// The whole run; its end (log file, log row, cursor, button) happens on every way out.
    void run();

private:
    void importFile();
    /// Imports rows 2 to `rows`; false when a block failed and the run ended.
    bool importRows(const mavu::office::SheetReader& sheet, int rows);
    /// The failure text of the first check the row fails (after "第" and the row number), else "" with the
    /// row's inter code, assign code and issuer id.
    QString checkRow(const TInterbankRow& row, QString& interCode, QString& assignCode, QString& issuerId);
    QString updateSQL(const TInterbankRow& row, const QString& interCode, const QString& assignCode,
                      const QString& issuerId) const;
    QString insertSQL(const TInterbankRow& row, const QString& interCode, const QString& assignCode,
                      const QString& issuerId) const;
    /// Runs the collected statements as one block and clears them.
    void flush();
    void loadIssuers();
    void finish();
    void writeLogFile() const;

    TStockInfoSetFrameForm& m_frame;
    TImportForm m_importForm;
    TImportResultForm m_result;
    TfrmWaitTipBox m_wait;
    std::map<QString, QString> m_issuerByCode;
    std::map<QString, QString> m_issuerByName;
    // Inter codes of the rows collected for insert, in the form "|A|B|". The leading bar lets
    // every code be searched with a bar on both sides, so "|12|" does not match inside "|123|".
    QString m_generated = QStringLiteral("|");
    // Grows as soon as a row's statements are collected, before their block is run.
    int m_successes = 0;
    // Set once a block has gone through. It separates a run that failed on its first block, which
    // shows no result window, from one that left data behind.
    bool m_committed = false;
    // True while the busy cursor is set, so that finish takes off exactly the cursor this run put
    // on and none when the dialog was cancelled.
    bool m_waiting = false;
    // Stays empty when the run ends before the rows are processed; the operation log is then
    // written without figures.
    QString m_summary;
};

void TInterbankImport::run() {
    try {
        importFile();
    } catch (...) {
        // Anything thrown out of importFile still gets its log and gives the button back before
        // the exception travels on to the caller.
        finish();
        throw;
    }
    finish();
}

void TInterbankImport::importFile() {
    m_importForm.ShowImportType(false);
    m_importForm.SetFileName(InterbankDefaultPath());
    m_importForm.SetFilter(QStringLiteral("EXCEL文件(*.xls;*.xlsx)|*.xls;*.xlsx"));
    m_importForm.SetDescription(InterbankImportDescription());
    // Cancelling returns before the cursor and button are touched, yet run still calls finish, so
    // the log file and the operation log are written for a cancelled run too.
    if (m_importForm.ShowModal() != QDialog::Accepted) {
        return;
    }
    QApplication::setOverrideCursor(Qt::BusyCursor);
    m_waiting = true;
    m_frame.btnCurb->setEnabled(false);
    std::unique_ptr<mavu::office::SheetReader> sheet;
    try {
        sheet = mavu::office::openSheet(m_importForm.GetFileName(), QString());
    } catch (const MavuError&) {
        ShowWarningBox(QStringLiteral("打开EXCEL文件出错!"));
        return;
    }
    const int rows = sheet->lastRow();
    // WorkQuery belongs to the frame and serves here as the statement buffer. It has to start
    // empty, because importRows measures its text, and a failed block of an earlier run leaves its
    // statements in it.
    m_frame.WorkQuery->Close();
    m_frame.WorkQuery->SQL().Clear();
    m_result.AddMessage(timeStamp() + QStringLiteral(" 银行间导入开始"));
    m_wait.ShowTip(timeStamp() + QStringLiteral(" 正在导入证券...."), true);
    // Has to come before importRows, since checkRow resolves the issuer column from these maps.
    loadIssuers();
    // Row 1 holds the column names, so a sheet whose last row is 11 has 10 securities.
    m_result.SetTotal(rows - 1);
    const bool completed = importRows(*sheet, rows);
    if (completed) {
        m_result.SetAvailable(rows - 1);
    }
    m_wait.hide();
    m_result.AddMessage(timeStamp() + QStringLiteral(" 导入结束"));
    // Taken after the totals and counters are set, and kept because finish writes the same text to
    // the operation log.
    m_summary = m_result.GetSummary();
    m_result.AddMessage(m_summary);
    // The list is reloaded only if rows were collected and the frame already has a query open.
    if (m_successes > 0 && m_frame.queryInfo->Active()) {
        m_frame.RefreshQuery();
    }
    // Blocks committed before a failing one stay: the result and the notice still follow the warning.
    if (completed || m_committed) {
        m_result.ShowModal();
        SysSendMsg(QStringLiteral("TSTOCKINFO"), 0);
    }
}

// Checks each row, turns it into an update or an insert and collects the statements in WorkQuery,
// sending them block by block. A row that fails its checks is only reported and the loop goes on;
// a block that fails ends the import.
bool TInterbankImport::importRows(const mavu::office::SheetReader& sheet, int rows) {
    for (int i = 2; i <= rows; ++i) {
        m_wait.SetProgress(i, 0, rows);
        const TInterbankRow row = ReadInterbankRow(sheet, i);
        QString interCode;
        QString assignCode;
        QString issuerId;
        const QString failure = checkRow(row, interCode, assignCode, issuerId);
        RStockInfo cached;
        if (!failure.isEmpty()) {
            m_result.AddFail(timeStamp() + QStringLiteral(" 第") + QString::number(i) + failure);
        } else if (countStockCode(row.code, kInterbank, cached) == 1) {
            m_frame.WorkQuery->SQL().Add(updateSQL(row, interCode, assignCode, issuerId));
            m_result.AddSuccess(1);
            ++m_successes;
        } else {
            m_frame.WorkQuery->SQL().Add(insertSQL(row, interCode, assignCode, issuerId));
            m_result.AddInsert();
            ++m_successes;
            // Noted for inserts only: checkRow uses the list to refuse a new security whose inter
            // code an earlier row has already taken.
            m_generated += interCode + u'|';
        }
        // Tested after a row is added, so the statements of one row are never split over two
        // blocks, and a block may exceed 5000 characters by its last row. The test stands outside
        // the branches above, so a last row that is refused still sends what is pending.
        if (m_frame.WorkQuery->SqlText().size() > 5000 || i == rows) {
            try {
                flush();
            } catch (const MavuError& error) {
                // The text logged is the whole block with its begin and end, because flush clears
                // the query only after a successful run.
                WriteHostLog(0, error.message() + QStringLiteral("\r\n") + m_frame.WorkQuery->SqlText());
                ShowWarningBox(timeStamp() + u' ' + QStringLiteral("银行间导入出错!") + error.message());
                return false;
            }
        }
    }
    return true;
}

// The checks run from cheap to costly and the first failure wins. Each text starts with "行"
// because the caller puts "第" and the row number in front: row 7 without a code reads "第7行:
// 证券代码为空！".
QString TInterbankImport::checkRow(const TInterbankRow& row, QString& interCode, QString& assignCode,
                                   QString& issuerId) {
    if (row.code.isEmpty()) {
        return QStringLiteral("行: 证券代码为空！");
    }
    if (row.price.isEmpty()) {
        return QStringLiteral("行: 证券净价为空！");
    }
    // The price text goes unquoted into the update statement, so it must be a valid SQL number as
    // well as a convertible one. The range check below relies on this test having passed.
    if (!IsValidFloat(row.price) || !IsSqlNumber(row.price)) {
        return QStringLiteral("行: 最新价不是一个实数！");
    }
    const double price = row.price.toDouble();
    if (price > 999999.99999999 || price < 0) {
        return QStringLiteral("行: 最新价不在合理数值范围！");
    }
    // The limit counts GBK bytes, two for a Chinese character, so 100 bytes are the 50 characters
    // the message speaks of.
    if (gbkLength(row.name.toStdString()) > 100) {
        return QStringLiteral("行: 证券名称过长，不能超过50个汉字！");
    }
    if (!row.type.isEmpty() && !stockTypeExists(row.type)) {
        return QStringLiteral("行: 证券类别不存在！");
    }
    const QString named = QStringLiteral("行:") + row.name + u'(' + row.code + u')';
    if (row.market != kInterbank) {
        return named + u' ' + QStringLiteral("交易市场必需是银行间市场！");
    }
    const auto byCode = m_issuerByCode.find(row.issuer);
    const auto byName = m_issuerByName.find(row.issuer);
    // The cell may hold an issuer code or a name, and the code wins when both match. An issuer
    // that is not found does not refuse the row: the id stays empty and both statement builders
    // then leave the company out.
    issuerId = byCode != m_issuerByCode.end()   ? byCode->second
               : byName != m_issuerByName.end() ? byName->second
                                                : QString();
    RStockInfo cached;
    // A security that exists keeps its inter code and skips the generation and duplicate checks,
    // which concern new securities only.
    if (countStockCode(row.code, kInterbank, cached) > 0) {
        interCode = cached.vc_inter_code;
    } else {
        try {
            // The default type "3" must stay the same as in insertSQL, or the inter code would be
            // generated for another type than the one saved.
            ReportCodeToInterCode(row.code, kInterbank, row.type.isEmpty() ? QStringLiteral("3") : row.type, interCode);
        } catch (const MavuError&) {
            // A failed generation is treated like an empty result, so it refuses this row instead
            // of ending the import.
            interCode.clear();
        }
        if (interCode.isEmpty()) {
            return named + QStringLiteral(" 生成证券内码失败！");
        }
        if (m_generated.contains(u'|' + interCode + u'|')) {
            return named + QStringLiteral(" 重复代码，不进行导入！");
        }
        if (!StockInfoA(interCode).vc_inter_code.isEmpty()) {
            return named + QStringLiteral(" 生成的内码已经存在,需手工添加！");
        }
    }
    // The market test is by containment, as the original has it: "12" passes.
    if (!row.riskMarket.isEmpty() && !QStringLiteral("125").contains(row.riskMarket)) {
        return named + QStringLiteral(" 风控关联市场不存在！");
    }
    // Up to 20 GBK bytes pass.
    if (gbkLength(row.riskCode.toStdString()) >= 21) {
        return named + QStringLiteral(" 风控关联代码超出长度！");
    }
    // The lookup needs both cells. With only one of them filled the row still passes and
    // assignCode stays empty.
    if (!row.riskMarket.isEmpty() && !row.riskCode.isEmpty()) {
        RStockInfo risk;
        if (countStockCode(row.riskCode, row.riskMarket, risk) == 0) {
            return named + QStringLiteral(" 根据风控关联市场、风控关联代码获取配售关联代码失败！");
        }
        assignCode = risk.vc_inter_code;
    }
    return QString();
}

QString TInterbankImport::updateSQL(const TInterbankRow& row, const QString& interCode, const QString& assignCode,
                                    const QString& issuerId) const {
    // Setting the inter code to itself changes nothing, but it gives the statement a first
    // assignment, so each optional part can begin with a comma and a row with no optional values
    // still yields valid SQL.
    QString sql = QStringLiteral(" update tstockinfo set vc_inter_code = vc_inter_code ");
    // A price of exactly "0" leaves the stored prices as they are.
    if (row.price != u"0") {
        sql += QStringLiteral(", en_last_price = ") + row.price + QStringLiteral(", en_avg_price = ") + row.price;
    }
    if (!issuerId.isEmpty()) {
        sql += QStringLiteral(", l_company_id = ") + ColumnLiteral(false, issuerId);
    }
    if (!row.name.isEmpty()) {
        sql += QStringLiteral(", vc_stock_name = ") + QuotedStr(row.name);
    }
    if (!assignCode.isEmpty()) {
        sql += QStringLiteral(", vc_assign_code = ") + QuotedStr(assignCode);
    }
    if (!row.type.isEmpty()) {
        // The buy and sale units belong to the type, so they change together with it; without a
        // type in the sheet all three columns stay.
        const RStockType type = StockTypeA(kInterbank, row.type);
        sql += QStringLiteral(", c_stock_type = ") + QuotedStr(row.type) + QStringLiteral(", L_BUY_UNIT = ") +
               QString::number(type.l_buy_unit) + QStringLiteral(", L_SALE_UNIT = ") +
               QString::number(type.l_sale_unit);
    }
    const QString code = QuotedStr(interCode);
    sql += QStringLiteral(" Where vc_inter_code = ") + code + u';';
    // The security's tstockmarketinfo row for its own l_date is removed before the statements from
    // GetTableMarketInfoSQL are appended. Update, delete and those statements share one block and
    // are committed or rolled back together.
    sql += QStringLiteral(" delete from tstockmarketinfo  where vc_inter_code = ") + code +
           QStringLiteral(" and l_date = (select l_date from  tstockinfo where ") +
           QStringLiteral(" vc_inter_code = ") + code + QStringLiteral(");");
    return sql + GetTableMarketInfoSQL(interCode, QStringLiteral("tstockinfo"), QStringLiteral("1=1"));
}

QString TInterbankImport::insertSQL(const TInterbankRow& row, const QString& interCode, const QString& assignCode,
                                    const QString& issuerId) const {
    const QString type = row.type.isEmpty() ? QStringLiteral("3") : row.type;
    const RStockType stockType = StockTypeA(kInterbank, type);
    TStockinfoItem item;
    item.C_MARKET_NO = kInterbank;
    item.VC_REPORT_CODE = row.code;
    item.C_STOCK_TYPE = type;
    // Market, code and type are filled in before this call, the other fields after it, so the
    // later assignments stand whatever the call puts there.
    InitStockInfoItem(item);
    item.VC_INTER_CODE = interCode;
    item.VC_STOCK_NAME = row.name.isEmpty() ? row.code : row.name;
    item.C_ASSET_CLASS = stockType.c_asset_class;
    item.EN_FACE_VALUES = stockType.en_face_values;
    item.VC_STOCK_SPELL = QStringLiteral("tolv");
    if (!issuerId.isEmpty()) {
        item.L_COMPANY_ID = issuerId.toDouble();
    }
    item.VC_ASSIGN_CODE = assignCode;
    item.EN_LAST_PRICE = row.price.toDouble();
    item.EN_AVG_PRICE = item.EN_LAST_PRICE;
    QString sql;
    BuildStockInfoSQL(item, sql);
    return sql;
}

// The block commits itself, so earlier blocks stay when a later one fails. On an error it rolls
// back and raises again, which is how the failure reaches importRows as an exception. If every row
// since the last block was refused, the commit alone still makes a valid block.
void TInterbankImport::flush() {
    TQMQuery& work = *m_frame.WorkQuery;
    // Copied before the clear, since the same query then receives the wrapped text.
    const QString statements = work.SqlText();
    work.SQL().Clear();
    work.SQL().Add(QStringLiteral(" begin ") + statements +
                   QStringLiteral(" commit; exception when others then rollback; raise; end;"));
    work.ExecSQL();
    m_committed = true;
    work.SQL().Clear();
}

void TInterbankImport::loadIssuers() {
    TQMQuery issuers;
    issuers.setDatabaseName(GetMainDatabaseName());
    issuers.SQL().Add(QStringLiteral("select l_issuer_id,vc_issuer_code,vc_issuer_name from tissuer t "));
    issuers.Open();
    for (issuers.First(); !issuers.Eof(); issuers.Next()) {
        const QString id = issuers.Fields(0)->AsString();
        // emplace keeps the first entry, so when two issuers share a code or a name, the one read
        // first is used.
        m_issuerByCode.emplace(issuers.Fields(1)->AsString(), id);
        m_issuerByName.emplace(issuers.Fields(2)->AsString(), id);
    }
}

void TInterbankImport::finish() {
    writeLogFile();
    // A failure to write the operation log is only noted, so the cursor and the button below are
    // still restored.
    try {
        WriteOperateLog(5, QStringLiteral("银行间信息导入"),
                        QStringLiteral("银行间信息导入的详细信息为:导入用户:") + GetLoginOperNo() + u',' + m_summary);
    } catch (const MavuError& error) {
        WriteNonEmptyLog(error.message());
    }
    if (m_waiting) {
        QApplication::restoreOverrideCursor();
    }
    m_frame.btnCurb->setEnabled(true);
}

void TInterbankImport::writeLogFile() const {
    const QFileInfo path(InterbankLogPath());
    if (!QDir().mkpath(path.absolutePath())) {
        ShowInfoBox(QStringLiteral("日志目录生成失败,日志保存失败!"));
        return;
    }
    QFile file(path.absoluteFilePath());
    // Opened for appending, so several runs on one day share a file, each adding the text of its
    // result window. Problems with the log are shown to the user and do not undo the import.
    if (!file.open(QIODevice::Append | QIODevice::Text) ||
        file.write(toGbk(m_result.memDetail->toPlainText() + u'\n')) < 0) {
        ShowInfoBox(QStringLiteral("保存日志出错：") + file.errorString());
    }
}

} // namespace

TInterbankRow ReadInterbankRow(const mavu::office::SheetReader& sheet, int row) {
    const auto cell = [&](int column) { return sheet.cell(row, column).trimmed(); };
    // The values are matched to the fields by position, so their order has to follow the
    // declaration of TInterbankRow.
    TInterbankRow read{cell(1), cell(2), ShortenBillName(cell(3)), cell(4),
                       cell(5), cell(6), riskMarketCode(cell(7)),  cell(8)};
    // Any other market text is kept as it is, and checkRow refuses the row for it.
    if (read.market.isEmpty() || read.market == u"银行间") {
        read.market = kInterbank;
    }
    return read;
}

QString ShortenBillName(const QString& name) {
    const QByteArray bytes = toGbk(name);
    // "央行票据" alone is 8 bytes and stays as it is. "09央行票据01" has 12 bytes and becomes "09央票01";
    // whatever stands between the two outer byte pairs is dropped.
    if (bytes.size() <= 8 || !name.contains(kBillWord)) {
        return name;
    }
    return fromGbk(bytes.left(2)) + QStringLiteral("央票") + fromGbk(bytes.right(2));
}

QString InterbankDefaultPath() {
    QString path;
    try {
        path = ExecuteSQL(QStringLiteral("select vc_path from tinterfacepath where c_interface_type = '9'  and "
                                         "c_interface_subtype = 'j'  "))
                   .toString();
    } catch (const MavuError&) {
        // Without a configured path the file dialog simply opens with no file preset.
        return QString();
    }
    // The longer placeholder has to be replaced first, because the shorter one is part of it. Its
    // dash is consumed too: "YYYYMMDD-" becomes the last initialisation date without a dash, and a
    // plain "YYYYMMDD" becomes the current one.
    path.replace(QStringLiteral("YYYYMMDD-"), QString::number(SystemInfo().GetSystemInfo().l_lastinit_date));
    return path.replace(QStringLiteral("YYYYMMDD"), GetInitDateStr());
}

QString InterbankLogPath() {
    return mavu::Settings::besideHost(QStringLiteral("log/YHJDataImport_Log_") +
                                      QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
                                      QStringLiteral(".txt"));
}

// The column numbers and defaults told to the user here are applied in ReadInterbankRow, checkRow
// and insertSQL, so a change there has to be repeated in this text.
QStringList InterbankImportDescription() {
    const QString blank = QStringLiteral("                                              ");
    const QString dashes = QStringLiteral("      -----------------------------------------------------");
    return {QStringLiteral("  银行间净价导入：                            "),
            QStringLiteral("      证券代码不存在时，新增证券信息；        "),
            QStringLiteral("      证券代码已经存在，更新证券信息，包括：证券净价、"),
            QStringLiteral("      证券名称、发行公司、配售关联代码、证券类别信息。"),
            blank,
            QStringLiteral("  文件格式：                                  "),
            QStringLiteral("      EXCEL文件：*.xls;*.xlsx                 "),
            blank,
            QStringLiteral("  字段要求：                                  "),
            QStringLiteral("      字段名称      列序  是否必填  备注                   "),
            dashes,
            QStringLiteral("      证券代码      第1列   必填                           "),
            QStringLiteral("      证券净价      第2列   必填    填实数，默认值：0      "),
            QStringLiteral("      证券名称      第3列   可填    默认值：证券代码       "),
            QStringLiteral("      证券类别      第4列   可填    填代码：默认值：3-国债 "),
            QStringLiteral("      交易市场      第5列   可填    填代码(5)或名称(银行间)"),
            QStringLiteral("      发行公司      第6列   可填    填发行人编号或名称      "),
            QStringLiteral("      风控关联市场  第7列   可填    填市场代码或名称       "),
            QStringLiteral("      风控关联代码  第8列   可填    填证券代码             "),
            dashes,
            QStringLiteral("  注意：                                                   "),
            QStringLiteral("      1.EXCEL文件以【列序】匹配                            "),
            QStringLiteral("      2.第一行：字段名称，第二行开始：具体数据             "),
            QStringLiteral("      3.EXCEL文件数据中间不能有【空行】                    "),
            QStringLiteral("      4.通过风控关联市场和风控关联代码，系统自动取内码填入 "),
            QStringLiteral("        对应银行间证券的配售关联代码中，如果不填风控关联市 "),
            QStringLiteral("        场和风控关联代码，系统将默认生成配售关联代码。     "),
            QStringLiteral("      5.对于必填字段，要求必需填写，否则导入当条数据失败； "),
            QStringLiteral("        对于可填字段，当导入新增记录时，如果不填，将按说明 "),
            QStringLiteral("        信息中默认值代替，当导入更新时，如果不填，将不更新相关数据。")};
}

void TStockInfoSetFrameForm::btnCurbClick() {
    // The import object lives for this one statement, so every click starts with empty counters,
    // issuer maps and generated codes.
    TInterbankImport(*this).run();
}

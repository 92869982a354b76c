// The bond-information import: its dialogs, the reading of the ZQXX file or the interface table, and the run's
// caches.
#include "basedata/bonds/ObjBondPropertyImport.h"

#include <span>

#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>

#include "common/syspublic/QMADOQuery.h"
#include "import/BlockImportParser.h"
#include "import/DataFileParse.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Names the import on the frame; both dialogs show kDialogCaption instead, so a change of one text
// does not reach the other.
const QString kTitle = QStringLiteral("债券属性信息导入");
const QString kDialogCaption = QStringLiteral("债券基础信息导入");

const char* const kLayoutHead[] = {
    "  债券基础信息导入接口说明：",
    "      EXCEL文件：*.xls  Tarnel自定义格式               文件名：ZQXX_YYYYMMDD.XLS     ",
    "      DBF文件  ：*.dbf  Tarnel自定义格式               文件名：ZQXX_YYYYMMDD.DBF ",
    "      ORACLE数据库表：ORACLE数据库表名                 表名：tIFbondinfo",
};

const char* const kLayoutNotes[] = {
    "      1.DBF文件以【DBF】字段名匹配。",
    "      2.EXCEL文件以【XLS】对应的字段顺序匹配。              ",
    "      3.EXCEL文件第一行：字段名称不能为空，第二行开始：具体数据。    ",
    "      4.EXCEL文件数据中间不能有【空行】。",
    "      5.导入接口文件为Excel时，要求安装MicroSoft Excel。",
    "      6.对于必填字段，要求必需填写，否则导入当条数据失败；",
    "        对于可填字段，当导入新增记录时，如果不填，将按说明信息中默认值代替；",
    "        当导入更新时，如果不填，将不更新相关数据。",
    "      7.导入ORACLE数据库表支持ORACLE9i以上数据库版本。",
};

/// The columns every source must have; the rest may be missing.
constexpr TBondColumn kLastFileRequired = LLLX;
/// The group of columns 15 to 36 in the order DBF files and Excel files read it: the first missing column
/// leaves it and the rest empty.
constexpr TBondColumn kDbfGroup[] = {ZQQC, ZQJC, ZQLX, ZXFL, TZQL, FXQL, HSRQ, HSJG, ZGKS, ZGJS, ZGJG,
                                     SHRQ, SHJG, JBLL, JZLC, BDLL, SFJJ, TGJG, FXRH, GLSC, GLDM, ZQDB};
// Differs from kDbfGroup only in the place of ZQJC, and the place decides what a gap costs. A DBF
// file without ZQJC keeps ZQQC and leaves the rest of the group empty; an Excel sheet without it
// leaves just ZQJC and ZQDB empty.
constexpr TBondColumn kExcelGroup[] = {ZQQC, ZQLX, ZXFL, TZQL, FXQL, HSRQ, HSJG, ZGKS, ZGJS, ZGJG, SHRQ,
                                       SHJG, JBLL, JZLC, BDLL, SFJJ, TGJG, FXRH, GLSC, GLDM, ZQJC, ZQDB};

// `read` stores the value itself and returns false only for a column the source lacks. A column
// that is present but blank returns true, so an empty cell does not end the group.
template <typename Read> void readGroup(TBondProperty& row, std::span<const TBondColumn> group, Read read) {
    for (const TBondColumn column : group) {
        if (!read(column, row[column])) {
            return;
        }
    }
}

// Here the result of `read` is ignored: each column from JYJZ on stands for itself, and a missing
// one leaves its own field empty without stopping the ones after it.
template <typename Read> void readOptional(TBondProperty& row, Read read) {
    for (int column = JYJZ; column < kBondColumnCount; ++column) {
        read(TBondColumn(column), row[TBondColumn(column)]);
    }
}

/// The rows of the security cache by code and market.
QHash<std::pair<QString, QString>, RStockInfo> stocksByCode() {
    // QHash::insert replaces an equal key, so of two cache rows with the same code and market the
    // later one in the list stays.
    QHash<std::pair<QString, QString>, RStockInfo> stocks;
    for (const RStockInfo& stock : StockInfo().GetList()) {
        stocks.insert({stock.vc_report_code, stock.c_market_no}, stock);
    }
    return stocks;
}

// Called at both ends of a run. At the start it must come before stocksByCode(), which would
// otherwise copy rows cached before the run.
void releaseCaches() {
    StockInfo().invalidate();
    MarketInfo().invalidate();
    Dictionary().invalidate();
    StockType().invalidate();
}

} // namespace

MAVU_REGISTER_IMPORT(TBondPropertyImport)

TBondPropertyConfigForm::TBondPropertyConfigForm(QWidget* owner, std::uint8_t mode)
    : TQmImportDataConfigform(owner, mode, QStringLiteral("5"), QStringLiteral("9")) {
    setWindowTitle(kDialogCaption);
    if (auto* title = findChild<QLabel*>(QStringLiteral("lblTitle"))) {
        title->setText(QStringLiteral("债券基础信息导入配置"));
    }
    SetFileFilter(5);
    ShowAddStockMode(false);
    for (const char* line : kLayoutHead) {
        mmMain->appendPlainText(QString::fromUtf8(line));
    }
    // The number shown is the enumerator plus one, so value 0 is listed as 1. It is padded to two
    // places and the code to eight, left-aligned, which keeps the captions in line. NoColumn37 is
    // a placeholder without a column and is left out.
    for (int column = ZQDM; column < kBondColumnCount; ++column) {
        if (column != NoColumn37) {
            mmMain->appendPlainText(QStringLiteral("      %1  %2  %3")
                                        .arg(column + 1, 2)
                                        .arg(BondColumnCode(TBondColumn(column)), -8)
                                        .arg(BondColumnCaption(TBondColumn(column))));
        }
    }
    for (const char* line : kLayoutNotes) {
        mmMain->appendPlainText(QString::fromUtf8(line));
    }
}

TBondPropertyProgressForm::TBondPropertyProgressForm(QWidget* owner) : TQmImportDataProgressFrm(owner) {
    setWindowTitle(kDialogCaption);
    lblTitle->setText(kDialogCaption);
}

TBondPropertyImport::TBondPropertyImport(QObject* owner)
    : TBlockImportFrame(
          owner, QStringLiteral("5"), kTitle, 2,
          [](std::uint8_t mode) { return std::make_unique<TBondPropertyConfigForm>(nullptr, mode); },
          std::make_unique<TBondPropertyProgressForm>()) {
    AddMissingStocks = ConfigForm().IsSyncUpdate();
}

// Copies the sync flag again, because the configuration may have changed since the constructor
// read it, and shows the add-stock option only while the flag is on.
void TBondPropertyImport::PrepareConfig(TQmImportDataConfigform& config) {
    AddMissingStocks = config.IsSyncUpdate();
    config.ShowAddStockMode(AddMissingStocks);
}

// Sets the run's private state anew, so nothing kept from an earlier run of the same object can
// decide a row. The bond codes are read once into a set, which spares a query per row, and the
// shared query is closed again for later use.
void TBondPropertyImport::PrepareRun() {
    releaseCaches();
    m_stocks = stocksByCode();
    m_bondCodes.clear();
    TQMADOQuery& query = Query();
    query.OpenSQL(QStringLiteral("select vc_inter_code from tbondproperty"));
    for (query.First(); !query.GetEof(); query.Next()) {
        m_bondCodes.insert(query.GetFieldValue(QStringLiteral("vc_inter_code")).toString());
    }
    query.Close();
    m_linkCodesLoaded = false;
    m_businessDate = QmImportPublic::GetInitDateStr();
}

void TBondPropertyImport::ReleaseRun() {
    m_stocks.clear();
    m_bondCodes.clear();
    releaseCaches();
}

RStockInfo TBondPropertyImport::cachedStock(const QString& code, const QString& market) const {
    return m_stocks.value({code, market});
}

// Takes fields by name. JYSC stays as the table holds it; the FindMarketNo conversion is done for
// file rows only.
std::unique_ptr<TImportRecord> TBondPropertyImport::ReadTableRecord(TQMADOQuery& table, int) {
    auto row = std::make_unique<TBondProperty>();
    for (int column = ZQDM; column < kBondColumnCount; ++column) {
        const QString code = BondColumnCode(TBondColumn(column));
        // Columns without a code have no field to look for and stay empty.
        if (code.isEmpty()) {
            continue;
        }
        const TField* field = table.FieldByName(code);
        // A missing field is an error for the columns up to ZQJC, with ZQDB exempt; a later one
        // may be absent and leaves its value empty.
        if (field) {
            (*row)[TBondColumn(column)] = field->AsString();
        } else if (column <= ZQJC && column != ZQDB) {
            throw MavuError(QStringLiteral("字段") + code + QStringLiteral("不存在"));
        }
    }
    return row;
}

std::unique_ptr<TImportRecord> TBondPropertyImport::ReadFileRecord(TDataFileParser& file, int row) {
    auto record = std::make_unique<TBondProperty>();
    TBondProperty& bond = *record;
    if (file.FileType() == TDataFileParser::ftDbf) {
        QStringList header;
        file.GetHeader(&header);
        // DBF columns are found by name in whatever case the header has them, so their order in
        // the file does not matter.
        const auto has = [&header](const QString& name) { return header.contains(name, Qt::CaseInsensitive); };
        const auto read = [&](TBondColumn column, QString& value) {
            const QString code = BondColumnCode(column);
            if (!has(code)) {
                return false;
            }
            value = file.FieldByName(code).GetValue();
            return true;
        };
        for (int column = ZQDM; column <= kLastFileRequired; ++column) {
            bond[TBondColumn(column)] = file.FieldByName(BondColumnCode(TBondColumn(column))).GetValue();
        }
        readGroup(bond, kDbfGroup, read);
        readOptional(bond, read);
    } else if (file.FileType() == TDataFileParser::ftExcel) {
        // A column is there when the first row names it.
        QStringList header;
        file.GetHeader(&header);
        // Excel columns are found by position: the enumerator is the index in the heading row and
        // in the data row alike. The heading's text is not compared, only tested for being blank,
        // and QStringList::value gives an empty text past the end, so a short heading row counts
        // as missing columns.
        const auto read = [&](TBondColumn column, QString& value) {
            if (header.value(column).trimmed().isEmpty()) {
                return false;
            }
            value = file.GetField(column).GetValue();
            return true;
        };
        for (int column = ZQDM; column <= kLastFileRequired; ++column) {
            // A blank heading concerns the sheet and not this row, so it is thrown as TImportAbort
            // instead of being logged and skipped like a bad market.
            if (!read(TBondColumn(column), bond[TBondColumn(column)])) {
                throw TImportAbort(QStringLiteral("接口文件格式不正确，请检查！"));
            }
        }
        // A gap that ends the group does not keep readOptional from trying its own columns.
        readGroup(bond, kExcelGroup, read);
        readOptional(bond, read);
    }
    QString error;
    // Replaces the source's market text by the number FindMarketNo returns. This has to happen
    // before RecordKey is taken, or two spellings of one market would give one bond two keys. With
    // an error the row is logged and dropped, and reading can go on.
    bond[JYSC] = QmImportPublic::FindMarketNo(bond[JYSC], QString(), error);
    if (!error.isEmpty()) {
        ProgressForm().AddInfo(QStringLiteral("第%1行为无效数据：").arg(row) + error);
        return nullptr;
    }
    return record;
}

QString TBondPropertyImport::RecordKey(const TImportRecord& record) const {
    const auto& bond = static_cast<const TBondProperty&>(record);
    // The separator keeps the two parts apart: without it code "12" in market "3" and code "1" in
    // market "23" would both give "123".
    return bond[ZQDM] + u'\x1f' + bond[JYSC];
}

QString TBondPropertyImport::ReadEndText() const {
    return QStringLiteral("导入数据信息预处理结束，开始导入...");
}

void TBondPropertyImport::AfterReading() {
    // Stays open for the row checks: issuerId walks this result on each call, so Query(1) must not
    // be given other SQL until the rows are done.
    Query(1).OpenSQL(QStringLiteral("select l_issuer_id,vc_issuer_code,vc_issuer_name from tissuer"));
}

// Walks the list from its start and returns the first match, compared exactly, with case and
// blanks. With `byName` an earlier issuer whose name matches wins over a later one whose code
// matches.
QString TBondPropertyImport::issuerId(const QString& text, bool byName) const {
    TQMADOQuery& issuers = Query(1);
    for (issuers.First(); !issuers.GetEof(); issuers.Next()) {
        if (issuers.GetFieldValue(QStringLiteral("vc_issuer_code")).toString() == text ||
            (byName && issuers.GetFieldValue(QStringLiteral("vc_issuer_name")).toString() == text)) {
            return issuers.GetFieldValue(QStringLiteral("l_issuer_id")).toString();
        }
    }
    return {};
}

void TBondPropertyImport::AfterWriting() {
    // With no row written there is nothing to refresh for. A refresh that fails is only reported
    // in the progress window; the rows written stay.
    if (ProgressForm().Count(TQmImportDataProgressFrm::ckSuccess) < 1) {
        return;
    }
    QString reply;
    if (::RefreshInstructionAdjust(reply) < 0) {
        ProgressForm().AddInfo(reply);
    }
}

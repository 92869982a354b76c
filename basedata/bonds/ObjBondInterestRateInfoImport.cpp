// The floating-rate import: dated annual rates of floating-rate bonds from a ZQLL file or tIFbondinterest into
// tbondrate, with the bonds' rate kind, spread and current rate.
#include "basedata/bonds/ObjBondInterestRateInfoImport.h"

#include "import/BlockImportParser.h"
#include "import/DataFileParse.h"
#include "import/QmImportPublic.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The order is a contract with rate(), which picks the values by position; moving a name here
// means moving its index there and in the Excel mapping of ReadFileRecord.
const QStringList kColumns{QStringLiteral("ZQDM"), QStringLiteral("JYSC"), QStringLiteral("QXRQ"),
                           QStringLiteral("ZQLL"), QStringLiteral("JZLB"), QStringLiteral("JBLC")};

/// The row of the values in the order of kColumns.
TBondInterestRateInfo rate(const QStringList& values, int row) {
    // The initializer is positional too, so it depends on the member order of
    // TBondInterestRateInfo. The empty second value is the one member the source does not supply.
    return TBondInterestRateInfo{values[0], QString(), values[1], values[2], values[3], values[4], values[5], row};
}

/// A file row's market: a market number or a piece of one market's name; without one, the market of the only
/// security of the code. False with the reason.
bool fileMarket(TBondInterestRateInfo& value, QString& reason) {
    if (!value.Market.isEmpty()) {
        return ConvertMarket(value.Market, reason);
    }
    // The lookup works on a copy, so the row keeps the code as it was read.
    QString code = value.Code;
    QString markets;
    // Anything but exactly one hit fails the row: with no hit there is no market to take, and with
    // two the choice would be arbitrary.
    if (QmImportPublic::FindStockCode(code, QString(), markets, reason) != 1) {
        return false;
    }
    value.Market = markets;
    return true;
}

} // namespace

MAVU_REGISTER_IMPORT(TBondInterestRateInfoImport)

TBondInterestRateInfoImpConfigForm::TBondInterestRateInfoImpConfigForm(QWidget* owner, std::uint8_t mode,
                                                                       const QString& interfaceSubType,
                                                                       const QString& interfaceType)
    : TQmImportDataConfigform(owner, mode, interfaceSubType, interfaceType) {
    // The memo numbers the columns in the order ReadFileRecord expects in an Excel sheet, which is
    // not the order of kColumns. A change to the column order has to be made in both places.
    SetUpBondImportConfig(*this, QStringLiteral("债券利率信息导入"), QStringLiteral("债券利率信息导入配置"),
                          TImportMemo{QStringLiteral("债券利率导入接口说明"),
                                      QStringLiteral("ZQLL"),
                                      QStringLiteral("tIFbondinterest"),
                                      {MemoColumn(1, QStringLiteral("债券代码"), QStringLiteral("ZQDM"), true,
                                                  QStringLiteral("债券代码")),
                                       MemoColumn(2, QStringLiteral("起息日期"), QStringLiteral("QXRQ"), false,
                                                  QStringLiteral("格式：YYYYMMDD，不填为当前业务日期")),
                                       MemoColumn(3, QStringLiteral("年利率"), QStringLiteral("ZQLL"), true,
                                                  QStringLiteral("填实际值(如2%,填0.02)")),
                                       MemoColumn(4, QStringLiteral("交易市场"), QStringLiteral("JYSC"), true,
                                                  QStringLiteral("1-上交所 2-深交所 5-银行间")),
                                       MemoColumn(5, QStringLiteral("基准类别"), QStringLiteral("JZLB"), false,
                                                  QStringLiteral("数据字典40361的项编号")),
                                       MemoColumn(6, QStringLiteral("基本利差"), QStringLiteral("JBLC"), false,
                                                  QStringLiteral("填实际值(如2%,填0.02)"))},
                                      MemoFileNotes()});
}

// The lambda leaves the configuration form unbuilt until a mode is given, whereas the progress
// form is created together with the importer.
TBondInterestRateInfoImport::TBondInterestRateInfoImport(QObject* owner)
    : TBondRowsImport(
          owner, QStringLiteral("7"), QStringLiteral("债券利率信息导入"), 1,
          [](std::uint8_t mode) {
              return std::make_unique<TBondInterestRateInfoImpConfigForm>(nullptr, mode, QStringLiteral("7"),
                                                                          QStringLiteral("9"));
          },
          std::make_unique<TBondInterestRateInfoImpProgressForm>(QStringLiteral("债券利率信息导入")),
          QStringLiteral("导入数据预处理结束，开始导入...")) {}

// The business date is read once per run, before any row, so that all file rows without a start
// date get the same day.
void TBondInterestRateInfoImport::PrepareRun() {
    m_businessDate = QmImportPublic::GetInitDateStr();
    MarketInfo().invalidate();
}

std::unique_ptr<TImportRecord> TBondInterestRateInfoImport::ReadFileRecord(TDataFileParser& file, int row) {
    RequireExcelOrDbf(file);
    QStringList values;
    if (file.FileType() == TDataFileParser::ftExcel) {
        // Code, start date, rate and market, then the optional kind and spread.
        const QStringList cells = ExcelValues(file, 6, 4);
        // Excel cells are taken by position and rearranged into the order of kColumns: the market,
        // fourth in the sheet, becomes values[1], and the date and rate each move back one place.
        // Named columns need no such step.
        values = QStringList{cells[0], cells[3], cells[1], cells[2], cells[4], cells[5]};
    } else {
        values = NamedValues(file, kColumns, 2);
    }
    TBondInterestRateInfo value = rate(values, row);
    QString reason;
    // A row without a usable market is logged and dropped here by returning null, so it never
    // reaches CheckRow and the import goes on.
    if (!fileMarket(value, reason)) {
        ProgressForm().AddInfo(InvalidRowText(row, reason));
        return nullptr;
    }
    // The default is filled in before Keep, so the row carries a real date from then on.
    if (value.StartDate.isEmpty()) {
        value.StartDate = m_businessDate;
    }
    return Keep(std::move(value));
}

// Table rows get neither the market conversion nor the default start date of file rows; CheckRow
// sees both values as NamedValues delivered them.
std::unique_ptr<TImportRecord> TBondInterestRateInfoImport::ReadTableRecord(TQMADOQuery& table, int row) {
    return Keep(rate(NamedValues(table, kColumns, 6), row));
}

// For file rows the key is built from completed values: with a business date of 20240105, a row
// with a blank date and one dated 20240105 share a key if code and market agree.
QString TBondInterestRateInfoImport::RowKey(const TBondInterestRateInfo& value) const {
    return RowKeyOf({value.Code, value.Market, value.StartDate});
}

// The bonds must be loaded before the first CheckRow, as both the check and the SQL work on
// m_bonds. The security and dictionary caches are dropped so that the checks do not use entries
// from before the run.
void TBondInterestRateInfoImport::AfterReading() {
    StockInfo().invalidate();
    Dictionary().invalidate();
    m_bonds.Load(Query());
}

TRowRefusal TBondInterestRateInfoImport::CheckRow(TBondInterestRateInfo& value) {
    return CheckBondInterestRate(value, m_bonds);
}

QString TBondInterestRateInfoImport::RowSQL(TBondInterestRateInfo& value) {
    return BondInterestRateSQL(value, m_bonds, Query());
}

// Assigning an empty object frees the loaded bonds. Nothing loaded for one run is carried into the
// next, which fills m_bonds again in AfterReading.
void TBondInterestRateInfoImport::ReleaseRun() {
    MarketInfo().invalidate();
    StockInfo().invalidate();
    Dictionary().invalidate();
    m_bonds = TBondPropertyRows();
}

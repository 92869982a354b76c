// The interest-period import: periods of bonds from a ZQFXZQ file or TIFBONDINTERESTDAY into tbondinterestday.
#include "basedata/bonds/ObjInterestDayImport.h"

#include "common/syspublic/QMADOQuery.h"
#include "import/BlockImportParser.h"
#include "import/DataFileParse.h"
#include "platform/dataset/Field.h"
#include "platform/memtable/Tabmem.h"

TInterestDayConfigForm::TInterestDayConfigForm(QWidget* owner, std::uint8_t mode, const QString& interfaceSubType,
                                               const QString& interfaceType)
    : TImportModeConfigForm(owner, mode, interfaceSubType, interfaceType, QStringLiteral("INTEREST_DAY_IMPORT")) {
    SetUpBondImportConfig(
        *this, QStringLiteral("债券付息周期导入"), QStringLiteral("债券付息周期导入配置"),
        TImportMemo{
            QStringLiteral("债券付息周期导入接口说明"),
            QStringLiteral("ZQFXZQ"),
            QStringLiteral("TIFBONDINTERESTDAY"),
            {MemoColumn(1, QStringLiteral("债券代码"), QStringLiteral("ZQDM"), true, QStringLiteral("债券代码")),
             MemoColumn(2, QStringLiteral("交易市场"), QStringLiteral("JYSC"), true, QStringLiteral("市场编号")),
             MemoColumn(3, QStringLiteral("起息日期"), QStringLiteral("QSRQ"), true, QStringLiteral("格式: YYYYMMDD")),
             MemoColumn(4, QStringLiteral("结束日期"), QStringLiteral("JSRQ"), true, QStringLiteral("格式: YYYYMMDD"))},
            MemoFileNotes()});
}

namespace {

const QString kTitle = QStringLiteral("债券付息周期导入");
// accept() picks the values by these positions, code first and market second, for all sources.
const QStringList kColumns{QStringLiteral("ZQDM"), QStringLiteral("JYSC"), QStringLiteral("QSRQ"),
                           QStringLiteral("JSRQ")};

} // namespace

MAVU_REGISTER_IMPORT(TInterestDayImport)

TInterestDayImport::TInterestDayImport(QObject* owner)
    : TBondRowsImport(
          owner, QStringLiteral("w"), kTitle, 3,
          [](std::uint8_t mode) {
              return std::make_unique<TInterestDayConfigForm>(nullptr, mode, QStringLiteral("w"), QStringLiteral("9"));
          },
          std::make_unique<TInterestDayProgressForm>(QStringLiteral("债券付息周期导入")),
          QStringLiteral("导入数据信息预处理结束，开始导入...")) {}

// The period index has to be emptied, or rows of an earlier run would be reported as crossing rows
// of this one. m_overwrite gets its real value in AfterReading.
void TInterestDayImport::PrepareRun() {
    m_periods.Clear();
    m_cleared.Reset();
    m_bondCodes.clear();
    m_overwrite = false;
}

std::unique_ptr<TImportRecord> TInterestDayImport::ReadFileRecord(TDataFileParser& file, int row) {
    RequireExcelOrDbf(file);
    return accept(
        file.FileType() == TDataFileParser::ftExcel ? ExcelValues(file, 4, 4) : NamedValues(file, kColumns, 4), row);
}

std::unique_ptr<TImportRecord> TInterestDayImport::ReadTableRecord(TQMADOQuery& table, int row) {
    return accept(NamedValues(table, kColumns, 4), row);
}

std::unique_ptr<TImportRecord> TInterestDayImport::accept(const QStringList& values, int row) {
    // TInterestDay starts with the market while the sources start with the code, hence index 1
    // before index 0. The third member has no source column and starts empty.
    TInterestDay day{values[1], values[0], QString(), values[2], values[3], row};
    // Add returns the number of the earlier row that is crossed, and zero means none. If row 2
    // runs from 20240101 to 20240630 and row 3 of the same bond from 20240601 to 20241231, row 3
    // is dropped with a message naming row 2.
    if (const int earlier = m_periods.Add(day)) {
        ProgressForm().AddInfo(PeriodCrossingText(row, earlier));
        return nullptr;
    }
    return Keep(std::move(day));
}

// Both dates belong to the key, since one bond has many periods.
QString TInterestDayImport::RowKey(const TInterestDay& day) const {
    return RowKeyOf({day.Market, day.Code, day.StartDate, day.EndDate});
}

void TInterestDayImport::AfterReading() {
    m_overwrite = ReadImportMode(ConfigForm(), ProgressForm());
    // Loads the bond codes once for the check of each row. The second query is used, and Query()
    // is left to CheckInterestDay.
    TQMADOQuery& codes = Query(1);
    codes.OpenSQL(QStringLiteral("select vc_inter_code from tbondproperty"));
    for (codes.First(); !codes.GetEof(); codes.Next()) {
        m_bondCodes.insert(codes.FieldByName(QStringLiteral("vc_inter_code"))->AsString());
    }
    StockInfo().invalidate();
}

TRowRefusal TInterestDayImport::CheckRow(TInterestDay& day) {
    // The third argument is true in append mode, where the new periods join the stored ones
    // instead of replacing them.
    return CheckInterestDay(day, m_bondCodes, !m_overwrite, Query());
}

QString TInterestDayImport::RowSQL(TInterestDay& day) {
    // Brings m_cleared in step with the blocks before the statement is built. In overwrite mode it
    // decides whether a row carries its bond's delete; a delete repeated on a later row would take
    // away periods this run has just inserted.
    FollowBlocks(m_cleared, ProgressForm());
    return InterestDaySQL(day, m_overwrite, m_cleared);
}

void TInterestDayImport::ReleaseRun() {
    m_bondCodes.clear();
    StockInfo().invalidate();
}

// The interest-period import: periods of bonds from a ZQFXZQ file or TIFBONDINTERESTDAY into tbondinterestday.
#include "basedata/bonds/ObjInterestDayImport.h"

#include "basedata/bonds/BondImportSources.h"
#include "common/QMADOQuery.h"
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

TInterestDayProgressForm::TInterestDayProgressForm(QWidget* owner) : TQmImportDataProgressFrm(owner) {
    SetUpBondImportProgress(*this, QStringLiteral("债券付息周期导入"));
}

namespace {

using TRecord = TBondImportRecord<TInterestDay>;

const QString kTitle = QStringLiteral("债券付息周期导入");
const QStringList kColumns{QStringLiteral("ZQDM"), QStringLiteral("JYSC"), QStringLiteral("QSRQ"),
                           QStringLiteral("JSRQ")};

const bool registered = RegisterImportParser(QStringLiteral("TInterestDayImport"),
                                             [](QObject* owner) { return new TInterestDayImport(owner); });

} // namespace

TInterestDayImport::TInterestDayImport(QObject* owner)
    : TBlockImportParser(
          owner, QStringLiteral("w"), kTitle, 3,
          [](std::uint8_t mode) {
              return std::make_unique<TInterestDayConfigForm>(nullptr, mode, QStringLiteral("w"), QStringLiteral("9"));
          },
          std::make_unique<TInterestDayProgressForm>()) {}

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
    TInterestDay day{values[1], values[0], QString(), values[2], values[3], row};
    if (const int earlier = m_periods.Add(day)) {
        ProgressForm().AddInfo(PeriodCrossingText(row, earlier));
        return nullptr;
    }
    return std::make_unique<TRecord>(std::move(day));
}

QString TInterestDayImport::RecordKey(const TImportRecord& record) const {
    const TInterestDay& day = static_cast<const TRecord&>(record).Value;
    return QStringList{day.Market, day.Code, day.StartDate, day.EndDate}.join(u'\x1f');
}

QString TInterestDayImport::ReadEndText() const {
    return QStringLiteral("导入数据信息预处理结束，开始导入...");
}

void TInterestDayImport::AfterReading() {
    const auto* config = dynamic_cast<const TImportModeConfigForm*>(&ConfigForm());
    m_overwrite = config && config->IsOverwrite();
    ProgressForm().AddInfo(m_overwrite ? QStringLiteral("导入模式为:覆盖模式") : QStringLiteral("导入模式为:追加模式"));
    TQMADOQuery& codes = Query(1);
    codes.OpenSQL(QStringLiteral("select vc_inter_code from tbondproperty"));
    for (codes.First(); !codes.GetEof(); codes.Next()) {
        m_bondCodes.insert(codes.FieldByName(QStringLiteral("vc_inter_code"))->AsString());
    }
    StockInfo().invalidate();
}

TBlockImportParser::TRowCheck TInterestDayImport::CheckRecord(TImportRecord& record) {
    TInterestDay& day = static_cast<TRecord&>(record).Value;
    if (const TRowRefusal fault = CheckInterestDay(day, m_bondCodes, !m_overwrite, Query())) {
        ReportRowFault(ProgressForm(), day.Row, *fault);
        return TRowCheck::Failed;
    }
    return TRowCheck::Passed;
}

QString TInterestDayImport::RecordSQL(TImportRecord& record) {
    m_cleared.FollowCounts(ProgressForm().Count(TQmImportDataProgressFrm::ckSuccess),
                           ProgressForm().Count(TQmImportDataProgressFrm::ckException));
    return InterestDaySQL(static_cast<TRecord&>(record).Value, m_overwrite, m_cleared);
}

void TInterestDayImport::ReleaseRun() {
    m_bondCodes.clear();
    StockInfo().invalidate();
}

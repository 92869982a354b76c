// The repayment-ratio import: principal repayments of bonds from a ZQBLDF file or TIFBONDINTPAYMENTADVANCE into
// tbondpayratio.
#include "basedata/bonds/ObjFaceValueRatioInfoImport.h"

#include "import/BlockImportParser.h"
#include "import/DataFileParse.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The order is that of the Excel columns and of the indexes in repayment(), so the three must
// change together.
const QStringList kColumns{QStringLiteral("SECURNO"),        QStringLiteral("MARKETNO"),
                           QStringLiteral("PAY_DATE"),       QStringLiteral("PAYMENT_RATE"),
                           QStringLiteral("PAYMENT_AMOUNT"), QStringLiteral("END_DATE")};

// Needs six values and fills the members by position, so reordering the members of
// TFaceValueRatioInfo would shift the values. The second member has no source column and starts
// empty.
TFaceValueRatioInfo repayment(const QStringList& values, int row) {
    return TFaceValueRatioInfo{values[0], QString(), values[1], values[2], values[3], values[4], values[5], row};
}

} // namespace

MAVU_REGISTER_IMPORT(TFaceValueRatioInfoImport)

TFaceValueInfoImpConfigForm::TFaceValueInfoImpConfigForm(QWidget* owner, std::uint8_t mode,
                                                         const QString& interfaceSubType, const QString& interfaceType)
    : TImportModeConfigForm(owner, mode, interfaceSubType, interfaceType, QStringLiteral("FACE_VALUE_IMPORT")) {
    QStringList notes = MemoFileNotes();
    // The number is part of the text and continues the list from MemoFileNotes(); it does not
    // adjust itself when notes are added there.
    notes.append(QStringLiteral("      5.文件中必须包含全部六列，可填字段可以为空。"));
    SetUpBondImportConfig(*this, QStringLiteral("债券兑付信息导入"), QStringLiteral("债券兑付信息导入"),
                          TImportMemo{QStringLiteral("债券兑付信息导入接口说明"),
                                      QStringLiteral("ZQBLDF"),
                                      QStringLiteral("TIFBONDINTPAYMENTADVANCE"),
                                      {MemoColumn(1, QStringLiteral("债券代码"), QStringLiteral("SECURNO"), true,
                                                  QStringLiteral("债券代码")),
                                       MemoColumn(2, QStringLiteral("交易市场"), QStringLiteral("MARKETNO"), true,
                                                  QStringLiteral("1-上交所 2-深交所 5-银行间")),
                                       MemoColumn(3, QStringLiteral("兑付日期"), QStringLiteral("PAY_DATE"), true,
                                                  QStringLiteral("格式: YYYYMMDD")),
                                       MemoColumn(4, QStringLiteral("兑付比例"), QStringLiteral("PAYMENT_RATE"), true,
                                                  QStringLiteral("填实际值(如25%,填0.25),取值范围[0,9.99999999]")),
                                       MemoColumn(5, QStringLiteral("兑付金额"), QStringLiteral("PAYMENT_AMOUNT"),
                                                  false, QStringLiteral("支持小数点后六位。")),
                                       MemoColumn(6, QStringLiteral("到期兑付日"), QStringLiteral("END_DATE"), false,
                                                  QStringLiteral("格式:YYYYMMDD"))},
                                      notes});
}

TFaceValueRatioInfoImport::TFaceValueRatioInfoImport(QObject* owner)
    : TBondRowsImport(
          owner, QStringLiteral("x"), QStringLiteral("兑付本金比例信息导入"), 1,
          [](std::uint8_t mode) {
              // The subtype "x" and the type "9" given here must match the interface the import
              // itself is set up with, or the form would edit another interface's configuration.
              return std::make_unique<TFaceValueInfoImpConfigForm>(nullptr, mode, QStringLiteral("x"),
                                                                   QStringLiteral("9"));
          },
          std::make_unique<TFaceValueRatioinfoImpProgressForm>(QStringLiteral("债券兑付信息导入")),
          QStringLiteral("导入数据预处理结束，开始导入...")) {}

// The mode is not known yet: m_overwrite stays false until AfterReading asks for it, so nothing
// done while reading may depend on it. Resetting m_cleared forgets the bonds whose schedules an
// earlier run replaced.
void TFaceValueRatioInfoImport::PrepareRun() {
    m_cleared.Reset();
    m_overwrite = false;
    MarketInfo().invalidate();
}

std::unique_ptr<TImportRecord> TFaceValueRatioInfoImport::ReadFileRecord(TDataFileParser& file, int row) {
    // Comes first because the choice below takes a file that is not Excel for a DBF. Excel values
    // are taken by position and DBF values by name, and both end up in the order of kColumns.
    RequireExcelOrDbf(file);
    TFaceValueRatioInfo value = repayment(
        file.FileType() == TDataFileParser::ftExcel ? ExcelValues(file, 6, 6) : NamedValues(file, kColumns, 6), row);
    QString reason;
    // Rewrites the market in place before Keep, so that RowKey and the later checks see the
    // converted value. A market that cannot be converted costs this row only: the reason is logged
    // and nullptr returned.
    if (!ConvertMarket(value.Market, reason)) {
        ProgressForm().AddInfo(InvalidRowText(row, reason));
        return nullptr;
    }
    return Keep(std::move(value));
}

// Table rows go on with the market as it was read; only file rows pass through ConvertMarket.
std::unique_ptr<TImportRecord> TFaceValueRatioInfoImport::ReadTableRecord(TQMADOQuery& table, int row) {
    return Keep(repayment(NamedValues(table, kColumns, 6), row));
}

// Rate, amount and end date are left out. A bond may thus have repayments on several days, while
// two rows for the same day share a key even if their amounts differ.
QString TFaceValueRatioInfoImport::RowKey(const TFaceValueRatioInfo& value) const {
    return RowKeyOf({value.Code, value.Market, value.PayDate});
}

// Runs between reading and checking: the checks then start from a fresh security cache, and RowSQL
// finds the chosen mode.
void TFaceValueRatioInfoImport::AfterReading() {
    StockInfo().invalidate();
    m_overwrite = ReadImportMode(ConfigForm(), ProgressForm());
}

TRowRefusal TFaceValueRatioInfoImport::CheckRow(TFaceValueRatioInfo& value) {
    return CheckFaceValueRatio(value, Query());
}

QString TFaceValueRatioInfoImport::RowSQL(TFaceValueRatioInfo& value) {
    // Must precede the statement, which relies on m_cleared to know the bonds already emptied. In
    // overwrite mode a bond with rows for 20240630 and 20241231 gets its delete with the first
    // row; a second delete would remove the repayment just inserted.
    FollowBlocks(m_cleared, ProgressForm());
    return FaceValueRatioSQL(value, m_overwrite, m_cleared, Query());
}

void TFaceValueRatioInfoImport::ReleaseRun() {
    MarketInfo().invalidate();
    StockInfo().invalidate();
}

// The floating-rate import: dated annual rates of floating-rate bonds from a ZQLL file or tIFbondinterest into
// tbondrate, with the bonds' rate kind, spread and current rate.
#include "basedata/bonds/ObjBondInterestRateInfoImport.h"

TBondInterestRateInfoImpConfigForm::TBondInterestRateInfoImpConfigForm(QWidget* owner, std::uint8_t mode,
                                                                       const QString& interfaceSubType,
                                                                       const QString& interfaceType)
    : TQmImportDataConfigform(owner, mode, interfaceSubType, interfaceType) {
    SetUpBondImportConfig(
        *this, QStringLiteral("债券利率信息导入"), QStringLiteral("债券利率信息导入配置"),
        TImportMemo{
            QStringLiteral("债券利率导入接口说明"),
            QStringLiteral("ZQLL"),
            QStringLiteral("tIFbondinterest"),
            {MemoColumn(1, QStringLiteral("债券代码"), QStringLiteral("ZQDM"), true, QStringLiteral("债券代码")),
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

TBondInterestRateInfoImpProgressForm::TBondInterestRateInfoImpProgressForm(QWidget* owner)
    : TQmImportDataProgressFrm(owner) {
    SetUpBondImportProgress(*this, QStringLiteral("债券利率信息导入"));
}

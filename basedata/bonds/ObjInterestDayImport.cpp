// The interest-period import: periods of bonds from a ZQFXZQ file or TIFBONDINTERESTDAY into tbondinterestday.
#include "basedata/bonds/ObjInterestDayImport.h"

TInterestDayConfigForm::TInterestDayConfigForm(QWidget* owner, std::uint8_t mode, const QString& interfaceSubType,
                                               const QString& interfaceType)
    : TImportModeConfigForm(owner, mode, interfaceSubType, interfaceType, QStringLiteral("INTEREST_DAY_IMPORT")) {
    SetUpBondImportConfig(
        *this, QStringLiteral("债券付息周期导入"), QStringLiteral("债券付息周期导入配置"),
        TImportMemo{QStringLiteral("债券付息周期导入接口说明"),
                    QStringLiteral("ZQFXZQ"),
                    QStringLiteral("TIFBONDINTERESTDAY"),
                    {MemoColumn(1, QStringLiteral("债券代码"), QStringLiteral("ZQDM"), true, QStringLiteral("债券代码")),
                     MemoColumn(2, QStringLiteral("交易市场"), QStringLiteral("JYSC"), true, QStringLiteral("市场编号")),
                     MemoColumn(3, QStringLiteral("起息日期"), QStringLiteral("QSRQ"), true,
                                QStringLiteral("格式: YYYYMMDD")),
                     MemoColumn(4, QStringLiteral("结束日期"), QStringLiteral("JSRQ"), true,
                                QStringLiteral("格式: YYYYMMDD"))},
                    MemoFileNotes()});
}

TInterestDayProgressForm::TInterestDayProgressForm(QWidget* owner) : TQmImportDataProgressFrm(owner) {
    SetUpBondImportProgress(*this, QStringLiteral("债券付息周期导入"));
}

// The repayment-ratio import: principal repayments of bonds from a ZQBLDF file or TIFBONDINTPAYMENTADVANCE into
// tbondpayratio.
#include "basedata/bonds/ObjFaceValueRatioInfoImport.h"

TFaceValueInfoImpConfigForm::TFaceValueInfoImpConfigForm(QWidget* owner, std::uint8_t mode,
                                                         const QString& interfaceSubType, const QString& interfaceType)
    : TImportModeConfigForm(owner, mode, interfaceSubType, interfaceType, QStringLiteral("FACE_VALUE_IMPORT")) {
    QStringList notes = MemoFileNotes();
    notes.append(QStringLiteral("      5.文件中必须包含全部六列，可填字段可以为空。"));
    SetUpBondImportConfig(
        *this, QStringLiteral("债券兑付信息导入"), QStringLiteral("债券兑付信息导入"),
        TImportMemo{
            QStringLiteral("债券兑付信息导入接口说明"),
            QStringLiteral("ZQBLDF"),
            QStringLiteral("TIFBONDINTPAYMENTADVANCE"),
            {MemoColumn(1, QStringLiteral("债券代码"), QStringLiteral("SECURNO"), true, QStringLiteral("债券代码")),
             MemoColumn(2, QStringLiteral("交易市场"), QStringLiteral("MARKETNO"), true,
                        QStringLiteral("1-上交所 2-深交所 5-银行间")),
             MemoColumn(3, QStringLiteral("兑付日期"), QStringLiteral("PAY_DATE"), true, QStringLiteral("格式: YYYYMMDD")),
             MemoColumn(4, QStringLiteral("兑付比例"), QStringLiteral("PAYMENT_RATE"), true,
                        QStringLiteral("填实际值(如25%,填0.25),取值范围[0,9.99999999]")),
             MemoColumn(5, QStringLiteral("兑付金额"), QStringLiteral("PAYMENT_AMOUNT"), false,
                        QStringLiteral("支持小数点后六位。")),
             MemoColumn(6, QStringLiteral("到期兑付日"), QStringLiteral("END_DATE"), false,
                        QStringLiteral("格式:YYYYMMDD"))},
            notes});
}

TFaceValueRatioinfoImpProgressForm::TFaceValueRatioinfoImpProgressForm(QWidget* owner)
    : TQmImportDataProgressFrm(owner) {
    SetUpBondImportProgress(*this, QStringLiteral("债券兑付信息导入"));
}

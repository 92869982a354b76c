// The rating import: internal and external ratings of bonds from a ZQPJ file or tIFbondcredit into tbondproperty,
// with the mail of the funds holding a bond whose external rating was lowered.
#include "basedata/bonds/ObjBondLevelInfoImport.h"

namespace {

QStringList ratingNotes() {
    QStringList notes = MemoFileNotes();
    notes += {QStringLiteral("      5.导入接口文件为Excel时，要求安装MicroSoft Excel。"),
              QStringLiteral("      6.对于必填字段，要求必需填写，否则导入当条数据失败；"),
              QStringLiteral("        对于可填字段，当导入新增记录时，如果不填，将按说明信息中默认值代替；"),
              QStringLiteral("        当导入更新时，如果不填，将不更新相关数据【外部评级字段除外】。 "),
              QStringLiteral("      7.一个债券只允许导入一个内部机构评级和一个外部机构评级。"),
              QStringLiteral("        多个内部机构评级或外部机构评级数据同时导入，将各取最后一条。"),
              QStringLiteral("      8.当债券评级字段值为空时，外部评级日期字段只能填空，否则导入当条数据失败；"),
              QStringLiteral("        当债券评级字段值不为空且为内部评级数据时，外部评级日期字段只能填空，"),
              QStringLiteral("        当为导入更新时，如果外部评级字段不填则将取默认值0"),
              QStringLiteral("      9.导入ORACLE数据库表支持ORACLE9i以上数据库版本。")};
    return notes;
}

} // namespace

TBondLevelInfoImpConfigForm::TBondLevelInfoImpConfigForm(QWidget* owner, std::uint8_t mode,
                                                         const QString& interfaceSubType, const QString& interfaceType)
    : TQmImportDataConfigform(owner, mode, interfaceSubType, interfaceType) {
    SetUpBondImportConfig(
        *this, QStringLiteral("债券评级信息导入"), QStringLiteral("债券评级信息导入配置"),
        TImportMemo{
            QStringLiteral("债券评级信息导入接口说明"),
            QStringLiteral("ZQPJ"),
            QStringLiteral("tIFbondcredit"),
            {MemoColumn(1, QStringLiteral("债券代码"), QStringLiteral("ZQDM"), true, QStringLiteral("债券代码")),
             MemoColumn(2, QStringLiteral("交易市场"), QStringLiteral("JYSC"), true,
                        QStringLiteral("1-上海 2-深圳 5-银行间 6-场外 8-境外场外")),
             MemoColumn(3, QStringLiteral("评级机构"), QStringLiteral("PJJG"), false,
                        QStringLiteral("外部评级填数据字典60200的机构名称，内部评级不填")),
             MemoColumn(4, QStringLiteral("债券等级"), QStringLiteral("ZQDJ"), true,
                        QStringLiteral("外部评级参考数据字典110000，内部评级参考数据字典110001")),
             MemoColumn(5, QStringLiteral("外部评级日期"), QStringLiteral("WBPJRQ"), false,
                        QStringLiteral("格式：YYYYMMDD，内部评级不填")),
             MemoColumn(6, QStringLiteral("其它评级一"), QStringLiteral("QTPJY"), false,
                        QStringLiteral("参考数据字典60096")),
             MemoColumn(7, QStringLiteral("其它评级二"), QStringLiteral("QTPJE"), false,
                        QStringLiteral("参考数据字典60097"))},
            ratingNotes()});
}

TBondLevelInfoImpProgressForm::TBondLevelInfoImpProgressForm(QWidget* owner) : TQmImportDataProgressFrm(owner) {
    SetUpBondImportProgress(*this, QStringLiteral("债券评级信息导入"));
}

/*
 * Lets the user set up the import of index-provider bond valuations and keeps the choices in the
 * operator configuration. Opening the dialog resets the shared field table, reads the stored
 * settings into members and then copies them to the controls, where a stored field layout replaces
 * the defaults. Confirming goes the other way, from controls to members to configuration, before
 * the base dialog finishes. The field table is one static object, so a change made here reaches
 * everyone who asks for it.
 */
#include "basedata/securities/valuation/CSIBondInfoConfig.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "basedata/securities/valuation/ValuationFields.h"
#include "common/comm/qmCommLog.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/host/UiDriver.h"

namespace {

const QString kKey = QStringLiteral("CSI_BOND_IMPORT");

// The group name is also the prefix of each key: "_MARKET" is looked up as
// "CSI_BOND_IMPORT_MARKET" in the group "CSI_BOND_IMPORT".
QString setting(const char* key) {
    return GetOpConfig(kKey, kKey + QString::fromLatin1(key));
}

const char* const kRemarks[] = {
    "  中证估值数据导入接口说明：",
    "  1.接口文件：Excel文件(*.xls)、DBF文件(*.dbf)，均为Tarnel自定义格式，",
    "    文件名：CSIBondInfo_YYYYMMDD.XLS、CSIBondInfo_YYYYMMDD.DBF",
    "  2.字段说明：",
    "    字段名称    列号      字段名    是否必填  说明",
    "    交易市场    第一列    JYSC      必填",
    "    债券代码    第二列    ZQDM      必填",
    "    估值日期    第三列    GZRQ      选填      日期格式:YYYYMMDD或YYYY-MM-DD",
    "    估价净价    第四列    GZJJ      必填      范围[0,1E8 - 1E-8],对应证券资料表中昨收盘价",
    "  注意：",
    "    1.DBF文件按字段名称匹配，Excel文件按列的顺序或字段名称匹配；",
    "    2.Excel文件第一行为字段名称，数据从第二行开始，数据行之间不能有空行；",
    "    3.需安装Microsoft Excel；",
    "    4.必填字段为空时该行导入失败，选填字段为空时不更新；",
    "    5.估值日期只用于判断是否同步更新前一日的价格和公允收益率；",
    "    6.以上列号和字段名仅为示例，实际以\"字段配置\"页面中的设置为准；",
    "    7.Excel文件可按字段名称或列号导入(未设置时按列号)，DBF文件只能按字段名称导入。",
};

/// The field table at its defaults, as every new dialog starts from it.
TValuationFields& defaultFields() {
    // The reset runs while the base constructor's arguments are evaluated, so the base class never
    // sees the layout left by an earlier dialog.
    InitFieldRecs();
    return CSIBondFields();
}

} // namespace

TValuationFields& CSIBondFields() {
    // Built on the first call; every call returns a reference to this same object.
    static TValuationFields fields;
    return fields;
}

void InitFieldRecs() {
    // Column positions count from 0, so the fourth column of the help text is 3 here.
    CSIBondFields() = {{QStringLiteral("交易市场"), QStringLiteral("JYSC"), 0},
                       {QStringLiteral("债券代码"), QStringLiteral("ZQDM"), 1},
                       {QStringLiteral("估值日期"), QStringLiteral("GZRQ"), 2},
                       {QStringLiteral("估价净价"), QStringLiteral("GZJJ"), 3}};
}

TCSIBondInfoConfigForm::TCSIBondInfoConfigForm(QWidget* owner, std::uint8_t mode)
    : TValuationConfigForm(owner, mode, QStringLiteral("T"), defaultFields(), QStringLiteral("中证估值数据导入"),
                           QStringLiteral("中证估值数据导入配置")) {
    ckUpdate->setText(QStringLiteral("同步更新银行间债券前一日证券资料价格和公允价2"));
    chkOnlyYesPrice->setText(QStringLiteral("银行间债券只更新昨收盘价和中证估值净价"));
    SetRemarks(kRemarks, int(std::size(kRemarks)));
    MarketSetting = setting("_MARKET");
    // The fallbacks differ: updating the previous day is on until stored otherwise, while the
    // price-only option is off.
    UpdateSetting = ReadBoolSetting(setting("_UPDATE"), true);
    OnlyYesPriceSetting = ReadBoolSetting(setting("_ONLYYESPRICE"), false);
    ApplySettings(setting("_NAME_OR_INDEX"), setting("_DEFAULT_SEL"));
    // The base class's own connection has to go first: btnOKClick ends by calling the base
    // handler, which would otherwise run twice for one click.
    btnOK->disconnect(this);
    connect(btnOK, &QPushButton::clicked, this, &TCSIBondInfoConfigForm::btnOKClick);
}

// Expects the three setting members to be filled already; the two texts that have no member come
// in as parameters.
void TCSIBondInfoConfigForm::ApplySettings(const QString& fieldSetting, const QString& defaultSel) {
    if (MarketSetting.isEmpty()) {
        MarketSetting = QStringLiteral("5");
    }
    fmMarket->SetValue(MarketSetting);
    ckUpdate->setChecked(UpdateSetting);
    chkOnlyYesPrice->setChecked(OnlyYesPriceSetting);
    if (!fieldSetting.isEmpty()) {
        QString error;
        // Four entries need at least three semicolons. A text such as "a;b" has one and is
        // reported without being parsed, so the default layout stays.
        if (fieldSetting.count(u';') < 3) {
            mavu::host::UiDriver::instance().messageBox(
                QStringLiteral("当前数据库中配置中证估值导入字段不正确,请检查topconfigure表中CSI_BOND_IMPORT_NAME_OR_"
                               "INDEX的配置!"),
                QStringLiteral("提示"), mavu::host::MbFlag::TopMost);
        } else if (!ParseFieldSettings(fieldSetting, Fields, error)) {
            mavu::host::UiDriver::instance().messageBox(QStringLiteral("ParseFieldSettings:出错,出错信息:") + error,
                                                        windowTitle(), mavu::host::MbFlag::Ok);
        }
    }
    // Only "1" selects matching by name; a missing setting means matching by column, as the last
    // note of the help text says.
    SetByName(defaultSel == u"1");
    UpdateModeByFileType();
}

void TCSIBondInfoConfigForm::btnOKClick() {
    MarketSetting = fmMarket->GetValue().trimmed();
    UpdateSetting = ckUpdate->isChecked();
    OnlyYesPriceSetting = chkOnlyYesPrice->isChecked();
    // The suffixes must stay equal to those the constructor reads.
    const std::pair<const char*, QString> values[] = {
        {"_MARKET", MarketSetting},
        {"_UPDATE", BoolSettingText(UpdateSetting)},
        {"_NAME_OR_INDEX", FieldSettingsText(Fields)},
        {"_ONLYYESPRICE", BoolSettingText(OnlyYesPriceSetting)},
        {"_DEFAULT_SEL", rbColIndex->isChecked() ? QStringLiteral("0") : QStringLiteral("1")}};
    try {
        for (const auto& [key, value] : values) {
            if (!SetOpConfig(kKey, kKey + QString::fromLatin1(key), value)) {
                // The first failed write ends the loop. If "_UPDATE" fails, "_MARKET" is already
                // stored and the three later values are not written; the failure goes to the log
                // and the dialog still closes through the base handler.
                throw MavuError(kKey + QString::fromLatin1(key));
            }
        }
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("保存参数失败:") + errorMessage(error));
    }
    TQmImportDataConfigform::btnOKClick();
}

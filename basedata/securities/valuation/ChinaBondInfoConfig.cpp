/*
 * Lets the user set up the import of depository bond valuations: the market, the fields to import,
 * their layout and the update options. The settings live either in the operator configuration or
 * in the transfer configuration of a task; both are read through readSettings, which receives the
 * lookup as a function. Reading fills the members, then the controls and the shared field table;
 * saving first takes the controls back into the members. The table's Selected marks follow the
 * chosen captions, and the importer obeys them when it reads rows.
 */
#include "basedata/securities/valuation/ChinaBondInfoConfig.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/comm/qmCommLog.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/host/UiDriver.h"
#include "platform/middleware/ClsBase.h"

namespace {

const QString kKey = QStringLiteral("CHINA_BOND_IMPORT");

/// The second keys of the settings, in the order of the dialog's controls.
enum { sMarket, sFields, sUpdate, sNameOrIndex, sOnlyYesPrice, sDefaultSel };
// Indexed by the enum above, so both must keep the same order and length.
const char* const kSuffixes[] = {"_MARKET", "_FIELDS", "_UPDATE", "_NAME_OR_INDEX", "_ONLYYESPRICE", "_DEFAULT_SEL"};

// For example, key(sUpdate) is "CHINA_BOND_IMPORT_UPDATE".
QString key(int setting) {
    return kKey + QString::fromLatin1(kSuffixes[setting]);
}

/// The entries the "导入字段" combo offers.
constexpr int kSelectable[] = {4, 5, 6, 7, 8, 9, 11, 12};

// The column numbers in this text are examples, as its note 8 says; the defaults in force are
// those of InitChinaBondFieldRecs.
const char* const kRemarks[] = {
    "  中债登（上清所）信息导入接口说明：",
    "  1.接口文件：中债登Excel文件CHINABONDINFO_YYYYMMDD.XLS、DBF文件CHINABONDINFO_YYYYMMDD.DBF；",
    "    上清所Excel文件SHCH_valuation_YYYYMMDD.XLS、DBF文件SHCH_valuation_YYYYMMDD.DBF，均为Tarnel自定义格式；",
    "    数据库表：TIFBONDVALUATIONINFO",
    "  2.字段说明：",
    "    字段名称      列号      字段名  是否必填  说明",
    "    债券代码      第一列    ZQDM    必填",
    "    估值日期      第二列    GZRQ    选填      日期格式:YYYYMMDD或YYYY-MM-DD",
    "    交易市场      第三列    SCDM    必填",
    "    待偿期        第四列    DCQ     选填",
    "    应计利息      第五列    YJLX    选填",
    "    估价净价      第六列    GZJJ    选填      对应证券资料表中昨收盘价",
    "    估价收益率    第七列    GZSY    选填      需提供百分比形式,范围为[0,999.999999]",
    "    估价修正久期  第八列    XZJQ    选填",
    "    估价凸性      第九列    GZTX    选填",
    "    估价基点价值  第十列    JDJZ    选填",
    "    估价利差久期  第十一列  LCJQ    选填",
    "    可信度        第十二列  KXDJ    选填",
    "    估价利率久期  第十三列  LLJQ    选填",
    "  注意：",
    "    1.DBF文件按字段名称匹配，Excel文件按列的顺序或字段名称匹配；",
    "    2.Excel文件第一行为字段名称且不能为空，数据从第二行开始，数据行之间不能有空行；",
    "    3.需安装Microsoft Excel；",
    "    4.必填字段为空时该行导入失败，选填字段为空时不更新；",
    "    5.同一市场同一代码的估值，优先导入可信度为\"推荐\"的估值；",
    "    6.估价利差久期、估价利率久期为空时更新为0；",
    "    "
    "7."
    "估值日期和待偿期不导入：估值日期只用于判断是否同步更新前一日的价格和公允收益率，待偿期只用于判断债券属性的收益率类"
    "型；",
    "    8.以上列号仅为示例，实际以\"字段配置\"页面中的设置为准；",
    "    9.Excel文件可按字段名称或列号导入，DBF文件只能按字段名称导入；",
    "    10.从数据库表导入需Oracle 9i及以上版本。",
};

TValuationFields& defaultFields() {
    // Runs before the base constructor receives the table, so a new dialog starts from the
    // defaults and not from the last layout.
    InitChinaBondFieldRecs();
    return ChinaBondFields();
}

} // namespace

TValuationFields& ChinaBondFields() {
    static TValuationFields fields;
    return fields;
}

void InitChinaBondFieldRecs() {
    const std::pair<const char*, const char*> entries[] = {
        {"债券代码", "ZQDM"},    {"估值日期", "GZRQ"},     {"交易市场", "SCDM"},     {"待偿期", "DCQ"},
        {"应计利息", "YJLX"},    {"估价净价", "GZJJ"},     {"估价收益率", "GZSY"},   {"估价修正久期", "XZJQ"},
        {"估价凸性", "GZTX"},    {"估价基点价值", "JDJZ"}, {"估价利差久期", "LCJQ"}, {"可信度", "KXDJ"},
        {"估价利率久期", "LLJQ"}};
    // Runs parallel to `entries`, one position for each of the thirteen. The positions are not
    // consecutive: the fifth entry takes 6, and the last two take 22 and 23.
    const int columns[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 22, 23};
    TValuationFields& fields = ChinaBondFields();
    // The table is static and is reset for each dialog; without clearing, a second call would
    // leave 26 entries.
    fields.clear();
    for (size_t i = 0; i < std::size(entries); ++i) {
        fields.append({QString::fromUtf8(entries[i].first), QString::fromLatin1(entries[i].second), columns[i], true});
    }
}

void MarkSelectedFields(const QString& chosenFields) {
    TValuationFields& fields = ChinaBondFields();
    for (int i = 0; i < fields.size(); ++i) {
        // Entries 0 to 3 and 10 are missing from the combo, so they are marked here without being
        // chosen. The others are found by searching for the caption in the text, which works
        // because no caption is part of another. "估价净价" alone marks 0 to 3, 5 and 10.
        fields[i].Selected = i <= 3 || i == 10 || chosenFields.contains(fields[i].Caption);
    }
}

TChinaBondInfoConfigForm::TChinaBondInfoConfigForm(QWidget* owner, std::uint8_t mode)
    : TValuationConfigForm(owner, mode, QStringLiteral("l"), defaultFields(),
                           QStringLiteral("中债登估值（上清所）数据导入"),
                           QStringLiteral("中债登（上清所）估值数据导入配置")) {
    fmMarket->SetCaption(QStringLiteral("交易市场:"));
    ckUpdate->setText(QStringLiteral("同步更新银行间债券前一日证券资料价格和公允价收益率"));
    chkOnlyYesPrice->setText(QStringLiteral("银行间债券只更新昨收盘价格"));
    Label3 = new QLabel(QStringLiteral("导入字段:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    ckCombFields = new Tqmcheckcombo(this);
    ckCombFields->setObjectName(QStringLiteral("ckCombFields"));
    QStringList captions;
    // Captions come from the table by position, so the combo's texts match those
    // MarkSelectedFields searches for.
    for (int entry : kSelectable) {
        captions.append(Fields[entry].Caption);
    }
    ckCombFields->SetItems(captions);
    ckCombFields->setOnChange([this] { ckCombFieldsChange(); });
    AddOptionRow(Label3, ckCombFields);
    SetRemarks(kRemarks, int(std::size(kRemarks)));
    pgcConfig->setCurrentIndex(1);
    // A dialog that works with its own path skips the operator configuration here; LoadConfig
    // fills the same members from the task's configuration.
    if (!UseSelfPath()) {
        readSettings([](const QString& second) { return GetOpConfig(kKey, second); });
    }
    // Drops the base class's connection, because btnOKClick calls the base handler itself, and
    // only after the market check and the saving.
    btnOK->disconnect(this);
    connect(btnOK, &QPushButton::clicked, this, &TChinaBondInfoConfigForm::btnOKClick);
}

void TChinaBondInfoConfigForm::readSettings(const std::function<QString(const QString& key)>& read) {
    MarketSetting = read(key(sMarket));
    FieldsSetting = read(key(sFields));
    UpdateSetting = ReadBoolSetting(read(key(sUpdate)), false);
    OnlyYesPriceSetting = ReadBoolSetting(read(key(sOnlyYesPrice)), false);
    // Comes last because ApplySettings works from the four members set above; only these two texts
    // are handed over directly.
    ApplySettings(read(key(sNameOrIndex)), read(key(sDefaultSel)));
}

void TChinaBondInfoConfigForm::ApplySettings(const QString& fieldSetting, const QString& defaultSel) {
    if (MarketSetting.isEmpty()) {
        MarketSetting = QStringLiteral("5");
    }
    fmMarket->SetValue(MarketSetting);
    // With nothing stored, the net price is the one chosen field, so the combo does not open
    // empty.
    if (FieldsSetting.isEmpty()) {
        FieldsSetting = QStringLiteral("估价净价");
    }
    ckCombFields->SetValue(FieldsSetting);
    ckUpdate->setChecked(UpdateSetting);
    if (!fieldSetting.isEmpty()) {
        // The stored layout is taken over before the marks are set, so the selection is applied to
        // the entries as they finally stand.
        SetChinaBondField(fieldSetting);
    }
    chkOnlyYesPrice->setChecked(OnlyYesPriceSetting);
    MarkSelectedFields(FieldsSetting);
    // Any value but "0" means matching by name, including a setting that was never stored.
    SetByName(defaultSel != u"0");
    UpdateModeByFileType();
}

void TChinaBondInfoConfigForm::SetChinaBondField(const QString& text) {
    // Thirteen entries need at least twelve separators. A shorter text is reported and dropped,
    // which leaves the current layout in place.
    if (text.count(u';') < 12) {
        mavu::host::UiDriver::instance().messageBox(QStringLiteral("当前数据库中配置中债登导入字段不正确"),
                                                    QStringLiteral("提示"), mavu::host::MbFlag::TopMost);
        return;
    }
    QString error;
    if (!ParseFieldSettings(text, Fields, error)) {
        mavu::host::UiDriver::instance().messageBox(
            QStringLiteral("SetChinaBondField:出错,出错信息:") + error +
                QStringLiteral("\n请检查topconfigure表中CHINA_BOND_IMPORT,CHINA_BOND_IMPORT_NAME_OR_INDEX的配置!"),
            windowTitle(), mavu::host::MbFlag::Ok);
    }
}

void TChinaBondInfoConfigForm::ckCombFieldsChange() {
    // The marks must change before the grid is refilled, or it would show the previous selection.
    MarkSelectedFields(ckCombFields->GetValue());
    FillFieldGrid();
}

// The importer reads the market list, the fields and the options from these members, not from the
// controls, so every way of saving passes through here first.
void TChinaBondInfoConfigForm::takeControls() {
    MarketSetting = fmMarket->GetValue().trimmed();
    FieldsSetting = ckCombFields->GetValue().trimmed();
    UpdateSetting = ckUpdate->isChecked();
    OnlyYesPriceSetting = chkOnlyYesPrice->isChecked();
}

void TChinaBondInfoConfigForm::btnOKClick() {
    // Checked before anything is taken over, so a refused confirmation leaves the members and the
    // stored settings as they were.
    if (fmMarket->GetValue().trimmed().isEmpty()) {
        mavu::host::UiDriver::instance().messageBox(QStringLiteral("交易市场不能为空!"), QStringLiteral("提示"),
                                                    mavu::host::MbFlag::IconInformation);
        fmMarket->setFocus();
        return;
    }
    takeControls();
    if (!UseSelfPath()) {
        // Must follow the order of the enum, since the loop uses one index for both the key and
        // the value.
        const QString values[] = {MarketSetting,
                                  FieldsSetting,
                                  BoolSettingText(UpdateSetting),
                                  FieldSettingsText(Fields),
                                  BoolSettingText(OnlyYesPriceSetting),
                                  rbColIndex->isChecked() ? QStringLiteral("0") : QStringLiteral("1")};
        try {
            for (int setting = sMarket; setting <= sDefaultSel; ++setting) {
                // An empty field choice is not written, so the previously stored one survives.
                // Every other setting is written even when it is empty.
                if ((setting != sFields || !values[setting].isEmpty()) &&
                    !SetOpConfig(kKey, key(setting), values[setting])) {
                    // A failed write skips the remaining settings and is logged; the dialog still
                    // goes on to the base handler.
                    throw MavuError(key(setting));
                }
            }
        } catch (const std::exception& error) {
            WriteHostLog(0, QStringLiteral("保存参数失败:") + errorMessage(error));
        }
    }
    TQmImportDataConfigform::btnOKClick();
}

void TChinaBondInfoConfigForm::LoadConfig(TTranConfig& config) {
    // The section is the runtime class name, which SaveConfig uses too, so renaming the class
    // would separate it from configurations already saved.
    const QString section = QString::fromLatin1(metaObject()->className());
    readSettings([&config, &section](const QString& second) {
        // The transfer configuration stores these two as Booleans, while readSettings expects
        // text. They are turned into text here and parsed back there.
        if (second == key(sUpdate) || second == key(sOnlyYesPrice)) {
            return BoolSettingText(config.ReadBool(section, second, false));
        }
        return config.ReadString(section, second);
    });
}

void TChinaBondInfoConfigForm::SaveConfig(TTranConfig& config) {
    // Needed first, since the values written below come from the members and would otherwise miss
    // the latest input.
    takeControls();
    const QString section = QString::fromLatin1(metaObject()->className());
    config.WriteString(section, key(sMarket), MarketSetting);
    config.WriteString(section, key(sFields), FieldsSetting);
    config.WriteBool(section, key(sUpdate), UpdateSetting);
    config.WriteString(section, key(sNameOrIndex), FieldSettingsText(Fields));
    config.WriteBool(section, key(sOnlyYesPrice), OnlyYesPriceSetting);
    config.WriteString(section, key(sDefaultSel), rbColIndex->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
}

/*
 * Sets up the import configuration window for rate files and writes a description of the expected
 * Excel layout into its memo.
 */
#include "basedata/funds/currencies/CurrencyRateConfigFrm.h"

#include <QPlainTextEdit>

namespace {

// Display text only: nothing here reads the file by it, so a change to the import's columns must
// be repeated in these lines.
const char* const kLayout[] = {
    "  汇率信息导入接口说明：",
    "      接口文件名格式：FXRate#YYYYMMDD.xls，其中#YYYYMMDD为汇率有效日期",
    "      字段名称      XLS列     是否必填   说明",
    "      汇率组编号    第一列    必填       填实数(套号)，如果不填，默认值为0",
    "      数据日期      第二列    必填       格式:YYYYMMDD",
    "      源币种        第三列    必填       国际统一币种标识，如USD",
    "      目标币种      第四列    必填       国际统一币种标识，如CNY",
    "      单位数量      第五列    必填       填整数，汇率报价对应源币种的数量",
    "      直接兑换价    第六列    必填       填实数，精确到小数点后4位",
    "      数据来源      第七列    选填       详细数据来源信息定义在数据字典10087项,默认为0",
    "  注意：",
    "      1.Excel文件的各列须按上述顺序排列；",
    "      2.第一行为字段名称，数据从第二行开始；",
    "      3.数据行之间不能有空行；",
    "      4.需安装Microsoft Excel；",
    "      5.必填字段须填写，否则该行导入失败；选填字段在新增记录时取默认值，更新记录时保持不变。",
};

} // namespace

TCurrencyRateConfigForm::TCurrencyRateConfigForm(QWidget* owner, std::uint8_t mode)
    : TQmImportDataConfigform(owner, mode, QStringLiteral("E"), QStringLiteral("9")) {
    SetFileFilter(1);
    // Each string becomes a paragraph of its own, so the lines need no line breaks.
    for (const char* line : kLayout) {
        mmMain->appendPlainText(QString::fromUtf8(line));
    }
}

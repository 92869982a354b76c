/*
 * Fills the configuration form of the futures import with the description of its file. The base
 * class gets the subtype and the titles, and the constructor then writes the column table and two
 * closing notes into the memo.
 */
#include "holdings/common/FutureOpImportDataConfigform.h"

#include <iterator>

namespace {

// The order of the numbered lines is the column order users are told to keep, so a change here
// must agree with what the import reads. The %s in fields 9 and 11 are the places for the invest
// types, which the constructor passes along.
const char* const kMemo[] = {
    "      Execl导入从当前工作表导入,支持(*.xls;*.xlsx)!",
    "",
    "期货批量操作业务导入接口说明:",
    "文件格式:Tarnel自定义格式    文件名:FUTURE_YYYYMMDD_XX.XLS",
    "序号  字段名称        是否必填  说明",
    "1     持仓明细序号    条件必填  未平仓数量增加、未平仓数量减少、持仓划转时必填",
    "2     @JJ@名称        必填      在Tarnel系统中的@JJ@名称",
    "3     组合名称        必填      必须在对应@JJ@下存在的组合名称",
    "4     市场            必填      各个期货交易所,根据市场类型填写",
    "5     证券代码        必填      期货合约代码",
    "6     股东代码        选填      如果缺省不填,则程序自动判断",
    "7     托管席位        选填      如果缺省不填,则程序自动判断",
    "8     多空标志        选填      多仓、空仓,缺省为多仓",
    "9     投资类型        选填      %s",
    "10    目标组合        条件必填  持仓划转时必填,必须在对应@JJ@下存在的组合名称",
    "11    目标投资类型    选填      %s",
    "12    业务类型        必填      新增开仓、未平仓数量增加、未平仓数量减少、调整成本、持仓划转",
    "13    发生数量        条件必填  调整成本以外必填,为正整数",
    "14    价格            选填      成本价格",
    "15    操作生效日期    必填      YYYYMMDD格式",
    "16    调整成本        条件必填  调整成本时必填,调整类型为1时为目标成本",
    "17    调整类型        条件必填  调整成本时有效.缺省为0:调整指定值.1:调整到目标值",
    "18    开仓日期        条件必填  新增开仓时必填,YYYYMMDD格式",
    "19    开仓时间        条件必填  新增开仓时必填,HHMMSS格式",
    "20    成交编号        条件必填  新增开仓时必填",
    "21    备注            选填      不得超过64位",
};

} // namespace

TfmFutureOpImportDataConfigform::TfmFutureOpImportDataConfigform(QWidget* owner, std::uint8_t mode)
    : TBatchOpImportConfigform(owner, mode, QStringLiteral("Y2"), QStringLiteral("期货批量操作导入"),
                               QStringLiteral("期货批量操作导入配置")) {
    // The line count is taken from the array, so lines can be added above without touching this
    // call. Only the invest types a, b and c are offered.
    AddMemoLines(kMemo, int(std::size(kMemo)),
                 InvestTypeList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}),
                 QStringLiteral("FUTURE"));
    // These carry on the numbering with 7 and 8, so they have to be appended after AddMemoLines.
    for (const char* note : {"7.开仓时间字段的设置请使用文本格式输入", "8.EXCEL文件中的字段为必须按顺序填写"}) {
        mmMain->appendPlainText(QString::fromUtf8(note));
    }
}

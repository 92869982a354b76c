/*
 * Supplies the import configuration window for batch stock operations with its titles, its subtype
 * and the memo text that describes the file layout. The shared base does the rest of the work, so
 * this code is mostly that text.
 */
#include "holdings/common/StockOpImportDataConfigform.h"

#include <iterator>

namespace {

// Each entry is one memo line. Entry 10 spans two source lines without a comma between them, so
// the compiler joins them; a comma there would split the entry. Both %s marks stand where
// investment types belong.
const char* const kMemo[] = {
    "      Execl导入从当前工作表导入,支持(*.xls;*.xlsx)!",
    "",
    "证券批量操作业务导入接口说明:",
    "文件格式:Tarnel自定义格式    文件名:STOCK_YYYYMMDD_XX.XLS",
    "序号  字段名称        是否必填  说明",
    "1     @JJ@名称        必填      在Tarnel系统中的@JJ@名称",
    "2     投资组合名称    必填      投资组合名称，必须在对应@JJ@下存在的组合名称",
    "3     市场            必填      包括上交所A、深交所A、场外、银行间，根据市场类型填写",
    "4     证券代码        必填      证券的申报代码",
    "5     股东代码        选填      如果缺省不填,则程序自动判断",
    "6     托管席位        选填      如果缺省不填,则程序自动判断",
    "7     投资类型        选填      %s",
    "8     目标组合名称    选填      用于划转,必须在对应@JJ@下存在的组合名称",
    "9     目标投资类型    选填      %s",
    "10    业务类型        必填      证券增加、证券减少、证券冻结、证券解冻、证券划转、证券成本调整、"
    "网上(网下)新股待上市数量增加、减少、划转、新股内部上市、证券内部交易",
    "11    发生数量        必填      变动值、为正数、缺省为0",
    "12    成本价格        选填      仅在证券增减和待上市数量增减时有效,如果不变成本,填0",
    "13    操作生效日期    必填      YYYYMMDD格式",
    "14    操作失效日期    选填      YYYYMMDD格式，默认为操作生效日期",
    "15    备注            选填      不得超过64位",
    "16    调整类型        选填      仅对证券增减和证券成本调整有用.缺省为0:调整指定值.1:调整到目标值",
    "17    变动成本        选填      调整类型为1时为目标成本",
    "18    变动收益        选填      仅对证券增减有用",
    "19    多空标志        选填      多仓、空仓、备兑空仓,缺省为多仓",
};

} // namespace

TfmStockOpImportDataConfigform::TfmStockOpImportDataConfigform(QWidget* owner, std::uint8_t mode)
    : TBatchOpImportConfigform(owner, mode, QStringLiteral("Y3"), QStringLiteral("证券批量操作导入"),
                               QStringLiteral("证券批量操作导入配置")) {
    // The line count is taken from the array, so memo lines can be added or removed without
    // touching this call.
    AddMemoLines(kMemo, int(std::size(kMemo)), InvestTypeList(), QStringLiteral("STOCK"));
}

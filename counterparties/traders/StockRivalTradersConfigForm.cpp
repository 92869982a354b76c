/*
 * Sets up the configuration form of the exchange-side trader import: its titles, its file filter
 * and the memo that explains the file layout to the user.
 */
#include "counterparties/traders/StockRivalTradersConfigForm.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

// Display text only. The nine columns stand in the order of the fields of TStockRivalTraders, so a
// change of layout has to be made here as well.
const char* const kMemo[] = {
    "交易所交易员导入接口说明：",
    "EXCEL文件：*.xls  Tarnel自定义格式               文件名：StockRivalTraders_YYYYMMDD.XLS",
    "  列1  DSBH    交易对手编号，必须在交易对手表中存在，否则不导入",
    "  列2  JYYXH   交易员ID，系统中不允许存在相同的交易员ID，必填",
    "  列3  JYYMC   交易员名称，必填",
    "  列4  JYYDH   电话",
    "  列5  FAX     传真",
    "  列6  EMAIL   Email",
    "  列7  MSN     MSN",
    "  列8  TXDZ    通讯地址",
    "  列9  YZBM    邮政编码",
    "说明：1、EXCEL文件按列的顺序匹配字段；",
    "      2、第一行为字段名，数据从第二行开始；",
    "      3、数据中间不能有空行；",
    "      4、导入EXCEL文件时本机须安装EXCEL；",
    "      5、必填字段必须有值，其余字段可以为空。",
};

} // namespace

TStockRivalTradersConfigFrm::TStockRivalTradersConfigFrm(QWidget* owner, std::uint8_t mode)
    : TQmImportDataConfigform(owner, mode, QStringLiteral("@"), QStringLiteral("9")) {
    setWindowTitle(QStringLiteral("交易所交易员信息导入配置"));
    // The label is made by the base form and found by its object name, so that name must stay the
    // same on both sides.
    findChild<QLabel*>(QStringLiteral("lblTitle"))->setText(QStringLiteral("交易所交易员信息导入"));
    SetFileFilter(1);
    QStringList memo;
    for (const char* line : kMemo) {
        memo.append(QString::fromUtf8(line));
    }
    mmMain->setPlainText(memo.join(u'\n'));
}

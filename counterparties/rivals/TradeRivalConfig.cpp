/*
 * The form shows a memo on the file layout, built from kMemo with one entry per line.
 * SetAddAllowed later exchanges one line of it by index, according to whether new rivals may be
 * added.
 */
#include "counterparties/rivals/TradeRivalConfig.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

// The position of an entry matters, since kAddLine indexes this array. The last two literals have
// no comma between them and so form one entry.
const char* const kMemo[] = {
    "交易对手信息导入接口说明:",
    "EXCEL文件: JYDSXX_YYYYMMDD.XLS  DBF文件: JYDSXX_YYYYMMDD.DBF",
    "      EXCEL文件按列的顺序匹配字段，第一行为字段名，数据从第二行开始，中间不能有空行；DBF文件按字段名匹配。",
    "      对手信息根据对手编号更新!",
    "",
    "  列1 DSMC 对手名称(必填)  列2 DSQC 对手全称  列3 SCLX 业务类型(1-6,如123,默认2)  列4 DSLX 对手类型(40388)",
    "  列5 WBPJ 外部评级(110000)  列6 NBPJ 内部评级(110001)  列7 ZHPJ 综合评级(110000)  列8-11 已停用",
    "  列12 DZ 地址  列13 LXR 联系人  列14 DH 电话  列15 CZ 传真  列16 BZ 备注  列17 YHJID 银行间ID  列18 已停用",
    "  列19 DSBH 对手编号  列20 ZBJ 资本金  列21 ZZC 总资产  列22 JZC 净资产  列23 YHZH 银行总行名称",
    "  列24 CBDVP 中债登DVP资格(0/1)  列25 SCDVP 上清所DVP资格(0/1)  列26 GLFX 关联发行人  列27 GDSYJYSDM "
    "固定收益交易商代码",
};

/// The memo line telling whether unknown rivals are added.
constexpr int kAddLine = 4;

} // namespace

TTradeRivalConfigForm::TTradeRivalConfigForm(QWidget* owner, std::uint8_t mode)
    : TQmImportDataConfigform(owner, mode, QStringLiteral("f"), QStringLiteral("9")) {
    setWindowTitle(QStringLiteral("交易对手信息导入"));
    findChild<QLabel*>(QStringLiteral("lblTitle"))->setText(QStringLiteral("交易对手信息导入配置"));
    SetFileFilter(5);
    QStringList memo;
    for (const char* line : kMemo) {
        memo.append(QString::fromUtf8(line));
    }
    mmMain->setPlainText(memo.join(u'\n'));
}

void TTradeRivalConfigForm::SetAddAllowed(bool allowed) {
    // No entry contains a line break, so splitting gives the lines the same indexes as kMemo.
    // Starting from the current text lets the call be repeated with either value.
    QStringList memo = mmMain->toPlainText().split(u'\n');
    memo[kAddLine] = allowed ? QString::fromUtf8(kMemo[kAddLine])
                             : QStringLiteral("      系统参数60340选择不新增对手资料，只更新已存在的资料!");
    mmMain->setPlainText(memo.join(u'\n'));
}

/*
 * Sets up the import dialog for group members on top of the general import form and explains the
 * expected workbook in a memo. The constructor passes the interface codes to the base class, sets
 * the texts and file filter, and puts the rival matching read from system parameter 60830 into the
 * memo before showing it.
 */
#include "counterparties/groups/TradeRivalDetailConfig.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "import/QmImportPublic.h"

namespace {

/// The memo: the base dialog writes the source kind into line 2, the match mode stands in line 7.
const char* const kMemo[] = {
    "  当前设置的导入模式：",
    "",
    "",
    "",
    "  交易对手分类导入说明:",
    "      支持的文件类型:Excel文件(*.xls;*.xlsx)       文件名：TRADERIVALDETAIL_YYYYMMDD.XLS",
    "",
    "",
    "      列号  字段名称            是否必填  说明",
    "      列1   对手全称\\简称\\交易   必填      系统参数“交易对手明细导入匹配方式”决定此列填的数据",
    "            对手序号\\银行间ID",
    "      列2   操作                可填      值域1-增加或2-删除，可以填1或2，",
    "                                          也可以填增加或删除，可以为空，为空时默认为增加",
    "  注意：",
    "      1.EXCEL文件按列的顺序匹配字段；",
    "      2.每个Sheet页为一个交易对手分类，Sheet页名称与交易对手分类名称相同；",
    "      3.数据行之间不能有空行；",
    "      4.第一行为字段名称，不能为空，数据从第二行开始；",
    "      5.不需要导入的行请整行删除，不要只清除内容。",
};

// Counted from zero, so this is the eighth entry of kMemo, an empty one kept for the match mode.
// Adding or removing entries above it means changing this number.
constexpr int kMatchModeLine = 7;

} // namespace

// The value counts from 1 and the array from 0: "2" becomes index 1 and names matching by rival
// name. "0" gives -1 and "5" gives 4, both outside the array, so they return an empty line, as
// does text that is not a number.
QString RivalMatchModeLine(const QString& mode) {
    static const char* const lines[] = {"按交易对手全称匹配", "按交易对手名称匹配", "按交易对手序号匹配",
                                        "按银行间ID匹配"};
    bool ok = false;
    const int index = mode.trimmed().toInt(&ok) - 1;
    if (!ok || index < 0 || index > 3) {
        return {};
    }
    return QStringLiteral("  交易对手明细导入匹配方式为【") + QString::fromUtf8(lines[index]) + u'】';
}

TTradeRivalDetailConfigFrm::TTradeRivalDetailConfigFrm(QWidget* owner, std::uint8_t mode)
    : TImportModeConfigForm(owner, mode, QStringLiteral("A"), QStringLiteral("9"),
                            QStringLiteral("TradeRivalDetail_IMPORT")),
      cbbImportType(cbbImportMode) {
    // cbbImportType is another pointer to the combo box the base class has already created, so
    // this renames that one control and makes no second one.
    cbbImportType->setObjectName(QStringLiteral("cbbImportType"));
    setWindowTitle(QStringLiteral("交易对手分类明细导入"));
    // Relies on the base form having a label named lblTitle.
    findChild<QLabel*>(QStringLiteral("lblTitle"))->setText(QStringLiteral("交易对手分类明细导入配置"));
    SetFileFilter(1);
    QStringList memo;
    for (const char* line : kMemo) {
        memo.append(QString::fromUtf8(line));
    }
    // Replaces the empty entry instead of inserting one, so the other memo lines, including the
    // one the base dialog writes to, keep their positions.
    memo[kMatchModeLine] = RivalMatchModeLine(
        QmImportPublic::ExecuteSQL(QStringLiteral("select vc_value  from tsysparameter where l_serial_no = 60830"))
            .toString());
    mmMain->setPlainText(memo.join(u'\n'));
}

QString TTradeRivalDetailConfigFrm::GetImportMode() const {
    return IsOverwrite() ? QStringLiteral("2") : QStringLiteral("1");
}

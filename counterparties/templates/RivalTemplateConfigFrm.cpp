/*
 * Sets up the import dialog for rival templates: it passes the interface type to the base
 * constructor, sets titles and file filter, and writes the layout help into the memo.
 */
#include "counterparties/templates/RivalTemplateConfigFrm.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

const char* const kLayout[] = {
    "  交易对手模板导入接口说明：",
    "  文件格式：",
    "      EXCEL文件：*.xls  Tarnel自定义格式               文件名：JYDSMB_YYYYMMDD.XLS",
    "      字段名称    XLS列   字段代码  是否必填  说明",
    "      层次类型    第一列  CCLX      必填      1-按基金序号 2-按账户分组 3-按基金类型",
    "      层次编号    第二列  CCBH      可填      与层次类型匹配，基金、账户分组、基金类型",
    "      层次名称    第三列  CCMC      可填      当层次编号为空时根据层次名称找层次编号,不可都为空",
    "      委托方向    第四列  WTFX      必填      多个委托方向之间用分隔符\",\"分开",
    "      允许分组    第五列  YXFZ      必填      允许设置的交易对手分组,-1不允许与其他分组一起设置，-1表示所有分组",
    "      备注        第六列  BZ        可填      备注",
    "  注意：",
    "      1.交易所文本文件以空格为分隔符；",
    "      2.EXCEL文件以【XLS】对应的字段顺序匹配；",
    "      3.EXCEL文件第一行为字段名称，数据从第二行开始；",
    "      4.数据行之间不能有空行；",
    "      5.需安装Microsoft Excel；",
    "      6.必填字段须填写，否则该行导入失败；可填字段可以为空。",
};

} // namespace

TRivalTemplateConfigForm::TRivalTemplateConfigForm(QWidget* owner, std::uint8_t mode)
    : TQmImportDataConfigform(owner, mode, QString(), QStringLiteral("9")) {
    setWindowTitle(QStringLiteral("交易对手模板导入"));
    // The label is looked up by object name and used at once, so the base constructor must have
    // created it as lblTitle.
    findChild<QLabel*>(QStringLiteral("lblTitle"))->setText(QStringLiteral("交易对手模板导入"));
    SetFileFilter(5);
    // The array order is the order on screen, one entry per memo line.
    for (const char* line : kLayout) {
        mmMain->appendPlainText(QString::fromUtf8(line));
    }
}

/*
 * Adapts the shared import dialog to fund net values, with its own titles, remarks, file filter
 * and a check box for the history refresh. The constructor reroutes the OK button to this class,
 * whose handler then calls the framework's. For an interface task (TaskNo above 0) the check box
 * is loaded each time the dialog is shown and stored on OK, in the section named after the class.
 * Without a task this class reads and stores nothing.
 */
#include "basedata/securities/valuation/StockNetPriceConfig.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/comm/qmCommLog.h"
#include "platform/base/MavuError.h"
#include "platform/middleware/ClsBase.h"

namespace {

// Both the object name of the check box and its key in the transfer configuration; changing it
// would orphan settings already stored.
const QString kHistoryKey = QStringLiteral("chkHisNetPrice");

const char* const kRemarks[] = {
    "  投资基金净值信息导入接口说明：",
    "  1.接口文件：Excel文件(*.xls)、DBF文件(*.dbf)，均为Tarnel自定义格式，",
    "    文件名：TZJJJZ_YYYYMMDD.XLS、TZJJJZ_YYYYMMDD.DBF；数据库表：tIFinvestfundnav",
    "  2.字段说明：",
    "    字段名称      列号    字段名  是否必填  说明",
    "    基金简称      第一列  JJJC    选填",
    "    基金代码      第二列  JJDM    必填",
    "    市场价值      第三列  SCJZ    必填      单位：元；普通开放式基金、ETF、LOF和封闭式基金为单位净值",
    "    交易市场      第四列  JYSC    选填      默认值：6； 6-场外",
    "    净值日期      第五列  JYRQ    选填      为空、0或当前日期时维护当前日期的净值，历史日期时维护该日期的净值"
    "(T-1日的净值同时更新当前表)",
    "    用户内部代码  第六列  SBDM    选填      填写时按该代码维护净值，否则按基金代码维护",
    "    证券类别      第七列  ZQLB    选填      F-开放式基金 U-理财产品 2-封闭式基金；默认值：F-开放式基金",
    "  注意：",
    "    1.DBF文件按字段名称匹配，Excel文件按列的顺序匹配；",
    "    2.Excel文件第一行为字段名称且不能为空，数据从第二行开始，数据行之间不能有空行；",
    "    3.需安装Microsoft Excel；",
    "    4.必填字段为空时该行导入失败；选填字段为空时，新增记录取默认值，更新记录时不更新；",
    "    5.从数据库表导入需Oracle 9i及以上版本。",
};

} // namespace

TStockNetPriceConfigForm::TStockNetPriceConfigForm(QWidget* owner, std::uint8_t mode)
    : TQmImportDataConfigform(owner, mode, QStringLiteral("a"), QStringLiteral("9")) {
    setWindowTitle(QStringLiteral("投资基金净值信息导入"));
    findChild<QLabel*>(QStringLiteral("lblTitle"))->setText(QStringLiteral("投资基金净值信息导入配置"));
    SetFileFilter(5);
    for (const char* line : kRemarks) {
        mmMain->appendPlainText(QString::fromUtf8(line));
    }
    chkHisNetPrice = new QCheckBox(QStringLiteral("同步更新历史基金净值"), this);
    chkHisNetPrice->setObjectName(kHistoryKey);
    chkHisNetPrice->setChecked(true);
    // At the right of the path row.
    static_cast<QBoxLayout*>(layout()->itemAt(1)->layout())->addWidget(chkHisNetPrice);
    // Drops the button's connections to this dialog first, so that a click runs just the slot
    // connected next, which calls the framework's handler itself.
    btnOK->disconnect(this);
    connect(btnOK, &QPushButton::clicked, this, &TStockNetPriceConfigForm::btnOKClick);
}

void TStockNetPriceConfigForm::ReadHistoryOption() {
    if (TaskNo <= 0) {
        return;
    }
    try {
        const TTranConfig config(GetConnectionString(), TaskNo);
        // A task without a stored value gets an unchecked box, although the constructor checks it.
        chkHisNetPrice->setChecked(config.ReadBool(QString::fromLatin1(metaObject()->className()), kHistoryKey, false));
    } catch (const std::exception& error) {
        // A failed read is logged and leaves the box as it was, so the dialog still opens.
        WriteHostLog(0, QStringLiteral("任务[") + QString::number(TaskNo) + QStringLiteral("]读取参数出错：") +
                            errorMessage(error));
    }
}

void TStockNetPriceConfigForm::showEvent(QShowEvent* event) {
    TQmImportDataConfigform::showEvent(event);
    ReadHistoryOption();
}

void TStockNetPriceConfigForm::btnOKClick() {
    // The framework's OK refuses an empty path and keeps the dialog open.
    const bool pathGiven = !edtFilePath->text().trimmed().isEmpty();
    TQmImportDataConfigform::btnOKClick();
    if (pathGiven && TaskNo > 0) {
        TTranConfig config(GetConnectionString(), TaskNo);
        config.WriteBool(QString::fromLatin1(metaObject()->className()), kHistoryKey, chkHisNetPrice->isChecked());
        SaveConfig(config);
    }
}

/*
 * Builds the configuration dialog: titles, the option for rows past their deadline, and a memo
 * that documents the file layout. The memo is put together from a fixed heading, one line for each
 * entry of StockIssueInfoColumns() and fixed notes. As the import reads by the same column table,
 * the documented positions and names follow it. The run asks for the option through ProcessAll().
 */
#include "basedata/securities/issues/StockIssueInfoImpConfigFrm.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "basedata/securities/issues/ObjStockIssueInfoImport.h"

namespace {

const char* const kHeader[] = {
    "  证券发行信息导入接口说明：",
    "      EXCEL文件：*.xls  Tarnel自定义格式",
    "      DBF文件  ：*.dbf  Tarnel自定义格式",
    "      文件名：ZQFXXX_YYYYMMDD.XLS 或 ZQFXXX_YYYYMMDD.DBF；数据库表：tIFsecuritisissueinfo",
    "      位置  字段名称    说明                      新增时的默认值(必填项不可为空)",
};

const char* const kNotes[] = {
    "  注意：",
    "      1.DBF文件和数据库表按字段名称读取；",
    "      2.Excel文件按列的位置读取，各列须按上述顺序排列；",
    "      3.第一行为字段名称，数据从第二行开始；",
    "      4.数据行之间不能有空行；",
    "      5.读取Excel文件需安装Microsoft Excel；",
    "      6.必填字段须填写，否则该行导入失败；选填字段在新增记录时取默认值，更新记录时保持不变；",
    "      7.数据库须为Oracle 9i或以上版本；",
    "      8.初步询价各字段须启用系统参数60021(启用网下申购询价流程)；",
    "      9.包含价格下限(BHXX)、包含价格上限(BHSX)已不再使用；",
    "      10.第56至68列的债券字段只对债券申购(k)及债券类资产的证券类别有效；",
    "      11.第72至75列的投标字段只对银行间市场有效，其他市场须为空或0；",
    "      12.招标标的为数量(4)时，数量单位为张。",
};

} // namespace

TStockIssueInfoImpConfigForm::TStockIssueInfoImpConfigForm(QWidget* owner, std::uint8_t mode)
    : TQmImportDataConfigform(owner, mode, QStringLiteral("h"), QStringLiteral("9")),
      ckIsDeal(new QCheckBox(QStringLiteral("缴款截止日期小于系统当前日期的数据不做处理"), this)) {
    setObjectName(QStringLiteral("StockIssueInfoImpConfigForm"));
    setWindowTitle(QStringLiteral("证券发行信息导入"));
    // The title label is looked up by object name; without one the base form's heading stays.
    if (auto* title = findChild<QLabel*>(QStringLiteral("lblTitle"))) {
        title->setText(QStringLiteral("证券发行信息导入配置"));
    }
    ckIsDeal->setObjectName(QStringLiteral("ckIsDeal"));
    if (auto* layout = qobject_cast<QVBoxLayout*>(this->layout())) {
        // Taking the memo's index puts the box directly above it. If the memo were not in this
        // layout, indexOf would give -1 and the box would go to the end.
        layout->insertWidget(layout->indexOf(mmMain), ckIsDeal);
    }
    SetFileFilter(5);
    for (const char* line : kHeader) {
        mmMain->appendPlainText(QString::fromUtf8(line));
    }
    const auto& columns = StockIssueInfoColumns();
    for (size_t i = 0; i < columns.size(); ++i) {
        // Positions are shown from 1, so index 0 appears as column 1. Negative widths pad on the
        // right, which keeps name and caption left-aligned.
        mmMain->appendPlainText(QStringLiteral("      %1  %2  %3  %4")
                                    .arg(i + 1, 4)
                                    .arg(QString::fromLatin1(columns[i].Name), -10)
                                    .arg(QString::fromUtf8(columns[i].Caption), -24)
                                    .arg(QString::fromUtf8(columns[i].InsertDefault)));
    }
    for (const char* line : kNotes) {
        mmMain->appendPlainText(QString::fromUtf8(line));
    }
}

bool TStockIssueInfoImpConfigForm::ProcessAll() const {
    return !ckIsDeal->isChecked();
}

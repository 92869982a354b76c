/*
 * Extends the common import settings dialog with three options for the share-capital import and a
 * description of the file format. The constructor adds the check boxes and the text. For a dialog
 * that belongs to a task, showEvent loads the options from the task's configuration and a click on
 * OK writes them back, with LoadConfig and SaveConfig using the same section and keys.
 */
#include "basedata/securities/imports/GBxxConfigfrm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "basedata/securities/imports/GBxxColumns.h"
#include "common/comm/qmCommLog.h"
#include "common/z9/Z9Public.h"
#include "platform/middleware/ClsBase.h"

namespace {

// Keys under which the options are stored; changing one would make saved settings read as false.
// The first two also serve as object names, whereas the third is lower case and differs from the
// object name of its check box.
const QString kSJSBondPrice = QStringLiteral("ckImportSJSBondPrice");
const QString kYSQYasCode = QStringLiteral("ckImportYSQYasCode");
const QString kUnBankByCode = QStringLiteral("chunbankimportbycode");

QStringList description() {
    QStringList lines{QStringLiteral("  证券分析数据导入接口说明"),
                      QStringLiteral("  文件格式：EXCEL文件(*.xls)、DBF文件(*.dbf)，均为Tarnel自定义格式，"),
                      QStringLiteral("      文件名为GBXX_YYYYMMDD.XLS、GBXX_YYYYMMDD.DBF；"),
                      QStringLiteral("      或数据库表tIFstockanalysis。"),
                      QStringLiteral("  证券类别的更新限于系统参数60413中的类别：") + GetSysParameter(60413, QString()),
                      QStringLiteral("  字段要求："),
                      QStringLiteral("      序号  字段名称            字段        是否必填")};
    // Numbers count from 1 here, while the cell check counts from 0: 日期 is number 8 in the text
    // and column 7 there. The widths 18 and 10 are negative to align the text left, and the number
    // is aligned right in two places.
    int number = 0;
    for (const TGBxxColumn& column : kGBxxColumns) {
        lines << QStringLiteral("      %1  %2  %3  %4")
                     .arg(++number, 2)
                     .arg(QString::fromUtf8(column.caption), -18)
                     .arg(QString::fromLatin1(column.column), -10)
                     .arg(QString::fromUtf8(column.entry));
    }
    return lines +
           QStringList{QStringLiteral("  注意："),
                       QStringLiteral("      1.DBF文件以【字段名称】匹配；"),
                       QStringLiteral("      2.EXCEL文件以【列序】匹配；"),
                       QStringLiteral("      3.EXCEL文件第一行为字段名称，不能为空，第二行开始为具体数据；"),
                       QStringLiteral("      4.数据中间不能有【空行】；"),
                       QStringLiteral("      5.导入EXCEL文件需要安装EXCEL；"),
                       QStringLiteral("      6.必填字段不填则导入当条数据失败；可填字段不填时，新增记录取默认值，"),
                       QStringLiteral("        更新记录不更新相关数据；"),
                       QStringLiteral("      7.从数据库表导入需要Oracle 9i及以上版本。")};
}

} // namespace

TGBxxConfigform::TGBxxConfigform(QWidget* owner, std::uint8_t mode)
    : TQmImportDataConfigform(owner, mode, QStringLiteral("3"), QStringLiteral("9")),
      ckImportSJSBondPrice(new QCheckBox(QStringLiteral("导入上交所债券公允价"), this)),
      ckImportYSQYasCode(new QCheckBox(QStringLiteral("文档提供发行人信息及原始权益人字段为发行人编码"), this)),
      chUnBankImportByCode(new QCheckBox(QStringLiteral("承销机构根据发行人代码导入"), this)) {
    setObjectName(QStringLiteral("GBxxConfigform"));
    ckImportSJSBondPrice->setObjectName(kSJSBondPrice);
    ckImportYSQYasCode->setObjectName(kYSQYasCode);
    chUnBankImportByCode->setObjectName(QStringLiteral("chUnBankImportByCode"));
    auto* options = new QVBoxLayout;
    for (QCheckBox* box : {ckImportSJSBondPrice, ckImportYSQYasCode, chUnBankImportByCode}) {
        options->addWidget(box);
    }
    if (auto* box = qobject_cast<QBoxLayout*>(layout())) {
        // Inserts the options ahead of the last item of the base layout: with three items they
        // take index 2 and the former last item moves behind them.
        box->insertLayout(box->count() - 1, options);
    }
    SetFileFilter(5);
    mmMain->setPlainText(mmMain->toPlainText() + QStringLiteral("\n\n\n") + description().join(u'\n'));
    // Qt calls directly connected slots in the order of connection, so this one runs after any
    // slot the base constructor attached to the same click.
    connect(btnOK, &QPushButton::clicked, this, &TGBxxConfigform::saveTaskOptions);
}

// The task number is looked at when the dialog is shown, not in the constructor. Each show reads
// the stored options again and replaces ticks that were not saved. Without a positive task number
// the boxes keep their state.
void TGBxxConfigform::showEvent(QShowEvent* event) {
    TQmImportDataConfigform::showEvent(event);
    if (TaskNo > 0) {
        TTranConfig config(GetConnectionString(), TaskNo);
        LoadConfig(config);
    }
}

void TGBxxConfigform::saveTaskOptions() {
    // Nothing is stored without a task, or while the file path is blank or consists of spaces.
    if (TaskNo > 0 && !edtFilePath->text().trimmed().isEmpty()) {
        TTranConfig config(GetConnectionString(), TaskNo);
        SaveConfig(config);
    }
}

// The section is the runtime class name, so a derived class with its own meta-object would keep
// its options in a section of its own. A failed read is logged and the dialog stays usable: boxes
// set before the failure keep the loaded values, the others what they had.
void TGBxxConfigform::LoadConfig(TTranConfig& config) {
    const QString section = QString::fromLatin1(metaObject()->className());
    try {
        ckImportSJSBondPrice->setChecked(config.ReadBool(section, kSJSBondPrice, false));
        ckImportYSQYasCode->setChecked(config.ReadBool(section, kYSQYasCode, false));
        chUnBankImportByCode->setChecked(config.ReadBool(section, kUnBankByCode, false));
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("任务[") + QString::number(TaskNo) + QStringLiteral("]读取参数出错：") +
                            QString::fromUtf8(error.what()));
    }
}

// Uses the same section and keys as LoadConfig; a change to one method has to be made in the other
// as well.
void TGBxxConfigform::SaveConfig(TTranConfig& config) {
    const QString section = QString::fromLatin1(metaObject()->className());
    config.WriteBool(section, kSJSBondPrice, ckImportSJSBondPrice->isChecked());
    config.WriteBool(section, kYSQYasCode, ckImportYSQYasCode->isChecked());
    config.WriteBool(section, kUnBankByCode, chUnBankImportByCode->isChecked());
}

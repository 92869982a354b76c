/*
 * Supplies the texts of the share adjustment import and turns each record of its file into a grid
 * row. The base class runs the import and calls importRow once per record, after loadLookups has
 * stored the funds the check needs. An accepted record only becomes a row of the grid's dataset;
 * nothing is sent from here.
 */
#include "holdings/cash/batch/ObjShareBatchOpImport.h"

#include "import/BlockImportParser.h"
#include "import/DataFileParse.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

TBatchImportTexts shareTexts() {
    // The braces fill the struct by position, so this order must follow the members of
    // TBatchImportTexts; two swapped strings would still compile.
    TBatchImportTexts texts{QStringLiteral("Z"),
                            QStringLiteral("SHARE"),
                            QStringLiteral("您选择的不是份额调整的数据文件!"),
                            QStringLiteral("您选择的不是当天的份额调整业务数据!"),
                            QStringLiteral("份额调整批量导入"),
                            QStringLiteral("份额调整批量业务导入"),
                            QStringLiteral("份额调整批量操作导入"),
                            QStringLiteral("份额调整批量操作导入信息"),
                            QStringLiteral("份额调整批量导入"),
                            QStringLiteral("份额调整批量信息导入"),
                            batchimport::MemoHead(QStringLiteral("份额调整批量"), QStringLiteral("SHARE"))};
    texts.memo << QStringLiteral("  @JJ@名称            第一列    必填       在Tarnel系统中的@JJ@名称。")
               << QStringLiteral(
                      "  调整方式            第二列    必填       调整份额的方式 1-按实际值调整 2-按差值调整，填1或2。")
               << QStringLiteral(
                      "  调整份额            第三列    必填       调整的目标份额或者变动份额，长度为16位(两位小数)。")
               << QStringLiteral("  备注                第四列    可填       用户定义＋自动生成,不得超过64个字符。");
    texts.memo << batchimport::MemoTail(QStringLiteral("SHARE"));
    return texts;
}

} // namespace

TshareBatchOpImport::TshareBatchOpImport(QObject* owner) : TBatchOpImportBase(owner, shareTexts()) {}

int TshareBatchOpImport::importRow(TDataFileParser& file, TQMQuery& grid, QString& msg) {
    // Column indexes start at 0, so the column the memo calls the first is cell 0. A column the
    // row lacks arrives as a null string, and the check below decides about it.
    const TShareImportXls read{batchimport::Cell(file, 0, QString()), batchimport::Cell(file, 1, QString()),
                               batchimport::Cell(file, 2, QString()), batchimport::Cell(file, 3, QString())};
    TShareImport record;
    ResetRecord(record);
    // Checked before Append, so a refused record leaves no half-filled row in the grid.
    if (CheckShareImportRecord(record, read, msg, m_funds) != 0) {
        return -1;
    }
    grid.Append();
    grid.FieldByName(QStringLiteral("L_FUND_ID"))->setAsString(record.FundId);
    grid.FieldByName(QStringLiteral("VC_FUND_CODE"))->setAsString(FundInfoA(record.FundId.toInt()).vc_fund_code);
    grid.FieldByName(QStringLiteral("CHANGETYPE"))->setAsString(record.ChangeType);
    // Fixed notation with two decimals: 1234.5 becomes 1234.50, and 10000000 becomes 10000000.00
    // rather than an exponent form.
    grid.FieldByName(QStringLiteral("EN_FUND_SHARE"))->setAsString(QString::number(record.Share, 'f', 2));
    grid.FieldByName(QStringLiteral("VC_MEMO"))->setAsString(record.Remark);
    grid.Post();
    return 0;
}

MAVU_REGISTER_IMPORT(TshareBatchOpImport)

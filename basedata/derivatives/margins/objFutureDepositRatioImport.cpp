/*
 * Imports margin ratios from DBF or Excel files by filling in the steps of the block import.
 * ReadFileRecord turns a file row into a record, AfterReading loads the look-ups, CheckRecord
 * tests a record against them, and RecordSQL chooses an update or an insert. AfterReading has to
 * run before the checks and the SQL, because both use what it loads.
 */
#include "basedata/derivatives/margins/objFutureDepositRatioImport.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/QMADOQuery.h"
#include "import/DataFileParse.h"
#include "import/QmImportDataConfigfrm.h"
#include "import/QmImportDataProgressFrm.h"
#include "import/QmImportPublic.h"

namespace {

const QString kTitle = QStringLiteral("境外期货保证金信息导入");
const QString kTableRefused = QStringLiteral("只支持文档导入,请设置正确的路径!");

/// The look-up query's first column, matched exactly.
QSet<QString> lookupOf(TQMADOQuery& query, const QString& sql) {
    // The set holds trimmed values and folds duplicates; a query without rows gives an empty set,
    // against which no value matches.
    QSet<QString> values;
    query.OpenSQL(sql);
    for (query.First(); !query.GetEof(); query.Next()) {
        values.insert(query.GetFields().first()->AsString().trimmed());
    }
    return values;
}

} // namespace

MAVU_REGISTER_IMPORT(TFutureDepositRatioImport)

TFutureDepositRatioImport::TFutureDepositRatioImport(QObject* owner)
    : TBlockImportFrame(owner, QStringLiteral("Y"), kTitle, 4) {
    ProgressForm().setWindowTitle(kTitle);
    ProgressForm().lblTitle->setText(QStringLiteral("境外期货保证金导入信息"));
    PrepareConfig(ConfigForm());
}

void TFutureDepositRatioImport::PrepareConfig(TQmImportDataConfigform& config) {
    config.setWindowTitle(kTitle);
    config.SetFileFilter(5);
    config.mmMain->setPlainText(DepositRatioMemoLines().join(u'\n'));
}

bool TFutureDepositRatioImport::Execute() {
    // Reset for each run: a run that stops before AfterWriting must not report the result of an
    // earlier one.
    m_written = false;
    return TBlockImportParser::Execute() && m_written;
}

void TFutureDepositRatioImport::AfterWriting() {
    m_written = ProgressForm().Count(TQmImportDataProgressFrm::ckSuccess) > 0;
}

std::unique_ptr<TImportRecord> TFutureDepositRatioImport::ReadFileRecord(TDataFileParser& file, int row) {
    const bool dbf = file.FileType() == TDataFileParser::ftDbf;
    if (!dbf && file.FileType() != TDataFileParser::ftExcel) {
        throw TImportAbort(QStringLiteral("不支持的接口文件类型！"));
    }
    QStringList cells;
    try {
        // DBF cells are found by field name and Excel cells by position, but both are gathered in
        // the order of kDepositRatioColumns, so the record is built the same way from either
        // source.
        for (const TDepositRatioColumn& column : kDepositRatioColumns) {
            cells.append(dbf ? file.FieldByName(QLatin1String(column.Field)).GetValue()
                             : file.GetField(column.Position).GetValue());
        }
    } catch (const MavuError&) {
        // One cell that cannot be read aborts the import with a format message instead of skipping
        // its row.
        throw TImportAbort(QStringLiteral("接口文件格式不正确，请检查！"));
    }
    return std::make_unique<TFutureDepositRatio>(DepositRatioRowOf(cells, row));
}

std::unique_ptr<TImportRecord> TFutureDepositRatioImport::ReadTableRecord(TQMADOQuery&, int) {
    throw TImportAbort(kTableRefused);
}

QString TFutureDepositRatioImport::RecordKey(const TImportRecord& record) const {
    // The unchecked cast holds because ReadFileRecord makes only TFutureDepositRatio records and
    // ReadTableRecord always throws. CheckRecord and RecordSQL rely on the same rule.
    return DepositRatioRowKey(static_cast<const TFutureDepositRatio&>(record));
}

QString TFutureDepositRatioImport::DuplicateText(int earlierRow, int laterRow) const {
    return DepositRatioDuplicateText(earlierRow, laterRow);
}

QString TFutureDepositRatioImport::ReadEndText() const {
    return QStringLiteral("导入数据信息处理结束，开始导入...");
}

void TFutureDepositRatioImport::AfterReading() {
    if (ConfigForm().IsDatabaseSource) {
        throw TImportAbort(kTableRefused);
    }
    m_lookups.Brokers = lookupOf(Query(1), QStringLiteral(" select vc_broker_no from tbroker"));
    m_lookups.CreditAssets =
        lookupOf(Query(2), QStringLiteral(" select l_asset_id from tasset where c_credit_asset = 'A' "));
    m_lookups.ForeignFutures = lookupOf(Query(3), QStringLiteral(" select vc_inter_code from tmavufuturesinfo "));
    // What a new row takes beside the file's columns, so that the margin list shows it.
    m_contracts.clear();
    // Query(3) can be reopened here because lookupOf has already copied its earlier result into a
    // set.
    TQMADOQuery& contracts = Query(3);
    contracts.OpenSQL(QStringLiteral(
        "select a.vc_inter_code, a.l_kind_no, b.c_market_no, c.vc_currency_no from tfuturesinfo a, tstockinfo b, "
        "tmavufuturekind c where a.vc_inter_code = b.vc_inter_code(+) and a.l_kind_no = c.l_kind_no(+)"));
    // Fields are read in select order: contract code, kind, market, currency. The outer joins keep
    // contracts that lack a market or currency row, and if a code comes twice the later row
    // replaces the earlier one.
    for (contracts.First(); !contracts.GetEof(); contracts.Next()) {
        const QList<TField*> fields = contracts.GetFields();
        m_contracts.insert(fields[0]->AsString().trimmed(),
                           {fields[1]->AsString(), fields[2]->AsString(), fields[3]->AsString()});
    }
    m_orgId = GetLoginOrgID();
}

TBlockImportParser::TRowCheck TFutureDepositRatioImport::CheckRecord(TImportRecord& record) {
    const QString fault =
        CheckDepositRatioRow(static_cast<TFutureDepositRatio&>(record), m_lookups, QmImportPublic::GetInitDate());
    if (fault.isEmpty()) {
        return TRowCheck::Passed;
    }
    ProgressForm().AddInfo(fault);
    return TRowCheck::Failed;
}

QString TFutureDepositRatioImport::RecordSQL(TImportRecord& record) {
    const auto& row = static_cast<const TFutureDepositRatio&>(record);
    // A stored row is updated and needs no contract data; only a new row goes on to the look-up
    // below.
    if (QmImportPublic::ExecuteSQL(DepositRatioCountSQL(row)).toInt() != 0) {
        return DepositRatioUpdateSQL(row);
    }
    // An unknown code yields a default contract, so the empty kind below covers both a contract
    // that was not found and one found without a kind.
    const TDepositRatioContract contract = m_contracts.value(row.InterCode);
    if (contract.KindNo.isEmpty()) {
        // The kind is required: such a row would fail the whole block it is written in.
        ProgressForm().AddInfo(DepositRatioContractFault(row));
        return {};
    }
    return DepositRatioInsertSQL(row, contract, m_orgId);
}

/*
 * Turns the rows of a fee file or an interface table into SQL statements that change the stored
 * fee settings. A row is first read as 21 cells, from which FeeRowOf builds the record.
 * AfterReading then indexes the look-ups and the match keys of the settings already in tfee.
 * CheckRecord tests a record against those look-ups and completes its fund and kind, which
 * RecordSQL needs to find out whether the setting is stored. AfterReading must therefore run
 * before CheckRecord, and CheckRecord before RecordSQL.
 */
#include "basedata/derivatives/fees/ObjFuturesFeeSetInfoImport.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "common/comm/qmCommLog.h"
#include "common/syspublic/QMADOQuery.h"
#include "import/DataFileParse.h"
#include "import/QmImportDataConfigfrm.h"
#include "import/QmImportDataProgressFrm.h"
#include "import/QmImportPublic.h"
#include "platform/dataset/Field.h"

namespace {

const QString kTitle = QStringLiteral("费用信息设置导入");

// AfterReading picks these columns by position, so a column added, removed or moved here shifts
// the indexes v[0] to v[13] used there.
const char* const kStoredSQL = "select t.l_fund_id,t.vc_seat_id,t.c_fee_type,t.c_market_no,t.c_stock_type,"
                               "t.c_entrust_direction,t.vc_broker_no,t.l_kind_no,t.c_close_direction,t.en_min,"
                               "t.en_max,t.l_combi_id,t.C_BUSIN_CLASS,t.L_ORG_ID  from tfee t ";

const char* const kFuturesMarketsSQL =
    "select to_char(nvl(WMSYS.WM_CONCAT(c_market_no),'')) as c_market_no from (select b.c_market_no from TMARKETINFO "
    "b where instr(b.vc_busin_classes,'4')>0 or instr(b.vc_busin_classes,'r')>0) ";

/// The futures markets wrapped in commas. The import unit's shared query and its lock live as long as the
/// module, so parsers of two fee frames may read it in turn.
QString futuresMarkets() {
    // A result of "A,B" becomes ",A,B,", so the first and last market have a comma on both sides
    // just like one in the middle.
    return u',' + QmImportPublic::ExecuteSQL(QString::fromLatin1(kFuturesMarketsSQL)).toString() + u',';
}

QStringList rowValues(const TQMADOQuery& query) {
    QStringList values;
    for (const TField* field : query.GetFields()) {
        values.append(field->AsString());
    }
    return values;
}

} // namespace

MAVU_REGISTER_IMPORT(TFuturesFeeInfoImport)

TFuturesFeeInfoImport::TFuturesFeeInfoImport(QObject* owner)
    : TBlockImportFrame(owner, QStringLiteral("z"), kTitle, 4) {
    ProgressForm().setWindowTitle(QStringLiteral("费用信息"));
    ProgressForm().lblTitle->setText(QStringLiteral("费用信息导入"));
    PrepareConfig(ConfigForm());
}

void TFuturesFeeInfoImport::PrepareConfig(TQmImportDataConfigform& config) {
    config.setWindowTitle(QStringLiteral("费用信息"));
    config.SetFileFilter(5);
    config.mmMain->setPlainText(FeeMemoLines().join(u'\n'));
}

void TFuturesFeeInfoImport::PrepareRun() {
    // RecordSQL hands this stored date to FeeRowSQL for each row instead of asking for it again,
    // so the statements of a run share one date.
    m_businessDate = QmImportPublic::GetInitDateStr();
}

std::unique_ptr<TImportRecord> TFuturesFeeInfoImport::ReadFileRecord(TDataFileParser& file, int row) {
    if (file.FileType() != TDataFileParser::ftExcel) {
        throw TImportAbort(QStringLiteral("不支持的接口文件类型！"));
    }
    QStringList cells;
    try {
        // These 19 columns are required: a read failure in one of them aborts the import instead
        // of refusing the single row.
        for (int position = 0; position < 19; ++position) {
            cells.append(file.GetField(position).GetValue());
        }
    } catch (const MavuError&) {
        throw TImportAbort(QStringLiteral("接口文件格式不正确，请检查！"));
    }
    // The business class and the precision type may be missing from older files.
    for (int position : {19, 20}) {
        // Each position has its own try, so a missing column 19 still adds an empty cell and
        // column 20 keeps its place in the list, which FeeRowOf reads by order.
        try {
            cells.append(file.GetField(position).GetValue());
        } catch (const MavuError&) {
            cells.append(QString());
        }
    }
    return std::make_unique<TFuturesFeeInfo>(FeeRowOf(cells, row));
}

std::unique_ptr<TImportRecord> TFuturesFeeInfoImport::ReadTableRecord(TQMADOQuery& table, int row) {
    QStringList cells;
    for (const char* name : kFeeColumnNames) {
        const TField* field = table.FieldByName(QLatin1String(name));
        // A column that is not found gives an empty cell rather than an abort, which keeps the
        // later cells at their positions.
        cells.append(field != nullptr ? field->AsString() : QString());
    }
    return std::make_unique<TFuturesFeeInfo>(FeeRowOf(cells, row));
}

QString TFuturesFeeInfoImport::RecordKey(const TImportRecord& record) const {
    return FeeRowKey(static_cast<const TFuturesFeeInfo&>(record));
}

QString TFuturesFeeInfoImport::DuplicateText(int earlierRow, int laterRow) const {
    return QStringLiteral("第") + QString::number(earlierRow) + QStringLiteral("行数据与第") +
           QString::number(laterRow) + QStringLiteral(" 行数据相同。");
}

QString TFuturesFeeInfoImport::ReadEndText() const {
    return QStringLiteral("导入数据信息处理结束，开始导入...");
}

void TFuturesFeeInfoImport::AfterReading() {
    const QString lookupSQL = FeeLookupSQL();
    WriteLogLine(QStringLiteral("queryInfo：") + lookupSQL);
    // Starting from an empty index keeps values of an earlier run from letting a row pass;
    // m_stored is cleared below for the same reason.
    m_lookups = TFeeLookups();
    TQMADOQuery& lookups = Query(1);
    lookups.OpenSQL(lookupSQL);
    for (lookups.First(); !lookups.GetEof(); lookups.Next()) {
        AddFeeLookup(m_lookups, rowValues(lookups));
    }
    Query(2).OpenSQL(QStringLiteral(
        "select t.l_fund_id,t1.l_combi_id from tfundinfo t ,tcombi t1 where t.l_fund_id = t1.l_fund_id(+)"));
    m_stored.clear();
    TQMADOQuery& stored = Query(3);
    stored.OpenSQL(QString::fromLatin1(kStoredSQL));
    for (stored.First(); !stored.GetEof(); stored.Next()) {
        // The values follow the select list of kStoredSQL while the key has its own order: the
        // market comes fourth in the query, so it is v[3], but stands second in the key.
        const QStringList v = rowValues(stored);
        // In the order of the match: fund, market, seat, fee type, direction, close direction, type, kind,
        // broker, band, combi, business class, company.
        m_stored.insert(
            FeeMatchKey({v[0], v[3], v[1], v[2], v[5], v[8], v[4], v[7], v[6], v[9], v[10], v[11], v[12], v[13]}));
    }
}

TBlockImportParser::TRowCheck TFuturesFeeInfoImport::CheckRecord(TImportRecord& record) {
    auto& row = static_cast<TFuturesFeeInfo&>(record);
    // The row is passed by reference because the check also writes the resolved fund, kind and
    // defaults into it, and RecordSQL builds its match key from them.
    const TFeeRowFault fault = CheckFeeRow(row, m_lookups, futuresMarkets());
    if (fault.Message.isEmpty()) {
        return TRowCheck::Passed;
    }
    if (fault.Caption.isEmpty()) {
        ProgressForm().AddInfo(fault.Message);
    } else {
        ProgressForm().AddRowError(row.RowNo, fault.Caption, fault.Value, fault.Message);
    }
    return TRowCheck::Failed;
}

QString TFuturesFeeInfoImport::RecordSQL(TImportRecord& record) {
    const auto& row = static_cast<const TFuturesFeeInfo&>(record);
    // The set is not changed here, so a match means that the setting was in tfee when AfterReading
    // ran. An empty statement stands for a delete without a match, which is reported below.
    const QString sql = FeeRowSQL(row, m_stored.contains(FeeMatchKey(row)), m_businessDate);
    if (sql.isEmpty()) {
        ProgressForm().AddInfo(QStringLiteral("第") + QString::number(row.RowNo) +
                               QStringLiteral("行数据在费用信息中不存在，无法删除!"));
    }
    return sql;
}

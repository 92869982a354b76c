/*
 * Imports exchange traders from an Excel sheet and inserts or updates them under their rival.
 * After the rows are read, AfterReading loads the rival ids by code and the stored traders among
 * the ids of the file, so CheckRow needs no query of its own. CheckRow also fills in RivalId and
 * Stored, which BuildRowSQL depends on; a row must therefore be checked before its statement is
 * built. ReleaseRun drops both lookup maps.
 */
#include "counterparties/traders/ObjStockRivalTradersImport.h"

#include <QDateTime>

#include "common/comm/qmComm.h"
#include "common/syspublic/QMADOQuery.h"
#include "counterparties/traders/StockRivalTradersConfigForm.h"
#include "counterparties/traders/StockRivalTradersProgressFrm.h"
#include "framework/templates/core/SqlLiteral.h"
#include "import/DataFileParse.h"
#include "import/ImportStatement.h"
#include "import/QmImportDataConfigfrm.h"
#include "import/QmImportDataProgressFrm.h"
#include "import/QmImportPublic.h"

namespace {

const QString kTitle = QStringLiteral("交易所交易员信息导入");

/// The trader ids one lookup of the stored traders binds.
constexpr int kIdsPerLookup = 500;

/// The optional columns of a trader with the fields of their values.
constexpr std::pair<const char*, QString TStockRivalTraders::*> kOptionalColumns[] = {
    {"vc_phone", &TStockRivalTraders::Phone},     {"vc_fax", &TStockRivalTraders::Fax},
    {"vc_email", &TStockRivalTraders::Email},     {"vc_msn", &TStockRivalTraders::Msn},
    {"vc_address", &TStockRivalTraders::Address}, {"vc_postcode", &TStockRivalTraders::Postcode}};

} // namespace

MAVU_REGISTER_IMPORT(TStockRivalTradersImport)

TStockRivalTradersImport::TStockRivalTradersImport(QObject* owner)
    : TBlockImportFrame(
          owner, QStringLiteral("@"), kTitle, 2,
          [](std::uint8_t mode) { return std::make_unique<TStockRivalTradersConfigFrm>(nullptr, mode); },
          std::make_unique<TStockRivalTradersProgressForm>()) {}

void TStockRivalTradersImport::PrepareRun() {
    WriteHostLog(1, QStringLiteral("交易所交易员信息数据导入【读取数据预处理开始】"));
    // Start of the reading time that AfterReading logs in milliseconds.
    m_started = QDateTime::currentMSecsSinceEpoch();
}

std::unique_ptr<TImportRecord> TStockRivalTradersImport::ReadFileRecord(TDataFileParser& file, int row) {
    auto record = std::make_unique<TStockRivalTraders>();
    record->RowNo = row;
    // For other file types the record carries its row number only, and CheckRow refuses it for its
    // missing rival code.
    if (file.FileType() != TDataFileParser::ftExcel) {
        return record;
    }
    // The order here is the column order of the sheet, from the rival code at position 0 to the
    // postcode at 8. A further field also needs the loop bound of 9 raised.
    QString* const fields[] = {&record->RivalCode, &record->TraderId, &record->TraderName,
                               &record->Phone,     &record->Fax,      &record->Email,
                               &record->Msn,       &record->Address,  &record->Postcode};
    try {
        for (int position = 0; position < 9; ++position) {
            *fields[position] = file.GetField(position).GetValue();
        }
    } catch (const MavuError&) {
        // A cell that cannot be read, even an optional one, ends the whole import; the checks in
        // CheckRow refuse only their own row.
        throw TImportAbort(QStringLiteral("接口文件格式不正确，请检查！"));
    }
    return record;
}

// Yields no record for a table row; rows come from files alone.
std::unique_ptr<TImportRecord> TStockRivalTradersImport::ReadTableRecord(TQMADOQuery&, int) {
    return nullptr;
}

// The trader id alone is the key, without the rival code. The single lookup per id in
// readStoredRivals rests on this.
QString TStockRivalTradersImport::RecordKey(const TImportRecord& record) const {
    return static_cast<const TStockRivalTraders&>(record).TraderId;
}

QString TStockRivalTradersImport::ReadEndText() const {
    return QStringLiteral("导入数据信息预处理结束，开始导入...");
}

void TStockRivalTradersImport::AfterReading() {
    WriteHostLog(1, QStringLiteral("交易所交易员信息导入【读取数据预处理完成，耗时：") +
                        QString::number(QDateTime::currentMSecsSinceEpoch() - m_started) + QStringLiteral("毫秒】"));
    m_rivalsByCode.clear();
    TQMADOQuery& rivals = Query(1);
    rivals.OpenSQL(QStringLiteral("select vc_rival_code, l_rival_id from ttraderival"));
    for (rivals.First(); !rivals.GetEof(); rivals.Next()) {
        // Ids are collected in a list per code, so that CheckRow can tell an unknown code from one
        // that several rivals share.
        m_rivalsByCode[rivals.FieldByName(QStringLiteral("vc_rival_code"))->AsString()].append(
            rivals.FieldByName(QStringLiteral("l_rival_id"))->Value().toString());
    }
    rivals.Close();
    // Needs the complete set of records, as it gathers the trader ids from them.
    readStoredRivals();
}

void TStockRivalTradersImport::readStoredRivals() {
    // Rows are unique by trader id, so no row of the run changes what another one finds: the file's ids are
    // looked up before the first block, a chunk at a time; the last chunk repeats its last id.
    m_storedRivals.clear();
    // The number of placeholders is fixed, so one statement serves every chunk. The first is part
    // of the text and the loop adds :2 to :500.
    QString sql = QStringLiteral("select vc_trader_id, l_rival_id from TSTOCKRIVALTRADER where vc_trader_id in (:1");
    for (int i = 2; i <= kIdsPerLookup; ++i) {
        sql += QStringLiteral(",:") + QString::number(i);
    }
    TImportStatement lookup(Database(), sql + u')');
    QVariantList chunk;
    chunk.reserve(kIdsPerLookup);
    const auto lookUp = [this, &lookup, &chunk] {
        // Fills up a short chunk, since every placeholder needs a value; repeated ids in an "in"
        // list find no extra rows. With 1203 ids the chunks hold 500, 500 and 203, the last one
        // padded with 297 copies. The chunk must not be empty, because last() needs an element.
        while (chunk.size() < kIdsPerLookup) {
            chunk.append(chunk.last());
        }
        const mavu::sql::ResultSet stored = lookup.Rows(chunk);
        for (size_t row = 0; row < stored.rowCount(); ++row) {
            const QString id = stored.value(row, 0).toVariant().toString();
            // If a trader id is stored more than once, the first row returned decides its rival.
            if (!m_storedRivals.contains(id)) {
                m_storedRivals.insert(id, stored.value(row, 1).toVariant().toString());
            }
        }
        chunk.clear();
    };
    for (const auto& record : Records().rows()) {
        // Rows without a trader id are left out; CheckRow refuses them anyway.
        if (const QString& id = static_cast<const TStockRivalTraders&>(*record).TraderId; !id.isEmpty()) {
            chunk.append(id);
            if (chunk.size() == kIdsPerLookup) {
                lookUp();
            }
        }
    }
    // Nothing is left over when the number of ids is an exact multiple of 500, and lookUp must not
    // run on an empty chunk.
    if (!chunk.isEmpty()) {
        lookUp();
    }
}

void TStockRivalTradersImport::ReleaseRun() {
    m_rivalsByCode.clear();
    m_storedRivals.clear();
}

// Returns at the first problem and logs it. Required fields come first, then their lengths, then
// the rival, and the optional fields last.
bool TStockRivalTradersImport::CheckRow(TStockRivalTraders& row) {
    const std::pair<const QString*, const char*> required[] = {
        {&row.RivalCode, "交易对手编号"}, {&row.TraderId, "交易员ID"}, {&row.TraderName, "交易员名称"}};
    for (const auto& [value, caption] : required) {
        if (value->isEmpty()) {
            ProgressForm().AddInfo(QStringLiteral("数据有误:第") + QString::number(row.RowNo) +
                                   QStringLiteral("行:数据不完整,必须至少包含[") + QString::fromUtf8(caption) +
                                   QStringLiteral("]字段！"));
            return false;
        }
    }
    const std::tuple<const QString*, const char*, int> lengths[] = {
        {&row.RivalCode, "交易对手编号", 32}, {&row.TraderId, "交易员ID", 32}, {&row.TraderName, "交易员名称", 100}};
    for (const auto& [value, caption, limit] : lengths) {
        // The limit itself is allowed: a trader id of 32 characters passes, one of 33 is refused.
        if (value->length() > limit) {
            ProgressForm().AddRowError(row.RowNo, QString::fromUtf8(caption), *value,
                                       QStringLiteral("长度超过了%1位").arg(limit));
            return false;
        }
    }
    // An unknown code gives an empty list, so the one comparison of the size covers both none and
    // several.
    const QStringList rivals = m_rivalsByCode.value(row.RivalCode);
    if (rivals.size() != 1) {
        ProgressForm().AddRowError(row.RowNo, QStringLiteral("交易对手编号"), row.RivalCode,
                                   rivals.isEmpty() ? QStringLiteral("在系统中不存在")
                                                    : QStringLiteral("在交易对手表中存在多条数据，此条不导入，请检查"));
        return false;
    }
    row.RivalId = rivals.first();
    const auto storedRival = m_storedRivals.constFind(row.TraderId);
    // A trader cannot be moved to another rival. If T1 is stored under rival 7, a row for rival 9
    // is refused and a row for rival 7 becomes an update; if T1 is not stored, the row becomes an
    // insert.
    if (storedRival != m_storedRivals.cend() && *storedRival != row.RivalId) {
        ProgressForm().AddRowError(row.RowNo, QStringLiteral("交易员ID"), row.TraderId,
                                   QStringLiteral("在系统中已经存在，并且与系统中该记录的交易对手序号不一致，不导入"));
        return false;
    }
    row.Stored = storedRival != m_storedRivals.cend();
    const std::tuple<const QString*, const char*, int> optional[] = {
        {&row.Phone, "电话", 32}, {&row.Fax, "传真", 32},      {&row.Email, "Email", 32},
        {&row.Msn, "MSN", 50},    {&row.Address, "地址", 256}, {&row.Postcode, "邮政编码", 6}};
    for (const auto& [value, caption, limit] : optional) {
        if (!value->isEmpty() && value->length() > limit) {
            ProgressForm().AddRowError(row.RowNo, QString::fromUtf8(caption), *value,
                                       QStringLiteral("长度超过%1位").arg(limit));
            return false;
        }
    }
    return true;
}

// Expects a row that CheckRow has passed, since RivalId and Stored are set there.
QString TStockRivalTradersImport::BuildRowSQL(const TStockRivalTraders& row) {
    // Appended in place, literals too: the statement is built once per row of the file.
    QString sql;
    sql.reserve(256);
    if (row.Stored) {
        sql += u"update tstockrivaltrader set vc_trader_name = ";
        AppendQuotedStr(sql, row.TraderName);
        // Only filled optional fields are written, so an empty cell leaves the stored phone or
        // address unchanged.
        for (const auto& [column, field] : kOptionalColumns) {
            if (const QString& value = row.*field; !value.isEmpty()) {
                sql += u',';
                sql += QLatin1String(column);
                sql += u" = ";
                AppendQuotedStr(sql, value);
            }
        }
        sql += u" where l_rival_id = ";
        // Appended without quotes because it is the l_rival_id read from ttraderival, not a text
        // from the file.
        sql += row.RivalId;
        sql += u" and vc_trader_id = ";
        AppendQuotedStr(sql, row.TraderId);
        sql += u';';
        return sql;
    }
    sql += u"insert into tstockrivaltrader (l_rival_id,vc_trader_id,vc_trader_name";
    // This loop and the one after the values must skip the same fields, or values would land in
    // the wrong columns. With only phone and email filled, the columns added are vc_phone and
    // vc_email, followed by just those two values.
    for (const auto& [column, field] : kOptionalColumns) {
        if (!(row.*field).isEmpty()) {
            sql += u',';
            sql += QLatin1String(column);
            sql += u' ';
        }
    }
    sql += u") values ( ";
    sql += row.RivalId;
    sql += u',';
    AppendQuotedStr(sql, row.TraderId);
    sql += u',';
    AppendQuotedStr(sql, row.TraderName);
    for (const auto& [column, field] : kOptionalColumns) {
        if (const QString& value = row.*field; !value.isEmpty()) {
            sql += u',';
            AppendQuotedStr(sql, value);
        }
    }
    sql += u");";
    return sql;
}

TBlockImportParser::TRowCheck TStockRivalTradersImport::CheckRecord(TImportRecord& record) {
    return CheckRow(static_cast<TStockRivalTraders&>(record)) ? TRowCheck::Passed : TRowCheck::Failed;
}

QString TStockRivalTradersImport::RecordSQL(TImportRecord& record) {
    return BuildRowSQL(static_cast<const TStockRivalTraders&>(record));
}

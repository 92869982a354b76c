/*
 * Imports rivals from Excel, DBF or a database table, adding or updating them. Each reader brings
 * its source into one list of values in the same order, from which a TTradeRival is made. After
 * reading, AfterReading loads the existing rivals, banks and dictionary codes into m_snapshot;
 * CheckRecord and RecordSQL both work from it, so it must be filled before they run. System
 * parameter 60340 decides whether unknown rivals may be added or just existing ones updated.
 */
#include "counterparties/rivals/ObjTradeRivalImport.h"

#include "common/syspublic/QMADOQuery.h"
#include "counterparties/rivals/TradeRivalConfig.h"
#include "counterparties/rivals/TradeRivalProgress.h"
#include "import/DataFileParse.h"
#include "import/QmImportDataConfigfrm.h"
#include "import/QmImportDataProgressFrm.h"
#include "import/QmImportPublic.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/Field.h"

namespace {

const QString kTitle = QStringLiteral("交易对手信息导入");

/// The values a DBF file must hold (columns 1 to 7 and 12 to 17); a table also DSBH.
constexpr int kDbfRequired = 13;

// The entry '!' is left out, so it does not count among the permitted codes.
QString itemsSQL(int dictionary) {
    return QStringLiteral("select c_lemma_item from tdictionary where l_dictionary_no = ") +
           QString::number(dictionary) + QStringLiteral(" and c_lemma_item <> '!'");
}

} // namespace

MAVU_REGISTER_IMPORT(TTradeRivalImport)

TTradeRivalImport::TTradeRivalImport(QObject* owner)
    : TBlockImportFrame(
          owner, QStringLiteral("f"), kTitle, 3,
          [](std::uint8_t mode) { return std::make_unique<TTradeRivalConfigForm>(nullptr, mode); },
          std::make_unique<TTradeRivalProgressForm>()) {
    PrepareConfig(ConfigForm());
}

// The parameter is read before the base call, so the flag already holds its value while the base
// sets up the connection.
bool TTradeRivalImport::InitConnection(const QString& connectionText) {
    m_addAllowed = QmImportPublic::GetSysParameter(60340, true).toBool();
    return TBlockImportFrame::InitConnection(connectionText);
}

void TTradeRivalImport::PrepareConfig(TQmImportDataConfigform& config) {
    static_cast<TTradeRivalConfigForm&>(config).SetAddAllowed(m_addAllowed);
}

void TTradeRivalImport::PrepareRun() {
    ProgressForm().AddInfo(QStringLiteral("交易对手导入根据对手编号、对手名称更新对手资料!"));
    ProgressForm().MarkLastLineRed();
    if (!m_addAllowed) {
        ProgressForm().AddInfo(QStringLiteral("系统参数60340选择不新增对手资料，只更新已存在的资料!"));
        ProgressForm().MarkLastLineRed();
    }
}

std::unique_ptr<TImportRecord> TTradeRivalImport::ReadFileRecord(TDataFileParser& file, int) {
    QStringList values;
    if (file.FileType() == TDataFileParser::ftExcel) {
        try {
            // These 17 positions must all be readable, even the four that are not used; a sheet
            // too narrow for them ends the import as a wrong format.
            for (int position = 0; position < 17; ++position) {
                values.append(file.GetField(position).GetValue());
            }
        } catch (const MavuError&) {
            throw TImportAbort(QStringLiteral("接口文件格式不正确，请检查！"));
        }
        // Keeps positions 0 to 6 and 11 to 16 and drops 7 to 10: 7 + 6 = 13 values, which is
        // kDbfRequired. The order has to agree with TradeRivalImportFields(), since all sources go
        // through TradeRivalOf.
        values = values.mid(0, 7) + values.mid(11, 6);
        // These nine columns are optional: one that cannot be read gives an empty text, which
        // keeps the later values in their places. A full Excel list thus has 13 + 9 = 22 values.
        // Position 17 is skipped.
        for (int position : {18, 19, 20, 21, 22, 23, 24, 25, 26}) {
            try {
                values.append(file.GetField(position).GetValue());
            } catch (const MavuError&) {
                values.append(QString());
            }
        }
    } else if (file.FileType() == TDataFileParser::ftDbf) {
        const QStringList& names = TradeRivalImportFields();
        for (int i = 0; i < names.size(); ++i) {
            // The first 13 names are fetched as required fields; the rest are looked up with an
            // empty text as the fallback.
            values.append(i < kDbfRequired ? file.FieldByName(names[i]).GetValue()
                                           : file.FindField(names[i], QString())->GetValue());
        }
    }
    return std::make_unique<TTradeRival>(TradeRivalOf(values));
}

std::unique_ptr<TImportRecord> TTradeRivalImport::ReadTableRecord(TQMADOQuery& table, int) {
    QStringList values;
    const QStringList& names = TradeRivalImportFields();
    for (int i = 0; i < names.size(); ++i) {
        const TField* field = table.FieldByName(names[i]);
        // A missing required column raises an error that names it. Other missing columns give an
        // empty text, so each value stays at the index of its name.
        if (field == nullptr && (i < kDbfRequired || names[i] == u"DSBH")) {
            throw MavuError(QStringLiteral("找不到字段") + names[i]);
        }
        values.append(field != nullptr ? field->AsString() : QString());
    }
    return std::make_unique<TTradeRival>(TradeRivalOf(values));
}

QString TTradeRivalImport::RecordKey(const TImportRecord& record) const {
    return QStringLiteral("c:") + static_cast<const TTradeRival&>(record).Code;
}

// The prefixes keep the kinds apart: a code "100" gives "c:100" and a name "100" gives "n:100", so
// they do not clash. A row without a full name gives an empty text and not a bare "f:", which all
// such rows would share.
QStringList TTradeRivalImport::RecordKeys(const TImportRecord& record) const {
    const auto& r = static_cast<const TTradeRival&>(record);
    return {RecordKey(record), QStringLiteral("n:") + r.Name,
            r.AllName.isEmpty() ? QString() : QStringLiteral("f:") + r.AllName};
}

QString TTradeRivalImport::ReadEndText() const {
    return QStringLiteral("导入数据信息预处理结束，开始导入...");
}

// Starts from a fresh snapshot, so nothing of an earlier run remains. The rivals are read without
// a condition on their status. Query(1) serves the banks and then each dictionary in turn, and is
// closed between uses.
void TTradeRivalImport::AfterReading() {
    m_snapshot = TRivalSnapshot();
    TQMADOQuery& banks = Query(1);
    banks.OpenSQL(QStringLiteral(" select l_bank_no,vc_bank_name from tbankinfo "));
    for (banks.First(); !banks.GetEof(); banks.Next()) {
        m_snapshot.BankByName.insert(banks.FieldByName(QStringLiteral("vc_bank_name"))->AsString(),
                                     banks.FieldByName(QStringLiteral("l_bank_no"))->AsString());
    }
    banks.Close();
    TQMADOQuery& rivals = Query(2);
    rivals.OpenSQL(QStringLiteral(" select l_bank_id,l_rival_id,vc_name,vc_rival_code,vc_all_name from ttraderival "));
    for (rivals.First(); !rivals.GetEof(); rivals.Next()) {
        const auto text = [&rivals](const char* field) {
            return rivals.FieldByName(QString::fromLatin1(field))->AsString();
        };
        m_snapshot.AddRival(
            {text("l_rival_id"), text("vc_rival_code"), text("vc_name"), text("vc_all_name"), text("l_bank_id")});
    }
    rivals.Close();
    const std::pair<QSet<QString>*, int> dictionaries[] = {
        {&m_snapshot.RivalTypes, 40388}, {&m_snapshot.Ratings, 110000}, {&m_snapshot.InsideRatings, 110001}};
    for (const auto& [items, dictionary] : dictionaries) {
        TQMADOQuery& query = Query(1);
        query.OpenSQL(itemsSQL(dictionary));
        for (query.First(); !query.GetEof(); query.Next()) {
            items->insert(query.FieldByName(QStringLiteral("c_lemma_item"))->AsString());
        }
        query.Close();
    }
}

// Accepts either the code or the name of an issuer and gives "" when neither matches. Unlike the
// other lookups it asks the database at each call, through Query(1), which AfterReading has closed
// by then.
QString TTradeRivalImport::issuerOf(const QString& value) {
    const QString quoted = QuotedStr(value);
    const std::optional<QVariant> issuer =
        FetchValue(Query(1), QStringLiteral("select l_issuer_id from tissuer where vc_issuer_code =") + quoted +
                                 QStringLiteral(" or vc_issuer_name = ") + quoted);
    return issuer ? issuer->toString() : QString();
}

TBlockImportParser::TRowCheck TTradeRivalImport::CheckRecord(TImportRecord& record) {
    auto& rival = static_cast<TTradeRival&>(record);
    QStringList notes;
    const QList<TRivalRowFault> faults =
        CheckTradeRival(rival, m_snapshot, notes, [this](const QString& value) { return issuerOf(value); });
    // Notes are logged whether or not the row passes. Of several faults the first alone is
    // reported, so a corrected row may show another one in the next run.
    for (const QString& note : notes) {
        ProgressForm().AddInfo(note);
    }
    if (faults.isEmpty()) {
        return TRowCheck::Passed;
    }
    const TRivalRowFault& fault = faults.first();
    ProgressForm().AddRowError(rival.RowNo, fault.Caption, fault.Value, fault.Message);
    return TRowCheck::Failed;
}

QString TTradeRivalImport::RecordSQL(TImportRecord& record) {
    const auto& rival = static_cast<const TTradeRival&>(record);
    const TRivalRowSQL sql = TradeRivalSQL(rival, m_snapshot, m_addAllowed);
    // An empty statement means that nothing is written for this row. A fault without a caption is
    // plain information; one with a caption is reported as an error of the row and column.
    if (sql.Statement.isEmpty()) {
        if (sql.Fault.Caption.isEmpty()) {
            ProgressForm().AddInfo(sql.Fault.Message);
        } else {
            ProgressForm().AddRowError(rival.RowNo, sql.Fault.Caption, sql.Fault.Value, sql.Fault.Message);
        }
    }
    return sql.Statement;
}

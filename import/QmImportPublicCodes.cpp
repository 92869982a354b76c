// Security code models, security-type units and operator settings of the import framework.
#include "import/QmImportPublic.h"

#include <array>
#include <vector>

#include "common/syspublic/QMADOQuery.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/PackEx.h"

namespace {

// Picks the row of tstockmodel whose masks fit a security best, and serves the smaller lookups and
// settings around it. Both model lookups copy the rows of an open query into memory with
// modelRows, score each row with MatchMask and let bestRow choose; one reads the caller's query
// and returns a security type, the other reads the unit's shared query and builds linked codes.
// The order of the names below matters: it is the order in which the masks are stored and in which
// the results fill RLinkCode.
constexpr std::array kLinkMasks{"vc_entrust_frozen_mask", "vc_entrustrela_frozen_mask", "vc_assign_mask",
                                "vc_asset_relative_mask", "vc_match_relative1_mask",    "vc_match_relative2_mask"};

/// One row of tstockmodel, as the scoring reads it.
struct TModelRow {
    QString marketNo;
    QString codeMask;
    QString nameMask;
    QString stockType;
    // Entry i holds the mask of the column kLinkMasks[i].
    std::array<QString, kLinkMasks.size()> linkMasks;
};

QString text(const TField* field) {
    // A column the result does not have reads as empty text, the same as an empty value.
    return field ? field->AsString() : QString();
}

/// The rows from the first, read through the query's own record walk.
template <typename Query, typename AtEnd> std::vector<TModelRow> modelRows(Query& query, AtEnd atEnd) {
    std::vector<TModelRow> rows;
    // First() goes back to the start, so a result that was already walked can be read again while
    // it stays open. The end test is passed in because the two query classes name it differently.
    for (query.First(); !atEnd(query); query.Next()) {
        const auto field = [&query](const char* name) { return text(query.FieldByName(QString::fromLatin1(name))); };
        TModelRow row{
            field("c_market_no"), field("vc_stockcode_mask"), field("vc_stock_name_mask"), field("c_stock_type"), {}};
        for (size_t i = 0; i < kLinkMasks.size(); ++i) {
            row.linkMasks[i] = field(kLinkMasks[i]);
        }
        rows.push_back(row);
    }
    return rows;
}

/// Whether the digits of a score are a greater number than those of the best so far.
bool greaterScore(const QString& score, const QString& best) {
    const auto significant = [](const QString& digits) {
        qsizetype i = 0;
        // Stops before the last digit, so "0012" becomes "12" and "000" becomes "0", not an empty
        // text.
        while (i < digits.size() - 1 && digits.at(i) == u'0') {
            ++i;
        }
        return digits.mid(i);
    };
    const QString a = significant(score);
    const QString b = significant(best);
    // Without leading zeros the longer number is the greater one, and at equal length text order
    // is number order: "100" beats "90" by length, "95" beats "90" by text. Scores of any length
    // can be compared without fitting an integer type.
    return a.size() != b.size() ? a.size() > b.size() : a > b;
}

/// The best-scoring row: the score of a row is `first` followed by `second`; neither may be "0".
template <typename Scores> const TModelRow* bestRow(const std::vector<TModelRow>& rows, Scores scores) {
    const TModelRow* best = nullptr;
    QString bestScore = QStringLiteral("0");
    for (const TModelRow& row : rows) {
        const auto [first, second] = scores(row);
        // A row has to score on both masks; a miss on one side rules it out however well the other
        // fits.
        if (first.isEmpty() || second.isEmpty() || first == u'0' || second == u'0') {
            continue;
        }
        // The scores are joined as text, "12" and "3" giving 123, so the first one leads between
        // rows whose scores have equal widths. The comparison is strict: on a tie the earlier row
        // stays, and the order by of the select decides.
        if (greaterScore(first + second, bestScore)) {
            bestScore = first + second;
            best = &row;
        }
    }
    // The pointer leads into the caller's vector, which must outlive its use; nullptr means that
    // no row scored.
    return best;
}

} // namespace

QString GetStockTypeByMask(const QString& marketNo, const QString& code, TQMADOQuery& query) {
    // The first character narrows the select, for example to like '%6%' for a code starting with
    // 6; the scoring makes the real choice. Its quote is doubled because it is placed inside an
    // SQL literal.
    QString firstChar = code.left(1);
    firstChar.replace(u'\'', QStringLiteral("''"));
    query.OpenSQL(QStringLiteral("select * from tstockmodel a  where c_market_no = ") + QuotedStr(marketNo) +
                  QStringLiteral(" and vc_stockcode_mask like '%") + firstChar + QStringLiteral("%' ") +
                  QStringLiteral(" order by a.vc_stockcode_mask asc, a.vc_stock_name_mask asc"));
    const std::vector<TModelRow> rows = modelRows(query, [](TQMADOQuery& q) { return q.GetEof(); });
    // The code is matched against the name mask too: the name score leads.
    const TModelRow* best = bestRow(rows, [&code](const TModelRow& row) {
        return std::pair{MatchMask(code, row.nameMask).trimmed(), MatchMask(code, row.codeMask).trimmed()};
    });
    return best ? best->stockType : QString();
}

QString GetStockTypeUnit(const QString& stockType, const QString& marketNo) {
    try {
        // Up to 15 significant digits without trailing zeros: 100 gives "100", 0.01 gives "0.01".
        return QString::number(StockTypeA(marketNo, stockType).en_unit_value, 'g', 15);
    } catch (const std::exception&) {
        return QStringLiteral("0.00");
    }
}

bool SetOpConfig(const QString& key1, const QString& key2, const QString& value) {
    if (key1.isEmpty() || key2.isEmpty() || value.isEmpty()) {
        return false;
    }
    try {
        OpConfigure().SetOpConfigure(key1, key2, value, 1);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString GetOpConfig(const QString& key1, const QString& key2) {
    // Nothing is caught here, unlike in SetOpConfig: what the settings object raises reaches the
    // caller.
    return OpConfigure().GetOpConfigure(key1, key2);
}

namespace QmImportPublic {

RLinkCode GetLinkCodes(const QString& code, const QString& name, const QString& marketNo, const QString& defaultCode,
                       bool reload) {
    // The select has no market condition, so one loaded result can serve calls for different
    // markets. A caller that passes false relies on the shared query still holding it: another
    // statement run through the unit in between replaces the rows.
    if (reload) {
        QmImportPublic::ExecuteSQL(QStringLiteral("select * from tstockmodel a       order by a.vc_stockcode_mask "
                                                  "asc, a.vc_stock_name_mask asc"),
                                   20);
    }
    std::vector<TModelRow> rows = modelRows(QmImportPublic::SharedQuery(), [](TQMQuery& q) { return q.Eof(); });
    // Dropping the other markets before the scoring keeps a better fit elsewhere from winning.
    std::erase_if(rows, [&marketNo](const TModelRow& row) { return row.marketNo != marketNo; });
    const TModelRow* best = bestRow(rows, [&code, &name](const TModelRow& row) {
        // Here the code score leads and the name is matched against the name mask, whereas
        // GetStockTypeByMask matches the code against both masks and puts the name mask first.
        return std::pair{MatchMask(code, row.codeMask), MatchMask(name, row.nameMask)};
    });
    if (!best) {
        // The default is returned as given, without the market suffix that matched codes get.
        return {defaultCode, defaultCode, defaultCode, defaultCode, defaultCode, defaultCode};
    }
    const QString suffix = MarketInfoA(marketNo).vc_market_char;
    std::array<QString, kLinkMasks.size()> codes;
    for (size_t i = 0; i < codes.size(); ++i) {
        codes[i] = ApplyCodeMask(code, best->linkMasks[i]) + suffix;
    }
    // Filled by position: a change to kLinkMasks needs the same change in RLinkCode.
    return {codes[0], codes[1], codes[2], codes[3], codes[4], codes[5]};
}

// Works on a query of its own, so models left open on the shared query stay there for
// GetLinkCodes.
void PackStockCodes(const QString& interCode, TPackEx& pack, bool withMarket) {
    // The inter code arrives with a refresh text: it is bound, never written into the statement.
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    query.ParamByName(QStringLiteral("vc_inter_code"))->setAsString(interCode);
    RunSQLOnQuery(query,
                  QStringLiteral("select c_market_no, vc_report_code from tstockinfo where vc_inter_code = "
                                 ":vc_inter_code"),
                  20, 0, 0, TSQLAction::Open);
    // An unknown security still adds its one or two values, as empty texts, so whatever follows in
    // the pack keeps its position.
    const bool found = !query.IsEmpty();
    if (withMarket) {
        pack.AddValue(found ? query.FieldByName(QStringLiteral("c_market_no"))->AsString() : QString());
    }
    pack.AddValue(found ? query.FieldByName(QStringLiteral("vc_report_code"))->AsString() : QString());
}

} // namespace QmImportPublic

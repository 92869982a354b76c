/*
 * Finds, creates and changes the rows that hold a position's figures, for a position named by
 * fund, combi, stockholder, seat, invest type, security and flag. Lookups by key use the fund's
 * current business date and the same defaults for empty parts, so reads and writes reach the same
 * row. Changes arrive as lists of column deltas and pass through ensureRow, which creates a
 * missing row, into one UPDATE; reads create nothing. Table and column names are joined into the
 * SQL as text and have to be constants of the code, while values are bound.
 */
#include "platform/middleware/StockPositions.h"

#include <string>

#include <QStringList>

#include "platform/base/MavuError.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

// The bind names have to match those set in keyBinds. A row with a null flag counts as flag '1',
// which is also what an empty flag in the key is bound as.
const char* const kKeyWhere = " where l_date = :pdate and l_fund_id = :pfund and l_basecombi_id = :pcombi and "
                              "vc_stockholder_id = :pholder and vc_bind_seat = :pseat and c_invest_type = :pinvest "
                              "and vc_inter_code = :pcode and nvl(c_position_flag, '1') = :pflag";

/// The position columns keep a blank where the position has no stockholder or seat (their default).
QString blankWhenEmpty(const QString& text) {
    // Oracle treats an empty string as null, which no equality matches, so without the blank the
    // where clause would miss the row.
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

QString oneWhenEmpty(const QString& text) {
    return text.isEmpty() ? QStringLiteral("1") : text;
}

Value textValue(const QString& text) {
    return Value::text(text.toStdString());
}

} // namespace

PositionKey SourceKey(const StockRow& row) {
    return {RowInteger(row, "l_fund_id"),   RowInteger(row, "l_basecombi_id"), RowText(row, "vc_stockholder_id"),
            RowText(row, "vc_bind_seat"),   RowText(row, "c_invest_type"),     RowText(row, "vc_inter_code"),
            RowText(row, "c_position_flag")};
}

PositionKey TargetKey(const StockRow& row) {
    PositionKey key = SourceKey(row);
    // A target fund of 0 means the source's fund, and an empty target invest type means the
    // source's. The combi is taken from the row without such a fallback.
    if (const qint64 fund = RowInteger(row, "l_target_fund"); fund != 0) {
        key.fund = fund;
    }
    key.combi = RowInteger(row, "l_target_combi");
    if (const QString invest = RowText(row, "c_target_invest_type"); !invest.isEmpty()) {
        key.invest = invest;
    }
    return key;
}

PositionKey WithCode(PositionKey key, const QString& code) {
    key.code = code;
    return key;
}

qint64 StockPositions::BusinessDate(qint64 fund) {
    Binds binds;
    binds.set("fund", Value::integer(fund));
    const mavu::sql::ResultSet rows =
        m_db.query("select l_business_date from tfundinfo where l_fund_id = :fund", binds);
    if (rows.rowCount() == 0) {
        throw MavuError(QStringLiteral("基金[%1]不存在").arg(fund));
    }
    return rows.integer(0, 0);
}

Binds StockPositions::keyBinds(const PositionKey& key) {
    Binds binds;
    binds.set("pdate", Value::integer(BusinessDate(key.fund)));
    binds.set("pfund", Value::integer(key.fund));
    binds.set("pcombi", Value::integer(key.combi));
    binds.set("pholder", textValue(blankWhenEmpty(key.holder)));
    binds.set("pseat", textValue(blankWhenEmpty(key.seat)));
    binds.set("pinvest", textValue(oneWhenEmpty(key.invest)));
    binds.set("pcode", textValue(key.code));
    binds.set("pflag", textValue(oneWhenEmpty(key.flag)));
    return binds;
}

// Returns the unit id of the key's row. A row whose id is null or 0 is given a new one from the
// sequence, and a missing row is inserted once its combi and security have been found.
qint64 StockPositions::ensureRow(const char* table, const PositionKey& key) {
    Binds binds = keyBinds(key);
    const std::string from = std::string(" from ") + table + kKeyWhere;
    const mavu::sql::ResultSet found = m_db.query("select nvl(l_unit_id, 0)" + from, binds);
    if (found.rowCount() > 0 && found.integer(0, 0) != 0) {
        return found.integer(0, 0);
    }
    binds.set("unit", Value::integer(m_db.query("select sequnitstock.nextval from dual").integer(0, 0)));
    if (found.rowCount() > 0) {
        m_db.execute(std::string("update ") + table + " set l_unit_id = :unit" + kKeyWhere, &binds);
        return binds.find("unit")->toInt();
    }
    // The fund is part of the condition, so no row is created for a combi of another fund, such as
    // a transfer target whose fund and combi do not belong together.
    const mavu::sql::ResultSet combi =
        m_db.query("select l_asset_id from tcombi where l_combi_id = :pcombi and l_fund_id = :pfund", binds);
    if (combi.rowCount() == 0) {
        throw MavuError(QStringLiteral("组合[%1]不属于基金[%2]").arg(key.combi).arg(key.fund));
    }
    binds.set("asset", combi.value(0, 0));
    const mavu::sql::ResultSet stock =
        m_db.query("select c_market_no from tstockinfo where vc_inter_code = :pcode", binds);
    if (stock.rowCount() == 0) {
        throw MavuError(QStringLiteral("证券[") + key.code + QStringLiteral("]不存在"));
    }
    binds.set("market", stock.value(0, 0));
    // No figure columns are named here; add reads them through nvl, so one left null counts as 0.
    m_db.execute(std::string("insert into ") + table +
                     " (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type, "
                     "vc_stockholder_id, vc_bind_seat, c_position_flag, l_unit_id, l_asset_id) values (:pdate, "
                     ":pfund, :pcombi, :pcode, :market, :pinvest, :pholder, :pseat, :pflag, :unit, :asset)",
                 &binds);
    return binds.find("unit")->toInt();
}

// Builds one UPDATE with the binds d0, d1 and so on in list order: a first delta of 100 on
// l_current_amount becomes "l_current_amount = nvl(l_current_amount, 0) + :d0". A column may occur
// only once in a list, since Oracle refuses to assign it twice.
void StockPositions::add(const char* table, const char* where, Binds binds, const std::vector<Delta>& deltas) {
    QStringList sets;
    for (size_t i = 0; i < deltas.size(); ++i) {
        const QString column = QString::fromLatin1(deltas[i].column);
        const QString bind = QStringLiteral("d%1").arg(i);
        sets.append(column + QStringLiteral(" = nvl(") + column + QStringLiteral(", 0) + :") + bind);
        binds.set(bind.toStdString(), deltas[i].amount);
    }
    if (sets.isEmpty()) {
        return;
    }
    m_db.execute(std::string("update ") + table + " set " + sets.join(QStringLiteral(", ")).toStdString() + where,
                 &binds);
}

void StockPositions::AddUnit(const PositionKey& key, const std::vector<Delta>& deltas) {
    ensureRow("tunitstock", key);
    add("tunitstock", kKeyWhere, keyBinds(key), deltas);
}

void StockPositions::AddSettle(const PositionKey& key, const std::vector<Delta>& deltas) {
    ensureRow("tsettleunitstock", key);
    add("tsettleunitstock", kKeyWhere, keyBinds(key), deltas);
}

void StockPositions::AddSpecial(const PositionKey& key, const std::vector<Delta>& deltas) {
    Binds binds;
    // Rows of tspecstock are found by unit id alone, so the position row has to exist first to
    // supply it.
    binds.set("unit", Value::integer(ensureRow("tunitstock", key)));
    binds.set("pdate", Value::integer(BusinessDate(key.fund)));
    if (m_db.query("select count(*) from tspecstock where l_unit_id = :unit", binds).integer(0, 0) == 0) {
        m_db.execute("insert into tspecstock (l_unit_id, l_date) values (:unit, :pdate)", &binds);
    }
    add("tspecstock", " where l_unit_id = :unit", binds, deltas);
}

Value StockPositions::UnitFigure(const PositionKey& key, const char* column) {
    const mavu::sql::ResultSet rows =
        m_db.query(std::string("select nvl(") + column + ", 0) from tunitstock" + kKeyWhere, keyBinds(key));
    if (rows.rowCount() == 0) {
        throw MavuError(QStringLiteral("证券持仓不存在:") + key.code);
    }
    return rows.value(0, 0);
}

// The sum makes the query return one row even when nothing matches, so value(0, 0) is there to
// read and nvl turns its null into 0.
Value StockPositions::FigureOrZero(const char* table, const PositionKey& key, const char* figure) {
    return m_db.query(std::string("select nvl(sum(") + figure + "), 0) from " + table + kKeyWhere, keyBinds(key))
        .value(0, 0);
}

bool StockPositions::HasRow(const char* table, const PositionKey& key) {
    return m_db.query(std::string("select count(*) from ") + table + kKeyWhere, keyBinds(key)).integer(0, 0) > 0;
}

// The key conditions are written out with the alias a because l_date and l_unit_id exist in both
// tables. They have to stay equal to kKeyWhere. A position without a special row gives 0, not an
// error.
Value StockPositions::SpecialFigure(const PositionKey& key, const char* column) {
    const mavu::sql::ResultSet rows =
        m_db.query(std::string("select nvl(b.") + column +
                       ", 0) from tunitstock a, tspecstock b where a.l_unit_id = "
                       "b.l_unit_id and a.l_date = :pdate and a.l_fund_id = :pfund and "
                       "a.l_basecombi_id = :pcombi and a.vc_stockholder_id = :pholder "
                       "and a.vc_bind_seat = :pseat and a.c_invest_type = :pinvest and "
                       "a.vc_inter_code = :pcode and nvl(a.c_position_flag, '1') = :pflag",
                   keyBinds(key));
    return rows.rowCount() == 0 ? Value::integer(0) : rows.value(0, 0);
}

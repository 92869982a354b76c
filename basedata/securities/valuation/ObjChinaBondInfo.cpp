/*
 * Imports depository bond valuations from an Excel or DBF file or from a database table and turns
 * them into update statements. Reading filters rows by market and keeps one row for each code and
 * market in m_rows; checking and statement building then address those rows by index. The field
 * table shared with the configuration dialog says where each value stands and which measures are
 * wanted. The valuation date is picked up while reading, so the decision about the previous day
 * and the history updates depend on reading having run first.
 */
#include "basedata/securities/valuation/ObjChinaBondInfo.h"

#include <QCoreApplication>

#include "basedata/securities/valuation/ChinaBondInfoConfig.h"
#include "basedata/securities/valuation/ChinaBondInfoProg.h"
#include "basedata/securities/valuation/ValuationFields.h"
#include "common/syspublic/QMADOQuery.h"
#include "import/BlockImportParser.h"
#include "import/DataFileParse.h"
#include "import/QmImportPublic.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/Field.h"

namespace {

using K = TQmImportDataProgressFrm;

/// The entries of the field table.
enum {
    // The values are positions in the table that InitChinaBondFieldRecs fills, from 0 for the code
    // to 12 for the rate duration. A new or moved entry must change in both places.
    fCode,
    fDate,
    fMarket,
    fTerm,
    fAccrued,
    fPrice,
    fYield,
    fDuration,
    fConvexity,
    fPointValue,
    fSpread,
    fCredibility,
    fRateDuration
};

const QString kRecommended = QStringLiteral("推荐");

bool isNumber(const QString& text) {
    return QmImportPublic::IsValidFloat(text);
}

/// A measure of the row for a statement: "" stays "", a number is written from its value.
QString measure(const QString& text) {
    // "NULL" passes through unchanged, so it would enter a statement as the SQL keyword and not as
    // a number.
    return text.isEmpty() || text == u"NULL" ? text : NumberLiteral(text.toDouble());
}

} // namespace

MAVU_REGISTER_IMPORT(TChinaBondInfoImport)

TChinaBondInfoImport::TChinaBondInfoImport(QObject* owner)
    : TValuationImport(owner, QStringLiteral("l"),
                       {QStringLiteral("中债登(上清所)债券信息导入"), QStringLiteral("中债登(上清所)债券信息导入"),
                        QStringLiteral(",出错SQL:")}) {
    // Installs the form that config() later casts.
    SetForms(NewConfigForm(0), std::make_unique<TChinaBondInfoProgForm>());
}

std::unique_ptr<TQmImportDataConfigform> TChinaBondInfoImport::NewConfigForm(int mode) const {
    return std::make_unique<TChinaBondInfoConfigForm>(nullptr, std::uint8_t(mode));
}

TChinaBondInfoConfigForm& TChinaBondInfoImport::config() const {
    // The cast holds because NewConfigForm creates this type and no other.
    return static_cast<TChinaBondInfoConfigForm&>(ConfigForm());
}

void TChinaBondInfoImport::SourceOpened() {
    // The number of lines already logged is the index of the next one. With 4 lines present, the
    // three notices become 4, 5 and 6 and are marked red; the progress line after them stays
    // plain.
    const int first = int(ProgressForm().LogLines().size());
    ProgressForm().AddInfo(QStringLiteral("导入的交易市场包括:") + config().MarketSetting);
    ProgressForm().AddInfo(QStringLiteral("导入的字段包括:") + config().FieldsSetting);
    ProgressForm().AddInfo(QStringLiteral("导入的交易市场与字段需要变更，请在配置页面中设置！"));
    ProgressForm().MarkLinesRed(first, first + 2);
    ProgressForm().AddInfo(QStringLiteral("正在处理导入数据..."));
}

QString TChinaBondInfoImport::CountsLine() const {
    return QStringLiteral("导入数据预处理结束，开始导入...");
}

// A table or DBF file is read by field name, an Excel file by column position. A column that
// cannot be read gives an empty text when it is optional; otherwise the exception goes on to the
// caller.
QString TChinaBondInfoImport::value(int field, bool optional) {
    const TchinaBondFieldRec& rec = ChinaBondFields()[field];
    try {
        if (IsTableSource()) {
            return Query().FieldByName(rec.FieldName)->AsString().trimmed();
        }
        TDataFileParser& file = File();
        return file.FileType() == TDataFileParser::ftExcel ? file.GetField(rec.ColumnIndex).GetValue()
                                                           : file.FieldByName(rec.FieldName).GetValue();
    } catch (const std::exception&) {
        if (optional) {
            return QString();
        }
        throw;
    }
}

bool TChinaBondInfoImport::ReadRows() {
    if (IsTableSource()) {
        TQMADOQuery& table = Query();
        int number = 0;
        for (table.First(); !table.GetEof(); table.Next()) {
            // Tested before each row. The processEvents call below lets the window handle clicks
            // during the loop, so a stop made there takes effect at the next row.
            if (Stopped) {
                return false;
            }
            QCoreApplication::processEvents();
            TChinaBondInfo bond;
            // Counts every row of the table, including those the market filter drops, so messages
            // name the row's place in the source.
            bond.Row = ++number;
            // A table without the code or market column ends the run through the abnormal end.
            if (readRow(bond)) {
                retain(bond);
            }
        }
        return true;
    }
    File().First();
    // Names must be matched to the file before any row is read, because value() reads Excel cells
    // by column position only. A failed match ends the import here.
    if (config().ByName() && !MapFieldNames(ChinaBondFields(), QStringLiteral("] 在 文件中不存在  "))) {
        return false;
    }
    return ReadFileRows([this](int row) {
        TChinaBondInfo bond;
        bond.Row = row;
        if (readRow(bond)) {
            retain(bond);
        }
    });
}

// Fills one row and tells whether it belongs to a market being imported. A row of another market
// is passed over without a message or a failure count, and its measures are not read.
bool TChinaBondInfoImport::readRow(TChinaBondInfo& bond) {
    bond.Code = value(fCode, false);
    bond.MarketText = value(fMarket, false);
    const QString other;
    if (!InMarketList(MarketNoOfName(bond.MarketText, &other), config().MarketSetting)) {
        return false;
    }
    const TValuationFields& fields = ChinaBondFields();
    const std::pair<int, QString*> optional[] = {{fAccrued, &bond.AccruedInterest},
                                                 {fPrice, &bond.Price},
                                                 {fYield, &bond.Yield},
                                                 {fDuration, &bond.Duration},
                                                 {fConvexity, &bond.Convexity},
                                                 {fPointValue, &bond.PointValue},
                                                 {fSpread, &bond.SpreadDuration},
                                                 {fRateDuration, &bond.RateDuration}};
    for (const auto& [field, target] : optional) {
        // A measure that is not chosen keeps the value it has in a new TChinaBondInfo.
        if (fields[field].Selected) {
            *target = value(field, true);
        }
    }
    // Credibility and term are read whatever was chosen, because retain and the yield type depend
    // on them.
    bond.Credibility = value(fCredibility, true);
    bond.TermText = value(fTerm, true);
    // Only a row that is not recommended carries its term here; a recommended one starts at 0 and
    // can gain a term from its twin in retain.
    bond.Term = bond.Credibility == kRecommended || !isNumber(bond.TermText) ? 0 : bond.TermText.toDouble();
    // The first imported row with a date sets it for the whole run; after that the column is no
    // longer read.
    if (ValuationDate.isEmpty()) {
        ValuationDate = value(fDate, true);
    }
    return true;
}

// Keeps at most one row for each code and market, preferring a recommended one; between equals the
// later row wins. The row is taken by value because its term may be raised before it is stored.
void TChinaBondInfoImport::retain(TChinaBondInfo bond) {
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        TChinaBondInfo& kept = m_rows[i];
        if (kept.Code != bond.Code || kept.MarketText != bond.MarketText) {
            continue;
        }
        // Both rows get the larger term, so it survives whichever of them is kept. A recommended
        // row at 0 meeting another at 5.7 ends with 5.7.
        kept.Term = bond.Term = std::max(kept.Term, bond.Term);
        if (bond.Credibility != kRecommended && kept.Credibility == kRecommended) {
            return;
        }
        // The message has to be built before removeAt, which makes `kept` invalid.
        ProgressForm().AddInfo(u'第' + QString::number(kept.Row) + QStringLiteral("行数据与第") +
                               QString::number(bond.Row) + QStringLiteral("行数据相同。"));
        m_rows.removeAt(i);
        // One match is enough, since every stored row came through here and no second one can
        // exist.
        break;
    }
    m_rows.append(bond);
}

void TChinaBondInfoImport::DecideDates() {
    // Without the update option the question of the previous day is never raised.
    if (config().UpdateSetting) {
        DecideSyncPreviousDay();
    }
}

// Reports the row, counts it as a failure and returns false, so a check can refuse and leave in
// one statement.
bool TChinaBondInfoImport::refuse(const TChinaBondInfo& bond, const QString& text) {
    ProgressForm().AddInfo(QStringLiteral("第 ") + QString::number(bond.Row) + QStringLiteral(" 行数据有误：") + text);
    ProgressForm().AddCount(K::ckFailure, 1);
    return false;
}

bool TChinaBondInfoImport::CheckRow(int i) {
    const TChinaBondInfo& bond = m_rows[i];
    if (bond.Code.isEmpty() || bond.MarketText.isEmpty()) {
        return refuse(bond, QStringLiteral("数据不完整,必须包含债券代码、交易市场名称字段!"));
    }
    // A measure that is neither empty (nor "NULL", for the durations read only when chosen) nor a number, or
    // one of `length` characters or more.
    struct Measure {
        const QString& text;
        const char* caption;
        int length;
    };
    // A length of 0 skips the length test in the loop; the point value gets its own further down.
    // The other limits are exclusive: 12 allows 11 characters, exactly enough for "99.99999999".
    const Measure measures[] = {{bond.Price, "估价净价", 18},
                                {bond.Duration, "估价修正久期", 18},
                                {bond.Convexity, "估价凸性", 18},
                                {bond.PointValue, "估价基点价值", 0},
                                {bond.AccruedInterest, "应计利息", 12}};
    for (const Measure& m : measures) {
        const QString caption = QString::fromUtf8(m.caption);
        if (!m.text.isEmpty() && !isNumber(m.text)) {
            return refuse(bond, caption + QStringLiteral("不是有效的数值!"));
        }
        if (m.length > 0 && m.text.size() >= m.length) {
            return refuse(bond, caption + QStringLiteral("超出长度!"));
        }
    }
    const double accrued = bond.AccruedInterest.toDouble();
    // Both bounds are allowed. The loop above has already refused texts that are not numbers, so
    // the conversion can be relied on here.
    if (!bond.AccruedInterest.isEmpty() && (accrued < 0 || accrued > 99.99999999)) {
        return refuse(bond, QStringLiteral("应计利息[") + bond.AccruedInterest +
                                QStringLiteral("]超过取值范围[0,99.99999999]!"));
    }
    if (bond.PointValue.size() >= 18) {
        return refuse(bond, QStringLiteral("估价基点价值超出长度!"));
    }
    const Measure durations[] = {{bond.SpreadDuration, "估价利差久期", 18}, {bond.RateDuration, "估价利率久期", 18}};
    for (const Measure& m : durations) {
        const QString caption = QString::fromUtf8(m.caption);
        // "NULL" is let through because bondPropertySQL reads it as an instruction to leave the
        // column alone.
        if (m.text != u"NULL" && !m.text.isEmpty() && !isNumber(m.text)) {
            return refuse(bond, caption + QStringLiteral("不是有效的数值!"));
        }
        if (m.text.size() >= m.length) {
            return refuse(bond, caption + QStringLiteral("超出长度!"));
        }
    }
    // A yield that is not a number fails its row; the run goes on.
    if (!bond.Yield.isEmpty() && !isNumber(bond.Yield)) {
        return refuse(bond, QStringLiteral("估价收益率不是有效的数值!"));
    }
    const double yield = bond.Yield.toDouble();
    // The yield is checked as a percentage, so 3.25 stands for 3.25 percent; the division by 100
    // is left to the statement.
    if (!bond.Yield.isEmpty() && (yield < 0 || yield > 999.999999)) {
        return refuse(bond, QStringLiteral("估价收益率[") + bond.Yield +
                                QStringLiteral("]超过取值范围[0,999.999999](百分比形式)!"));
    }
    return true;
}

QString TChinaBondInfoImport::bondPropertySQL(const TChinaBondInfo& bond, const QString& interCode) const {
    // Setting the key to itself changes nothing but gives the list a first assignment, so each
    // later one can begin with a comma and the statement stays valid if no measure follows.
    QString sql = QStringLiteral(" update tbondproperty set vc_inter_code = vc_inter_code ");
    const std::pair<const char*, QString> values[] = {
        {",en_valuate_duration = ", measure(bond.Duration)},
        {",en_accrued_interest = ", measure(bond.AccruedInterest)},
        {",en_fair_yield_ratio = ", bond.Yield.isEmpty() ? QString() : measure(bond.Yield) + QStringLiteral("/100")},
        {",en_valuate_convexity = ", measure(bond.Convexity)},
        {",en_valuate_point_value = ", measure(bond.PointValue)}};
    for (const auto& [set, value] : values) {
        // An empty measure adds no assignment, so the stored value stays.
        if (!value.isEmpty()) {
            sql += QString::fromLatin1(set) + value;
        }
    }
    const std::pair<const char*, const QString&> durations[] = {{",en_valuate_spread_duration = ", bond.SpreadDuration},
                                                                {",en_valuate_rate_duration = ", bond.RateDuration}};
    for (const auto& [set, value] : durations) {
        // These two differ from the measures above: an empty text writes 0, and only "NULL" leaves
        // the column untouched.
        if (value != u"NULL") {
            sql += QString::fromLatin1(set) + (value.isEmpty() ? QStringLiteral("0") : measure(value));
        }
    }
    const double termText = isNumber(bond.TermText) ? bond.TermText.toDouble() : 0;
    // Type '2' needs a recommended row whose twin had a longer term. With its own term at 3.2, a
    // twin at 5.7 gives '2' and one at 2.1 gives '1'; without a twin the 0 is not larger, so the
    // result is '1'.
    sql += bond.Credibility == kRecommended && bond.Term > termText ? QStringLiteral(",c_yield_ratio_type='2' ")
                                                                    : QStringLiteral(",c_yield_ratio_type='1' ");
    return sql + QStringLiteral(" where vc_inter_code = ") + interCode + u';';
}

QString TChinaBondInfoImport::BuildRowSQL(int i) {
    const TChinaBondInfo& bond = m_rows[i];
    const QString other;
    const QString market = MarketNoOfName(bond.MarketText, &other);
    const QString found = CachedInterCode(bond.Code, market);
    // A bond the cache does not know is reported and yields an empty text, so nothing is updated
    // for it.
    if (found.isEmpty()) {
        ProgressForm().AddInfo(QStringLiteral("第 ") + QString::number(bond.Row) + QStringLiteral(" 行数据有误：") +
                               bond.MarketText + QStringLiteral(" 债券代码( ") + bond.Code +
                               QStringLiteral(" )不存在!"));
        return QString();
    }
    // Quoted once here; every statement below embeds it as it is.
    const QString interCode = QuotedStr(found);
    QString sql = bondPropertySQL(bond, interCode);
    // Without a price only the bond's properties are updated; the history statements below are
    // left out too, including the one for the yield.
    if (bond.Price.isEmpty()) {
        return sql;
    }
    const QString price = measure(bond.Price);
    const QString column = QStringLiteral("EN_ZZD_PRICE");
    sql += BondPriceSQL(column, market, price, interCode, BusinessDate, config().OnlyYesPriceSetting);
    if (SyncPreviousDay) {
        // The date is registered once, by the first row that gets this far, although the method
        // runs for each row.
        if (HistoryDates().isEmpty()) {
            AddHistoryDate(ValuationDate);
        }
        // History is written for market "5" only, and the yield only when the row has one; the
        // price needs no further test because an empty one has already returned.
        if (market == u"5" && !bond.Yield.isEmpty()) {
            sql += QStringLiteral("update thisbondproperty set en_fair_yield_ratio = ") + measure(bond.Yield) +
                   QStringLiteral("/100 ") + QStringLiteral(" where vc_inter_code = ") + interCode +
                   QStringLiteral(" and l_date = ") + ValuationDate + u';';
        }
        if (market == u"5") {
            sql += BondHistoryPriceSQL(column, price, interCode, ValuationDate);
        }
    }
    return sql;
}

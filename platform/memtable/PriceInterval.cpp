#include "platform/memtable/PriceInterval.h"

#include <cmath>

#include "platform/memtable/Query.h"

namespace {

const mavu::memtable::Columns<RPriceInterval> kColumns = {
    {"c_market_no", &RPriceInterval::c_market_no},       {"c_stock_type", &RPriceInterval::c_stock_type},
    {"en_price_min", &RPriceInterval::en_price_min},     {"en_price_max", &RPriceInterval::en_price_max},
    {"vc_currency_no", &RPriceInterval::vc_currency_no}, {"l_kind_no", &RPriceInterval::l_kind_no},
    {"vc_option_type", &RPriceInterval::vc_option_type}, {"en_price_interval", &RPriceInterval::en_price_interval},
};

std::vector<RPriceInterval> load() {
    std::vector<RPriceInterval> rows;
    mavu::memtable::selectRows(
        QStringLiteral("select %1 from tpriceinterval order by c_market_no, c_stock_type, en_price_min")
            .arg(mavu::memtable::selectList(kColumns)),
        {}, [&](const TQmDataSet& record) { rows.push_back(mavu::memtable::readRow(record, kColumns)); });
    return rows;
}

/// The price is a whole number of steps above the range's start, to a millionth of a step.
bool onStep(double price, const RPriceInterval& row) {
    if (row.en_price_interval <= 0) {
        return true;
    }
    const double steps = (price - row.en_price_min) / row.en_price_interval;
    return std::abs(steps - std::round(steps)) < 1e-6;
}

} // namespace

TPriceInterval::TPriceInterval() : CachedData([](int) { return load(); }, Shared) {}

bool TPriceInterval::CheckPriceInterval(const QString& market, const QString& stockType, const QString& currencyKey,
                                        double price, QString& msg, int kind, const QString& optionType,
                                        const QString&) const {
    msg.clear();
    return read([&](const std::vector<RPriceInterval>& rows) {
        const RPriceInterval* row = rowFor(rows, market, stockType, currencyKey, price, kind, optionType);
        if (!row || onStep(price, *row)) {
            return true;
        }
        msg = QStringLiteral("价格[%1]不是最小变动价位[%2]的整数倍!")
                  .arg(QString::number(price, 'g', 15), QString::number(row->en_price_interval, 'g', 15));
        return false;
    });
}

double TPriceInterval::GetPriceInterval(const QString& market, const QString& stockType, const QString& currencyKey,
                                        double price, const QString& optionType, const QString&, int kind) const {
    return read([&](const std::vector<RPriceInterval>& rows) {
        const RPriceInterval* row = rowFor(rows, market, stockType, currencyKey, price, kind, optionType);
        return row ? row->en_price_interval : 0.0;
    });
}

const RPriceInterval* TPriceInterval::rowFor(const std::vector<RPriceInterval>& rows, const QString& market,
                                             const QString& stockType, const QString& currencyKey, double price,
                                             int kind, const QString& optionType) {
    for (const RPriceInterval& row : rows) {
        if (row.c_market_no == market && row.c_stock_type == stockType && row.vc_currency_no == currencyKey &&
            row.l_kind_no == kind && (optionType.isEmpty() || row.vc_option_type == optionType) &&
            price >= row.en_price_min && price < row.en_price_max) {
            return &row;
        }
    }
    return nullptr;
}

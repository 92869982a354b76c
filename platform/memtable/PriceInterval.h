#pragma once

#include <vector>

#include <QString>

#include "platform/memtable/CachedData.h"

/// A price step of tpriceinterval: prices from en_price_min up to en_price_max move by en_price_interval.
struct RPriceInterval {
    QString c_market_no;
    QString c_stock_type;
    double en_price_min = 0;
    double en_price_max = 0;
    QString vc_currency_no; ///< the currency, or "HK1"/"HK2" for the two Hong Kong connect markets
    int l_kind_no = 0;
    QString vc_option_type;
    double en_price_interval = 0;
};

/// The price steps of every market and security type.
class TPriceInterval : public mavu::memtable::CachedData<std::vector<RPriceInterval>> {
public:
    TPriceInterval();
    /// Checks that `price` lies on a step of the row of market, type, currency key and kind whose range holds it
    /// (rows of every option type when `optionType` is empty). True with `msg` empty when it does or no row
    /// holds the price; else false with the reason in `msg`. `flag` "1" asks for the check of a price entered
    /// by hand, the only one there is.
    bool CheckPriceInterval(const QString& market, const QString& stockType, const QString& currencyKey, double price,
                            QString& msg, int kind, const QString& optionType, const QString& flag) const;
    /// The price step of the row of market, type, currency key and underlying type (`kind`) whose range holds
    /// the price (rows of every option type when `optionType` is empty); 0 when no row holds it. `flag` as for
    /// CheckPriceInterval.
    double GetPriceInterval(const QString& market, const QString& stockType, const QString& currencyKey, double price,
                            const QString& optionType, const QString& flag, int kind = 0) const;

private:
    /// The row that holds the price; nullptr when none.
    static const RPriceInterval* rowFor(const std::vector<RPriceInterval>& rows, const QString& market,
                                        const QString& stockType, const QString& currencyKey, double price, int kind,
                                        const QString& optionType);
};

TPriceInterval& PriceInterval();

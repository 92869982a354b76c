#pragma once

#include <vector>

#include <QString>

/// A market of tmarketinfo as the translator keeps it.
struct TMarketProperty {
    QString MarketNo;
    QString MarketChar;
    QString ExchangeCode;
    QString IsoMarketCode;
    /// Further outside codes of the market, separated by commas.
    QString SameMarkets;
};

/// An item of dictionary 61083.
struct TDictionaryProperty {
    QString DictionaryNo;
    QString Item;
    QString Name;
};

/// Translates the market codes of import files into internal market numbers, as system parameter 60520 says the
/// files name markets: "1" exchange codes, "2" ISO market codes, "3" outside codes; any other value, internal
/// numbers, which are taken unchanged. The parameter and the markets are read once, at construction.
class TMarketTransfer {
public:
    /// Mode 1 also loads the items of dictionary 61083, which translation does not use.
    explicit TMarketTransfer(int mode = 0);

    /// The text of parameter 60520 when the translator was made; "0" without a parameter row.
    const QString& CodeType() const { return m_codeType; }
    /// Sets `marketNo` to the number of the first market whose exchange code is `code`, or (code type "2") whose
    /// ISO market code is, or whose same-markets list holds it; leaves `marketNo` as it was when none does.
    void Transfer(const QString& code, QString& marketNo) const;

    const std::vector<TDictionaryProperty>& Dictionary() const { return m_dictionary; }

private:
    void LoadMarkets();

    int m_mode;
    QString m_codeType;
    std::vector<TMarketProperty> m_markets;
    std::vector<TDictionaryProperty> m_dictionary;
};

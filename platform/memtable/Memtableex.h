#pragma once

#include <utility>

#include <QHash>
#include <QString>

#include "platform/memtable/CachedTable.h"
#include "platform/memtable/MarketTradeDay.h"
#include "platform/memtable/Rights.h"
#include "platform/memtable/Rows.h"

// The host's cached base tables. Each object loads its table on first use and answers from memory;
// a lookup by an absent key gives the empty row. Every object is safe to read from several threads.

class TSystemInfo : public mavu::memtable::CachedData<RSystemInfo> {
public:
    TSystemInfo();
    /// The system record, with the login operator of the session.
    RSystemInfo GetSystemInfo() const;
    /// The login operator's number as text.
    QString GetLoginOper() const;
};

class TSysParameter : public mavu::memtable::CachedTable<int, RSysParameter> {
public:
    TSysParameter();
    RSysParameter GetSysParameter(int number) const { return find(number); }
    /// The parameter's value text, or `defaultText` when the parameter has no row.
    QString GetValue(int number, const QString& defaultText) const;
    /// The organisation switches, "1" when on: organisation isolation (parameter 61021) and
    /// organisation control of operator rights (parameter 60673).
    QString OrgIsolation() const { return GetValue(61021, QString()); }
    QString OrgRightControl() const { return GetValue(60673, QString()); }
};

class TSysParameter_D : public mavu::memtable::CachedTable<std::pair<int, int>, RSysParameter_D> {
public:
    TSysParameter_D();
    /// The organisation's row of the parameter (parameter number 0 when it has none).
    RSysParameter_D GetSysParameter(int number, int org) const { return find({number, org}); }
};

class TFundInfo : public mavu::memtable::CachedTable<int, RFundInfo> {
public:
    TFundInfo();
    RFundInfo GetFundInfo(int fund) const { return find(fund); }
    /// The funds of company `org` (every company's for "0") whose status is one of the characters of
    /// `statuses`, as "fund id|fund name" items in fund order joined by `separator`.
    QString GetFundIdNameList(const QString& org, const QString& statuses, const QString& separator) const;
    /// The funds on which the login operator holds `right`, as "fund id|fund name" items in fund order joined by
    /// `separator`.
    QString GetFundIdNameList(const QString& right, const QString& separator) const;
    /// A condition limiting `column` (a column name of the caller's statement) to the funds on which
    /// the login operator holds `right`, e.g. "(a.l_fund_id in (1,3))"; "(1 = 0)" when he holds none.
    QString GetRightLimitSQL(const QString& column, const QString& right) const {
        return m_rights.limitSQL(column, right);
    }
    mavu::memtable::FundRights& rights() { return m_rights; }

private:
    mavu::memtable::FundRights m_rights;
};

class TAsset : public mavu::memtable::CachedTable<int, RAsset> {
public:
    TAsset();
    /// A condition limiting `column` to the asset units on which the login operator holds `right`.
    QString GetRightLimitSQL(const QString& column, const QString& right) const;
};

class TCombi : public mavu::memtable::CachedTable<int, RCombi> {
public:
    TCombi();
    /// A condition limiting `column` to the combis on which the login operator holds `right`.
    QString GetRightLimitSQL(const QString& column, const QString& right) const;
};

class TStockInfo : public mavu::memtable::CachedTable<QString, RStockInfo> {
public:
    TStockInfo();
    RStockInfo GetStockInfo(const QString& interCode) const { return find(interCode); }
    /// The buy and sale units of many securities change under the key "refreshbuysaleunit".
    void refresh(const QStringList& fields) override;
};

class TStockType : public mavu::memtable::CachedTable<std::pair<QString, QString>, RStockType> {
public:
    TStockType();
};

class TMarketInfo : public mavu::memtable::CachedTable<QString, RMarketInfo> {
public:
    TMarketInfo();
    RMarketInfo GetMarketInfo(const QString& market) const { return find(market); }
};

class TOperator : public mavu::memtable::CachedTable<int, ROperator> {
public:
    TOperator();
    ROperator GetOperator(int operatorNo) const { return find(operatorNo); }
};

class TOrganizationInfo : public mavu::memtable::CachedTable<int, ROrganizationInfo> {
public:
    TOrganizationInfo();
};

class TDepartmentInfo : public mavu::memtable::CachedTable<int, RDepartmentInfo> {
public:
    TDepartmentInfo();
};

class TDictionary : public mavu::memtable::CachedTable<std::pair<int, QString>, RDictionary> {
public:
    TDictionary();
    /// The item's name; "" for an item that is not cached.
    QString GetDicName(int dictionary, const QString& item) const;
    /// "item|name" of the dictionary's items in item order.
    QStringList GetDicList(int dictionary) const;
};

class TCombiModel : public mavu::memtable::CachedTable<int, RCombiModel> {
public:
    TCombiModel();
};

class TFutureKind : public mavu::memtable::CachedTable<int, RFutureKind> {
public:
    TFutureKind();
};

class TCurrencyInfo : public mavu::memtable::CachedTable<QString, RCurrencyInfo> {
public:
    TCurrencyInfo();
};

class TStockHolder : public mavu::memtable::CachedTable<std::pair<QString, QString>, RStockHolder> {
public:
    TStockHolder();
};

class TBankInfo : public mavu::memtable::CachedTable<int, RBankInfo> {
public:
    TBankInfo();
};

class TTradeRivalInfo : public mavu::memtable::CachedTable<int, RTradeRival> {
public:
    TTradeRivalInfo();
};

/// The login operator's own settings (topconfigure rows of role -1), under two keys.
class TOpConfigure : public mavu::memtable::CachedData<QHash<std::pair<QString, QString>, ROpConfigure>> {
public:
    TOpConfigure();
    /// The value stored under the two keys; empty when none.
    QString GetOpConfigure(const QString& key1, const QString& key2) const;
    /// The value stored under the two keys; `missing` when no row holds them.
    QString GetOpConfigure(const QString& key1, const QString& key2, const QString& missing) const;
    /// Stores the value under the two keys for the login operator, `flag` as the row's status, and
    /// announces the change; raises MavuError without a login operator, SqlError when the write fails.
    void SetOpConfigure(const QString& key1, const QString& key2, const QString& value, int flag);
};

/*
 * Holds the process's one set of cached tables and keeps it in step with the database. beforeLoad,
 * meant to run ahead of a load, takes the version snapshot and starts a timer in the application's
 * thread; timer ticks and database signals then both end in pollRefresh, which invalidates the
 * objects whose table's version moved. RefreshTabmem works the other way: it refreshes this host's
 * objects and then raises the version for the other hosts. The accessors at the end give callers
 * either a cached object or a copy of one row.
 */
#include "platform/memtable/Tabmem.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include "platform/memtable/PriceInterval.h"
#include "platform/memtable/Query.h"
#include "platform/memtable/RefreshVersions.h"
#include "platform/sql/Database.h"

namespace mavu::memtable {

namespace {

constexpr int kPollIntervalMs = 2000;
/// The poll once the database signals every raised version: a fallback for signals a lost connection missed.
constexpr int kFallbackPollMs = 30000;

/// Every cached object of the process, by the lower-case names of the tables it is built from.
struct Registry {
    Registry() {
        // One object may stand under several names and one name may lead to several objects:
        // "toprolerights" reaches both the fund rights and the menu rights, since both are built
        // from it. Names must be lower case, because the lookups lower the name they are given.
        const std::vector<std::pair<const char*, CachedTableBase*>> tables = {
            {"tsysteminfo", &systemInfo},
            {"tsysparameter", &sysParameter},
            {"tsysparameter_d", &sysParameterD},
            {"tfundinfo", &fundInfo},
            {"topfundright", &fundInfo.rights()},
            {"toprolerights", &fundInfo.rights()},
            {"tasset", &asset},
            {"tcombi", &combi},
            {"tstockinfo", &stockInfo},
            {"tstocktype", &stockType},
            {"tmarketinfo", &marketInfo},
            {"toperator", &op},
            {"topmenurights", &menuRight},
            {"toprolerights", &menuRight},
            {"tmarkettradeday", &marketTradeDay},
            {"topconfigure", &opConfigure},
            {"tdictionary", &dictionary},
            {"tcombibaseparam", &combiModel},
            {"torganizationinfo", &organizationInfo},
            {"tdepartmentinfo", &departmentInfo},
            {"tfuturekind", &futureKind},
            {"tcurrencyinfo", &currencyInfo},
            {"tstockholder", &stockHolder},
            {"tpriceinterval", &priceInterval},
            {"tbankinfo", &bankInfo},
            {"ttraderival", &tradeRival},
        };
        for (const auto& [name, table] : tables) {
            byName[QString::fromLatin1(name)].push_back(table);
        }
    }

    std::vector<CachedTableBase*> all() const {
        std::vector<CachedTableBase*> objects;
        for (const auto& tables : byName) {
            for (CachedTableBase* table : tables) {
                // Objects registered under two tables, such as the menu rights, would otherwise be
                // listed twice.
                if (std::find(objects.cbegin(), objects.cend(), table) == objects.cend()) {
                    objects.push_back(table);
                }
            }
        }
        return objects;
    }

    TSystemInfo systemInfo;
    TSysParameter sysParameter;
    TSysParameter_D sysParameterD;
    TFundInfo fundInfo;
    TAsset asset;
    TCombi combi;
    TStockInfo stockInfo;
    TStockType stockType;
    TMarketInfo marketInfo;
    TOperator op;
    TMenuRight menuRight;
    TMarketTradeDay marketTradeDay;
    TOpConfigure opConfigure;
    TDictionary dictionary;
    TCombiModel combiModel;
    TOrganizationInfo organizationInfo;
    TDepartmentInfo departmentInfo;
    TFutureKind futureKind;
    TCurrencyInfo currencyInfo;
    TStockHolder stockHolder;
    TPriceInterval priceInterval;
    TBankInfo bankInfo;
    TTradeRivalInfo tradeRival;
    // Holds plain pointers to the members above, so a Registry must stay where it was built and
    // not be copied.
    QHash<QString, std::vector<CachedTableBase*>> byName;

    RefreshVersions versions;
    // Guards timer and watching; versions has a lock of its own.
    QMutex timerMutex;
    // Becomes null when the application deletes its timer, which lets startPolling notice and
    // create another.
    QPointer<QTimer> timer;
    bool watching = false; ///< the raised versions' signals are watched on the module's database (or cannot be)
};

Registry& registry() {
    // Built on the first call from any thread; C++ makes the initialisation of a local static run
    // once.
    static Registry r;
    return r;
}

// Called from the event loop, through which Qt does not support exceptions passing, so they stop
// here.
void pollQuietly() {
    try {
        pollRefresh();
    } catch (const std::exception&) {
        // The database may be busy or away for a moment; the next tick asks again.
    }
}

/// Starts the poll timer in the application's thread, owned by the application, and watches the signals of raised
/// versions there, so that another host's change reloads at once.
void startPolling(Registry& r) {
    QCoreApplication* app = QCoreApplication::instance();
    QMutexLocker lock(&r.timerMutex);
    // A load in another thread leaves without starting anything; a later one in the application's
    // thread does it. Once the timer exists and watching is set, this is the quick way out.
    if ((r.timer && r.watching) || !app || QThread::currentThread() != app->thread()) {
        return;
    }
    if (!r.timer) {
        r.timer = new QTimer(app);
        QObject::connect(r.timer, &QTimer::timeout, [] { pollQuietly(); });
        r.timer->start(kPollIntervalMs);
    }
    // Set before the attempt, so a failed watch is not tried again on each load; clearAll clears
    // it for a new try.
    r.watching = true;
    try {
        const bool signalled =
            moduleDatabase().watchAlerts(kRefreshAlert, r.timer, [](const std::string&) { pollQuietly(); });
        // With signals in place the poll drops from every 2 seconds to every 30; without them it
        // stays at 2.
        r.timer->setInterval(signalled ? kFallbackPollMs : kPollIntervalMs);
    } catch (const std::exception&) {
        // The polls keep finding the changes.
    }
}

} // namespace

void beforeLoad() {
    Registry& r = registry();
    // Comes before polling starts, because changed reports nothing until a snapshot exists.
    r.versions.snapshot();
    startPolling(r);
}

void pollRefresh() {
    Registry& r = registry();
    for (const QString& table : r.versions.changed()) {
        // The stored name may be in any letter case. A table that has no object here yields an
        // empty list and is skipped.
        for (CachedTableBase* object : r.byName.value(table.toLower())) {
            object->invalidate();
        }
    }
}

void clearAll() {
    Registry& r = registry();
    for (CachedTableBase* object : r.all()) {
        object->invalidate();
    }
    // Until the next snapshot the running timer finds no changes; the next beforeLoad reads the
    // versions afresh and, in the application's thread, watches the signals again.
    r.versions.reset();
    QMutexLocker lock(&r.timerMutex);
    r.watching = false;
}

} // namespace mavu::memtable

using mavu::memtable::registry;

void RefreshTabmem(const QString& msgText) {
    QStringList fields = msgText.split(QLatin1Char('|'));
    // "TFundInfo|3|7" gives the table "tfundinfo" and leaves "3" and "7" for refresh. Even an
    // empty text splits into one empty field, so takeFirst has something to take.
    const QString table = fields.takeFirst().trimmed().toLower();
    const std::vector<mavu::memtable::CachedTableBase*> objects = registry().byName.value(table);
    // A table not cached here raises no version, so other hosts hear nothing of it.
    if (objects.empty()) {
        return;
    }
    for (mavu::memtable::CachedTableBase* object : objects) {
        object->refresh(fields);
    }
    // Must follow the refreshes, since bump may count the new version as seen here. If 4 was seen
    // and 5 is read back, 5 is marked seen; if 6 is read back, another host raised it too, and the
    // next poll invalidates the table.
    registry().versions.bump(table);
}

TSystemInfo& SystemInfo() {
    return registry().systemInfo;
}
TSysParameter& SysParameter() {
    return registry().sysParameter;
}
TSysParameter_D& SysParameter_D() {
    return registry().sysParameterD;
}
TFundInfo& FundInfo() {
    return registry().fundInfo;
}
TAsset& Asset() {
    return registry().asset;
}
TCombi& Combi() {
    return registry().combi;
}
TStockInfo& StockInfo() {
    return registry().stockInfo;
}
TStockType& StockType() {
    return registry().stockType;
}
TMarketInfo& MarketInfo() {
    return registry().marketInfo;
}
TOperator& Operator() {
    return registry().op;
}
TMenuRight& MenuRight() {
    return registry().menuRight;
}
TMarketTradeDay& MarketTradeDay() {
    return registry().marketTradeDay;
}
TOpConfigure& OpConfigure() {
    return registry().opConfigure;
}
TDictionary& Dictionary() {
    return registry().dictionary;
}
TFutureKind& FutureKind() {
    return registry().futureKind;
}
TCurrencyInfo& CurrencyInfo() {
    return registry().currencyInfo;
}
TPriceInterval& PriceInterval() {
    return registry().priceInterval;
}

TStockHolder& StockHolder() {
    return registry().stockHolder;
}
TBankInfo& BankInfo() {
    return registry().bankInfo;
}
TTradeRivalInfo& TradeRival() {
    return registry().tradeRival;
}

RFundInfo FundInfoA(int fund) {
    // The row is returned by value, so what the caller holds does not change when the table is
    // reloaded.
    return FundInfo().GetFundInfo(fund);
}
RAsset AssetA(int asset) {
    return Asset().find(asset);
}
RCombi CombiA(int combi) {
    return Combi().find(combi);
}
RStockInfo StockInfoA(const QString& interCode) {
    return StockInfo().GetStockInfo(interCode);
}
RStockInfo StockInfoB(const QString& reportCode, const QString& market) {
    // Searches the list row by row and returns the first match, so the cost grows with the number
    // of securities. Both texts must match exactly, including letter case.
    for (const RStockInfo& row : StockInfo().GetList()) {
        if (row.vc_report_code == reportCode && row.c_market_no == market) {
            return row;
        }
    }
    return RStockInfo();
}
RStockType StockTypeA(const QString& market, const QString& stockType) {
    // Market first, then type: both are QString, so a swapped pair would still compile and look up
    // the wrong key.
    return StockType().find(std::pair(market, stockType));
}
RMarketInfo MarketInfoA(const QString& market) {
    return MarketInfo().GetMarketInfo(market);
}
ROperator OperatorA(int operatorNo) {
    return Operator().GetOperator(operatorNo);
}
RSysParameter SysParameterA(int number) {
    return SysParameter().GetSysParameter(number);
}
ROrganizationInfo OrganizationInfoA(int org) {
    return registry().organizationInfo.find(org);
}
RDepartmentInfo DepartmentInfoA(int dept) {
    return registry().departmentInfo.find(dept);
}
RDictionary DictionaryA(int dictionary, const QString& item) {
    return Dictionary().find(std::pair(dictionary, item));
}
RFutureKind FutureKindA(int kind) {
    return FutureKind().find(kind);
}
RCurrencyInfo CurrencyInfoA(const QString& currency) {
    return CurrencyInfo().find(currency);
}
RStockHolder StockHolderA(const QString& stockholder, const QString& market) {
    // Here the market is the second part of the key, unlike in StockTypeA.
    return StockHolder().find(std::pair(stockholder, market));
}
RCombiModel CombiModelA(int paramId) {
    return registry().combiModel.find(paramId);
}
RBankInfo BankInfoA(int bank) {
    return BankInfo().find(bank);
}
RTradeRival TradeRivalA(int rival) {
    return TradeRival().find(rival);
}

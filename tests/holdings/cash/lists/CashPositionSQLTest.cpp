#include <gtest/gtest.h>

#include "holdings/cash/lists/CashPositionSQL.h"
#include "platform/base/MavuError.h"
#include "tests/holdings/cash/CashMgFixture.h"

namespace {

class CashPositionSQLTest : public CashMgFixture {
protected:
    QStringList list(const TCashPositionRequest& request, const QStringList& fields) {
        TQMQuery query;
        open(query, CashPositionSQL(request));
        return records(query, fields);
    }
    static TCashPositionFinder range(int start, int end) {
        TCashPositionFinder finder;
        finder.startDate = start;
        finder.endDate = end;
        return finder;
    }
    const QStringList keys{"L_DATE", "L_ASSET_ID", "VC_CURRENCY_NO"};
};

TEST_F(CashPositionSQLTest, WithoutAFinderListsTheOperatorsCreditUnitsOfOverseasFundsInService) {
    EXPECT_EQ(list({}, keys), (QStringList{"20261223|11|JPY", "20261224|11|CNY", "20261224|11|HK1", "20261224|11|USD",
                                           "20261225|21|CNY"}));
}

TEST_F(CashPositionSQLTest, TheRowCarriesItsFiguresTheBankBalanceAndTheCustodian) {
    EXPECT_EQ(list({}, {"L_ASSET_ID", "EN_USABLE_CASH", "BANKASSET", "EN_YEBZJ_BALANCE", "EN_BANKFUTURE",
                        "EN_OCCUPYFUTURE", "VC_CUSTODIAN_NAME", "VC_REMARKS", "VC_CHECK_FLAG"})
                  .at(1),
              QStringLiteral("11|910|1000|1000|500|500|托管银行|主账户|正常"));
}

TEST_F(CashPositionSQLTest, ARowOfAnotherDayThanItsFundsBusinessDateHasNoUsableCash) {
    EXPECT_EQ(list({}, {"L_DATE", "EN_USABLE_CASH"}).at(0), QStringLiteral("20261223|0"));
}

TEST_F(CashPositionSQLTest, WithCancelledFundsShownTheFundsOfStatusFourAndFiveAreListed) {
    TCashPositionRequest request;
    request.showCancelFund = false;
    EXPECT_EQ(list(request, {"L_ASSET_ID"}), (QStringList{"11", "11", "11", "11", "41", "51", "21"}));
}

TEST_F(CashPositionSQLTest, FundsChosenInTheFinderAreListedWhateverTheirStatus) {
    TCashPositionRequest request;
    request.finder = range(20261224, 20261224);
    request.finder->fundIds = QStringLiteral("4,5");
    EXPECT_EQ(list(request, {"L_ASSET_ID"}), (QStringList{"41", "51"}));
}

TEST_F(CashPositionSQLTest, TheFinderNarrowsByDatesUnitsCurrenciesAndCustodians) {
    struct Case {
        const char* name;
        QString assets, currencies, custodians;
        QStringList expected;
    };
    const Case cases[] = {
        {"dates", {}, {}, {}, {"20261224|11|CNY", "20261224|11|HK1", "20261224|11|USD"}},
        {"units", QStringLiteral("21"), {}, {}, {}},
        {"currencies", {}, QStringLiteral("USD,CNY"), {}, {"20261224|11|CNY", "20261224|11|USD"}},
        {"custodian", {}, {}, QStringLiteral("2"), {}},
    };
    for (const Case& c : cases) {
        TCashPositionRequest request;
        request.finder = range(20261224, 20261224);
        request.finder->assetIds = c.assets;
        request.finder->currencies = c.currencies;
        request.finder->custodianIds = c.custodians;
        EXPECT_EQ(list(request, keys), c.expected) << c.name;
    }
}

TEST_F(CashPositionSQLTest, TheHistoryTableGivesTheBankBalanceFromItsDeposit) {
    TCashPositionRequest request;
    request.table = QStringLiteral("thisassetday");
    request.finder = range(20261222, 20261223);
    EXPECT_EQ(list(request, {"L_DATE", "L_ASSET_ID", "BANKASSET"}),
              (QStringList{"20261222|11|777", "20261223|11|888"}));
}

TEST_F(CashPositionSQLTest, TheCustodianIsTheFundsOnlyUnderSettingOneAndEachPositionIsListedOnce) {
    for (const auto& [setting, custodian] : {std::pair{"1", "清算银行"}, {"2", "托管银行"}, {"3", "托管银行"}}) {
        TCashPositionRequest request;
        request.custodianSetting = QString::fromLatin1(setting);
        const QStringList rows = list(request, {"L_ASSET_ID", "VC_CUSTODIAN_NAME"});
        EXPECT_EQ(rows.size(), 5) << setting;
        EXPECT_EQ(rows.at(1), QStringLiteral("11|") + QString::fromUtf8(custodian)) << setting;
    }
}

TEST_F(CashPositionSQLTest, AGroupSubqueryNarrowsUnlessItsFirstValueIsMinusOne) {
    TCashPositionRequest request;
    request.finder = range(20261225, 20261225);
    request.finder->groupAssetSubquery = QStringLiteral("select -1 from dual");
    EXPECT_EQ(list(request, {"L_ASSET_ID"}), (QStringList{"21"}));
    request.finder->groupAssetSubquery = QStringLiteral("select 22 from dual");
    EXPECT_TRUE(list(request, {"L_ASSET_ID"}).isEmpty());
}

TEST_F(CashPositionSQLTest, AListThatIsNoListOfIdsOrCodesBuildsNoStatement) {
    for (const auto& [funds, currencies] :
         {std::pair{"1) or (1=1", ""}, {"", "CNY') or ('1'='1"}, {"1;delete from tassetday", ""}}) {
        TCashPositionRequest request;
        request.finder = range(20261224, 20261224);
        request.finder->fundIds = QString::fromLatin1(funds);
        request.finder->currencies = QString::fromLatin1(currencies);
        EXPECT_THROW(CashPositionSQL(request), MavuError) << funds << currencies;
    }
}

} // namespace

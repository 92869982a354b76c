# Trading days and report codes, the security record, inter codes, market clock, flow fund lists,
# futures deposit ratios and contract dates.
list(APPEND COMMON_TEST_SOURCES
    BaseDataFixture.h
    ContractDatesTest.cpp
    DepositRatioTest.cpp
    FlowFundListTest.cpp
    InterCodeTest.cpp
    MarketClockTest.cpp
    Z9PublicStockRecordTest.cpp
    Z9PublicTradeDaysTest.cpp
)

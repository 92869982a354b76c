# Trading days and report codes, the security record, inter codes, market clock, flow fund lists,
# futures deposit ratios and contract dates.
list(APPEND COMMON_TEST_SOURCES
    BaseDataFixture.h
    reference/ContractDatesTest.cpp
    reference/DepositRatioTest.cpp
    reference/FlowFundListTest.cpp
    reference/InterCodeTest.cpp
    reference/MarketClockTest.cpp
    reference/Z9PublicStockRecordTest.cpp
    reference/Z9PublicTradeDaysTest.cpp
)

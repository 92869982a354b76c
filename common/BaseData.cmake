# Trading days and report codes, the security record, inter codes, market clock, flow fund lists,
# futures deposit ratios, contract dates and the valuation interface routines of the flow steps.
target_sources(mavu_common_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ContractDates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ContractDates.h
    ${CMAKE_CURRENT_LIST_DIR}/DepositRatio.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DepositRatio.h
    ${CMAKE_CURRENT_LIST_DIR}/FlowFundList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlowFundList.h
    ${CMAKE_CURRENT_LIST_DIR}/InterCode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InterCode.h
    ${CMAKE_CURRENT_LIST_DIR}/MarketClock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MarketClock.h
    ${CMAKE_CURRENT_LIST_DIR}/Z9PublicStockRecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Z9PublicStockRecord.h
    ${CMAKE_CURRENT_LIST_DIR}/Z9PublicTradeDays.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Z9PublicTradeDays.h
)

# The R7 SDK binding, business packets, the subscription client, the R7 service call and the counter link.
list(APPEND COMMON_TEST_SOURCES
    r7/BizPacketTest.cpp
    r7/CallR7ServiceTest.cpp
    sysmgr/GridCheckRoutinesTest.cpp
    r7/QmSyncBarTest.cpp
    r7/R7SdkTest.cpp
    r7/SubscribeReceiveTest.cpp
    r7/SubscribeTest.cpp
)

# The R7 SDK binding, business packets, the subscription client, the R7 service call and the counter link.
list(APPEND COMMON_TEST_SOURCES
    BizPacketTest.cpp
    CallR7ServiceTest.cpp
    GridCheckRoutinesTest.cpp
    QmSyncBarTest.cpp
    R7SdkTest.cpp
    SubscribeReceiveTest.cpp
    SubscribeTest.cpp
)

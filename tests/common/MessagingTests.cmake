# Table-refresh notification, host messages, service packets, availability queries and their server side.
list(APPEND COMMON_TEST_SOURCES
    AvailableAmountTest.cpp
    BatchSendMsgTest.cpp
    MessagingFixture.h
    RefreshKeyCatalogueTest.cpp
    ServerServicesTest.cpp
    ServicePacketsTest.cpp
    SysSendMsgTest.cpp
    qmMsgClientTest.cpp
)

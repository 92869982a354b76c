# Table-refresh notification, host messages, service packets, availability queries and their server side.
list(APPEND COMMON_TEST_SOURCES
    messaging/AvailableAmountTest.cpp
    messaging/BatchSendMsgTest.cpp
    MessagingFixture.h
    messaging/RefreshKeyCatalogueTest.cpp
    messaging/ServerServicesTest.cpp
    messaging/ServicePacketsTest.cpp
    messaging/SysSendMsgTest.cpp
    messaging/qmMsgClientTest.cpp
)

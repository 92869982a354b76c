# Table-refresh notification, host messages, service packet classes, availability queries and their server side.
target_sources(mavu_common_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AvailableAmount.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AvailableAmount.h
    ${CMAKE_CURRENT_LIST_DIR}/BatchSendMsg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BatchSendMsg.h
    ${CMAKE_CURRENT_LIST_DIR}/RefreshKeyCatalogue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RefreshKeyCatalogue.h
    ${CMAKE_CURRENT_LIST_DIR}/ServerServices.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServerServices.h
    ${CMAKE_CURRENT_LIST_DIR}/ServicePackets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServicePackets.h
    ${CMAKE_CURRENT_LIST_DIR}/SysSendMsg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SysSendMsg.h
    ${CMAKE_CURRENT_LIST_DIR}/qmMsgClient.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qmMsgClient.h
)

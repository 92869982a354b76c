# The R7 SDK binding, business packets, the subscription client, the R7 service call and the counter link.
target_sources(mavu_common_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/BizPacker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BizPacket.h
    ${CMAKE_CURRENT_LIST_DIR}/BizUnpacker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CallR7Service.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CallR7Service.h
    ${CMAKE_CURRENT_LIST_DIR}/QmSyncBar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QmSyncBar.h
    ${CMAKE_CURRENT_LIST_DIR}/QmSyncBarLink.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QmSyncBarLink.h
    ${CMAKE_CURRENT_LIST_DIR}/QmSyncBarOperations.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QmSyncBarOperations.h
    ${CMAKE_CURRENT_LIST_DIR}/QmSyncBarState.h
    ${CMAKE_CURRENT_LIST_DIR}/R7Sdk.cpp
    ${CMAKE_CURRENT_LIST_DIR}/R7Sdk.h
    ${CMAKE_CURRENT_LIST_DIR}/Subscribe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Subscribe.h
    ${CMAKE_CURRENT_LIST_DIR}/SubscribeReceive.cpp
)

# The R7 SDK binding, business packets, the subscription client and the R7 service call.
target_sources(mavu_common PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/BizPacker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BizPacket.h
    ${CMAKE_CURRENT_LIST_DIR}/BizUnpacker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CallR7Service.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CallR7Service.h
    ${CMAKE_CURRENT_LIST_DIR}/R7Sdk.cpp
    ${CMAKE_CURRENT_LIST_DIR}/R7Sdk.h
    ${CMAKE_CURRENT_LIST_DIR}/Subscribe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Subscribe.h
)

# SysMgrPublic (security models, lookups, stock log, rights and new-unit statements), the hash
# list and the schema's database routines.
target_sources(mavu_common_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/HashList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HashList.h
    ${CMAKE_CURRENT_LIST_DIR}/SysMgrPublic.h
    ${CMAKE_CURRENT_LIST_DIR}/SysMgrPublicMarket.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SysMgrPublicModel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SysMgrPublicNewUnit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SysMgrPublicRights.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SysMgrPublicStockLog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SysMgrPublicText.cpp
)

# SQL execution, operation log and common helpers (SysPublic), the query facade and the log-level writer.
target_sources(mavu_common_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/QMADOQuery.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QMADOQuery.h
    ${CMAKE_CURRENT_LIST_DIR}/SysPublic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SysPublic.h
    ${CMAKE_CURRENT_LIST_DIR}/SysPublicDate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SysPublicText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WriteLog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WriteLog.h
)

target_sources(mavu_common_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Z9Public.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Z9Public.h
)

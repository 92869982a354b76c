# Skinned controls, the wait box and SQL viewer, and the automatic layout of dialog controls.
target_sources(mavu_framework PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ControlSort.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControlSort.h
    ${CMAKE_CURRENT_LIST_DIR}/HmSkinStyle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HmSkinStyle.h
    ${CMAKE_CURRENT_LIST_DIR}/HmSkinSubClass.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HmSkinSubClass.h
    ${CMAKE_CURRENT_LIST_DIR}/ShowSQLDlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShowSQLDlg.h
    ${CMAKE_CURRENT_LIST_DIR}/SkinControls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WaitTipBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WaitTipBox.h
)

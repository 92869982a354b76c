# Skinned controls, the wait box and SQL viewer, and the automatic layout of dialog controls.
list(APPEND FRAMEWORK_TEST_SOURCES
    ControlSortTest.cpp
    HmSkinSubClassTest.cpp
    ShowSQLDlgTest.cpp
    WaitTipBoxTest.cpp
)

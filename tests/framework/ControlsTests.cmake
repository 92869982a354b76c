# Skinned controls, the wait box and SQL viewer, and the automatic layout of dialog controls.
list(APPEND FRAMEWORK_TEST_SOURCES
    form/ControlSortTest.cpp
    form/HmSkinSubClassTest.cpp
    form/ShowSQLDlgTest.cpp
    form/WaitTipBoxTest.cpp
)

# SysPublic (SQL execution, operation log, helpers), the query facade and the log-level writer.
list(APPEND COMMON_TEST_SOURCES
    QMADOQueryTest.cpp
    SysPublicHelpersTest.cpp
    SysPublicTest.cpp
    WriteLogTest.cpp
)

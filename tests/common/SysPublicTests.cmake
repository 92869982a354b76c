# SysPublic (SQL execution, operation log, helpers), the query facade and the log-level writer.
list(APPEND COMMON_TEST_SOURCES
    syspublic/QMADOQueryTest.cpp
    syspublic/SysPublicHelpersTest.cpp
    syspublic/SysPublicTest.cpp
    syspublic/WriteLogTest.cpp
)

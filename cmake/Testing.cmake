include(GoogleTest)

# About this many test cases run in one process: starting a sanitized Qt test program costs about a second, so
# one process per case would spend most of the run starting programs, and one per program would leave the
# longest program alone at the end of a parallel run.
set(MAVU_TESTS_PER_SHARD 25)

# Registers the cases of test program `name` as ctest tests `name/0` … `name/N-1`, each running every N-th
# case (GoogleTest's sharding), N from the number of cases its SOURCES declare. With BOTH_BACKENDS also as
# `name_pg/0` … with MAVU_TEST_BACKEND=postgres: the cases on the PostgreSQL server of scripts/with-postgres,
# reported skipped without one.
function(mavu_add_test_shards name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "BOTH_BACKENDS" "" "")
    set(cases 0)
    foreach(source IN LISTS arg_UNPARSED_ARGUMENTS)
        if(source MATCHES "\\.cpp$")
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
            file(STRINGS ${source} declared REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\(")
            list(LENGTH declared count)
            math(EXPR cases "${cases} + ${count}")
        endif()
    endforeach()
    math(EXPR shards "(${cases} + ${MAVU_TESTS_PER_SHARD} - 1) / ${MAVU_TESTS_PER_SHARD}")
    if(shards LESS 1)
        set(shards 1)
    endif()
    math(EXPR last "${shards} - 1")
    foreach(index RANGE ${last})
        add_test(NAME ${name}/${index} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        set_tests_properties(${name}/${index} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
        if(arg_BOTH_BACKENDS)
            add_test(NAME ${name}_pg/${index} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
            set_tests_properties(${name}_pg/${index} PROPERTIES
                ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};MAVU_TEST_BACKEND=postgres"
                SKIP_REGULAR_EXPRESSION "MAVU_TEST_PG is not set")
        endif()
    endforeach()
endfunction()

# Adds the test executable `name` from SOURCES, linked with LIBRARIES, and registers its tests with ctest.
# WIDGETS: the application main of widget tests, offscreen without a display (and AUTOMOC for the sources);
# OWN_MAIN: a source has its own main; otherwise GoogleTest's main.
# ISOLATED: every case in a process of its own (cases that load the module library, which stays loaded).
# BOTH_BACKENDS: the cases run on SQLite and again on the PostgreSQL server (mavu_add_test_shards, or for ISOLATED
# each case twice).
function(mavu_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS;OWN_MAIN;ISOLATED;BOTH_BACKENDS" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    if(arg_WIDGETS)
        target_link_libraries(${name} PRIVATE mavu_widget_test_main)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
    elseif(arg_OWN_MAIN)
        target_link_libraries(${name} PRIVATE GTest::gtest)
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    if(arg_ISOLATED)
        # Each case a ctest test of its own, `name/Suite.Case`, with BOTH_BACKENDS also `name_pg/Suite.Case`.
        gtest_discover_tests(${name} TEST_PREFIX "${name}/")
        if(arg_BOTH_BACKENDS)
            gtest_discover_tests(${name} TEST_PREFIX "${name}_pg/"
                PROPERTIES ENVIRONMENT "MAVU_TEST_BACKEND=postgres" SKIP_REGULAR_EXPRESSION "MAVU_TEST_PG is not set")
        endif()
    else()
        if(arg_BOTH_BACKENDS)
            set(both BOTH_BACKENDS)
        endif()
        mavu_add_test_shards(${name} ${both} ${arg_SOURCES})
    endif()
endfunction()

include(GoogleTest)

# Adds the test executable `name` from SOURCES, linked with LIBRARIES, and registers its tests with ctest.
# WIDGETS: the application main of widget tests, offscreen without a display (and AUTOMOC for the sources);
# OWN_MAIN: a source has its own main; otherwise GoogleTest's main.
function(mavu_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS;OWN_MAIN" "" "SOURCES;LIBRARIES")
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
    gtest_discover_tests(${name})
endfunction()

# The Windows build's tests run under Wine, headless, in a Wine prefix inside
# the build folder (never the user's ~/.wine). CTest
# prepares the prefix once before the first test that needs it (the fixture
# "wine": wine_prefix_setup) and ends Wine's background processes after the
# last one (wine_shutdown), so that a test run leaves nothing running.

find_program(CHARTHOS_WINE NAMES wine64 wine PATHS /usr/lib/wine REQUIRED)
find_program(CHARTHOS_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine REQUIRED)
set(CHARTHOS_WINEPREFIX ${CMAKE_BINARY_DIR}/wine CACHE PATH
    "The Wine prefix of the suite's Windows tests (make test shares it with the Linux build)")
set(CHARTHOS_PREPARE_WINE ${PROJECT_SOURCE_DIR}/tests/win32/prepare_wine.sh)
set(CHARTHOS_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CHARTHOS_WINE_RUN} @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CHARTHOS_WINE_RUN})

add_test(NAME wine_prefix_setup COMMAND ${CHARTHOS_WINE_RUN} --prepare)
set_tests_properties(wine_prefix_setup PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
add_test(NAME wine_shutdown COMMAND ${CHARTHOS_WINE_RUN} --kill)
set_tests_properties(wine_shutdown PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)

# GoogleTest from the sources Debian ships (googletest), built with the cross
# compiler: no binary of it exists for Windows.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# (It defines GTest::gtest and GTest::gtest_main itself.) Its own code, not
# ours: no warnings from it.
target_compile_options(gtest PRIVATE -w)
target_compile_options(gtest_main PRIVATE -w)

# charthos_add_test(<name> SOURCES <files...> LIBS <targets...> [QT])
#
# One GoogleTest executable per test file, registered with CTest under its own
# name. QT marks a test that needs the application object: its main()
# (charthos_qt_test_support, tests/support) creates it, and the test runs on the
# offscreen platform with a fixed locale, so it needs no display and sees the
# same environment on every machine.
#
# In the Windows build (cross-compiled) the tests run under Wine
# (cmake/WineTests.cmake), with GoogleTest built from Debian's sources.
if(CMAKE_CROSSCOMPILING)
  include(${CMAKE_CURRENT_LIST_DIR}/WineTests.cmake)
else()
  find_package(GTest REQUIRED)
endif()

function(charthos_add_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} charthos_qt_test_support GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set(env "LC_ALL=C.UTF-8")
  if(ARG_QT)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
  if(CMAKE_CROSSCOMPILING)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
  endif()
endfunction()

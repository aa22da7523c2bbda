# Tests of the application object, the form, the string grid, the canvas and
# the fonts and colours: each drives the real Qt widgets offscreen.
find_package(Qt6 REQUIRED COMPONENTS Test)

foreach(test IN ITEMS test_application test_form test_font test_canvas test_stringgrid_moves
                      test_stringgrid_keys test_stringgrid_mouse test_stringgrid_paint)
  charthos_add_test(widgets_${test} QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/${test}.cpp
                    LIBS charthos_widgets Qt6::Test)
endforeach()

# Tests of the popup menu and its shortcuts, the status bar, the font and
# colour dialogs and the clipboard: each drives the real Qt widgets.
find_package(Qt6 REQUIRED COMPONENTS Test)

foreach(test IN ITEMS test_shortcut test_menu_popup test_statusbar test_dialogs_font
                      test_dialogs_color test_clipboard)
  charthos_add_test(widgets_${test} QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/${test}.cpp LIBS charthos_widgets Qt6::Test)
endforeach()

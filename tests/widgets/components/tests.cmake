# The component tests written once against the driver (tests/widgets/driver.h),
# each components/<name>_test.cpp: the Qt suite (tests/widgets) makes one
# test of each, the Windows build (tests/win32) one program of them all.
set(CHARTHOS_COMPONENT_TESTS grid statusbar form menu placement lookupbox)

# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The posix thread model, so that std::thread and std::mutex exist; everything
# is linked statically, so that the program is one file that needs no DLL
# besides Windows' own. Test programs run under Wine (cmake/WineTest.cmake).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CHARTHOS_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CHARTHOS_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CHARTHOS_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${CHARTHOS_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${CHARTHOS_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# A release program without its symbols: a third of the size.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

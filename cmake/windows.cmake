# Cross-builds for 64-bit Windows with MinGW-w64 (the posix threads flavour), against the static libraries in
# build/windows/prefix, and runs what it builds under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KELVARRE_WINDOWS_HOST x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KELVARRE_WINDOWS_HOST}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KELVARRE_WINDOWS_HOST}-g++-posix)
set(CMAKE_RC_COMPILER ${KELVARRE_WINDOWS_HOST}-windres)

get_filename_component(KELVARRE_WINDOWS_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
if(NOT KELVARRE_WINDOWS_PREFIX)
    set(KELVARRE_WINDOWS_PREFIX ${KELVARRE_WINDOWS_ROOT}/build/windows/prefix)
endif()
set(CMAKE_FIND_ROOT_PATH ${KELVARRE_WINDOWS_PREFIX} /usr/${KELVARRE_WINDOWS_HOST})
set(CMAKE_PREFIX_PATH ${KELVARRE_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads only the prefix, and always with what static linking needs.
set(PKG_CONFIG_EXECUTABLE ${KELVARRE_WINDOWS_ROOT}/tools/windows/pkg-config CACHE FILEPATH "")
set(ENV{PKG_CONFIG_LIBDIR} ${KELVARRE_WINDOWS_PREFIX}/lib/pkgconfig)

# One program that needs no DLL of its own, not even the compiler's runtime.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR ${KELVARRE_WINDOWS_ROOT}/tools/windows/wine)

# 64-bit Windows: Debian's mingw-w64 compiler with the POSIX thread model
# (C++ threads over winpthreads), the libraries scripts/windows-libraries
# builds (KELVARIN_SYSROOT, its prefix), the C and C++ runtimes linked into
# every program, which so needs no DLL beside it, and programs run here
# under wine, in a wine prefix of the build folder's own (no display, no
# wine messages).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(kelvarin_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${kelvarin_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${kelvarin_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${kelvarin_triplet}-windres)

# The prefix is given on the command line; try_compile gets it passed on.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KELVARIN_SYSROOT)
if(NOT KELVARIN_SYSROOT)
  message(FATAL_ERROR "Give KELVARIN_SYSROOT, the prefix scripts/windows-libraries built the libraries in")
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${kelvarin_triplet} ${KELVARIN_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The libraries' .pc files name their prefix whole.
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
set(ENV{PKG_CONFIG_LIBDIR} ${KELVARIN_SYSROOT}/lib/pkgconfig)

# mingw-w64's time.h declares the POSIX gmtime_r and localtime_r only when asked.
set(CMAKE_C_FLAGS_INIT "-D_POSIX_THREAD_SAFE_FUNCTIONS=200112L")
set(CMAKE_CXX_FLAGS_INIT "-D_POSIX_THREAD_SAFE_FUNCTIONS=200112L")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= wine
    CACHE STRING "How programs built here are run on the build machine (under wine)" FORCE)

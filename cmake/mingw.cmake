# What both MinGW-w64 cross-builds share; mingw-i686.cmake and mingw-x86_64.cmake set
# KEYVANE_MINGW_TRIPLE and KEYVANE_WINE_LOADER and include this.
set(CMAKE_SYSTEM_NAME Windows)

# The -posix variants: with the win32 thread model GCC 12 has no std::mutex, which
# GoogleTest needs.
set(CMAKE_C_COMPILER ${KEYVANE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KEYVANE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KEYVANE_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KEYVANE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained executable that runs on any Windows and under Wine. Each function and
# datum in a section of its own, so that the linker's --gc-sections leaves out of a program
# what it does not call.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_C_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")

# Wine's loader of the build's own width, by its path: Debian's `wine` command picks the
# 32-bit loader whenever wine32 is installed.
set(CMAKE_CROSSCOMPILING_EMULATOR ${KEYVANE_WINE_LOADER})

# Cross-build for 32-bit Windows with Debian's MinGW-w64; tests run under Wine's 32-bit loader.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(KEYVANE_MINGW_TRIPLE i686-w64-mingw32)
set(KEYVANE_WINE_LOADER /usr/lib/wine/wine)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)

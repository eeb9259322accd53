# Cross-build for 64-bit Windows with Debian's MinGW-w64; tests run under Wine's 64-bit loader.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KEYVANE_MINGW_TRIPLE x86_64-w64-mingw32)
set(KEYVANE_WINE_LOADER /usr/lib/wine/wine64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)

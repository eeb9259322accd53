# Keyvane's licence as its LICENSE file states it. The programs' --version and the Windows
# version resource repeat its copyright line, the Linux package's copyright file also its
# permission text.
set(KEYVANE_LICENCE MIT)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE keyvane_licence_text)
if(NOT keyvane_licence_text MATCHES "\n(Copyright \\(c\\) ([^\n]+))\n\n(.+)$")
  message(FATAL_ERROR "LICENSE holds no line \"Copyright (c) YEAR HOLDERS\" before its permission text")
endif()
set(KEYVANE_COPYRIGHT "${CMAKE_MATCH_1}")
set(KEYVANE_COPYRIGHT_YEARS_AND_HOLDERS "${CMAKE_MATCH_2}")
string(STRIP "${CMAKE_MATCH_3}" KEYVANE_LICENCE_PERMISSION)

# The maker's details that the help dialog shows and the Linux package names as its
# maintainer and home page. They are neutral examples: a distributor sets their own when
# configuring, for example
#   cmake --preset native -DKEYVANE_MAKER_NAME="Jane Doe" -DKEYVANE_MAKER_EMAIL=jane@example.net
set(KEYVANE_MAKER_NAME "Alex Example" CACHE STRING "The maker's name, shown as the help dialog's author")
set(KEYVANE_MAKER_EMAIL "author@example.org" CACHE STRING "The maker's e-mail address")
set(KEYVANE_MAKER_WEBSITE "www.example.org/keyvane" CACHE STRING
    "The maker's web address, without https:// (shown so; opened as an https:// address)")
set(KEYVANE_MAKER_USD_ACCOUNT "4081.7840.0000.0000.0001" CACHE STRING "The maker's USD bank account number")
set(KEYVANE_MAKER_RUBLES_ACCOUNT "4081.7810.0000.0000.0002" CACHE STRING "The maker's rubles bank account number")
set(KEYVANE_MAKER_PURSE_R "R000000000001" CACHE STRING "The maker's WebMoney R purse")
set(KEYVANE_MAKER_PURSE_Z "Z000000000002" CACHE STRING "The maker's WebMoney Z purse")
set(KEYVANE_MAKER_PURSE_U "U000000000003" CACHE STRING "The maker's WebMoney U purse")
set(KEYVANE_MAKER_PURSE_E "E000000000004" CACHE STRING "The maker's WebMoney E purse")

set(keyvane_maker_details NAME EMAIL WEBSITE USD_ACCOUNT RUBLES_ACCOUNT PURSE_R PURSE_Z PURSE_U PURSE_E)

# Writes help/MakerDetails.h under OUTPUT_DIR from the KEYVANE_MAKER_* variables as the
# caller sees them, each value made a C++ string literal's contents.
function(keyvane_configure_maker_details output_dir)
  foreach(detail IN LISTS keyvane_maker_details)
    if(KEYVANE_MAKER_${detail} MATCHES "[\r\n]")
      message(FATAL_ERROR "KEYVANE_MAKER_${detail} is one line of text")
    endif()
    string(REPLACE "\\" "\\\\" value "${KEYVANE_MAKER_${detail}}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(TOLOWER "${detail}" name)
    set(keyvane_cxx_maker_${name} "${value}")
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/help/MakerDetails.h.in ${output_dir}/help/MakerDetails.h @ONLY)
endfunction()

# A library of the help dialog's content with the maker's details of the KEYVANE_MAKER_*
# variables as the caller sees them.
function(keyvane_add_help_content target)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}-generated)
  keyvane_configure_maker_details(${generated})
  add_library(${target} STATIC ${PROJECT_SOURCE_DIR}/help/HelpDialogContent.cpp ${PROJECT_SOURCE_DIR}/help/HelpLinks.cpp)
  keyvane_export_folder(${target} help)
  target_include_directories(${target} PUBLIC ${generated})
  keyvane_warnings(${target})
endfunction()

# The zip for Windows users: Keyvane.exe, keyvane-cli.exe, the README, the licence and the
# demos, one per Windows width.
# `cpack` in the win64 or win32 build folder (or `cmake --build --preset win64 --target
# package`) makes it.
install(TARGETS Keyvane keyvane_cli_program RUNTIME DESTINATION .)
install(FILES "${PROJECT_SOURCE_DIR}/README.md" "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION .)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/examples/demo/" DESTINATION demo)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/examples/sdl-demo/" DESTINATION sdl-demo)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Keyvane)
set(CPACK_PACKAGE_VENDOR Keyvane)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(CPACK_PACKAGE_FILE_NAME "Keyvane-${PROJECT_VERSION}-win64")
else()
  set(CPACK_PACKAGE_FILE_NAME "Keyvane-${PROJECT_VERSION}-win32")
endif()
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)

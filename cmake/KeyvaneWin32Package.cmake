# The zip for Windows users: Keyvane.exe, the README and the demo. `cpack` in the win32
# build folder (or `cmake --build --preset win32 --target package`) makes it.
install(TARGETS Keyvane RUNTIME DESTINATION .)
install(FILES "${PROJECT_SOURCE_DIR}/README.md" DESTINATION .)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/examples/demo/" DESTINATION demo)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Keyvane)
set(CPACK_PACKAGE_VENDOR Keyvane)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_FILE_NAME "Keyvane-${PROJECT_VERSION}-win32")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)

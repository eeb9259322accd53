# Installs the Linux program with its desktop entry and icon, and packs them as a .deb.
include(GNUInstallDirs)

install(TARGETS keyvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/linux/keyvane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/linux/keyvane.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${PROJECT_SOURCE_DIR}/resources/linux/keyvane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The maintainer's address is the one the help dialog shows.
file(STRINGS ${PROJECT_SOURCE_DIR}/help/MakerDetails.h keyvane_maker_lines REGEX "Author(Name|Email) =")
string(REGEX MATCH "AuthorName = \"([^\"]*)\"" _ "${keyvane_maker_lines}")
set(keyvane_maker_name "${CMAKE_MATCH_1}")
string(REGEX MATCH "AuthorEmail = \"([^\"]*)\"" _ "${keyvane_maker_lines}")
set(keyvane_maker_email "${CMAKE_MATCH_1}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME keyvane)
set(CPACK_PACKAGE_VENDOR "${keyvane_maker_name}")
set(CPACK_PACKAGE_CONTACT "${keyvane_maker_name} <${keyvane_maker_email}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY keyvane)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window-system plugins at run time; no library dependency names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
include(CPack)

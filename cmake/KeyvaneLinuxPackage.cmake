# Installs the Linux program with what Linux desktops and Debian's tools expect beside it,
# and packs them as a .deb.
include(GNUInstallDirs)

# The maintainer and the home page are the maker's, whom the help dialog shows.
set(keyvane_maker_name "${KEYVANE_MAKER_NAME}")
set(keyvane_maker_email "${KEYVANE_MAKER_EMAIL}")
set(keyvane_web_address "${KEYVANE_MAKER_WEBSITE}")
string(REPLACE "&" "&amp;" keyvane_xml_maker_name "${keyvane_maker_name}")
string(REPLACE "<" "&lt;" keyvane_xml_maker_name "${keyvane_xml_maker_name}")
string(REPLACE ">" "&gt;" keyvane_xml_maker_name "${keyvane_xml_maker_name}")

# The licence's text as the copyright file's License paragraph wants it: each line
# indented by one blank, an empty line written as " .".
string(REPLACE "\n\n" "\n.\n" keyvane_licence_paragraph "${KEYVANE_LICENCE_PERMISSION}")
string(REPLACE "\n" "\n " keyvane_licence_paragraph " ${keyvane_licence_paragraph}")

set(keyvane_linux_resources ${PROJECT_SOURCE_DIR}/resources/linux)
set(keyvane_package_files ${CMAKE_CURRENT_BINARY_DIR}/package)
set(keyvane_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/keyvane)
configure_file(${keyvane_linux_resources}/keyvane.1.in ${keyvane_package_files}/keyvane.1 @ONLY)
configure_file(${keyvane_linux_resources}/keyvane-cli.1.in ${keyvane_package_files}/keyvane-cli.1 @ONLY)
configure_file(${keyvane_linux_resources}/changelog.in ${keyvane_package_files}/changelog @ONLY)
configure_file(${keyvane_linux_resources}/copyright.in ${keyvane_package_files}/copyright @ONLY)
configure_file(${keyvane_linux_resources}/keyvane.metainfo.xml.in
               ${keyvane_package_files}/org.example.keyvane.metainfo.xml @ONLY)

# Debian wants manual pages and changelogs compressed at the highest level, with no name
# or time stamp inside, so that the package comes out the same on every build.
find_program(KEYVANE_GZIP gzip REQUIRED)
foreach(name IN ITEMS keyvane.1 keyvane-cli.1 changelog)
  add_custom_command(OUTPUT ${keyvane_package_files}/${name}.gz
                     COMMAND ${KEYVANE_GZIP} -9nkf ${keyvane_package_files}/${name}
                     DEPENDS ${keyvane_package_files}/${name} VERBATIM)
  list(APPEND keyvane_compressed_files ${keyvane_package_files}/${name}.gz)
endforeach()
add_custom_target(keyvane_compressed_docs ALL DEPENDS ${keyvane_compressed_files})

install(TARGETS keyvane keyvane_cli_program RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${keyvane_linux_resources}/keyvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${keyvane_linux_resources}/keyvane-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME keyvane.xml)
install(FILES ${keyvane_package_files}/org.example.keyvane.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${keyvane_linux_resources}/keyvane.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${keyvane_linux_resources}/keyvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${keyvane_package_files}/keyvane.1.gz ${keyvane_package_files}/keyvane-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${keyvane_package_files}/copyright ${keyvane_package_files}/changelog.gz DESTINATION ${keyvane_doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME keyvane)
set(CPACK_PACKAGE_VENDOR "${keyvane_maker_name}")
set(CPACK_PACKAGE_CONTACT "${keyvane_maker_name} <${keyvane_maker_email}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The lines under the summary; CPack indents them as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Many older games keep each key binding as a single byte at a fixed place in
a settings or program file, and offer no way to change it. Keyvane shows one
row per binding, with the action and the key it has now, lets you click a row
and press the key you want, warns when two actions would share a key, and
writes the new keys back into the file in place. Nothing else in the file
changes.

What a game's bindings are called and where they are stored comes from a small
text file, Keyvane.ini, that a modder writes once per game. Keyvane opens it
from the menu, from a file manager or as keyvane [PATH] in a terminal.
keyvane-cli, the command-line companion, drafts a Keyvane.ini from a few saves
of a game's settings, checks one, and saves and applies binding sets.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY keyvane)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${keyvane_web_address}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window-system plugins at run time; no library dependency names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# On a Wayland desktop Qt runs natively with it, and through Xwayland without.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)

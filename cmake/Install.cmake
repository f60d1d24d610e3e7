# What `cmake --install` puts where (GNUInstallDirs), and the Debian package made of it by CPack
# (scripts/package.sh). The program looks for its installed data relative to its own bin
# directory (TAVRIX_BIN_TO_DATA_DIR, app/workdirectory.cpp), so an installation under any prefix
# or DESTDIR finds its own files.
install(PROGRAMS $<TARGET_FILE:Tavrix_conf> DESTINATION ${CMAKE_INSTALL_BINDIR}
        RENAME tavrix-configurator)
install(PROGRAMS $<TARGET_FILE:make-catalogue> DESTINATION ${CMAKE_INSTALL_BINDIR}
        RENAME tavrix-make-catalogue)
# Stripped as `cmake --install --strip` and CPack strip targets, which the renames above are not.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program tavrix-configurator tavrix-make-catalogue)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded --remove-section=.comment
                              --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
install(FILES ${TAVRIX_SAMPLE_DATA_FILE} ${TAVRIX_HELP_HTML} ${PROJECT_SOURCE_DIR}/data/help/help.mht
        DESTINATION ${TAVRIX_INSTALL_DATA_DIR})
install(DIRECTORY ${TAVRIX_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/${TAVRIX_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/${TAVRIX_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TAVRIX_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/copyright ${TAVRIX_CHANGELOG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tavrix-configurator)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrix-configurator)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Velta)
set(CPACK_PACKAGE_CONTACT "Velta support <support@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configurator for Tavrix remote-I/O stations")
set(CPACK_PACKAGE_DESCRIPTION
    "Puts together a modular remote-I/O station: one fieldbus bus node and up to
64 slice modules on a rail. The station is drawn from the modules' own
pictures, the info panel shows its process-image and supply budgets, power
modules are inserted where a supply runs out, and the bill of material is
written as CSV or printed.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.com)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries the programs link come from dpkg-shlibdeps; the platform plugins Qt loads at run
# time are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, xdg-utils, qt6-translations-l10n")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)

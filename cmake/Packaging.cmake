# Installation layout and the Debian package. The programs go to bin/, the data they ship
# (demonstration reference sets, the update signing key) to share/korvel/, from where the
# application finds them relative to its own install prefix, and the desktop integration to the
# places the desktop looks for it.

include(GNUInstallDirs)

# The programs say their version (--version) from the project's own.
foreach(target korvel korvel-calc korvel-refdata korvel_app_ui)
  target_compile_definitions(${target} PRIVATE KORVEL_VERSION="${PROJECT_VERSION}")
endforeach()

install(TARGETS korvel korvel-calc korvel-refdata RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The working folder's shipped files are built into the build tree (the reference sets are
# made by korvel-refdata at build time), so they are installed from there.
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/korvel/workfolder
        DESTINATION ${CMAKE_INSTALL_DATADIR}/korvel)

set(korvel_desktop_source ${CMAKE_SOURCE_DIR}/data/desktop)
install(FILES ${korvel_desktop_source}/org.korvel.Korvel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${korvel_desktop_source}/org.korvel.Korvel.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${korvel_desktop_source}/korvel.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES ${korvel_desktop_source}/korvel-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME korvel.png)
endforeach()

# Manual pages and the changelog are kept as plain sources and compressed at build time, as
# Debian installs them.
set(korvel_compressed_docs)
foreach(page korvel korvel-calc korvel-refdata)
  set(compressed ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/docs/man/${page}.1 > ${compressed}
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/man/${page}.1
    VERBATIM)
  list(APPEND korvel_compressed_docs ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
set(korvel_changelog ${CMAKE_BINARY_DIR}/man/changelog.gz)
add_custom_command(
  OUTPUT ${korvel_changelog}
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/data/debian/changelog > ${korvel_changelog}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/debian/changelog
  VERBATIM)
list(APPEND korvel_compressed_docs ${korvel_changelog})
add_custom_target(korvel_compressed_docs ALL DEPENDS ${korvel_compressed_docs})

set(korvel_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/korvel)
install(FILES ${korvel_changelog} DESTINATION ${korvel_doc_dir})
install(FILES ${CMAKE_SOURCE_DIR}/data/debian/copyright DESTINATION ${korvel_doc_dir})
install(FILES ${CMAKE_SOURCE_DIR}/docs/calc-protocol.md ${CMAKE_SOURCE_DIR}/docs/reference-data.md
              ${CMAKE_SOURCE_DIR}/docs/GLOSSARY.md
        DESTINATION ${korvel_doc_dir})

# The Debian package: `scripts/package` runs cpack in the release build.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Korvel Developer <dev@korvel.invalid>")
set(CPACK_PACKAGE_VENDOR "Korvel")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "objective values of real property and the ENFIA tax")
# The synopsis is the summary above; this is the extended description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Korvel keeps a register of property owners and computes the official
objective value of a property on the five official worksheets (residence,
professional premises, plot, storage room and parking space), and from it
the annual property tax ENFIA and the taxable value. Worksheets are saved
locally, printed to PDF and exported to a spreadsheet.

The package holds the desktop application korvel, the batch calculator
korvel-calc and the reference-data builder korvel-refdata.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://korvel.invalid/")
# Dependencies are taken from the libraries the programs link (dpkg-shlibdeps), plus what they
# load at run time: the SQLite driver and the platform plugins of Qt, and the fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins, fonts-dejavu-core")
# The PostgreSQL driver is needed only by an office that keeps its user tables on a server.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-dejavu-extra, libqt6sql6-psql")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

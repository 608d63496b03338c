# Installing the program the way a desktop expects it, and a Debian package of it
# (cmake --build BUILD --target package).
include(GNUInstallDirs)

set(TARSOLA_SCREENSHOT "https://example.org/tarsola-addizione/schermata.png" CACHE STRING
    "Address of the screenshot named in the AppStream metainfo")
set(TARSOLA_MANUTENTORE "Progetto Zelmora <tarsola@zelmora.invalid>" CACHE STRING
    "Maintainer of the Debian package, as Name <address>")
set(TARSOLA_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/tarsola)

# Texts that go into XML are escaped.
set(TARSOLA_AUTORE_XML "${TARSOLA_AUTORE}")
foreach(coppia "&;&amp;" "<;&lt;" ">;&gt;")
  list(GET coppia 0 da)
  list(GET coppia 1 a)
  string(REPLACE "${da}" "${a}" TARSOLA_AUTORE_XML "${TARSOLA_AUTORE_XML}")
endforeach()

set(dati ${CMAKE_CURRENT_BINARY_DIR}/dati)
configure_file(data/tarsola.metainfo.xml.in ${dati}/${TARSOLA_ID}.metainfo.xml @ONLY)
configure_file(data/tarsola.desktop.in ${dati}/${TARSOLA_ID}.desktop @ONLY)
configure_file(data/tarsola.1 ${dati}/tarsola.1 @ONLY)
configure_file(data/debian/changelog ${dati}/changelog @ONLY)

# The manual page and the changelog are compressed as Debian wants them: best
# compression, no name or time stamp inside.
find_program(GZIP gzip REQUIRED)
foreach(file tarsola.1 changelog)
  add_custom_command(OUTPUT ${dati}/${file}.gz
                     COMMAND ${GZIP} -9n -c ${dati}/${file} > ${dati}/${file}.gz
                     DEPENDS ${dati}/${file} VERBATIM)
endforeach()
add_custom_target(tarsola_dati ALL DEPENDS ${dati}/tarsola.1.gz ${dati}/changelog.gz)

install(TARGETS tarsola RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${dati}/${TARSOLA_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dati}/${TARSOLA_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/icons/tarsola.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TARSOLA_ID}.svg)
foreach(lato ${TARSOLA_LATI_ICONA})
  install(FILES data/icons/hicolor/${lato}x${lato}/tarsola.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lato}x${lato}/apps RENAME ${TARSOLA_ID}.png)
endforeach()
# Makes the icon's PNG sizes again from its SVG: cmake --build BUILD --target icons
add_custom_target(icons COMMAND ${PROJECT_SOURCE_DIR}/scripts/icons ${TARSOLA_LATI_ICONA} VERBATIM)
install(FILES ${dati}/tarsola.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md data/debian/copyright ${dati}/changelog.gz DESTINATION ${TARSOLA_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarsola)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "addition and careful copying for young children")
set(CPACK_PACKAGE_DESCRIPTION "Tarsola addizione opens one full-screen window in which a child picks one
of four interface languages (Italian, French, English, Spanish) and a level,
counts two rows of bars, types the two quantities and their total, and
watches the problem statement being written. The child then copies the
statement letter by letter: every slip is counted, shown in a small error
window and undone. A one-page worksheet of the problem can be printed. For a
child who cannot read yet, it can read the problem aloud.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARSOLA_MANUTENTORE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's window-system plugins and the font with every accented letter the program shows
# are loaded at run time, and so is the print system's library (when a page first goes out),
# so no library dependency names them; reading aloud loads the speech service's plugin, which
# speaks through speech-dispatcher with espeak-ng's voices.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, libcups2, qt6-translations-l10n, \
qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

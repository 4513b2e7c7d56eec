# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
# Installs Quillory as a desktop program (GNUInstallDirs) and builds its Debian package:
#   cmake --install build --prefix /usr/local
#   cd build && cpack -G DEB        ->  quillory_<version>_<arch>.deb
include(GNUInstallDirs)

set(QUILLORY_APP_ID org.quillory.Quillory)
set(QUILLORY_HOMEPAGE "https://quillory.org/")
set(QUILLORY_SCREENSHOT_URL "https://quillory.org/screenshots/control-panel.png")
# The release the project version names; change the two together.
set(QUILLORY_RELEASE_DATE "2026-12-13")

# Packaging needs the program and these files, not the tests: build those targets first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(packaging_src ${CMAKE_CURRENT_LIST_DIR})
set(packaging_bin ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS quillory RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quillory-desktop RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/quillory)
install(TARGETS quillory-cli quillory-cli-drawing quillory-platform LIBRARY DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/quillory)
# The desktop entry names the windows' program itself, so a start from the menu loads Qt
# once. Its path is only known at install time (cpack installs under /usr).
install(CODE "
  file(READ \"${packaging_src}/${QUILLORY_APP_ID}.desktop.in\" entry)
  string(REPLACE \"@QUILLORY_DESKTOP_PROGRAM@\"
         \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBEXECDIR}/quillory/quillory-desktop\"
         entry \"\${entry}\")
  set(target \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
  file(MAKE_DIRECTORY \"\${target}\")
  file(WRITE \"\${target}/${QUILLORY_APP_ID}.desktop\" \"\${entry}\")
  message(STATUS \"Installing: \${target}/${QUILLORY_APP_ID}.desktop\")
")

configure_file(${packaging_src}/${QUILLORY_APP_ID}.metainfo.xml.in
               ${packaging_bin}/${QUILLORY_APP_ID}.metainfo.xml @ONLY)
install(FILES ${packaging_bin}/${QUILLORY_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

configure_file(${packaging_src}/quillory.1.in ${packaging_bin}/quillory.1 @ONLY)
add_custom_command(OUTPUT ${packaging_bin}/quillory.1.gz
  COMMAND gzip -9nkf quillory.1
  DEPENDS ${packaging_bin}/quillory.1
  WORKING_DIRECTORY ${packaging_bin} VERBATIM)
install(FILES ${packaging_bin}/quillory.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The licence, where a Debian package keeps it (the full text is LICENSE).
install(FILES ${packaging_src}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillory)

# The icon is drawn once as SVG; the fixed sizes are rendered from it.
set(icon_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${packaging_src}/quillory.svg DESTINATION ${icon_dir}/scalable/apps)
set(rendered_icons)
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  foreach(size 16 22 24 32 48 64 128 256)
    set(png ${packaging_bin}/icons/${size}x${size}/quillory.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_bin}/icons/${size}x${size}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${packaging_src}/quillory.svg
      DEPENDS ${packaging_src}/quillory.svg VERBATIM)
    install(FILES ${png} DESTINATION ${icon_dir}/${size}x${size}/apps)
    list(APPEND rendered_icons ${png})
  endforeach()
else()
  message(STATUS "rsvg-convert not found (package librsvg2-bin): the icon is installed as SVG only")
endif()
add_custom_target(quillory_desktop_files ALL
  DEPENDS ${packaging_bin}/quillory.1.gz ${rendered_icons})
# The translations the program loads are installed with it.
add_dependencies(quillory_desktop_files quillory_translations)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillory)
set(CPACK_PACKAGE_VENDOR Quillory)
set(CPACK_PACKAGE_CONTACT "Quillory developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz cribs and bingo-style game cards for the classroom")
set(CPACK_PACKAGE_DESCRIPTION "Quillory keeps a library of tests of 25 questions with their answers,
and from any test prints a Teacher's Crib, Student's Cribs and Game Cards
(four bingo-style games a page) for a quiz game in class, on paper or as PDF.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUILLORY_HOMEPAGE})
# The libraries come from the binary (Qt, zlib, Hunspell); libzip, which opens the
# spreadsheets' zip packages and is loaded only then, the window system plug-in and the
# fonts the printed pages are drawn in do not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations give the standard dialogs and buttons the teacher's language.
# The fonts, beyond Latin: Chinese, Japanese and Korean, symbols and emoji in outline,
# Hebrew and Arabic, the scripts of the Indian subcontinent, Thai, Khmer and Sinhala.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libzip4, qt6-qpa-plugins, qt6-translations-l10n, fonts-urw-base35, fonts-liberation2, fonts-wqy-microhei, fonts-symbola, \
fonts-dejavu-core, fonts-lohit-deva, fonts-lohit-beng-bengali, fonts-lohit-taml, \
fonts-lohit-gujr, fonts-lohit-guru, fonts-lohit-knda, fonts-lohit-mlym, fonts-lohit-orya, \
fonts-lohit-telu, fonts-tlwg-loma, fonts-khmeros, fonts-lklug-sinhala")
# The spelling dictionary of the Help window; another language's may replace it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-en-us | hunspell-dictionary")
include(CPack)

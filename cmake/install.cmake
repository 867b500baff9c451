# SPDX-License-Identifier: MIT
# Installing the game as a desktop application, and its Debian package (cpack -G DEB).
#   cmake --install build/release --prefix /usr/local
# puts the binary in bin/, its data in share/cuckoo-junction/, and the desktop entry, the AppStream
# metainfo, the icons and the manual page where desktops and man look for them.
include(GNUInstallDirs)

set(CJ_APP_ID org.cuckoojunction.CuckooJunction)
set(CJ_HOMEPAGE "https://cuckoojunction.org/" CACHE STRING "The game's home page, named in the metainfo and the package")
set(CJ_SCREENSHOT_URL "https://cuckoojunction.org/screenshots" CACHE STRING
    "Where the pictures of docs/screenshots/ are published, for the metainfo")
set(CJ_MAINTAINER "The Cuckoo Junction developers <developers@cuckoojunction.org>" CACHE STRING
    "The Debian package's maintainer")
set(CJ_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/cuckoo-junction)
set(CJ_FULL_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/cuckoo-junction)
set(CJ_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

# An installed binary finds its data from its own folder, so that the install can be moved
# (a package unpacked elsewhere, another prefix).
file(RELATIVE_PATH CJ_DATA_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR} ${CJ_FULL_DATA_DIR})
target_compile_definitions(cj_options INTERFACE CJ_DATA_FROM_BINDIR="${CJ_DATA_FROM_BINDIR}")

install(TARGETS cuckoo-junction RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CJ_DATA_INSTALL_DIR})
# the credits of the recordings beside the data they credit (which brings its own LICENSE), and the
# licences of the whole in the machine-readable form Debian reads
install(FILES ${CMAKE_SOURCE_DIR}/CREDITS.md DESTINATION ${CJ_DATA_INSTALL_DIR})
install(FILES ${CJ_PACKAGING_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/cuckoo-junction)

install(FILES ${CJ_PACKAGING_DIR}/${CJ_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CJ_PACKAGING_DIR}/${CJ_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${CJ_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${CJ_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CJ_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CJ_PACKAGING_DIR}/icons/${CJ_APP_ID}.svg DESTINATION ${CJ_ICON_DIR}/scalable/apps)
foreach(size 48 64 128 256 512)
  install(FILES ${CJ_PACKAGING_DIR}/icons/${size}x${size}/${CJ_APP_ID}.png
          DESTINATION ${CJ_ICON_DIR}/${size}x${size}/apps)
endforeach()

# The manual page is the game's own --help and --version, with a few sections of prose.
find_program(CJ_HELP2MAN help2man)
find_program(CJ_GZIP gzip)
if(CJ_HELP2MAN AND CJ_GZIP)
  configure_file(${CJ_PACKAGING_DIR}/cuckoo-junction.h2m.in ${CMAKE_BINARY_DIR}/cuckoo-junction.h2m @ONLY)
  set(CJ_MANPAGE ${CMAKE_BINARY_DIR}/cuckoo-junction.6)
  # dated with the release, not with the day it was built
  execute_process(COMMAND date -u -d ${CJ_RELEASE_DATE} +%s OUTPUT_VARIABLE CJ_RELEASE_EPOCH
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  add_custom_command(OUTPUT ${CJ_MANPAGE}.gz
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 SOURCE_DATE_EPOCH=${CJ_RELEASE_EPOCH}
            ${CJ_HELP2MAN} --no-info --section=6 --manual=Games
            "--name=a game that teaches young children to read a clock"
            --include=${CMAKE_BINARY_DIR}/cuckoo-junction.h2m --output=${CJ_MANPAGE} $<TARGET_FILE:cuckoo-junction>
    COMMAND ${CJ_GZIP} -9nf ${CJ_MANPAGE}
    DEPENDS cuckoo-junction ${CMAKE_BINARY_DIR}/cuckoo-junction.h2m
    COMMENT "Manual page from cuckoo-junction --help")
  add_custom_target(cj_manpage ALL DEPENDS ${CJ_MANPAGE}.gz)
  install(FILES ${CJ_MANPAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(WARNING "help2man or gzip missing (scripts/deps.sh installs them): no manual page")
endif()

# The Debian package. Its library dependencies are read from the binary by dpkg-shlibdeps; the
# ones it can't see are the font the texts are drawn with and the GL libraries that SDL and
# libepoxy open at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cuckoo-junction)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Cuckoo Junction developers")
set(CPACK_PACKAGE_CONTACT ${CJ_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "game that teaches young children to read a clock")
set(CPACK_PACKAGE_DESCRIPTION
    "A game for young children that teaches reading an analogue clock: the child turns the\n"
    "minute hand of a cuckoo clock with a finger or the mouse, the hour hand follows, the\n"
    "cuckoo calls the hours and a voice says the time, in eight languages. No ads, no\n"
    "purchases, and nothing leaves the device.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CJ_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1 | libgles2, libegl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)

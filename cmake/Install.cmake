# Installation, desktop integration and the Debian package.
#
#   cmake --install build/release --prefix /usr      # or DESTDIR=... for staging
#   (cd build/release && cpack -G DEB)               # sorayu_<version>_<arch>.deb

include(GNUInstallDirs)

# One reverse-DNS id names the desktop entry, the icon and the AppStream component,
# so software centres and desktops can tie them together.
set(SORAYU_APP_ID org.sorayu.Sorayu)
set(SORAYU_SCREENSHOT_URL "" CACHE STRING
    "Where docs/screenshot.png is published, for the AppStream metadata (empty: screenshot.png on the home page)")
if(SORAYU_SCREENSHOT_URL)
  set(SORAYU_SCREENSHOT_SOURCE "${SORAYU_SCREENSHOT_URL}")
else()
  string(REGEX REPLACE "/+$" "" _sorayu_home "${SORAYU_HOMEPAGE_URL}")
  set(SORAYU_SCREENSHOT_SOURCE "${_sorayu_home}/screenshot.png")
endif()
# The data counter's screenshot is published beside it.
string(REGEX REPLACE "/[^/]+$" "/counter.png" SORAYU_COUNTER_SCREENSHOT_SOURCE
       "${SORAYU_SCREENSHOT_SOURCE}")
# Software centres lay out a screenshot by its declared size: take it from the
# PNG header (width and height are the big-endian words at bytes 16 and 20).
function(sorayu_png_size file prefix)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} _png_header LIMIT 24 HEX)
  if(NOT _png_header MATCHES "^89504e470d0a1a0a0000000d49484452(........)(........)$")
    message(FATAL_ERROR "${file} is not a PNG")
  endif()
  math(EXPR _w "0x${CMAKE_MATCH_1}")
  math(EXPR _h "0x${CMAKE_MATCH_2}")
  set(${prefix}_WIDTH ${_w} PARENT_SCOPE)
  set(${prefix}_HEIGHT ${_h} PARENT_SCOPE)
endfunction()
sorayu_png_size(${CMAKE_CURRENT_SOURCE_DIR}/docs/screenshot.png SORAYU_SCREENSHOT)
sorayu_png_size(${CMAKE_CURRENT_SOURCE_DIR}/docs/counter.png SORAYU_COUNTER_SCREENSHOT)
set(SORAYU_MAINTAINER "The Sorayu developers <maintainers@sorayu.example.org>" CACHE STRING
    "Maintainer field of the Debian package")
set(SORAYU_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/sorayu)

set(SORAYU_METAINFO_FILE ${CMAKE_CURRENT_BINARY_DIR}/desktop/${SORAYU_APP_ID}.metainfo.xml)
configure_file(desktop/${SORAYU_APP_ID}.metainfo.xml.in ${SORAYU_METAINFO_FILE} @ONLY)

# Programs and the game's module, stripped (cpack, cmake --install --strip) as
# Debian strips them: the compiler's .comment and .note sections go with the symbols.
function(sorayu_install_program target dir)
  install(TARGETS ${target} RUNTIME DESTINATION ${dir} LIBRARY DESTINATION ${dir})
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      set(_program [[${dir}/$<TARGET_FILE_NAME:${target}>]])
      cmake_path(ABSOLUTE_PATH _program BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\")
      execute_process(COMMAND [[${CMAKE_STRIP}]] --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${_program}\" COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endfunction()
if(TARGET sorayu)
  sorayu_install_program(sorayu ${SORAYU_INSTALL_GAMESDIR})
  sorayu_install_program(sorayu_sound ${SORAYU_INSTALL_SOUNDDIR})
endif()
sorayu_install_program(sorayu-sim ${CMAKE_INSTALL_BINDIR})

# The desktop entry starts the game by its full path, so that it works from any
# prefix (~/.local/games is on no PATH). That path is known only when installing,
# as cpack installs to /usr whatever prefix the build was configured with; the copy
# configured now, for the default prefix, is the one the tests validate.
set(_sorayu_desktop_in ${CMAKE_CURRENT_SOURCE_DIR}/desktop/${SORAYU_APP_ID}.desktop.in)
set(_sorayu_desktop ${CMAKE_CURRENT_BINARY_DIR}/desktop/installed/${SORAYU_APP_ID}.desktop)
set(SORAYU_GAME_PATH ${SORAYU_INSTALL_GAMESDIR}/sorayu)
cmake_path(ABSOLUTE_PATH SORAYU_GAME_PATH BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX})
configure_file(${_sorayu_desktop_in} ${CMAKE_CURRENT_BINARY_DIR}/desktop/${SORAYU_APP_ID}.desktop @ONLY)
install(CODE "
  set(SORAYU_GAME_PATH [[${SORAYU_INSTALL_GAMESDIR}/sorayu]])
  cmake_path(ABSOLUTE_PATH SORAYU_GAME_PATH BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\")
  configure_file([[${_sorayu_desktop_in}]] [[${_sorayu_desktop}]] @ONLY)")

# The script that plays a study of sorayu-sim in shards through GNU parallel
if(TARGET sorayu-sim)
  install(PROGRAMS ${CMAKE_CURRENT_SOURCE_DIR}/sim/scale-out.sh DESTINATION ${CMAKE_INSTALL_BINDIR}
          RENAME sorayu-sim-scale-out)
endif()

# Desktop entry and AppStream metadata
install(FILES ${_sorayu_desktop} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${SORAYU_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

# Icons in the hicolor theme, named after the application id
set(SORAYU_ICON_SIZES 16 24 32 48 64 128 256)
foreach(px IN LISTS SORAYU_ICON_SIZES)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/assets/icon/sorayu_${px}.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${px}x${px}/apps
          RENAME ${SORAYU_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/assets/icon/sorayu.svg
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps
        RENAME ${SORAYU_APP_ID}.svg)

# What lintian is told about a choice it warns of (packages read it from here).
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/desktop/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME sorayu)

# Manuals and the package's changelog are compressed as Debian's policy asks
# (man reads both). -n keeps names and times out, so two builds give the same bytes.
find_program(SORAYU_GZIP gzip REQUIRED)
set(_sorayu_gzipped)
function(sorayu_install_gzipped input destination)
  get_filename_component(_name ${input} NAME)
  set(_gz ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${_name}.gz)
  add_custom_command(OUTPUT ${_gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/gzipped
    COMMAND sh -c "\"$1\" -9n -c \"$2\" > \"$3\"" sh ${SORAYU_GZIP} ${input} ${_gz}
    DEPENDS ${input}
    VERBATIM)
  install(FILES ${_gz} DESTINATION ${destination})
  set(_sorayu_gzipped ${_sorayu_gzipped} ${_gz} PARENT_SCOPE)
endfunction()

if(TARGET sorayu)
  configure_file(desktop/sorayu.6.in ${CMAKE_CURRENT_BINARY_DIR}/desktop/sorayu.6 @ONLY)
  sorayu_install_gzipped(${CMAKE_CURRENT_BINARY_DIR}/desktop/sorayu.6 ${CMAKE_INSTALL_MANDIR}/man6)
endif()
sorayu_install_gzipped(${CMAKE_CURRENT_SOURCE_DIR}/sim/sorayu-sim.1 ${CMAKE_INSTALL_MANDIR}/man1)
sorayu_install_gzipped(${CMAKE_CURRENT_SOURCE_DIR}/sim/sorayu-sim-scale-out.1 ${CMAKE_INSTALL_MANDIR}/man1)
configure_file(desktop/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/desktop/changelog @ONLY)
sorayu_install_gzipped(${CMAKE_CURRENT_BINARY_DIR}/desktop/changelog ${SORAYU_DOCDIR})
add_custom_target(sorayu_gzipped ALL DEPENDS ${_sorayu_gzipped})

# Licences, in the machine-readable form Debian uses, with the MIT text from LICENSE;
# and the texts and notice of the icon sets some pictures are drawn from.
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE _mit)
string(FIND "${_mit}" "Permission is hereby" _at)
string(SUBSTRING "${_mit}" ${_at} -1 _mit)
string(STRIP "${_mit}" _mit)
string(REPLACE "\n\n" "\n.\n" _mit "${_mit}")
string(REPLACE "\n" "\n " SORAYU_MIT_TEXT " ${_mit}")
configure_file(desktop/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/desktop/copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/desktop/copyright DESTINATION ${SORAYU_DOCDIR})
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/assets/LICENSES/
        DESTINATION ${SORAYU_DOCDIR}/pictures)

# The Debian package
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorayu)
set(CPACK_PACKAGE_VENDOR "The Sorayu developers")
set(CPACK_PACKAGE_CONTACT "${SORAYU_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pachinko machine simulator for one player")
set(CPACK_PACKAGE_DESCRIPTION
  "Sorayu is a pachinko machine on the desktop: three reels, reach effects,\n\
jackpots with kakuhen mode, and a board of statistics. Play is for points only.\n\
The package also holds sorayu-sim, which plays the machine headless and\n\
reports long runs.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories and files as a Debian package has them, whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SORAYU_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SORAYU_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Qt and the C++ runtime come from dpkg-shlibdeps (package dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The design's faces are drawn with these; without them the captions fall back to
# whatever Japanese font is around, or to boxes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-ipafont-gothic, fonts-ipafont-mincho, fonts-noto-cjk, fonts-noto-cjk-extra, fonts-motoya-l-maruberi")
# xdg-utils: only the H P button needs it, to open the home page in a browser.
# qt6-wayland: Qt's Wayland platform, so a Wayland session (GNOME on Debian 12)
# runs the program as a native client instead of through XWayland.
# A sound server the sound reaches the speakers through (Qt Multimedia speaks
# PulseAudio's protocol, which PipeWire's pipewire-pulse serves too).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland, pipewire-pulse | pulseaudio")
# sorayu-sim-scale-out runs its shards through GNU parallel, or submits them to Slurm.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "parallel, slurm-client")

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/build-[^/]*/" "/node_modules/")

include(CPack)

# Installs the build into a scratch prefix and starts the installed game
# headless: it must find its data pack below the prefix without being told.
set(prefix ${BINARY_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${prefix}
  RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
# BINDIR and DATADIR are where the game and its pack go below the prefix
# (bin and share/tidepop, or games and share/games/tidepop for /usr).
set(icons)
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
foreach(size ${ICON_SIZES})
  list(APPEND icons ${SHAREDIR}/icons/hicolor/${size}x${size}/apps/tidepop.png)
endforeach()
foreach(file ${BINDIR}/tidepop ${DATADIR}/entry.dat ${DATADIR}/Pict.dat ${DATADIR}/music/track02.ogg
        ${DATADIR}/MAP/000.map ${DATADIR}/VS/000.map ${DATADIR}/COM/001.map
        ${SHAREDIR}/applications/tidepop.desktop ${SHAREDIR}/metainfo/org.korvane.Orbtide.metainfo.xml
        ${MANDIR}/man6/tidepop.6 ${icons})
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# The desktop entry as menus and software centres read it.
file(READ ${prefix}/${SHAREDIR}/applications/tidepop.desktop entry)
foreach(key "Keywords=" "Icon=tidepop" "Exec=tidepop" "Categories=Game")
  string(FIND "${entry}" "${key}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the desktop entry lacks ${key}")
  endif()
endforeach()
file(READ ${prefix}/${SHAREDIR}/metainfo/org.korvane.Orbtide.metainfo.xml metainfo)
string(FIND "${metainfo}" "<launchable type=\"desktop-id\">tidepop.desktop</launchable>" launchable)
if(launchable LESS 0)
  message(FATAL_ERROR "the metainfo does not launch tidepop.desktop")
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --explain ${prefix}/${SHAREDIR}/metainfo/org.korvane.Orbtide.metainfo.xml
    RESULT_VARIABLE valid OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT valid EQUAL 0)
    message(FATAL_ERROR "appstreamcli rejects the metainfo: ${report}")
  endif()
endif()
find_program(DESKTOP_VALIDATE desktop-file-validate)
if(DESKTOP_VALIDATE)
  execute_process(COMMAND ${DESKTOP_VALIDATE} ${prefix}/${SHAREDIR}/applications/tidepop.desktop
    RESULT_VARIABLE valid OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT valid EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate rejects the entry: ${report}")
  endif()
endif()
execute_process(COMMAND ${prefix}/${BINDIR}/tidepop --headless --home ${prefix}/home --frames 3
  RESULT_VARIABLE ran ERROR_VARIABLE errors)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "installed tidepop failed (${ran}): ${errors}")
endif()
file(REMOVE_RECURSE ${prefix})

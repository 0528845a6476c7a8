# Installs the build into a scratch prefix and starts the installed game
# headless: it must find its data pack in <prefix>/share/tidepop.
set(prefix ${BINARY_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${prefix}
  RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file bin/tidepop share/tidepop/entry.dat share/tidepop/Pict.dat share/tidepop/music/track02.ogg
        share/applications/tidepop.desktop share/icons/hicolor/64x64/apps/tidepop.png)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
execute_process(COMMAND ${prefix}/bin/tidepop --headless --home ${prefix}/home --frames 3
  RESULT_VARIABLE ran ERROR_VARIABLE errors)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "installed tidepop failed (${ran}): ${errors}")
endif()
file(REMOVE_RECURSE ${prefix})

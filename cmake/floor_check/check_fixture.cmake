# Shows that the floor libraries' link check fails on a call up a floor while
# a plain static link of the same libraries lets it through.
# cmake -DFLOORS=.../floors.cmake -DFIXTURE=.../fixture -DWORK=dir -DCXX=compiler -DGENERATOR=... -P check_fixture.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${WORK} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
  -DTIDEPOP_FLOORS=${FLOORS} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fixture did not configure:\n${out}")
endif()

function(build target expect)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK} --target ${target}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expect STREQUAL "links" AND NOT result EQUAL 0)
    file(REMOVE_RECURSE ${WORK})
    message(FATAL_ERROR "${target} should link:\n${out}")
  elseif(expect STREQUAL "fails" AND (result EQUAL 0 OR NOT out MATCHES "undefined reference to `Upper\\(\\)'"))
    file(REMOVE_RECURSE ${WORK})
    message(FATAL_ERROR "${target} should fail on the call up to Upper():\n${out}")
  endif()
endfunction()

build(fixture_ground_link_check links)
build(fixture_upper_link_check links)
build(fixture_plain_link links)
build(fixture_ground_climbing_link_check fails)
file(REMOVE_RECURSE ${WORK})

# The floors of the house as libraries: each folder of the game is a static
# library that links only the folders of the floor below it (and through them
# everything lower). A static link alone would still let a call up a floor
# through whenever the upper object is pulled in anyway, so each folder also
# gets a link check: an executable of the whole folder archive and nothing
# above it, which fails to link on any call to a folder that is not below.

set(TIDEPOP_LINK_CHECK_MAIN ${CMAKE_CURRENT_LIST_DIR}/floor_check/link_check_main.cpp)

# tidepop_floor_library(NAME SOURCES src... [BELOW lib...] [SYSTEM lib...])
# BELOW: the folder libraries of the floor under this one. SYSTEM: libraries
# outside the game the folder itself calls (private: their headers do not
# reach the floors above).
function(tidepop_floor_library name)
  cmake_parse_arguments(arg "" "" "SOURCES;BELOW;SYSTEM" ${ARGN})
  add_library(${name} STATIC ${arg_SOURCES})
  target_link_libraries(${name} PUBLIC ${arg_BELOW} PRIVATE ${arg_SYSTEM})
  add_executable(${name}_link_check ${TIDEPOP_LINK_CHECK_MAIN})
  target_link_libraries(${name}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
endfunction()

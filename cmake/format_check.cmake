# Fails when a C++ source of the tree is not laid out as .clang-format says.
# Run by CTest: cmake -DSOURCE_DIR=... -DCLANG_FORMAT=... -P format_check.cmake
# Checks only; `clang-format -i` on the named files lays them out.
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format not found: the layout cannot be checked")
endif()
set(folders state platform resources graphics audio input frame rules modes network shell tools tests bench fuzz cmake)
set(sources)
foreach(folder ${folders})
  file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  list(APPEND sources ${found})
endforeach()
list(FILTER sources EXCLUDE REGEX "/tests/data/")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result ERROR_VARIABLE report)
if(NOT result EQUAL 0)
  string(REGEX MATCHALL "[^\n]*: error: [^\n]*" lines "${report}")
  list(LENGTH lines count)
  list(SUBLIST lines 0 20 shown)
  string(REPLACE ";" "\n" shown "${shown}")
  message(FATAL_ERROR "${count} places are not laid out as .clang-format says (clang-format -i fixes them):\n${shown}")
endif()

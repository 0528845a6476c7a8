# Fails when a package the build needs (build-env.sh's TIDEPOP_PACKAGES) is
# missing from the Debian package's Build-Depends, so that the two lists
# cannot part when a library is added to one of them.
#   cmake -DSOURCE_DIR=... -P package_depends_check.cmake
cmake_minimum_required(VERSION 3.20)
file(READ ${SOURCE_DIR}/build-env.sh environment)
string(REGEX MATCH "TIDEPOP_PACKAGES=\"([^\"]*)\"" found "${environment}")
if(NOT found)
  message(FATAL_ERROR "no TIDEPOP_PACKAGES in build-env.sh")
endif()
string(REGEX REPLACE "[ \t\r\n]+" ";" needed "${CMAKE_MATCH_1}")
list(REMOVE_ITEM needed "")

file(READ ${SOURCE_DIR}/debian/control control)
string(REGEX MATCH "\nBuild-Depends:([^\n]*(\n[ \t][^\n]*)*)" found "${control}")
if(NOT found)
  message(FATAL_ERROR "no Build-Depends in debian/control")
endif()
# Each relation's package name, without its version and build profiles.
string(REGEX REPLACE "\\([^)]*\\)|<[^>]*>|\\[[^]]*\\]" "" relations "${CMAKE_MATCH_1}")
string(REGEX REPLACE "[ \t\r\n]*[,|][ \t\r\n]*" ";" relations "${relations}")
set(declared)
foreach(relation ${relations})
  string(STRIP "${relation}" relation)
  if(relation)
    list(APPEND declared ${relation})
  endif()
endforeach()

# What a package build has without naming it, or does not build.
set(not_needed build-essential libbenchmark-dev)
# Debian's pkg-config is pkgconf.
list(TRANSFORM declared REPLACE "^pkgconf$" "pkg-config")
set(missing)
foreach(package ${needed})
  if(NOT package IN_LIST not_needed AND NOT package IN_LIST declared)
    list(APPEND missing ${package})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "build-env.sh needs what debian/control does not list in Build-Depends: ${missing}")
endif()

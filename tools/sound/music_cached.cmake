# Renders one track through tidepop_music unless a track rendered from the
# very same sources is in the cache: synthesis is by far the slowest step of a
# first build, and its result depends only on what is hashed here.
#   cmake -DTOOL=... -DSOURCE=trackNN.txt -DOUTPUT=trackNN.ogg -DNUMBER=N
#         -DMEASURE=trackNN.txt -DSOUND_DIR=tools/sound -DMUSIC_DIR=data/music
#         -DTOOLCHAIN="compiler and flags" -DFALLBACK_CACHE=dir -P music_cached.cmake
# The cache lives in $TIDEPOP_CACHE_DIR, else $XDG_CACHE_HOME/tidepop, else
# ~/.cache/tidepop, else FALLBACK_CACHE (in the build directory), one folder
# per content key, so a tree that differs in any hashed byte never finds
# another tree's track.
if(DEFINED ENV{TIDEPOP_CACHE_DIR} AND NOT "$ENV{TIDEPOP_CACHE_DIR}" STREQUAL "")
  set(root "$ENV{TIDEPOP_CACHE_DIR}")
elseif(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(root "$ENV{XDG_CACHE_HOME}/tidepop")
elseif(DEFINED ENV{HOME} AND NOT "$ENV{HOME}" STREQUAL "")
  set(root "$ENV{HOME}/.cache/tidepop")
else()
  set(root "${FALLBACK_CACHE}")
endif()

# The key: the generator's sources, the shared note data, this track's note
# data, its number and the toolchain that builds the generator.
file(GLOB key_files ${SOUND_DIR}/*.cpp ${SOUND_DIR}/*.h ${SOUND_DIR}/CMakeLists.txt ${MUSIC_DIR}/*.txt)
list(SORT key_files)
set(key_text "${TOOLCHAIN}\ntrack ${NUMBER}\n")
foreach(file ${key_files})
  get_filename_component(name ${file} NAME)
  if(name MATCHES "^track" AND NOT file STREQUAL SOURCE)
    continue()
  endif()
  file(SHA256 ${file} digest)
  string(APPEND key_text "${name} ${digest}\n")
endforeach()
string(SHA256 key "${key_text}")
set(entry "${root}/music/${key}")

if(EXISTS "${entry}/track.ogg" AND EXISTS "${entry}/measure.txt")
  file(COPY_FILE "${entry}/track.ogg" "${OUTPUT}")
  file(COPY_FILE "${entry}/measure.txt" "${MEASURE}")
  return()
endif()

execute_process(COMMAND ${TOOL} ${SOURCE} ${OUTPUT} ${NUMBER} ${MEASURE} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}" "${MEASURE}")
  message(FATAL_ERROR "tidepop_music failed on ${SOURCE} (${status})")
endif()

# Stored under temporary names and renamed, so that a build running beside
# this one never takes half a file; a cache that cannot be written is no error.
file(MAKE_DIRECTORY "${entry}")
if(IS_DIRECTORY "${entry}")
  string(RANDOM LENGTH 8 tag)
  file(COPY_FILE "${OUTPUT}" "${entry}/track.ogg.${tag}" RESULT copied_track)
  file(COPY_FILE "${MEASURE}" "${entry}/measure.txt.${tag}" RESULT copied_measure)
  if(copied_track EQUAL 0 AND copied_measure EQUAL 0)
    file(RENAME "${entry}/measure.txt.${tag}" "${entry}/measure.txt")
    file(RENAME "${entry}/track.ogg.${tag}" "${entry}/track.ogg")
  else()
    file(REMOVE "${entry}/track.ogg.${tag}" "${entry}/measure.txt.${tag}")
  endif()
endif()

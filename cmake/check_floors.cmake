# Keeps the floors one way: no file of a folder includes a header of a higher floor (docs/design.md).
# Run as a test: cmake -DSRC=<source dir> -P check_floors.cmake
# Each entry is "<folder>=<floor>"; a file belongs to the longest folder that holds it. Folders on one
# floor (the platform's db, ui and io) do not use each other.
set(floors
  platform/win=0 platform/db=1 platform/ui=1 platform/io=1 platform/outside=2 platform/print=3 platform/web=3
  core=10 fee=11 reception=12 services=13 desk=14 claim=15 review=16 rooms=17 chart=18 drg=19
  statistics=20 viewer=21 tools=22)
set(folders "")
foreach(e ${floors})
  string(REPLACE "=" ";" kv ${e})
  list(GET kv 0 f)
  list(GET kv 1 n)
  list(APPEND folders ${f})
  set(floor_${f} ${n})
endforeach()

# floor folder of a path relative to the source dir, longest match; empty when outside every floor
function(floor_of path out)
  set(best "")
  foreach(f ${folders})
    string(LENGTH "${f}" len)
    string(LENGTH "${best}" blen)
    if(path MATCHES "^${f}/" AND len GREATER blen)
      set(best ${f})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(bad "")
foreach(top platform core fee reception services desk claim review rooms chart drg statistics viewer tools)
  file(GLOB_RECURSE srcs RELATIVE ${SRC} ${SRC}/${top}/*.cpp ${SRC}/${top}/*.h)
  foreach(s ${srcs})
    floor_of(${s} from)
    file(STRINGS ${SRC}/${s} incs REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+\"")
    foreach(line ${incs})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" inc "${line}")
      if(NOT EXISTS ${SRC}/${inc})
        continue()  # a header of the file's own folder, named without its folder
      endif()
      floor_of(${inc} to)
      if(to STREQUAL "" OR to STREQUAL from)
        continue()
      endif()
      if(floor_${to} GREATER floor_${from} OR floor_${to} EQUAL floor_${from})
        list(APPEND bad "${s} (${from}) includes ${inc} (${to})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "Includes that reach a floor up:\n  ${text}")
endif()
message(STATUS "Floors: every include reaches its own floor or one below")

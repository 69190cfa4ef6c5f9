# Keeps the floors one way (docs/design.md section 2): a file of a floor folder includes only headers of its own
# folder and of the folders its row of the design's "may use" column names, however the include is written:
# "core/paths.h", "../core/paths.h" (from the including file's folder), <core/paths.h>.
# Run as a test: cmake -DSRC=<source dir> -P check_floors.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(SRC "${SRC}" ABSOLUTE)

# "<folder>=<floor>", lowest first; a file belongs to the longest folder that holds it
set(floors
  platform/win=0 platform/db=1 platform/ui=1 platform/io=1 platform/outside=2 platform/print=3 platform/web=3
  core=10 fee=11 reception=12 services=13 desk=14 claim=15 review=16 rooms=17 chart=18 drg=19
  statistics=20 viewer=21 tools=22)
# The design's "may use" column: "X.." is X and every folder on a lower floor, "platform" every platform folder.
set(may_use
  "platform/win="
  "platform/db=platform/win"
  "platform/ui=platform/win"
  "platform/io=platform/win"
  "platform/outside=platform/win platform/db"
  "platform/print=platform/win platform/ui platform/outside"
  "platform/web=platform/win platform/outside"
  "core=platform"
  "fee=core platform"
  "reception=fee.."
  "services=reception.."
  "desk=services.."
  "claim=desk.."
  "review=claim.."
  "rooms=claim.."
  "chart=rooms.."
  "drg=chart.."
  "statistics=drg.."
  "viewer=core fee platform"
  "tools=core desk platform")

set(folders "")
foreach(e ${floors})
  string(REPLACE "=" ";" kv ${e})
  list(GET kv 0 f)
  list(GET kv 1 n)
  list(APPEND folders ${f})
  set(floor_${f} ${n})
endforeach()

foreach(e ${may_use})
  string(FIND "${e}" "=" eq)
  string(SUBSTRING "${e}" 0 ${eq} f)
  math(EXPR rest "${eq} + 1")
  string(SUBSTRING "${e}" ${rest} -1 names)
  separate_arguments(names)
  set(ok "")
  foreach(u ${names})
    if(u MATCHES "^(.+)\\.\\.$")
      set(top ${CMAKE_MATCH_1})
      list(APPEND ok ${top})
      foreach(g ${folders})
        if(floor_${g} LESS floor_${top})
          list(APPEND ok ${g})
        endif()
      endforeach()
    elseif(u STREQUAL "platform")
      foreach(g ${folders})
        if(g MATCHES "^platform/")
          list(APPEND ok ${g})
        endif()
      endforeach()
    else()
      list(APPEND ok ${u})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES ok)
  set(uses_${f} "${ok}")
  set(listed_${f} TRUE)
endforeach()
foreach(f ${folders})
  if(NOT listed_${f})
    message(FATAL_ERROR "check_floors: ${f} has a floor but no \"may use\" row")
  endif()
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

# the file an include names, relative to the source dir; empty when it is not a file of the source tree
# (a library's header). Quoted names are looked up beside the including file first, as the compiler does.
function(resolve_include from_dir open name out)
  set(found "")
  if(open STREQUAL "\"" AND EXISTS "${from_dir}/${name}" AND NOT IS_DIRECTORY "${from_dir}/${name}")
    set(found "${from_dir}/${name}")
  elseif(EXISTS "${SRC}/${name}" AND NOT IS_DIRECTORY "${SRC}/${name}")
    set(found "${SRC}/${name}")
  endif()
  if(found)
    cmake_path(NORMAL_PATH found)
    file(RELATIVE_PATH found "${SRC}" "${found}")
    if(found MATCHES "^\\.\\./")
      set(found "")
    endif()
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(globs "")
foreach(f ${folders})
  list(APPEND globs ${SRC}/${f}/*.cpp ${SRC}/${f}/*.h ${SRC}/${f}/*.hpp ${SRC}/${f}/*.inc)
endforeach()
file(GLOB_RECURSE srcs RELATIVE ${SRC} ${globs})
list(REMOVE_DUPLICATES srcs)
list(SORT srcs)

set(bad "")
foreach(s ${srcs})
  floor_of(${s} from)
  if(from STREQUAL "")
    continue()
  endif()
  get_filename_component(dir "${SRC}/${s}" DIRECTORY)
  file(STRINGS ${SRC}/${s} incs REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
  foreach(line ${incs})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"].*" "\\1;\\2" parts "${line}")
    list(GET parts 0 open)
    list(GET parts 1 name)
    resolve_include("${dir}" "${open}" "${name}" inc)
    if(inc STREQUAL "")
      continue()
    endif()
    floor_of(${inc} to)
    if(to STREQUAL from)
      continue()
    endif()
    if(open STREQUAL "<")
      set(written "<${name}>")
    else()
      set(written "\"${name}\"")
    endif()
    if(to STREQUAL "")
      list(APPEND bad "${s} (${from}) includes ${written}, ${inc}, outside every floor")
    elseif(NOT to IN_LIST uses_${from})
      string(REPLACE ";" ", " allowed "${uses_${from}}")
      list(APPEND bad "${s} (${from}) includes ${written}, ${inc} (${to}); ${from} may use: ${allowed}")
    endif()
  endforeach()
endforeach()

# The links of each library (qel_library calls of CMakeLists.txt) keep the same column. A call is read whole,
# however its arguments are spaced, aligned or wrapped over lines; comments are left out first.
if(EXISTS ${SRC}/CMakeLists.txt)
  file(READ ${SRC}/CMakeLists.txt lists_text)
  string(REGEX REPLACE "#[^\n]*" "" lists_text "${lists_text}")
  string(REGEX MATCHALL "(^|[^A-Za-z0-9_])qel_library[ \t\r\n]*\\([^)]*\\)" calls "${lists_text}")
  set(libs "")
  foreach(call ${calls})
    string(REGEX REPLACE "^.*qel_library[ \t\r\n]*\\(([^)]*)\\)$" "\\1" args "${call}")
    string(STRIP "${args}" args)
    string(REGEX REPLACE "[ \t\r\n]+" ";" args "${args}")
    list(LENGTH args n)
    if(n LESS 2)
      list(APPEND bad "CMakeLists.txt: qel_library(${args}) names no library and folder")
      continue()
    endif()
    list(GET args 0 lib)
    list(GET args 1 dir)
    set(folder_of_${lib} ${dir})
    list(APPEND libs "${args}")
    list(APPEND libs "|")
  endforeach()
  set(args "")
  foreach(a ${libs} "|")
    if(NOT a STREQUAL "|")
      list(APPEND args ${a})
      continue()
    endif()
    if(NOT args)
      continue()
    endif()
    list(POP_FRONT args lib dir)
    foreach(dep ${args})
      if(NOT DEFINED folder_of_${dep} OR NOT DEFINED floor_${dir})
        continue()
      endif()
      set(to ${folder_of_${dep}})
      if(NOT to STREQUAL dir AND NOT to IN_LIST uses_${dir})
        string(REPLACE ";" ", " allowed "${uses_${dir}}")
        list(APPEND bad "CMakeLists.txt (${dir}) links ${dep} (${to}); ${dir} may use: ${allowed}")
      endif()
    endforeach()
    set(args "")
  endforeach()
endif()

if(bad)
  list(LENGTH bad n)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "Includes that reach a folder the design does not let theirs use (${n}):\n  ${text}")
endif()
list(LENGTH srcs n)
message(STATUS "Floors: the includes of ${n} files and the libraries' links reach only their own folder and what it may use")

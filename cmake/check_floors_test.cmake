# The floors check tried on a small made-up tree: a clean tree passes, and each include that reaches up or
# sideways, in every way an include can be written, fails on its own and is named.
# Run as a test: cmake -DCHECK=<check_floors.cmake> -P check_floors_test.cmake
cmake_minimum_required(VERSION 3.25)
if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
  set(tmp "$ENV{TMPDIR}")
else()
  set(tmp /tmp)
endif()
string(RANDOM LENGTH 10 tag)
set(root "${tmp}/floors_fixture_${tag}")

# headers the fixture's includes reach
set(headers core/paths.h fee/rates.h reception/person.h services/search.h desk/price.h claim/ask_copy.h
    review/simsa_run.h rooms/room.h chart/open_patient.h drg/grouper.h statistics/frame.h viewer/eye.h
    tools/repair.h platform/win/clock.h platform/db/database.h platform/ui/spread.h platform/io/udp.h
    platform/outside/party.h platform/print/page.h platform/web/browser.h tests/support/typing.h)

# files whose every include stays within what their folder may use
set(clean_files
  "chart/ok.cpp|#include \"core/paths.h\"\n#include \"../core/paths.h\"\n#include <core/paths.h>\n#include \"open_patient.h\"\n#include \"review/simsa_run.h\"\n#include \"rooms/room.h\"\n#include <QString>\n#include \"nowhere/missing.h\"\n"
  "viewer/ok.cpp|#include \"fee/rates.h\"\n#include <platform/ui/spread.h>\n#include \"eye.h\"\n"
  "tools/ok.cpp|#include \"desk/price.h\"\n#include \"../core/paths.h\"\n#include <platform/win/clock.h>\n"
  "platform/print/ok.cpp|#include \"../ui/spread.h\"\n#include \"platform/outside/party.h\"\n#include <platform/win/clock.h>\n"
  "platform/outside/ok.cpp|#include \"platform/db/database.h\"\n"
  "statistics/sub/ok.cpp|#include \"../../drg/grouper.h\"\n#include \"../frame.h\"\n"
  "review/ok.cpp|#include \"claim/ask_copy.h\"\n#include \"desk/price.h\"\n"
  "rooms/ok.cpp|#include <claim/ask_copy.h>\n"
  "CMakeLists.txt|qel_library(fee           fee           core)\nqel_library(core core\n    platform_win  Qt6::Core)\nqel_library(platform_win platform/win Qt6::Core)\n# qel_library(core core fee)\n")

# one include (or link) each that reaches up or sideways: "<file>|<text>|<what it must be named with>"
set(bad_files
  "core/quoted_up.cpp|#include \"chart/open_patient.h\"\n|chart/open_patient.h"
  "core/relative_up.cpp|#include \"../chart/open_patient.h\"\n|chart/open_patient.h"
  "core/angle_up.cpp|#include <chart/open_patient.h>\n|chart/open_patient.h"
  "viewer/quoted_side.cpp|#include \"chart/open_patient.h\"\n|chart/open_patient.h"
  "viewer/sub/relative_side.cpp|#include \"../../drg/grouper.h\"\n|drg/grouper.h"
  "tools/angle_side.cpp|  #  include <statistics/frame.h>\n|statistics/frame.h"
  "platform/db/relative_side.cpp|#include \"../ui/spread.h\"\n|platform/ui/spread.h"
  "platform/print/angle_skip.cpp|#include <platform/db/database.h>\n|platform/db/database.h"
  "rooms/quoted_side.cpp|#include \"review/simsa_run.h\"\n|review/simsa_run.h"
  "platform/win/quoted_up.h|#include \"core/paths.h\"\n|core/paths.h"
  "core/outside.cpp|#include \"tests/support/typing.h\"\n|tests/support/typing.h"
  "CMakeLists.txt|qel_library(viewer viewer core fee chart Qt6::Widgets)\nqel_library(chart chart core)\n|chart"
  "CMakeLists.txt|qel_library(core          core          platform_win fee)\nqel_library(fee           fee           core)\n|fee"
  "CMakeLists.txt|qel_library(platform_print\n    platform/print platform_ui\n    platform_db)\nqel_library(platform_db   platform/db   platform_win)\nqel_library(platform_ui platform/ui platform_win)\n|platform_db"
  "CMakeLists.txt|qel_library(\ttools\ttools\tcore fee)\nqel_library(fee fee core)\n|fee")

# how: WRITE, or APPEND to add to a file an earlier entry wrote
function(write_entry dir entry how)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file)
  list(GET parts 1 text)
  string(REPLACE "\\n" "\n" text "${text}")
  string(REPLACE "\\t" "\t" text "${text}")
  file(${how} "${dir}/${file}" "${text}")
endfunction()

function(make_tree dir)
  file(REMOVE_RECURSE "${dir}")
  foreach(h ${headers})
    file(WRITE "${dir}/${h}" "#pragma once\n")
  endforeach()
  foreach(e ${clean_files})
    write_entry("${dir}" "${e}" WRITE)
  endforeach()
endfunction()

function(run_check dir rc_out text_out)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${dir} -P ${CHECK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${rc_out} "${rc}" PARENT_SCOPE)
  set(${text_out} "${out}${err}" PARENT_SCOPE)
endfunction()

set(failures "")

make_tree("${root}/clean")
run_check("${root}/clean" rc text)
if(NOT rc EQUAL 0)
  list(APPEND failures "the clean tree failed:\n${text}")
endif()
message(STATUS "clean tree: rc ${rc}")

set(i 0)
foreach(e ${bad_files})
  string(REPLACE "|" ";" parts "${e}")
  list(GET parts 0 file)
  list(GET parts 2 target)
  set(dir "${root}/bad${i}")
  make_tree("${dir}")
  write_entry("${dir}" "${e}" WRITE)
  run_check("${dir}" rc text)
  string(REGEX MATCHALL "[^\n]* \\([^)\n]*\\) (includes|links) [^\n]*" named "${text}")
  list(LENGTH named n)
  if(rc EQUAL 0)
    list(APPEND failures "${file} passed")
  elseif(NOT n EQUAL 1 OR NOT named MATCHES "^ *${file} .*${target}")
    list(APPEND failures "${file} not named alone with ${target}:\n${text}")
  endif()
  message(STATUS "${file}: rc ${rc} ${named}")
  math(EXPR i "${i} + 1")
endforeach()

# all at once: every one named (the several CMakeLists.txt entries one after another in one file)
make_tree("${root}/all")
set(written "")
foreach(e ${bad_files})
  string(REGEX REPLACE "\\|.*" "" file "${e}")
  if(file IN_LIST written)
    write_entry("${root}/all" "${e}" APPEND)
  else()
    write_entry("${root}/all" "${e}" WRITE)
    list(APPEND written "${file}")
  endif()
endforeach()
run_check("${root}/all" rc text)
string(REGEX MATCHALL "[^\n]* \\([^)\n]*\\) (includes|links) [^\n]*" named "${text}")
list(LENGTH named n)
list(LENGTH bad_files want)
if(NOT n EQUAL want)
  list(APPEND failures "the whole bad tree named ${n} includes, not ${want}:\n${text}")
endif()

file(REMOVE_RECURSE "${root}")
if(failures)
  list(JOIN failures "\n" msg)
  message(FATAL_ERROR "${msg}")
endif()
message(STATUS "The floors check passes the clean tree and names each of ${want} reaching includes")

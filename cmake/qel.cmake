# Unity builds: each library compiles its files in batches of files of one folder (a subfolder is a
# batch of its own), so the heavy headers are parsed once a batch instead of once a file. Files of one
# batch see each other's file-local helpers: such helpers carry names unique in their folder, and what
# several files need lives once in the folder's small header.
option(QEL_UNITY "Compile each library and test folder in batches of files" ON)
set(QEL_UNITY_BATCH 16 CACHE STRING "Files a batch")
# Folders whose file-local helpers still share names; they compile file by file until renamed.
set(QEL_UNITY_SKIP "" CACHE STRING "Targets compiled file by file")
function(qel_unity target)
  if(NOT QEL_UNITY OR target IN_LIST QEL_UNITY_SKIP)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  list(SORT srcs)
  set(dir "")
  set(n 0)
  set(batch 0)
  foreach(s ${srcs})
    get_filename_component(d ${s} DIRECTORY)
    if(NOT d STREQUAL dir OR n EQUAL QEL_UNITY_BATCH)
      math(EXPR batch "${batch} + 1")
      set(dir ${d})
      set(n 0)
    endif()
    math(EXPR n "${n} + 1")
    set_source_files_properties(${s} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${target}_${batch}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# qel_library(name folder deps...): one static library of every .cpp of a folder.
# The folder is globbed so that new files join without editing this file.
function(qel_library name folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  list(FILTER srcs EXCLUDE REGEX ".*_test\\.cpp$")
  set(has_cpp FALSE)
  foreach(s ${srcs})
    if(s MATCHES "\\.cpp$")
      set(has_cpp TRUE)
    endif()
  endforeach()
  if(NOT has_cpp)
    # an empty folder is a header-only interface until its first source lands
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_precompile_headers(${name} REUSE_FROM qel_pch)
  qel_unity(${name})
endfunction()

# qel_tests(folder libs...): one test executable of tests/<folder>/*_test.cpp.
function(qel_tests folder)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  string(REPLACE "/" "_" tname "test_${folder}")
  add_executable(${tname} ${srcs} ${CMAKE_SOURCE_DIR}/tests/support/test_main.cpp)
  target_link_libraries(${tname} PRIVATE test_support ${ARGN})
  target_precompile_headers(${tname} REUSE_FROM test_support)
  target_compile_options(${tname} PRIVATE ${QEL_TEST_OPT})
  qel_unity(${tname})
  add_test(NAME ${tname} COMMAND ${tname} --gtest_brief=1)
  # Temporary clinics go to memory where the machine has it: the tests write many small database
  # files, and waiting for the disk at every commit made them several times slower.
  set(test_env "QT_QPA_PLATFORM=offscreen")
  if(EXISTS /dev/shm)
    list(APPEND test_env "TMPDIR=/dev/shm")
  endif()
  # a bound for a program that hangs, not for a slow machine: on two busy cores the chart's and the
  # demo roads' programs took 10 and 15 minutes
  set_tests_properties(${tname} PROPERTIES ENVIRONMENT "${test_env}" TIMEOUT 2400)
endfunction()

# qel_program(name libs...): programs/<name>/*.cpp
function(qel_program name)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/programs/${name}/*.cpp)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM qel_pch)
endfunction()

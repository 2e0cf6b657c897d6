# cmake -DREADME=<README.md> -DPROGRAM_PATH=<folder>:<folder>... -DAPP=<app.c> -DWORK=<scratch folder>
#       -DPREFIX=<installed quorvi> -DGENERATOR=<CMake generator>
#       [-DSDL3_PREFIX=<SDL 3 install>] -P gles_by_hand_test.cmake
#
# README's "OpenGL ES" section as a user runs it: its commands, with the
# programs' folders on PATH, in a folder holding app.c; then each pair of its
# compile lines (SDL 2; SDL 3 when SDL3_PREFIX is given), as C99 and as
# C++17 with -Wall -Wextra -Werror; and its CMake lines as a project's,
# against the installed package. Each time the program runs on SDL's
# offscreen driver: it is linked without a GL ES library (so none of its
# entry points may be a function) and needs none.
include("${CMAKE_CURRENT_LIST_DIR}/test_steps.cmake")

file(READ "${README}" readme)
string(FIND "${readme}" "\n## OpenGL ES\n" begin)
if(begin EQUAL -1)
  message(FATAL_ERROR "README.md: no section \"## OpenGL ES\"")
endif()
math(EXPR begin "${begin} + 1")
string(SUBSTRING "${readme}" ${begin} -1 section)
string(FIND "${section}" "\n## " end)
string(SUBSTRING "${section}" 0 ${end} section)

# The lines of the section's sh blocks, a line continued by a backslash joined
# to the next; a semicolon kept apart from CMake's list separator until run.
string(REPLACE ";" "@semicolon@" section "${section}")
string(REGEX MATCHALL "```sh\n[^`]*```" blocks "${section}")
set(commands "")
set(compile_lines "")
foreach(block IN LISTS blocks)
  string(REGEX REPLACE "^```sh\n(.*)```$" "\\1" block "${block}")
  string(REPLACE "\\\n" " " block "${block}")
  string(REPLACE "\n" ";" lines "${block}")
  foreach(line IN LISTS lines)
    string(REPLACE "@semicolon@" "\\;" line "${line}")
    if(line MATCHES "^cc ")
      list(APPEND compile_lines "${line}")
    elseif(NOT line STREQUAL "")
      list(APPEND commands "${line}")
    endif()
  endforeach()
endforeach()
set(sdl2_lines "${compile_lines}")
list(FILTER sdl2_lines EXCLUDE REGEX "sdl3")
set(sdl3_lines "${compile_lines}")
list(FILTER sdl3_lines INCLUDE REGEX "sdl3")
list(LENGTH commands command_count)
list(LENGTH sdl2_lines sdl2_count)
list(LENGTH sdl3_lines sdl3_count)
if(command_count LESS 2 OR NOT sdl2_count EQUAL 2 OR NOT sdl3_count EQUAL 2)
  message(FATAL_ERROR "README.md, OpenGL ES: the pipeline and quorvi gles, and 2 compile lines for SDL 2 "
                      "and 2 for SDL 3 wanted; found\n${commands}\n${compile_lines}")
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{PATH} "${PROGRAM_PATH}:$ENV{PATH}")
# The pipeline writes every block of gl32.h and gl2ext.h into the folder it
# runs in: a folder of its own, so that app.c's "quorvi_es.h" is quorvi's.
file(MAKE_DIRECTORY "${WORK}/pipeline")
foreach(command IN LISTS commands)
  set(folder "${WORK}")
  if(command MATCHES "^quorvi-classic ")
    set(folder "${WORK}/pipeline")
  endif()
  run_step("${command}" SUCCEEDS output WORKING_DIRECTORY "${folder}" COMMAND sh -c "${command}")
endforeach()
expect_file_text("the pipeline's quorvi_es.h" "${WORK}/pipeline/quorvi_es.h" CONTAINS
                 "#define GL_GLES_PROTOTYPES 0\n#include <GLES3/gl32.h>\n#include <GLES2/gl2ext.h>\n"
                 "extern PFNGLMAPBUFFEROESPROC glMapBufferOES;")

# run_app(<description> <program>): the program's checks, or the test skipped
# where no ES context can be made.
function(run_app description program)
  execute_process(COMMAND readelf -d "${program}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${description}: readelf -d app failed")
  endif()
  expect_text("${description}: app's libraries" "${dynamic}" LACKS "libGLESv2" "libGL.so")
  execute_process(COMMAND "${program}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status STREQUAL "77")
    message("${output}")  # "skipped: no OpenGL ES 3.0 context here ..."
    set(skipped TRUE PARENT_SCOPE)
  elseif(NOT status STREQUAL "0")
    message(FATAL_ERROR "${description}: ${status}\n${output}")
  else()
    expect_text("${description}" "${output}" CONTAINS "offscreen" "every check held" LACKS "FAILED")
  endif()
endfunction()

file(COPY_FILE "${APP}" "${WORK}/app.c")
set(sdls sdl2)
if(DEFINED SDL3_PREFIX AND NOT SDL3_PREFIX STREQUAL "")
  list(APPEND sdls sdl3)
  set(ENV{PKG_CONFIG_PATH} "${SDL3_PREFIX}/lib/pkgconfig")
else()
  message("SDL 3 compile lines not run: no SDL3_PREFIX (scripts/build-sdl3)")
endif()
foreach(sdl IN LISTS sdls)
  foreach(row "cc -std=c99" "c++ -std=c++17")
    foreach(line IN LISTS ${sdl}_lines)
      string(REPLACE "cc -std=c99" "${row} -Wall -Wextra -Werror" command "${line}")
      run_step("${command}" SUCCEEDS output WORKING_DIRECTORY "${WORK}" COMMAND sh -c "${command}")
    endforeach()
    run_app("${sdl}, ${row}" "${WORK}/app")
    if(skipped)
      return()
    endif()
  endforeach()
endforeach()

# The section's CMake lines, after a project's first two.
string(REGEX MATCH "```cmake\n[^`]*```" project_lines "${section}")
string(REGEX REPLACE "^```cmake\n(.*)```$" "\\1" project_lines "${project_lines}")
string(REPLACE "@semicolon@" ";" project_lines "${project_lines}")
if(NOT project_lines MATCHES "quorvi_add_gles_loader")
  message(FATAL_ERROR "README.md, OpenGL ES: no cmake block calling quorvi_add_gles_loader")
endif()
set(project "${WORK}/project")
file(MAKE_DIRECTORY "${project}")
file(COPY_FILE "${APP}" "${project}/app.c")
file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)\nproject(app LANGUAGES C)\n${project_lines}")
run_step("configure README's project" SUCCEEDS output
         COMMAND "${CMAKE_COMMAND}" -G "${GENERATOR}" -S "${project}" -B "${project}/build" "-DCMAKE_PREFIX_PATH=${PREFIX}")
run_step("build README's project" SUCCEEDS output COMMAND "${CMAKE_COMMAND}" --build "${project}/build")
run_app("README's project" "${project}/build/app")

# cmake -DMODE=cmake|by_hand -DSDL3_PREFIX=<SDL 3 install> -DFIXTURE_DIR=<sdl3_project>
#       -DWORK=<scratch folder> [-DGENERATOR=<CMake generator>]
#       [-DPREFIX=<installed quorvi> | -DQUORVI_SOURCE_DIR=<quorvi sources>]
#       [-DQUORVI=<quorvi program> -DREADME=<README.md>] -P sdl3_test.cmake
#
# SDL 3 programs (SDL 3 puts <prefix>/include on the path, its headers being
# <SDL3/SDL.h>, and the loader includes "SDL.h"), run on SDL's offscreen driver:
#   cmake    the loader functions on the sdl3_project fixture, against the
#            installed package or the sources (FetchContent), one build per row
#            of CASES, GL 3.0 and GL ES 3.0; a target that reaches no SDL gets
#            the configure message
#   by_hand  quorvi, then README's SDL 3 compile lines, as C99 and as C++17
#            with -Wall -Wextra -Werror
include("${CMAKE_CURRENT_LIST_DIR}/test_steps.cmake")

if(NOT EXISTS "${SDL3_PREFIX}/lib/cmake/SDL3/SDL3Config.cmake")
  message("skipped: no SDL 3 in '${SDL3_PREFIX}': scripts/build-sdl3 builds it from "
          "../shared/sdl3/SDL3-3.4.8.tar.xz; configure with -DQUORVI_SDL3_PREFIX=<the prefix it prints>")
  return()
endif()
file(REMOVE_RECURSE "${WORK}")

set(no_sdl_message "links no SDL target")

# run_program(<description> <program>): the program's checks, or the test skipped
# when there is no GL 3.0 context here.
function(run_program description program)
  execute_process(COMMAND "${program}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status STREQUAL "77")
    message("${output}")  # "skipped: no OpenGL context here ..."
    set(skipped TRUE PARENT_SCOPE)
  elseif(NOT status STREQUAL "0")
    message(FATAL_ERROR "${description}: ${status}\n${output}")
  else()
    expect_text("${description}" "${output}" CONTAINS "offscreen" "every check held" LACKS "FAILED")
  endif()
endfunction()

if(MODE STREQUAL "cmake")
  if(DEFINED PREFIX)
    set(origin "-DCMAKE_PREFIX_PATH=${PREFIX}")
    set(rows "C=SDL3::SDL3=gl" "CXX=through_library=gl" "C=SDL3::Headers=gl" "C=SDL3::SDL3=gles")
  else()
    set(origin "-DQUORVI_SOURCE_DIR=${QUORVI_SOURCE_DIR}")
    set(rows "CXX=SDL3::SDL3=gl")  # each row builds quorvi again: the GL ES row is the installed package's
  endif()
  list(APPEND origin "-DSDL3_DIR=${SDL3_PREFIX}/lib/cmake/SDL3")
  foreach(row IN LISTS rows)
    split_case("${row}" language reach)
    split_case("${reach}" reach api)
    string(MAKE_C_IDENTIFIER "${language} ${reach} ${api}" name)
    set(build "${WORK}/${name}")
    run_step("configure ${row}" SUCCEEDS output
             COMMAND "${CMAKE_COMMAND}" -G "${GENERATOR}" -S "${FIXTURE_DIR}" -B "${build}" ${origin}
                     "-DFIXTURE_LANGUAGE=${language}" "-DREACH_SDL=${reach}" "-DAPI=${api}")
    expect_text("configure ${row}" "${output}" LACKS "${no_sdl_message}")
    run_step("build ${row}" SUCCEEDS output COMMAND "${CMAKE_COMMAND}" --build "${build}")
    run_program("run ${row}" "${build}/sdl3_program")
    if(skipped)
      return()
    endif()
  endforeach()
  if(DEFINED PREFIX)
    run_step("configure, no SDL" SUCCEEDS output
             COMMAND "${CMAKE_COMMAND}" -G "${GENERATOR}" -S "${FIXTURE_DIR}" -B "${WORK}/none" ${origin}
                     -DREACH_SDL=none)
    expect_text("configure, no SDL" "${output}"
                CONTAINS "quorvi_add_gl_loader: sdl3_program ${no_sdl_message}" "target_link_libraries(sdl3_program")
  endif()
elseif(MODE STREQUAL "by_hand")
  # README's lines, as they are, in a folder laid out as the quick start's.
  file(STRINGS "${README}" lines REGEX "^cc .*sdl3")
  list(FILTER lines EXCLUDE REGEX "quorvi_es")  # the OpenGL ES section's, run by gles_by_hand_test.cmake
  list(LENGTH lines count)
  if(NOT count EQUAL 2)
    message(FATAL_ERROR "README.md: 2 SDL 3 compile lines (cc ... sdl3) wanted, found ${count}:\n${lines}")
  endif()
  set(ENV{PKG_CONFIG_PATH} "${SDL3_PREFIX}/lib/pkgconfig")
  foreach(row "cc -std=c99" "c++ -std=c++17")
    string(MAKE_C_IDENTIFIER "${row}" name)
    set(folder "${WORK}/${name}")
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${FIXTURE_DIR}/sdl3_program.c" "${folder}/app.c")
    run_step("quorvi" SUCCEEDS output COMMAND "${QUORVI}" gl /usr/include/GL/glext.h -o "${folder}/src/gl"
             --gl-version 3.0 --skip-declared-in /usr/include/GL/gl.h --probe)
    foreach(line IN LISTS lines)
      string(REPLACE "cc -std=c99" "${row} -Wall -Wextra -Werror" command "${line}")
      run_step("${command}" SUCCEEDS output WORKING_DIRECTORY "${folder}" COMMAND sh -c "${command}")
    endforeach()
    run_program("${row}: app" "${folder}/app")
    if(skipped)
      return()
    endif()
  endforeach()
else()
  message(FATAL_ERROR "MODE must be cmake or by_hand (got '${MODE}')")
endif()

# cmake -DQUORVI_SOURCE_DIR=<quorvi sources> -DFIXTURE_DIR=<loader_project> -DSAMPLE_HEADER=<glext_sample.h>
#       -DWORK=<scratch folder> -DGENERATOR=<CMake generator> -P subproject_test.cmake
#
# A project that takes quorvi in with FetchContent (so without EXCLUDE_FROM_ALL)
# and asks for a GL loader: quorvi's tests, examples, benchmark and fuzzers are
# not added, and its "all" builds the one program the loader runs, quorvi.
# Then quorvi as the top project with its tests off: no examples either,
# unless QUORVI_BUILD_EXAMPLES asks for them.
include("${CMAKE_CURRENT_LIST_DIR}/test_steps.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/programs.cmake")

file(REMOVE_RECURSE "${WORK}")
set(build "${WORK}/build")
configure_fixture("${build}" SUCCEEDS -DKIND=gl "-DQUORVI_SOURCE_DIR=${QUORVI_SOURCE_DIR}"
                  "-DLOADER_ARGS=HEADER|${SAMPLE_HEADER}|EXTENSIONS|GL_EXT_blend_minmax")
set(quorvi_build "${build}/_deps/quorvi-build")
if(NOT IS_DIRECTORY "${quorvi_build}/core")
  message(FATAL_ERROR "quorvi's build folder is not where expected: ${quorvi_build}")
endif()
foreach(folder IN ITEMS tests examples bench fuzz)
  if(EXISTS "${quorvi_build}/${folder}")
    message(FATAL_ERROR "a subproject quorvi added its ${folder} folder")
  endif()
endforeach()

build_fixture("${build}" SUCCEEDS)
file(GLOB_RECURSE files LIST_DIRECTORIES false "${quorvi_build}/*")
list(JOIN quorvi_programs "|" names)
set(programs "")
foreach(file IN LISTS files)
  if(file MATCHES "/(${names})(\\.exe)?$")
    list(APPEND programs "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(SORT programs)
if(NOT programs STREQUAL "quorvi")
  message(FATAL_ERROR "programs built: '${programs}', expected 'quorvi'")
endif()

# quorvi as the top project: the examples follow the tests unless asked for.
foreach(case "=-DQUORVI_BUILD_TESTS=OFF" "examples=-DQUORVI_BUILD_TESTS=OFF;-DQUORVI_BUILD_EXAMPLES=ON")
  split_case("${case}" wanted settings)
  set(top_build "${WORK}/top ${wanted}")
  run_step("configure quorvi ${settings}" SUCCEEDS output COMMAND "${CMAKE_COMMAND}" -G "${GENERATOR}"
           -S "${QUORVI_SOURCE_DIR}" -B "${top_build}" -DQUORVI_WINDOWS_TESTS=OFF ${settings})
  foreach(folder IN ITEMS tests examples)
    if(EXISTS "${top_build}/${folder}" AND NOT folder STREQUAL wanted)
      message(FATAL_ERROR "quorvi configured with ${settings} added its ${folder} folder")
    elseif(NOT EXISTS "${top_build}/${folder}" AND folder STREQUAL wanted)
      message(FATAL_ERROR "quorvi configured with ${settings} did not add its ${folder} folder")
    endif()
  endforeach()
endforeach()

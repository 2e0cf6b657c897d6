# cmake -DPREFIX=<installed quorvi> -DFIXTURE_DIR=<loader_project> -DGL_INCLUDE=<folder of gl.h and glext.h>
#       -DWORK=<scratch folder> -DGENERATOR=<CMake generator> -P system_header_test.cmake
#
# The system's glext.h as it is, in today's layout: a loader for VERSION 3.0
# with what the system's gl.h declares left out compiles beside that gl.h, with
# its probe companion, and a program calls GL 3.0 entry points through it.
include("${CMAKE_CURRENT_LIST_DIR}/test_steps.cmake")

set(glext "${GL_INCLUDE}/glext.h")
set(gl "${GL_INCLUDE}/gl.h")
if(NOT EXISTS "${glext}" OR NOT EXISTS "${gl}")
  message("skipped: ${glext} or ${gl} is missing (install libgl-dev)")
  return()
endif()

file(REMOVE_RECURSE "${WORK}")
set(build "${WORK}/build")
configure_fixture("${build}" SUCCEEDS -DKIND=gl -DGL3_PROGRAM=ON
                  "-DLOADER_ARGS=HEADER|${glext}|VERSION|3.0|SKIP_DECLARED_IN|${gl}|PROBE")
build_fixture("${build}" SUCCEEDS)
run_step("gl3_program" SUCCEEDS output COMMAND "${build}/gl3_program")
expect_text("gl3_program" "${output}" CONTAINS "GL 3.0 calls went through the loader")

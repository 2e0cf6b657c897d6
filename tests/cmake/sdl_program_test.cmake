# cmake -DPREFIX=<installed quorvi> -DFIXTURE_DIR=<loader_project> -DGL_INCLUDE=<folder of gl.h and glext.h>
#       -DWORK=<scratch folder> -DGENERATOR=<CMake generator> -P sdl_program_test.cmake
#
# A loader of quorvi_add_gl_loader in a program built on SDL's own headers and
# library: a source may include SDL_opengl.h before the loader's header, and a
# shared library of the program that calls libGL's glGenBuffers directly gets
# libGL's function, not the loader's pointer of that name.
include("${CMAKE_CURRENT_LIST_DIR}/test_steps.cmake")

set(glext "${GL_INCLUDE}/glext.h")
set(gl "${GL_INCLUDE}/gl.h")
if(NOT EXISTS "${glext}" OR NOT EXISTS "${gl}")
  message("skipped: ${glext} or ${gl} is missing (install libgl-dev)")
  return()
endif()
file(REMOVE_RECURSE "${WORK}")

# --- SDL_opengl.h first, then quorvi.h from a glext.h newer than SDL's copy:
# in a source of the target and in one of a target that links it.
set(newer_include "${FIXTURE_DIR}/newer_include")
set(first_build "${WORK}/sdl_opengl first")
configure_fixture("${first_build}" SUCCEEDS -DKIND=gl "-DSDL_OPENGL_FIRST=${newer_include}"
                  "-DLOADER_ARGS=HEADER|${newer_include}/GL/glext.h|PROBE")
build_fixture("${first_build}" SUCCEEDS)

# --- The library's direct call, in a process whose loader has GL 1.5.
set(direct_build "${WORK}/direct call")
configure_fixture("${direct_build}" SUCCEEDS -DKIND=gl -DDIRECT_GL_PROGRAM=ON
                  "-DLOADER_ARGS=HEADER|${glext}|VERSION|1.5|SKIP_DECLARED_IN|${gl}|PROBE")
build_fixture("${direct_build}" SUCCEEDS)
execute_process(COMMAND "${direct_build}/direct_gl_program" RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(status STREQUAL "77")
  message("${output}")  # "skipped: no GL context here ..."
  return()
endif()
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "direct_gl_program: ${status}\n${output}")
endif()

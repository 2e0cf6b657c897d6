# cmake -DPREFIX=<installed quorvi> -DFIXTURE_DIR=<loader_project> -DGL_INCLUDE=<folder of gl.h and glext.h>
#       -DWORK=<scratch folder> -DGENERATOR=<CMake generator> -P sdl_program_test.cmake
#
# A loader of quorvi_add_gl_loader in a program built on SDL's own headers and
# library: a source may include SDL_opengl.h before the loader's header, and a
# shared library of the program that calls libGL's glGenBuffers directly gets
# libGL's function, not the loader's pointer of that name. A loader of
# quorvi_add_gles_loader: SDL_opengles2.h before or after quorvi_es.h, and a
# program that calls GL ES 3.0 through it on a real context.
include("${CMAKE_CURRENT_LIST_DIR}/test_steps.cmake")

set(glext "${GL_INCLUDE}/glext.h")
set(gl "${GL_INCLUDE}/gl.h")
if(NOT EXISTS "${glext}" OR NOT EXISTS "${gl}")
  message("skipped: ${glext} or ${gl} is missing (install libgl-dev)")
  return()
endif()
file(REMOVE_RECURSE "${WORK}")

# --- SDL_opengl.h first, then quorvi.h from a glext.h newer than SDL's copy
# and the system's, in a folder of the project that the call puts first on
# the include path: in a source of the target and in one of a target that
# links it.
set(newer_include "${FIXTURE_DIR}/newer_include")
set(first_build "${WORK}/sdl_opengl first")
configure_fixture("${first_build}" SUCCEEDS -DKIND=gl -DSDL_OPENGL_FIRST=ON
                  "-DLOADER_ARGS=HEADER|${newer_include}/GL/glext.h|PROBE")
build_fixture("${first_build}" SUCCEEDS)

# --- A GL ES loader: SDL_opengles2.h after quorvi_es.h in a source of the
# target, before it in one of a target that links it; then GL ES 3.0 calls
# through the loader on a real context, with no GL ES library linked.
if(EXISTS /usr/include/GLES3/gl3.h AND EXISTS /usr/include/GLES2/gl2ext.h)
  set(es_build "${WORK}/es program")
  configure_fixture("${es_build}" SUCCEEDS -DKIND=gles -DSDL_OPENGLES2_ORDER=ON -DES_PROGRAM=ON
                    "-DLOADER_ARGS=HEADER|/usr/include/GLES3/gl3.h|VERSION|3.0|EXTENSIONS|GL_OES_mapbuffer")
  build_fixture("${es_build}" SUCCEEDS)
  execute_process(COMMAND "${es_build}/es_program" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status STREQUAL "77")
    message("${output}")  # "skipped: no OpenGL ES 3.0 context here ..."
  elseif(NOT status STREQUAL "0")
    message(FATAL_ERROR "es_program: ${status}\n${output}")
  else()
    expect_text("es_program" "${output}" CONTAINS "OpenGL ES 3." "every check held")
  endif()
  run_step("es_program's libraries" SUCCEEDS libraries COMMAND ldd "${es_build}/es_program")
  expect_text("es_program's libraries" "${libraries}" LACKS "libGLESv2" "libGL.so")
else()
  message("the GL ES program SKIPPED: /usr/include/GLES3/gl3.h or /usr/include/GLES2/gl2ext.h is missing "
          "(install libgles-dev)")
endif()

# --- The library's direct call, in a process whose loader has GL 1.5: a
# shared library with the generators' form, hidden visibility keeping its
# pointers in the program; a static one beside quorvi's own form, with no
# gl.h step, the whole project built with -Wpedantic -Werror.
foreach(case
    "shared=-DDIRECT_GL_LIBRARY=SHARED;-DLOADER_ARGS=HEADER|${glext}|VERSION|1.5|SKIP_DECLARED_IN|${gl}|PROBE|CLASSIC_NAMES"
    "static=-DDIRECT_GL_LIBRARY=STATIC;-DCMAKE_C_FLAGS=-Wall -Wextra -Wpedantic -Werror;-DLOADER_ARGS=HEADER|${glext}|VERSION|1.5|PROBE")
  split_case("${case}" kind arguments)
  set(direct_build "${WORK}/direct call ${kind}")
  configure_fixture("${direct_build}" SUCCEEDS -DKIND=gl -DDIRECT_GL_PROGRAM=ON ${arguments})
  build_fixture("${direct_build}" SUCCEEDS)
  execute_process(COMMAND "${direct_build}/direct_gl_program" RESULT_VARIABLE status OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(status STREQUAL "77")
    message("${output}")  # "skipped: no GL context here ..."
    return()
  endif()
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "direct_gl_program (${kind} library): ${status}\n${output}")
  endif()
endforeach()

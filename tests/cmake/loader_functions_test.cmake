# cmake -DPREFIX=<installed quorvi> -DFIXTURE_DIR=<loader_project> -DSAMPLE_HEADER=<glext_sample.h>
#       -DWORK=<scratch folder> -DGENERATOR=<CMake generator> -P loader_functions_test.cmake
#
# LOADER_ARGS separates the arguments with "|", as a list cannot pass through
# a command line here. Drives quorvi_add_gl_loader and quorvi_add_wgl_loader of the installed
# package through the loader_project fixture: what is generated, when the
# generator reruns, and how failures reach the consumer's build. Every path
# holds a blank.
include("${CMAKE_CURRENT_LIST_DIR}/test_steps.cmake")

file(REMOVE_RECURSE "${WORK}")
set(header "${WORK}/header dir/glext sample.h")
configure_file("${SAMPLE_HEADER}" "${header}" COPYONLY)

function(configure_fixture build_dir expectation)
  run_step("configure ${build_dir}" ${expectation} output
           COMMAND "${CMAKE_COMMAND}" -G "${GENERATOR}" -S "${FIXTURE_DIR}" -B "${build_dir}"
                   "-DCMAKE_PREFIX_PATH=${PREFIX}" ${ARGN})
  set(configure_output "${output}" PARENT_SCOPE)
endfunction()

function(build_fixture build_dir expectation)
  run_step("build ${build_dir}" ${expectation} output COMMAND "${CMAKE_COMMAND}" --build "${build_dir}")
  set(build_output "${output}" PARENT_SCOPE)
endfunction()

# --- GL loader, default output folder: the list, its changes, the header and the program.
set(gl_build "${WORK}/gl build")
configure_fixture("${gl_build}" SUCCEEDS -DKIND=gl "-DLOADER_ARGS=HEADER|${header}|EXTENSIONS|GL_EXT_blend_minmax")
build_fixture("${gl_build}" SUCCEEDS)
expect_text("first build" "${build_output}" CONTAINS "Generating quorvi.h and quorvi.c for fixture")
file(GLOB_RECURSE gl_header "${gl_build}/quorvi/*/generated/quorvi.h")
expect_file_text("wanted GL_EXT_blend_minmax" "${gl_header}" CONTAINS "extern PFNGLBLENDEQUATIONEXTPROC glBlendEquationEXT;"
                 LACKS "glBindBufferARB" "glGenFramebuffersEXT")

build_fixture("${gl_build}" SUCCEEDS)
expect_text("build without a change" "${build_output}" LACKS "Generating quorvi.h")

configure_fixture("${gl_build}" SUCCEEDS "-DLOADER_ARGS=HEADER|${header}")
build_fixture("${gl_build}" SUCCEEDS)
expect_text("no EXTENSIONS" "${build_output}" CONTAINS "Generating quorvi.h")
expect_file_text("no EXTENSIONS means every extension" "${gl_header}" CONTAINS
                 "glBindBufferARB;" "glGenFramebuffersEXT;" "glBlendEquationEXT;")

configure_fixture("${gl_build}" SUCCEEDS)
build_fixture("${gl_build}" SUCCEEDS)
expect_text("reconfigure with the same list" "${build_output}" LACKS "Generating quorvi.h")

file(APPEND "${header}" [[
#ifndef GL_EXT_blend_color
#define GL_EXT_blend_color 1
#ifdef GL_GLEXT_PROTOTYPES
GLAPI void APIENTRY glBlendColorEXT (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
#endif /* GL_GLEXT_PROTOTYPES */
typedef void (APIENTRYP PFNGLBLENDCOLOREXTPROC) (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
#endif
]])
build_fixture("${gl_build}" SUCCEEDS)
expect_file_text("header changed" "${gl_header}" CONTAINS "extern PFNGLBLENDCOLOREXTPROC glBlendColorEXT;")

file(TOUCH "${PREFIX}/bin/quorvigen")
build_fixture("${gl_build}" SUCCEEDS)
expect_text("program changed" "${build_output}" CONTAINS "Generating quorvi.h")

# --- WGL loader into a given output folder.
set(wgl_build "${WORK}/wgl build")
set(wgl_header "${FIXTURE_DIR}/wgl_include/GL/wglext.h")
configure_fixture("${wgl_build}" SUCCEEDS -DKIND=wgl
                  "-DLOADER_ARGS=HEADER|${wgl_header}|OUTPUT_DIR|loader out|EXTENSIONS|WGL_EXT_swap_control")
build_fixture("${wgl_build}" SUCCEEDS)
expect_file_text("WGL loader in OUTPUT_DIR" "${wgl_build}/loader out/saldrin.h"
                 CONTAINS "extern PFNWGLSWAPINTERVALEXTPROC wglSwapIntervalEXT;" LACKS "wglGetExtensionsStringARB")
expect_file_text("WGL loader source" "${wgl_build}/loader out/saldrin.c" CONTAINS "InitSwapIntervalEXT")

# --- A C++-only project compiles the loader as C++.
set(cxx_build "${WORK}/cxx build")
configure_fixture("${cxx_build}" SUCCEEDS -DKIND=gl -DFIXTURE_LANGUAGES=CXX "-DLOADER_ARGS=HEADER|${header}")
build_fixture("${cxx_build}" SUCCEEDS)
expect_text("C++-only project" "${build_output}" CONTAINS "Building CXX object" LACKS "Building C object")

# --- A failing run fails the build with the program's message: standard input a folder.
set(fail_build "${WORK}/failing build")
configure_fixture("${fail_build}" SUCCEEDS -DKIND=gl "-DLOADER_ARGS=HEADER|${WORK}/header dir")
build_fixture("${fail_build}" FAILS)
expect_text("scanner failure" "${build_output}" CONTAINS "input in flex scanner failed"
            "quorvigen failed (exit status 2)")
build_fixture("${fail_build}" FAILS)
expect_text("failure is not forgotten" "${build_output}" CONTAINS "quorvigen failed (exit status 2)")

# An output file that cannot be written (exit status 1), through the runner itself.
set(run_dir "${WORK}/runner work")
file(MAKE_DIRECTORY "${run_dir}/quorvi.h")
file(WRITE "${run_dir}/extspec.txt" "")
run_step("runner, quorvi.h a folder" FAILS output
         COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=${PREFIX}/bin/quorvigen" "-DHEADER=${header}"
                 "-DWORK_DIR=${run_dir}" "-DOUTPUT_DIR=${run_dir}/out" -DHEADER_FILE=quorvi.h -DSOURCE_FILE=quorvi.c
                 -P "${PREFIX}/lib/cmake/quorvi/QuorviRunGenerator.cmake")
expect_text("write failure" "${output}" CONTAINS "quorvigen: cannot write quorvi.h:" "quorvigen failed (exit status 1)")
if(EXISTS "${run_dir}/out/quorvi.c")
  message(FATAL_ERROR "a failed run copied its output")
endif()

# --- Calls that cannot work stop at configure time with a reason.
set(bad_build "${WORK}/bad call")
foreach(case
    "HEADER <extension header> is required=EXTENSIONS|GL_EXT_blend_minmax"
    "extension name 'GL_EXT_blend minmax' holds white space=HEADER|${header}|EXTENSIONS|GL_EXT_blend minmax"
    "unexpected arguments: STRAY=HEADER|${header}|STRAY")
  string(FIND "${case}" "=" at)
  string(SUBSTRING "${case}" 0 ${at} message)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${case}" ${at} -1 case)
  file(REMOVE_RECURSE "${bad_build}")
  configure_fixture("${bad_build}" FAILS -DKIND=gl "-DLOADER_ARGS=${case}")
  string(REGEX REPLACE "[ \n]+" " " configure_output "${configure_output}")  # CMake wraps its messages
  expect_text("bad call" "${configure_output}" CONTAINS "quorvi_add_gl_loader: ${message}")
endforeach()
file(REMOVE_RECURSE "${bad_build}")
configure_fixture("${bad_build}" FAILS -DKIND=gl -DSECOND_CALL=ON "-DLOADER_ARGS=HEADER|${header}")
string(REGEX REPLACE "[ \n]+" " " configure_output "${configure_output}")
expect_text("second call" "${configure_output}" CONTAINS "quorvi_add_gl_loader: fixture already has a loader of this kind")

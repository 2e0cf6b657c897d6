# cmake -DPREFIX=<installed quorvi> -DFIXTURE_DIR=<loader_project> -DSAMPLE_HEADER=<glext_sample.h>
#       -DWORK=<scratch folder> -DGENERATOR=<CMake generator> -P loader_functions_test.cmake
#
# LOADER_ARGS separates the arguments with "|", as a list cannot pass through
# a command line here. Drives quorvi_add_gl_loader and quorvi_add_wgl_loader of the installed
# package through the loader_project fixture: what is generated, when the
# generator reruns, the wanted list from VERSION and EXTENSIONS, the probe
# companion of PROBE, and how mistakes and failures reach the consumer. Every
# path holds a blank.
include("${CMAKE_CURRENT_LIST_DIR}/test_steps.cmake")

file(REMOVE_RECURSE "${WORK}")
set(header "${WORK}/header dir/glext sample.h")
configure_file("${SAMPLE_HEADER}" "${header}" COPYONLY)

# --- GL loader, default output folder: the list, its changes, the header and the program.
set(gl_build "${WORK}/gl build")
configure_fixture("${gl_build}" SUCCEEDS -DKIND=gl "-DLOADER_ARGS=HEADER|${header}|EXTENSIONS|GL_EXT_blend_minmax")
build_fixture("${gl_build}" SUCCEEDS)
expect_text("first build" "${build_output}" CONTAINS "Generating quorvi.h and quorvi.c for fixture")
file(GLOB_RECURSE gl_header "${gl_build}/quorvi/*/generated/quorvi.h")
expect_file_text("wanted GL_EXT_blend_minmax" "${gl_header}" CONTAINS "extern PFNGLBLENDEQUATIONEXTPROC glBlendEquationEXT;"
                 LACKS "glBindBufferARB" "glGenFramebuffersEXT")
file(GLOB_RECURSE companion "${gl_build}/quorvi_probe.*")
if(companion)
  message(FATAL_ERROR "a loader without PROBE got a companion: ${companion}")
endif()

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

foreach(program IN ITEMS quorvigen quorvi-classic)
  file(TOUCH "${PREFIX}/bin/${program}")
  build_fixture("${gl_build}" SUCCEEDS)
  expect_text("${program} changed" "${build_output}" CONTAINS "Generating quorvi.h")
endforeach()

# Another header that is older than the files made from the last one.
configure_fixture("${gl_build}" SUCCEEDS "-DLOADER_ARGS=HEADER|${FIXTURE_DIR}/versions_glext.h|EXTENSIONS|GL_EXT_blend_minmax")
build_fixture("${gl_build}" SUCCEEDS)
expect_text("another header" "${build_output}" CONTAINS "Generating quorvi.h")

# --- WGL loader into a given output folder.
set(wgl_build "${WORK}/wgl build")
set(wgl_header "${FIXTURE_DIR}/wgl_include/GL/wglext.h")
configure_fixture("${wgl_build}" SUCCEEDS -DKIND=wgl
                  "-DLOADER_ARGS=HEADER|${wgl_header}|OUTPUT_DIR|loader out|EXTENSIONS|WGL_EXT_swap_control")
build_fixture("${wgl_build}" SUCCEEDS)
expect_file_text("WGL loader in OUTPUT_DIR" "${wgl_build}/loader out/saldrin.h"
                 CONTAINS "extern PFNWGLSWAPINTERVALEXTPROC wglSwapIntervalEXT;" LACKS "wglGetExtensionsStringARB")
expect_file_text("WGL loader source" "${wgl_build}/loader out/saldrin.c" CONTAINS "InitSwapIntervalEXT")

# --- PROBE: the companion beside the loader, from the same names, compiled into
# the target; a program linked with it probes a fake context that offers the
# first of the two wanted blocks. A change of the companion's program reruns the step.
set(probe_build "${WORK}/probe build")
foreach(case
    "quorvi=gl|HEADER|${header}|EXTENSIONS|GL_EXT_blend_minmax|GL_ARB_vertex_buffer_object|PROBE"
    "saldrin=wgl|HEADER|${wgl_header}|PROBE|EXTENSIONS|WGL_EXT_swap_control|WGL_ARB_extensions_string")
  split_case("${case}" stem case)
  string(REPLACE "|" ";" arguments "${case}")
  list(POP_FRONT arguments kind)
  list(JOIN arguments "|" loader_args)
  file(REMOVE_RECURSE "${probe_build}")
  configure_fixture("${probe_build}" SUCCEEDS -DKIND=${kind} -DPROBE_PROGRAM=ON "-DLOADER_ARGS=${loader_args}")
  build_fixture("${probe_build}" SUCCEEDS)
  expect_text("PROBE, ${kind}" "${build_output}"
              CONTAINS "Generating ${stem}.h, ${stem}.c, ${stem}_probe.h and ${stem}_probe.c for fixture")
  run_step("probe_program, ${kind}" SUCCEEDS output COMMAND "${probe_build}/probe_program")
  expect_text("probe_program, ${kind}" "${output}" CONTAINS "1 wanted blocks lacking")

  string(REPLACE "quorvi" "quorvigen" program "${stem}")
  string(REPLACE "saldrin" "saldringen" program "${program}")
  file(TOUCH "${PREFIX}/bin/${program}-probe")
  build_fixture("${probe_build}" SUCCEEDS)
  expect_text("${program}-probe changed" "${build_output}" CONTAINS "Generating ${stem}.h")
endforeach()

# --- A C++-only project compiles the loader and its companion as C++.
set(cxx_build "${WORK}/cxx build")
configure_fixture("${cxx_build}" SUCCEEDS -DKIND=gl -DFIXTURE_LANGUAGES=CXX "-DLOADER_ARGS=HEADER|${header}|PROBE")
build_fixture("${cxx_build}" SUCCEEDS)
expect_text("C++-only project" "${build_output}" CONTAINS "Building CXX object" LACKS "Building C object")

# --- VERSION with EXTENSIONS, on a header of today's layout that a rule of the
# build makes (defined after the call); SKIP_DECLARED_IN leaves out what the
# other file declares.
set(version_build "${WORK}/version build")
set(made_header "${version_build}/made/glext.h")
set(version_args "HEADER|${made_header}|SKIP_DECLARED_IN|${FIXTURE_DIR}/declared_elsewhere.h")
configure_fixture("${version_build}" SUCCEEDS -DKIND=gl "-DMAKE_HEADER=${FIXTURE_DIR}/versions_glext.h"
                  "-DLOADER_ARGS=${version_args}|VERSION|1.5|EXTENSIONS|GL_EXT_blend_minmax")
build_fixture("${version_build}" SUCCEEDS)
file(GLOB_RECURSE version_loader "${version_build}/quorvi/*/generated/quorvi.h")
expect_file_text("VERSION 1.5 and GL_EXT_blend_minmax" "${version_loader}"
                 CONTAINS "extern PFNGLBLENDFUNCSEPARATEPROC glBlendFuncSeparate;" "extern PFNGLGENBUFFERSPROC glGenBuffers;"
                          "extern PFNGLBLENDEQUATIONEXTPROC glBlendEquationEXT;"
                 LACKS "glCreateShader" "glDrawRangeElements")

# Wanted blocks the header lacks fail the build, and keep failing it.
foreach(case
    "VERSION 2.1: ${made_header} has no block GL_VERSION_2_1=VERSION|2.1"
    "wanted name 'GL_EXT_blend_minmx' names no block of ${made_header} (target fixture)=EXTENSIONS|GL_EXT_blend_minmx|GL_EXT_blend_minmax"
    "wanted name 'EXT_blend_minmax' names no block of ${made_header} (target fixture); the header has GL_EXT_blend_minmax=EXTENSIONS|EXT_blend_minmax")
  split_case("${case}" message case)
  configure_fixture("${version_build}" SUCCEEDS "-DLOADER_ARGS=${version_args}|${case}")
  foreach(attempt IN ITEMS first second)
    build_fixture("${version_build}" FAILS)
    string(REGEX REPLACE "[ \n]+" " " build_output "${build_output}")
    expect_text("${attempt} build, ${case}" "${build_output}" CONTAINS "quorvi_add_gl_loader: ${message}")
  endforeach()
endforeach()

# The keyword, or the variable for every call, makes an unknown name a warning.
# (The first two lists differ in order only, so that the step runs again; the
# third adds the companion, whose warnings repeat the generator's and are not shown.)
foreach(setting IN ITEMS "-DLOADER_ARGS=${version_args}|EXTENSIONS|GL_EXT_blend_minmx|GL_EXT_blend_minmax|WARN_UNKNOWN_NAMES"
                         "-DLOADER_ARGS=${version_args}|EXTENSIONS|GL_EXT_blend_minmax|GL_EXT_blend_minmx;-DQUORVI_WARN_UNKNOWN_NAMES=ON"
                         "-DLOADER_ARGS=${version_args}|EXTENSIONS|GL_EXT_blend_minmax|GL_EXT_blend_minmx|PROBE")
  configure_fixture("${version_build}" SUCCEEDS ${setting})
  build_fixture("${version_build}" SUCCEEDS)
  string(REGEX REPLACE "[ \n]+" " " build_output "${build_output}")
  expect_text("unknown name as a warning (${setting})" "${build_output}"
              CONTAINS "Warning" "wanted name 'GL_EXT_blend_minmx' names no block"
                       "quorvigen: warning: extspec.txt: no block of the header is named GL_EXT_blend_minmx"
              LACKS "quorvigen-probe: warning")
  expect_file_text("loader with an unknown name" "${version_loader}" CONTAINS "glBlendEquationEXT;" LACKS "glGenBuffers")
endforeach()

# --- A failing run fails the build with the program's message: the header a folder.
set(fail_build "${WORK}/failing build")
configure_fixture("${fail_build}" SUCCEEDS -DKIND=gl "-DLOADER_ARGS=HEADER|${WORK}/header dir")
build_fixture("${fail_build}" FAILS)
string(REGEX REPLACE "[ \n]+" " " build_output "${build_output}")
expect_text("read failure" "${build_output}" CONTAINS "quorvi-classic: cannot read"
            "quorvi-classic failed (exit status 2) on ${WORK}/header dir")
build_fixture("${fail_build}" FAILS)
expect_text("failure is not forgotten" "${build_output}" CONTAINS "quorvi-classic failed (exit status 2)")

# An output file that cannot be written (exit status 1), through the runner
# itself, by the generator or by the companion's: none of the files is copied.
set(run_dir "${WORK}/runner work")
foreach(case "quorvigen=quorvi.h" "quorvigen-probe=quorvi_probe.h")
  split_case("${case}" program file)
  file(REMOVE_RECURSE "${run_dir}")
  file(MAKE_DIRECTORY "${run_dir}/${file}")
  file(WRITE "${run_dir}/request.cmake" "set(target runner)\nset(header [[${header}]])\nset(wanted \"\")\n"
                                        "set(version \"\")\nset(skip_files \"\")\nset(unknown_name_level SEND_ERROR)\n")
  run_step("runner, ${file} a folder" FAILS output
           COMMAND "${CMAKE_COMMAND}" "-DCONVERTER=${PREFIX}/bin/quorvi-classic" "-DPROGRAM=${PREFIX}/bin/quorvigen"
                   "-DREQUEST=${run_dir}/request.cmake" -DCALLER=quorvi_add_gl_loader
                   "-DWORK_DIR=${run_dir}" "-DOUTPUT_DIR=${run_dir}/out" -DHEADER_FILE=quorvi.h -DSOURCE_FILE=quorvi.c
                   "-DPROBE_PROGRAM=${PREFIX}/bin/quorvigen-probe" -DPROBE_HEADER_FILE=quorvi_probe.h
                   -DPROBE_SOURCE_FILE=quorvi_probe.c
                   -P "${PREFIX}/lib/cmake/quorvi/QuorviRunGenerator.cmake")
  expect_text("write failure of ${program}" "${output}" CONTAINS "${program}: cannot write ${file}:"
              "${program} failed (exit status 1)")
  file(GLOB copied "${run_dir}/out/*")
  if(copied)
    message(FATAL_ERROR "a failed run of ${program} copied: ${copied}")
  endif()
endforeach()

# --- Calls that cannot work stop at configure time with a reason.
set(bad_build "${WORK}/bad call")
string(ASCII 239 187 191 byte_order_mark)
foreach(case
    "HEADER <extension header> is required=EXTENSIONS|GL_EXT_blend_minmax"
    "HEADER file '${WORK}/missing.h' does not exist, and no rule of the build makes it=HEADER|${WORK}/missing.h"
    "extension name 'GL_EXT_blend minmax' holds white space=HEADER|${header}|EXTENSIONS|GL_EXT_blend minmax"
    "extension name '\\xEF\\xBB\\xBFGL_EXT_blend_minmax' holds bytes outside printable ASCII=HEADER|${header}|EXTENSIONS|${byte_order_mark}GL_EXT_blend_minmax"
    "EXTENSIONS given without a name; leave the keyword out for every block of the header=HEADER|${header}|EXTENSIONS"
    "EXTENSIONS given without a name=HEADER|${header}|EXTENSIONS||OUTPUT_DIR|out"
    "EXTENSIONS given without a name=HEADER|${header}|EXTENSIONS|PROBE"
    "OUTPUT_DIR given without a folder=HEADER|${header}|OUTPUT_DIR|"
    "SKIP_DECLARED_IN given without a file=SKIP_DECLARED_IN|HEADER|${header}"
    "VERSION must be <major>.<minor>, 1.2 or later (got '3')=HEADER|${header}|VERSION|3"
    "VERSION must be <major>.<minor>, 1.2 or later (got '1.1')=HEADER|${header}|VERSION|1.1"
    "unexpected arguments: STRAY=HEADER|${header}|STRAY")
  split_case("${case}" message case)
  file(REMOVE_RECURSE "${bad_build}")
  configure_fixture("${bad_build}" FAILS -DKIND=gl "-DLOADER_ARGS=${case}")
  string(REGEX REPLACE "[ \n]+" " " configure_output "${configure_output}")  # CMake wraps its messages
  expect_text("bad call" "${configure_output}" CONTAINS "quorvi_add_gl_loader: ${message}")
endforeach()
file(REMOVE_RECURSE "${bad_build}")
configure_fixture("${bad_build}" FAILS -DKIND=gl -DSECOND_CALL=ON "-DLOADER_ARGS=HEADER|${header}")
string(REGEX REPLACE "[ \n]+" " " configure_output "${configure_output}")
expect_text("second call" "${configure_output}" CONTAINS "quorvi_add_gl_loader: fixture already has a loader of this kind")

# cmake -DPREFIX=<installed quorvi> -DFIXTURE_DIR=<loader_project> -DSAMPLE_HEADER=<glext_sample.h>
#       -DWORK=<scratch folder> -DGENERATOR=<CMake generator> -P loader_functions_test.cmake
#
# LOADER_ARGS separates the arguments with "|", as a list cannot pass through
# a command line here. Drives quorvi_add_gl_loader, quorvi_add_wgl_loader and
# quorvi_add_gles_loader of the installed package through the loader_project fixture: what is generated, when quorvi
# reruns and what is compiled again, the wanted list from VERSION and
# EXTENSIONS, the probe companion of PROBE, and how mistakes and failures
# reach the consumer. Every path holds a blank.
include("${CMAKE_CURRENT_LIST_DIR}/test_steps.cmake")

# quorvi's lines in build_output name the call's keywords (VERSION,
# WARN_UNKNOWN_NAMES), never quorvi's options, and no usage text follows them.
function(expect_keywords_only description)
  string(REGEX MATCHALL "quorvi: [^\n]*" lines "${build_output}")
  expect_text("${description}, quorvi's words" "${lines}" LACKS " --" " -e " " -o ")
  expect_text("${description}" "${build_output}" LACKS "usage: quorvi")
endfunction()

# The fixture's line that calls the function: a configure-time error names it,
# in CMake's call stack when made at the call, in its text when it waits for
# the whole project (the deferred checks of a file a rule may make).
file(READ "${FIXTURE_DIR}/CMakeLists.txt" fixture_text)
string(FIND "${fixture_text}" "\ncmake_language(EVAL CODE \"\${call}\")" at)
string(SUBSTRING "${fixture_text}" 0 ${at} before_call)
string(REGEX MATCHALL "\n" line_ends "\n${before_call}\n")
list(LENGTH line_ends call_line)
function(expect_caller_named description)
  expect_text("${description}, the caller's line" "${configure_output}" CONTAINS "CMakeLists.txt:${call_line}:EVAL")
endfunction()

file(REMOVE_RECURSE "${WORK}")
set(header "${WORK}/header dir/glext sample.h")
configure_file("${SAMPLE_HEADER}" "${header}" COPYONLY)

# --- GL loader, default output folder: the list, its changes, the header and the program.
set(gl_build "${WORK}/gl build")
configure_fixture("${gl_build}" SUCCEEDS -DKIND=gl "-DLOADER_ARGS=HEADER|${header}|EXTENSIONS|GL_EXT_blend_minmax")
build_fixture("${gl_build}" SUCCEEDS)
expect_text("first build" "${build_output}" CONTAINS "Generating quorvi.h and quorvi.c for fixture")
file(GLOB_RECURSE gl_header "${gl_build}/quorvi/*/generated/quorvi.h")
expect_file_text("wanted GL_EXT_blend_minmax" "${gl_header}" CONTAINS "#define glBlendEquationEXT quorvi_glBlendEquationEXT"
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
                 "#define glBindBufferARB quorvi_glBindBufferARB" "#define glGenFramebuffersEXT quorvi_glGenFramebuffersEXT"
                 "#define glBlendEquationEXT quorvi_glBlendEquationEXT")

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
expect_file_text("header changed" "${gl_header}" CONTAINS "#define glBlendColorEXT quorvi_glBlendColorEXT")
expect_text("header changed" "${build_output}" CONTAINS "Building C object CMakeFiles/fixture.dir/fixture.c.o")

# A newer header or program with the same loader reruns quorvi, which leaves
# the files as they were: nothing that includes quorvi.h is compiled again.
file(TIMESTAMP "${gl_header}" header_time "%Y-%m-%d %H:%M:%S" UTC)
foreach(touched IN ITEMS "${header}" "${PREFIX}/bin/quorvi")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1.1)
  file(TOUCH "${touched}")
  build_fixture("${gl_build}" SUCCEEDS)
  expect_text("${touched} touched" "${build_output}" CONTAINS "Generating quorvi.h" LACKS "Building C object")
  file(TIMESTAMP "${gl_header}" time "%Y-%m-%d %H:%M:%S" UTC)
  expect_text("time stamp of quorvi.h, ${touched} touched" "${time}" CONTAINS "${header_time}")
endforeach()
build_fixture("${gl_build}" SUCCEEDS)
expect_text("build after the rerun" "${build_output}" LACKS "Generating quorvi.h")

# Another header that is older than the files made from the last one.
configure_fixture("${gl_build}" SUCCEEDS "-DLOADER_ARGS=HEADER|${FIXTURE_DIR}/versions_glext.h|EXTENSIONS|GL_EXT_blend_minmax")
build_fixture("${gl_build}" SUCCEEDS)
expect_text("another header" "${build_output}" CONTAINS "Generating quorvi.h")

# --- DEBUG: the debug form in the files; QUORVI_DEBUG for the loader's
# source and the target's own in a Debug build only.
foreach(config Debug Release)
  set(debug_build "${WORK}/debug build ${config}")
  configure_fixture("${debug_build}" SUCCEEDS -DKIND=gl "-DLOADER_ARGS=HEADER|${header}|DEBUG"
                    -DCMAKE_BUILD_TYPE=${config} -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
  build_fixture("${debug_build}" SUCCEEDS)
  file(GLOB_RECURSE debug_header "${debug_build}/quorvi/*/generated/quorvi.h")
  expect_file_text("DEBUG, ${config}" "${debug_header}" CONTAINS "quorvi_set_debug_callbacks")
  file(READ "${debug_build}/compile_commands.json" commands)
  string(JSON entries LENGTH "${commands}")
  set(compile_count 0)
  set(defined_count 0)
  set(compiles "")
  math(EXPR last "${entries} - 1")
  foreach(index RANGE ${last})
    string(JSON file GET "${commands}" ${index} file)
    string(JSON command GET "${commands}" ${index} command)
    if(file MATCHES "/(fixture|quorvi)\\.c$")
      math(EXPR compile_count "${compile_count} + 1")
      string(APPEND compiles "${command}\n")
      if(command MATCHES " -DQUORVI_DEBUG ")
        math(EXPR defined_count "${defined_count} + 1")
      endif()
    endif()
  endforeach()
  if(config STREQUAL "Debug")
    set(expected_count ${compile_count})
  else()
    set(expected_count 0)
  endif()
  if(NOT compile_count EQUAL 2 OR NOT defined_count EQUAL expected_count)
    message(FATAL_ERROR "DEBUG, ${config}: QUORVI_DEBUG in ${defined_count} of the ${compile_count} compiles "
                        "of fixture.c and quorvi.c, not ${expected_count}:\n${compiles}")
  endif()
endforeach()

# --- WGL loader into a given output folder.
set(wgl_build "${WORK}/wgl build")
set(wgl_header "${FIXTURE_DIR}/wgl_include/GL/wglext.h")
configure_fixture("${wgl_build}" SUCCEEDS -DKIND=wgl
                  "-DLOADER_ARGS=HEADER|${wgl_header}|OUTPUT_DIR|loader out|EXTENSIONS|WGL_EXT_swap_control")
build_fixture("${wgl_build}" SUCCEEDS)
expect_file_text("WGL loader in OUTPUT_DIR" "${wgl_build}/loader out/saldrin.h"
                 CONTAINS "#define wglSwapIntervalEXT saldrin_wglSwapIntervalEXT" LACKS "wglGetExtensionsStringARB")
expect_file_text("WGL loader source" "${wgl_build}/loader out/saldrin.c" CONTAINS "saldrin_init_wglSwapIntervalEXT")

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
                 CONTAINS "#define glBlendFuncSeparate quorvi_glBlendFuncSeparate" "#define glGenBuffers quorvi_glGenBuffers"
                          "#define glBlendEquationEXT quorvi_glBlendEquationEXT"
                 LACKS "glCreateShader" "glDrawRangeElements")

# Wanted blocks the header lacks, and names no header has, fail the build with
# quorvi's message and a line naming the target, and keep failing it; the
# loader of the last build that succeeded stays as it was.
string(ASCII 239 187 191 byte_order_mark)
foreach(case
    "VERSION 2.1: ${made_header} has no block GL_VERSION_2_1 (its newest is GL_VERSION_2_0)=VERSION|2.1"
    "wanted name 'GL_EXT_blend_minmx' names no block of ${made_header}; did you mean GL_EXT_blend_minmax?=EXTENSIONS|GL_EXT_blend_minmx|GL_EXT_blend_minmax"
    "wanted name 'EXT_blend_minmax' names no block of ${made_header}; the header has GL_EXT_blend_minmax=EXTENSIONS|EXT_blend_minmax"
    "wanted name 'GL_EXT_blend minmax' holds white space=EXTENSIONS|GL_EXT_blend minmax"
    "wanted name '\\xEF\\xBB\\xBFGL_EXT_blend_minmax' holds bytes outside printable ASCII=EXTENSIONS|${byte_order_mark}GL_EXT_blend_minmax")
  split_case("${case}" message case)
  configure_fixture("${version_build}" SUCCEEDS "-DLOADER_ARGS=${version_args}|${case}")
  foreach(attempt IN ITEMS first second)
    build_fixture("${version_build}" FAILS)
    expect_keywords_only("${attempt} build, ${case}")
    string(REGEX REPLACE "[ \n]+" " " build_output "${build_output}")
    expect_text("${attempt} build, ${case}" "${build_output}" CONTAINS "quorvi: ${message}"
                "quorvi_add_gl_loader: no loader generated for fixture (quorvi exit status 3)")
  endforeach()
  expect_file_text("loader after a failure" "${version_loader}" CONTAINS "#define glBlendFuncSeparate "
                   "#define glBlendEquationEXT ")
endforeach()

# The keyword, or the variable for every call, makes an unknown name a warning.
# (The first two lists differ in order only, so that the step runs again; the
# third adds the companion.)
foreach(setting IN ITEMS "-DLOADER_ARGS=${version_args}|EXTENSIONS|GL_EXT_blend_minmx|GL_EXT_blend_minmax|WARN_UNKNOWN_NAMES"
                         "-DLOADER_ARGS=${version_args}|EXTENSIONS|GL_EXT_blend_minmax|GL_EXT_blend_minmx;-DQUORVI_WARN_UNKNOWN_NAMES=ON"
                         "-DLOADER_ARGS=${version_args}|EXTENSIONS|GL_EXT_blend_minmax|GL_EXT_blend_minmx|PROBE")
  configure_fixture("${version_build}" SUCCEEDS ${setting})
  build_fixture("${version_build}" SUCCEEDS)
  string(REGEX REPLACE "[ \n]+" " " build_output "${build_output}")
  expect_text("unknown name as a warning (${setting})" "${build_output}"
              CONTAINS "quorvi: warning: wanted name 'GL_EXT_blend_minmx' names no block"
              LACKS "no loader generated" "extspec.txt")
  expect_file_text("loader with an unknown name" "${version_loader}" CONTAINS "#define glBlendEquationEXT " LACKS "glGenBuffers")
endforeach()

# Two SKIP_DECLARED_IN files both apply, and editing one makes the loader again.
set(declared_too "${WORK}/declared too.h")
file(WRITE "${declared_too}" "GLAPI void GLAPIENTRY glBlendFuncSeparate( GLenum sfactorRGB, GLenum dfactorRGB, "
                             "GLenum sfactorAlpha, GLenum dfactorAlpha );\n")
set(skip_args "SKIP_DECLARED_IN|${declared_too}|${FIXTURE_DIR}/declared_elsewhere.h")
configure_fixture("${version_build}" SUCCEEDS
                  "-DLOADER_ARGS=HEADER|${made_header}|${skip_args}|VERSION|1.5|EXTENSIONS|GL_EXT_blend_minmax")
build_fixture("${version_build}" SUCCEEDS)
expect_file_text("two SKIP_DECLARED_IN files" "${version_loader}" CONTAINS "#define glGenBuffers "
                 LACKS "glDrawRangeElements" "glBlendFuncSeparate")
execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1.1)
file(APPEND "${declared_too}" "GLAPI void GLAPIENTRY glGenBuffers( GLsizei n, GLuint *buffers );\n")
build_fixture("${version_build}" SUCCEEDS)
expect_file_text("SKIP_DECLARED_IN file edited" "${version_loader}" CONTAINS "#define glBlendEquationEXT " LACKS "glGenBuffers")

# --- A HEADER made by a rule of an add_subdirectory folder.
set(subfolder_build "${WORK}/subfolder build")
configure_fixture("${subfolder_build}" SUCCEEDS -DKIND=gl "-DMAKE_HEADER=${FIXTURE_DIR}/versions_glext.h"
                  -DMAKE_HEADER_IN_SUBFOLDER=ON
                  "-DLOADER_ARGS=HEADER|${subfolder_build}/made_header/made/glext.h|EXTENSIONS|GL_EXT_blend_minmax")
build_fixture("${subfolder_build}" SUCCEEDS)
file(GLOB_RECURSE subfolder_loader "${subfolder_build}/quorvi/*/generated/quorvi.h")
expect_file_text("header made in a subfolder" "${subfolder_loader}" CONTAINS "#define glBlendEquationEXT ")

# --- Which SDL the loader's sources are compiled for, seen in their compile
# lines. A folder that holds SDL3/SDL.h (such as /usr/local/include with SDL 3
# installed) gives the loader its SDL3 folder, unless the target links SDL 2;
# a target that reaches no SDL at all gets a warning.
set(sdl_build "${WORK}/sdl build")
set(sdl_folder "${WORK}/sdl 3 beside")
file(WRITE "${sdl_folder}/SDL3/SDL.h" "#error SDL 3's header, in a program of SDL 2\n")
foreach(case
    "CONTAINS=-DSDL_INCLUDE=${sdl_folder}"
    "LACKS=-DSDL_INCLUDE=${sdl_folder}|-DLINK_SDL2=ON")
  split_case("${case}" expectation case)
  string(REPLACE "|" ";" arguments "${case}")
  file(REMOVE_RECURSE "${sdl_build}")
  configure_fixture("${sdl_build}" SUCCEEDS -DKIND=gl "-DLOADER_ARGS=HEADER|${header}" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
                    ${arguments})
  expect_text("configure, ${case}" "${configure_output}" LACKS "links no SDL target")
  expect_file_text("compile lines, ${case}" "${sdl_build}/compile_commands.json" ${expectation} "${sdl_folder}/SDL3")
endforeach()
file(REMOVE_RECURSE "${sdl_build}")
configure_fixture("${sdl_build}" SUCCEEDS -DKIND=gl "-DLOADER_ARGS=HEADER|${header}" -DSDL_INCLUDE=)
if(NOT configure_output MATCHES "CMake Warning[^\n]*:\n *quorvi_add_gl_loader: fixture links no SDL target")
  message(FATAL_ERROR "configure, no SDL: no CMake warning that fixture links no SDL target:\n${configure_output}")
endif()

# --- A failing run fails the build with quorvi's message, which names the
# keywords of the call, not quorvi's options: the header a folder (cannot
# read), an output a folder (cannot write, and nothing else written), a
# VERSION or PROFILE quorvi refuses.
set(fail_build "${WORK}/failing build")
foreach(case
    "cannot read ${WORK}/header dir=2=HEADER|${WORK}/header dir"
    "cannot write ${fail_build}/out/quorvi_probe.h: it is a folder=1=HEADER|${header}|OUTPUT_DIR|out|PROBE"
    "nothing written; 'quorvi list ${header}' prints the block names, WARN_UNKNOWN_NAMES makes unknown names a warning=3=HEADER|${header}|EXTENSIONS|GL_EXT_blend_minmax|GL_EXT_nothing_like_it"
    "PROFILE must be core or compatibility (got 'es')=64=HEADER|${header}|PROFILE|es"
    "PROFILE core needs VERSION 3.2 or later: OpenGL 3.1 has no core profile=64=HEADER|${header}|PROFILE|core|VERSION|3.1"
    "VERSION must be M.N, 1.2 or later (got '3')=64=HEADER|${header}|VERSION|3"
    "VERSION must be M.N, 1.2 or later (got '1.1')=64=HEADER|${header}|VERSION|1.1"
    "VERSION must be M.N, 1.2 or later (got '1.5.1')=64=HEADER|${header}|VERSION|1.5.1"
    "cannot read ${header} as the registry's gl.xml: =2=HEADER|${header}|REGISTRY|${header}")
  split_case("${case}" message case)
  split_case("${case}" status case)
  file(REMOVE_RECURSE "${fail_build}")
  file(MAKE_DIRECTORY "${fail_build}/out/quorvi_probe.h")
  configure_fixture("${fail_build}" SUCCEEDS -DKIND=gl "-DLOADER_ARGS=${case}")
  foreach(attempt IN ITEMS first second)
    build_fixture("${fail_build}" FAILS)
    expect_keywords_only("${attempt} build, ${case}")
    string(REGEX REPLACE "[ \n]+" " " build_output "${build_output}")
    expect_text("${attempt} build, ${case}" "${build_output}" CONTAINS "quorvi: ${message}"
                "quorvi_add_gl_loader: no loader generated for fixture (quorvi exit status ${status})")
  endforeach()
  file(GLOB_RECURSE written "${fail_build}/quorvi.*")
  if(written)
    message(FATAL_ERROR "a failed run wrote: ${written}")
  endif()
endforeach()

# --- Calls that cannot work stop at configure time with a reason.
set(bad_build "${WORK}/bad call")
foreach(case
    "HEADER <extension header> is required=EXTENSIONS|GL_EXT_blend_minmax"
    "HEADER file '${WORK}/missing.h' does not exist=HEADER|${WORK}/missing.h"
    "HEADER file '${bad_build}/missing.h' does not exist, and no rule of the build makes it (in the call for TARGET fixture in ${FIXTURE_DIR}/CMakeLists.txt:=HEADER|${bad_build}/missing.h"
    "EXTENSIONS given without a name; leave the keyword out for every block of the header=HEADER|${header}|EXTENSIONS"
    "EXTENSIONS given without a name=HEADER|${header}|EXTENSIONS||OUTPUT_DIR|out"
    "EXTENSIONS given without a name=HEADER|${header}|EXTENSIONS|PROBE"
    "EXTENSIONS given without a name=HEADER|${header}|EXTENSIONS|WARN_UNKNOWN_NAMES"
    "OUTPUT_DIR given without a folder=HEADER|${header}|OUTPUT_DIR|"
    "SKIP_DECLARED_IN given without a file=SKIP_DECLARED_IN|HEADER|${header}"
    "PROFILE given without core or compatibility=HEADER|${header}|PROFILE"
    "REGISTRY given without a file=HEADER|${header}|REGISTRY|PROBE"
    "REGISTRY file '${WORK}/missing.xml' does not exist=HEADER|${header}|REGISTRY|${WORK}/missing.xml"
    "unexpected arguments: STRAY=HEADER|${header}|STRAY")
  split_case("${case}" message case)
  file(REMOVE_RECURSE "${bad_build}")
  configure_fixture("${bad_build}" FAILS -DKIND=gl "-DLOADER_ARGS=${case}")
  string(REGEX REPLACE "[ \n]+" " " configure_output "${configure_output}")  # CMake wraps its messages
  expect_text("bad call" "${configure_output}" CONTAINS "quorvi_add_gl_loader: ${message}")
  expect_caller_named("bad call ${case}")
endforeach()
file(REMOVE_RECURSE "${bad_build}")
configure_fixture("${bad_build}" FAILS -DKIND=gl -DSECOND_CALL=ON "-DLOADER_ARGS=HEADER|${header}")
string(REGEX REPLACE "[ \n]+" " " configure_output "${configure_output}")
expect_text("second call" "${configure_output}" CONTAINS "quorvi_add_gl_loader: fixture already has a loader of this kind")
file(REMOVE_RECURSE "${bad_build}")
configure_fixture("${bad_build}" FAILS -DKIND=wgl "-DLOADER_ARGS=HEADER|${wgl_header}|VERSION|1.5")
string(REGEX REPLACE "[ \n]+" " " configure_output "${configure_output}")
expect_text("VERSION of a WGL loader" "${configure_output}" CONTAINS
            "quorvi_add_wgl_loader: VERSION is for GL and GL ES loaders only")
expect_caller_named("VERSION of a WGL loader")
file(REMOVE_RECURSE "${bad_build}")
configure_fixture("${bad_build}" FAILS -DKIND=wgl "-DLOADER_ARGS=HEADER|${wgl_header}|DEBUG")
string(REGEX REPLACE "[ \n]+" " " configure_output "${configure_output}")
expect_text("DEBUG of a WGL loader" "${configure_output}" CONTAINS
            "quorvi_add_wgl_loader: DEBUG is for GL and GL ES loaders: WGL functions set no GL error")
# The EGL and GLX loaders take none of the GL keywords.
foreach(case
    "egl=VERSION is not for EGL and GLX loaders=VERSION|1.5"
    "glx=SKIP_DECLARED_IN is not for EGL and GLX loaders=SKIP_DECLARED_IN|${header}"
    "glx=CLASSIC_NAMES is not for EGL and GLX loaders: they are in quorvi's own form only=CLASSIC_NAMES"
    "egl=DEBUG is not for EGL and GLX loaders: their functions set no GL error=DEBUG")
  split_case("${case}" kind case)
  split_case("${case}" message case)
  file(REMOVE_RECURSE "${bad_build}")
  configure_fixture("${bad_build}" FAILS -DKIND=${kind} "-DLOADER_ARGS=${case}")
  string(REGEX REPLACE "[ \n]+" " " configure_output "${configure_output}")
  expect_text("${kind} loader, ${case}" "${configure_output}" CONTAINS "quorvi_add_${kind}_loader: ${message}")
  expect_caller_named("${kind} loader, ${case}")
endforeach()
file(REMOVE_RECURSE "${bad_build}")
configure_fixture("${bad_build}" FAILS -DKIND=gl "-DLOADER_ARGS=HEADER|${header}|EXTENSION_HEADER|${header}")
string(REGEX REPLACE "[ \n]+" " " configure_output "${configure_output}")
expect_text("EXTENSION_HEADER of a GL loader" "${configure_output}" CONTAINS
            "quorvi_add_gl_loader: EXTENSION_HEADER is for GL ES loaders only")
expect_caller_named("EXTENSION_HEADER of a GL loader")

# --- GL ES loaders, from copies of the system's headers laid out as Khronos
# lays them out (GLES3/gl3.h, GLES2/gl2ext.h) in a folder with a blank.
if(NOT EXISTS /usr/include/GLES3/gl3.h OR NOT EXISTS /usr/include/GLES2/gl2ext.h)
  message("the GL ES cases SKIPPED: /usr/include/GLES3/gl3.h or /usr/include/GLES2/gl2ext.h is missing "
          "(install libgles-dev)")
  return()
endif()
set(es_include "${WORK}/es include")
configure_file(/usr/include/GLES3/gl3.h "${es_include}/GLES3/gl3.h" COPYONLY)
configure_file(/usr/include/GLES2/gl2ext.h "${es_include}/GLES2/gl2ext.h" COPYONLY)
set(es_core "${es_include}/GLES3/gl3.h")

# VERSION and EXTENSIONS with the default extension header beside the core
# header's folder, and the companion; a shared fixture keeps the loader's
# pointers (quorvi_es_glClear; the names checked below match them too) to itself.
set(es_build "${WORK}/es build")
configure_fixture("${es_build}" SUCCEEDS -DKIND=gles -DFIXTURE_SHARED=ON
                  "-DLOADER_ARGS=HEADER|${es_core}|VERSION|3.0|EXTENSIONS|GL_OES_mapbuffer|PROBE")
build_fixture("${es_build}" SUCCEEDS)
expect_text("GL ES loader" "${build_output}"
            CONTAINS "Generating quorvi_es.h, quorvi_es.c, quorvi_es_probe.h and quorvi_es_probe.c for fixture")
set(es_header "${es_build}/quorvi/fixture.gles/generated/quorvi_es.h")
expect_file_text("GL ES 3.0 and GL_OES_mapbuffer" "${es_header}"
                 CONTAINS "#define glMapBufferRange quorvi_es_glMapBufferRange" "#define glClear quorvi_es_glClear"
                          "#define glMapBufferOES quorvi_es_glMapBufferOES" "#include <GLES3/gl3.h>"
                 LACKS "glBlendBarrierKHR" "glDrawElementsBaseVertexOES")
run_step("exported symbols" SUCCEEDS exported COMMAND nm -D --defined-only "${es_build}/libfixture.so")
expect_text("the shared fixture's exported symbols" "${exported}" CONTAINS "fixtureLoaderIncluded"
            LACKS "glMapBufferRange" "glClear" "quorvi_es_probe")

# A given EXTENSION_HEADER is read after HEADER, and editing it makes the loader again.
set(es_extension "${WORK}/es extension/more gl2ext.h")
file(WRITE "${es_extension}" "#ifndef GL_QUORVI_first\n#define GL_QUORVI_first 1\n#endif\n")
configure_fixture("${es_build}" SUCCEEDS -DFIXTURE_SHARED=OFF
                  "-DLOADER_ARGS=HEADER|${es_core}|EXTENSION_HEADER|${es_extension}")
build_fixture("${es_build}" SUCCEEDS)
expect_file_text("EXTENSION_HEADER given" "${es_header}" CONTAINS "#define glMapBufferRange " LACKS "glMapBufferOES"
                 "glBlendBarrierKHR")
execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1.1)
file(APPEND "${es_extension}" [[
#ifndef GL_OES_mapbuffer
#define GL_OES_mapbuffer 1
typedef void *(GL_APIENTRYP PFNGLMAPBUFFEROESPROC) (GLenum target, GLenum access);
#ifdef GL_GLEXT_PROTOTYPES
GL_APICALL void *GL_APIENTRY glMapBufferOES (GLenum target, GLenum access);
#endif
#endif
]])
build_fixture("${es_build}" SUCCEEDS)
expect_file_text("EXTENSION_HEADER edited" "${es_header}" CONTAINS "#define glMapBufferOES quorvi_es_glMapBufferOES")

# quorvi's way out at build time: a desktop header, a desktop name.
foreach(case
    "/usr/include/GL/glext.h gives quorvi gles no entry point: it is a GL header (its prototypes are GLAPI ones), which quorvi gl reads=HEADER|${es_core}|EXTENSION_HEADER|/usr/include/GL/glext.h"
    "wanted name 'GL_VERSION_3_0' names no block of ${es_core}, ${es_include}/GLES2/gl2ext.h; GL_VERSION_M_N blocks are for quorvi gl; the header has GL_ES_VERSION_3_0=HEADER|${es_core}|EXTENSIONS|GL_VERSION_3_0"
    "VERSION 3.3: the versions are 2.0, 3.0, 3.1 or 3.2=HEADER|${es_core}|VERSION|3.3"
    "VERSION 3: the versions are 2.0, 3.0, 3.1 or 3.2=HEADER|${es_core}|VERSION|3")
  split_case("${case}" message case)
  configure_fixture("${es_build}" SUCCEEDS "-DLOADER_ARGS=${case}")
  build_fixture("${es_build}" FAILS)
  expect_keywords_only("GL ES build, ${case}")
  string(REGEX REPLACE "[ \n]+" " " build_output "${build_output}")
  expect_text("GL ES build, ${case}" "${build_output}" CONTAINS "quorvi: ${message}"
              "quorvi_add_gles_loader: no loader generated for fixture (quorvi exit status 3)")
endforeach()

# Calls that cannot work stop at configure time with a reason.
configure_file(/usr/include/GLES3/gl3.h "${WORK}/lonely/gl3.h" COPYONLY)
foreach(case
    "HEADER <GL ES core header> is required (GLES2/gl2.h, GLES3/gl3.h, GLES3/gl31.h or GLES3/gl32.h)=EXTENSIONS|GL_OES_mapbuffer"
    "EXTENSION_HEADER not given, and its default beside HEADER, '${WORK}/GLES2/gl2ext.h', does not exist: give EXTENSION_HEADER <gl2ext.h>=HEADER|${WORK}/lonely/gl3.h"
    "EXTENSION_HEADER file '${WORK}/missing.h' does not exist=HEADER|${es_core}|EXTENSION_HEADER|${WORK}/missing.h"
    "EXTENSION_HEADER given without a file=HEADER|${es_core}|EXTENSION_HEADER||PROBE"
    "SKIP_DECLARED_IN is for GL and WGL loaders only: quorvi_es.h turns the GL ES headers' prototypes off=HEADER|${es_core}|SKIP_DECLARED_IN|/usr/include/GL/gl.h")
  split_case("${case}" message case)
  file(REMOVE_RECURSE "${bad_build}")
  configure_fixture("${bad_build}" FAILS -DKIND=gles "-DLOADER_ARGS=${case}")
  string(REGEX REPLACE "[ \n]+" " " configure_output "${configure_output}")
  expect_text("bad GL ES call" "${configure_output}" CONTAINS "quorvi_add_gles_loader: ${message}")
  expect_caller_named("bad GL ES call ${case}")
endforeach()

# cmake -DMAN_DIR=<man> -DGL_PROBE=<quorvigen-probe> -DWGL_PROBE=<saldringen-probe>
#       -DES_GENERATOR=<quorvigen-es> -DES_PROBE=<quorvigen-es-probe> -DES_HEADER=<classic GL ES header>
#       -DEGL_PROBE=<quorvigen-egl-probe> -DEGL_HEADER=<classic EGL header>
#       -DGLX_PROBE=<quorvigen-glx-probe> -DGLX_HEADER=<classic GLX header>
#       -DGL_HEADER=<glext.h> -DWGL_HEADER=<wglext.h> -DQUORVI=<quorvi> -DREADME=<README.md>
#       -DWORK=<scratch folder> -P man_pages_test.cmake
#
# Each manual page formats without a groff warning, has the sections a user
# looks for, states the defaults of the build settings that CMakeLists.txt
# (beside the pages' folder) gives them, and refers only to pages that exist.
# A probe page names every function and type that its program's companion
# header declares, as the program writes it for the header given. The GL ES
# generator's page states each line of the header frame it writes, and the
# core header it includes for each version block.
include("${CMAKE_CURRENT_LIST_DIR}/test_steps.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/programs.cmake")

find_program(GROFF groff)
if(NOT GROFF)
  message("groff not found: manual pages not checked")
  return()
endif()
# The cache variables with a literal default: set(QUORVI_X "value" CACHE ...).
file(READ "${MAN_DIR}/../CMakeLists.txt" lists)
string(REGEX MATCHALL "set\\(QUORVI_[A-Z_]+ (\"[^\"]*\"|[^ \"()\n]+)[ \n]+CACHE" settings "${lists}")
if(settings STREQUAL "")
  message(FATAL_ERROR "no cache variable with a default found in ${MAN_DIR}/../CMakeLists.txt")
endif()

# Each "(default: V)" of the page's BUILD SETTINGS stands in the entry of a
# setting that CMakeLists.txt sets to V. text: the page unhyphenated, its
# blanks collapsed.
function(check_defaults page text)
  string(FIND "${text}" " BUILD SETTINGS " begin)
  string(FIND "${text}" " EXAMPLES " end)
  if(begin EQUAL -1 OR end LESS begin)
    message(FATAL_ERROR "${page}.1: no BUILD SETTINGS section before EXAMPLES")
  endif()
  math(EXPR length "${end} - ${begin}")
  string(SUBSTRING "${text}" ${begin} ${length} section)
  string(REGEX MATCHALL "\\(default" stated "${section}")
  list(LENGTH stated stated_count)
  set(checked 0)
  foreach(setting IN LISTS settings)
    string(REGEX REPLACE "^set\\((QUORVI_[A-Z_]+) .*" "\\1" name "${setting}")
    string(REGEX REPLACE "^set\\(QUORVI_[A-Z_]+ (.*[^ \n])[ \n]+CACHE$" "\\1" value "${setting}")
    string(REGEX REPLACE "^\"(.*)\"$" "\\1" value "${value}")
    string(FIND "${section}" " ${name} " at)
    if(at EQUAL -1)
      continue()
    endif()
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${section}" ${at} -1 entry)
    string(LENGTH "${name}" name_length)
    string(SUBSTRING "${entry}" ${name_length} -1 after_name)
    string(FIND "${after_name}" "QUORVI_" next)
    if(NOT next EQUAL -1)
      string(SUBSTRING "${after_name}" 0 ${next} after_name)
    endif()
    if(NOT after_name MATCHES "\\(default")
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    string(FIND "${after_name}" "(default: ${value})" found)
    if(found EQUAL -1)
      string(REGEX MATCH "\\(default[^)]*\\)?" said "${after_name}")
      message(FATAL_ERROR "${page}.1: ${name} is said to default to '${said}'; CMakeLists.txt: '${value}'")
    endif()
  endforeach()
  if(NOT checked EQUAL stated_count)
    message(FATAL_ERROR "${page}.1: ${stated_count} defaults stated, ${checked} of them under a setting "
                        "that CMakeLists.txt gives a default")
  endif()
endfunction()

# Every page that SEE ALSO names is one of the folder's.
function(check_references page text)
  string(FIND "${text}" " SEE ALSO " at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${page}.1: no SEE ALSO section")
  endif()
  string(SUBSTRING "${text}" ${at} -1 section)
  string(REGEX MATCHALL "[a-z-]+\\(1\\)" references "${section}")
  foreach(reference IN LISTS references)
    string(REPLACE "(1)" "" name "${reference}")
    if(NOT EXISTS "${MAN_DIR}/${name}.1")
      message(FATAL_ERROR "${page}.1: SEE ALSO names ${reference}, which is not in ${MAN_DIR}")
    endif()
  endforeach()
endfunction()

# The names beginning <prefix>_ that the companion's header declares, and its
# flags' prefix, all stand in the page.
function(check_companion_names page text program header prefix)
  set(run_dir "${WORK}/${page}")
  file(REMOVE_RECURSE "${run_dir}")
  file(MAKE_DIRECTORY "${run_dir}")
  run_step("${page}" SUCCEEDS output INPUT_FILE "${header}" WORKING_DIRECTORY "${run_dir}" COMMAND "${program}")
  file(READ "${run_dir}/${prefix}_probe.h" declarations)
  string(REGEX MATCHALL "${prefix}_[a-z_]+" names "${declarations}")
  list(REMOVE_DUPLICATES names)
  string(TOUPPER "${prefix}_" flag_prefix)
  list(APPEND names "extern int ${flag_prefix}")
  foreach(name IN LISTS names)
    string(FIND "${text}" "${name}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${page}.1 does not name ${name}, which ${prefix}_probe.h declares")
    endif()
  endforeach()
endfunction()

# For no version block and for each one: every #error, #define and #include
# line of the frame that quorvigen-es writes stands in the page, the core
# header's as "<header> for <block>".
function(check_es_frame page text)
  set(run_dir "${WORK}/${page}")
  file(REMOVE_RECURSE "${run_dir}")
  file(MAKE_DIRECTORY "${run_dir}")
  foreach(block GL_OES_none GL_ES_VERSION_2_0 GL_ES_VERSION_3_0 GL_ES_VERSION_3_1 GL_ES_VERSION_3_2)
    file(WRITE "${run_dir}/stdin" "#ifndef ${block}\n#define ${block} 1\n#ifdef GL_GLEXT_PROTOTYPES\n"
               "GL_APICALL void GL_APIENTRY glFlush (void);\n#endif /* GL_GLEXT_PROTOTYPES */\n"
               "typedef void (GL_APIENTRYP PFNGLFLUSHPROC) (void);\n#endif\n")
    run_step("${page} on ${block}" SUCCEEDS output INPUT_FILE "${run_dir}/stdin" WORKING_DIRECTORY "${run_dir}"
             COMMAND "${ES_GENERATOR}")
    file(STRINGS "${run_dir}/quorvi_es.h" frame REGEX "^#(error|define GL_GLES|include <)")
    if(NOT frame MATCHES "#include <GLES2/gl2ext.h>")
      message(FATAL_ERROR "${page}: no #include <GLES2/gl2ext.h> in the frame of ${block}:\n${frame}")
    endif()
    string(REGEX MATCH "#include <GLES[23]/gl[0-9]+\\.h>" core "${frame}")
    if(core STREQUAL "")
      message(FATAL_ERROR "${page}: no core header in the frame of ${block}:\n${frame}")
    endif()
    list(REMOVE_ITEM frame "${core}")
    foreach(line IN LISTS frame)
      string(FIND "${text}" "${line}" at)
      if(at EQUAL -1)
        message(FATAL_ERROR "${page}.1 does not state the frame's line: ${line}")
      endif()
    endforeach()
    string(REGEX REPLACE "#include <(.*)>" "\\1" core "${core}")
    if(block MATCHES "^GL_ES_VERSION_")
      expect_text("${page}.1" "${text}" CONTAINS "${core} for ${block}")
    else()
      expect_text("${page}.1" "${text}" CONTAINS "${core} for GL_ES_VERSION_2_0 or when no version block is wanted")
    endif()
  endforeach()
endfunction()

set(probe_of_quorvigen-probe "${GL_PROBE}" "${GL_HEADER}" quorvi)
set(probe_of_saldringen-probe "${WGL_PROBE}" "${WGL_HEADER}" saldrin)
set(probe_of_quorvigen-es-probe "${ES_PROBE}" "${ES_HEADER}" quorvi_es)
set(probe_of_quorvigen-egl-probe "${EGL_PROBE}" "${EGL_HEADER}" quorvi_egl)
set(probe_of_quorvigen-glx-probe "${GLX_PROBE}" "${GLX_HEADER}" quorvi_glx)

foreach(page IN LISTS quorvi_programs)
  set(file "${MAN_DIR}/${page}.1")
  run_step("${page}.1" SUCCEEDS text COMMAND "${GROFF}" -man -Tutf8 -ww -P-cbou "${file}")
  run_step("${page}.1 warnings" SUCCEEDS warnings COMMAND "${GROFF}" -man -Tutf8 -ww -z "${file}")
  if(NOT warnings STREQUAL "")
    message(FATAL_ERROR "${page}.1:\n${warnings}")
  endif()
  # The page is justified: compare its words, not its spacing.
  string(REGEX REPLACE "[ \n]+" " " text "${text}")
  check_references(${page} "${text}")
  if(page STREQUAL "quorvi-classic")
    expect_text("${page}.1" "${text}" CONTAINS
                "NAME ${page} - " "SYNOPSIS" "OPTIONS" "--skip-declared-in" "--list" "OUTPUT"
                "WARNINGS" "EXIT STATUS" "quorvigen")
    continue()
  endif()
  if(page STREQUAL "quorvi")
    expect_text("${page}.1" "${text}" CONTAINS
                "NAME ${page} - " "SYNOPSIS" "OPTIONS" "--gl-version" "--gles-version" "quorvi gles" "quorvi egl"
                "quorvi glx" "--probe"
                "--warn-unknown" "list"
                "DIAGNOSTICS" "EXIT STATUS" "quorvigen")
    continue()
  endif()
  run_step("${page}.1 unhyphenated" SUCCEEDS plain COMMAND "${GROFF}" -man -Tutf8 -rHY=0 -P-cbou "${file}")
  string(REGEX REPLACE "[ \n]+" " " plain "${plain}")
  check_defaults(${page} "${plain}")
  if(DEFINED probe_of_${page})
    expect_text("${page}.1" "${text}" CONTAINS
                "NAME ${page} - " "SYNOPSIS" "INPUT" "OUTPUT" "C INTERFACE" "PLATFORMS"
                "EXIT STATUS" "DIAGNOSTICS" "BUILD SETTINGS" "FILES" "PROBE" "extspec.txt")
    check_companion_names(${page} "${plain}" ${probe_of_${page}})
  elseif(page STREQUAL "quorvigen-es")
    expect_text("${page}.1" "${text}" CONTAINS
                "NAME ${page} - " "SYNOPSIS" "INPUT" "OUTPUT" "Header frame" "EXIT STATUS" "DIAGNOSTICS"
                "BUILD SETTINGS" "extspec.txt" "GLES2/gl2ext.h" "quorvi-classic /usr/include/GLES3/")
    check_es_frame(${page} "${plain}")
  else()
    expect_text("${page}.1" "${text}" CONTAINS
                "NAME ${page} - " "SYNOPSIS" "INPUT" "Header layout" "OUTPUT"
                "EXIT STATUS" "DIAGNOSTICS" "BUILD SETTINGS" "QUORVI_RIGHTS_LINE" "extspec.txt")
  endif()
endforeach()

# The compile lines of the pages and of quorvi --help carry what README calls
# needed: -fvisibility=hidden for a loader's sources, and -DNO_SDL_GLEXT for
# what compiles or links a GL loader (quorvi.c, quorvi.o) beside SDL.
run_step("quorvi --help" SUCCEEDS help_text COMMAND "${QUORVI}" --help)
file(READ "${README}" readme)
expect_text("README's compile lines" "${readme}" CONTAINS "-fvisibility=hidden -DNO_SDL_GLEXT")
set(compile_lines 0)
foreach(source IN LISTS quorvi_programs ITEMS "quorvi --help")
  if(source STREQUAL "quorvi --help")
    set(text "${help_text}")
  else()
    file(READ "${MAN_DIR}/${source}.1" text)
    string(REPLACE "\\-" "-" text "${text}")
    string(REPLACE "\\e\n" " " text "${text}")
  endif()
  string(REPLACE "\\\n" " " text "${text}")
  string(REGEX MATCHALL "(^|\n) *cc [^\n]*" lines "${text}")
  foreach(line IN LISTS lines)
    math(EXPR compile_lines "${compile_lines} + 1")
    if(line MATCHES " -c .*(quorvi|saldrin|quorvi_es)(_probe)?\\.c" AND NOT line MATCHES "-fvisibility=hidden")
      message(FATAL_ERROR "${source}: a loader compiled without -fvisibility=hidden:${line}")
    endif()
    if(line MATCHES "quorvi(_probe)?\\.[co]( |$)" AND NOT line MATCHES "-DNO_SDL_GLEXT")
      message(FATAL_ERROR "${source}: a GL loader compiled or linked without -DNO_SDL_GLEXT:${line}")
    endif()
  endforeach()
endforeach()
if(compile_lines LESS 4)
  message(FATAL_ERROR "${compile_lines} compile lines found in the pages and quorvi --help")
endif()
message("${compile_lines} compile lines with the flags README calls needed")

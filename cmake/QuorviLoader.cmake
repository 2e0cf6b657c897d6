# quorvi_add_gl_loader(TARGET <target> HEADER <glext.h>
#                      [EXTENSIONS <name>...] [VERSION <major>.<minor>]
#                      [SKIP_DECLARED_IN <file>...] [OUTPUT_DIR <dir>]
#                      [WARN_UNKNOWN_NAMES] [PROBE])
# quorvi_add_wgl_loader(TARGET <target> HEADER <wglext.h>
#                       [EXTENSIONS <name>...] [SKIP_DECLARED_IN <file>...]
#                       [OUTPUT_DIR <dir>] [WARN_UNKNOWN_NAMES] [PROBE])
#
# Generates a loader at build time with quorvi::quorvigen (quorvi.h, quorvi.c)
# or quorvi::saldringen (saldrin.h, saldrin.c) and compiles it into <target>.
# The header, in either layout, always goes through quorvi::quorvi-classic
# first, which leaves out what every SKIP_DECLARED_IN file declares.
#
# EXTENSIONS are the wanted block names (GL_..., WGL_...). VERSION adds the
# header's GL_VERSION_1_2 to GL_VERSION_<major>_<minor> blocks. Neither means
# every block of the header. At build time a wanted name that names no block
# of the header fails the build; WARN_UNKNOWN_NAMES (or the variable
# QUORVI_WARN_UNKNOWN_NAMES) makes it a warning.
#
# PROBE also generates the loader's probe companion, with
# quorvi::quorvigen-probe (quorvi_probe.h, quorvi_probe.c) or
# quorvi::saldringen-probe (saldrin_probe.h, saldrin_probe.c), from the same
# converted header and wanted names in the same build step, and compiles it
# into <target> too.
#
# The files go to OUTPUT_DIR (relative to the current binary folder; by
# default a folder of their own in it), which is added to the target's include
# path. Call it in the folder that defines <target>.
#
# GCC and Clang compile the generated sources with -fvisibility=hidden: the
# loader's pointers, named as the GL functions, stay in the module (program
# or shared library) they are built into, and code outside it cannot use them.
# A GL loader also gives <target> and what links it NO_SDL_GLEXT, so that
# SDL_opengl.h leaves SDL's own copy of glext.h out.
#
# Works with an installed package (find_package(quorvi)) and from the build
# tree (add_subdirectory or FetchContent of the quorvi sources).
include_guard(GLOBAL)
# The consumer's policies may be older; the functions keep the ones they are
# written for (include() gives this file a policy scope of its own).
cmake_policy(VERSION 3.20...3.25)

# Each generator <program> has its probe companion's generator <program>-probe,
# and writes <stem>.h and <stem>.c; the companion <stem>_probe.h and .c.
function(quorvi_add_gl_loader)
  _quorvi_add_loader(gl quorvi::quorvigen quorvi ${ARGN})
endfunction()

function(quorvi_add_wgl_loader)
  _quorvi_add_loader(wgl quorvi::saldringen saldrin ${ARGN})
endfunction()

# The generators take no arguments: the wanted list must be a file named
# extspec.txt in their working folder and the header comes on standard input.
# So each loader gets a private working folder, and a CMake script (no shell
# needed) converts the header there, checks the wanted names against its
# blocks, writes extspec.txt, runs the generator (and the companion's) and
# copies their files out.
function(_quorvi_add_loader kind program stem)
  set(caller "quorvi_add_${kind}_loader")
  cmake_parse_arguments(PARSE_ARGV 3 ARG "WARN_UNKNOWN_NAMES;PROBE" "TARGET;HEADER;OUTPUT_DIR;VERSION"
                        "EXTENSIONS;SKIP_DECLARED_IN")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "${caller}: unexpected arguments: ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  set(keywords "")
  if(ARGC GREATER 3)
    math(EXPR last "${ARGC} - 1")
    foreach(index RANGE 3 ${last})
      list(APPEND keywords "${ARGV${index}}")
    endforeach()
  endif()
  _quorvi_refuse_empty_keywords("${caller}" "${keywords}")

  if(NOT ARG_TARGET OR NOT TARGET "${ARG_TARGET}")
    message(FATAL_ERROR "${caller}: TARGET must name an existing target (got '${ARG_TARGET}')")
  endif()
  if(NOT ARG_HEADER)
    message(FATAL_ERROR "${caller}: HEADER <extension header> is required")
  endif()
  if(DEFINED ARG_VERSION)
    _quorvi_check_version("${caller}" "${kind}" "${ARG_VERSION}")
  endif()
  set(programs ${program})
  if(ARG_PROBE)
    list(APPEND programs ${program}-probe)
  endif()
  foreach(needed IN ITEMS quorvi::quorvi-classic ${programs})
    if(NOT TARGET ${needed})
      message(FATAL_ERROR "${caller}: ${needed} is not defined; call find_package(quorvi) "
                          "or add the quorvi sources with add_subdirectory first")
    endif()
  endforeach()

  # The working folder is named for the target and the program.
  get_target_property(has_loader ${ARG_TARGET} QUORVI_${kind}_LOADER)
  if(has_loader)
    message(FATAL_ERROR "${caller}: ${ARG_TARGET} already has a loader of this kind")
  endif()
  set_target_properties(${ARG_TARGET} PROPERTIES QUORVI_${kind}_LOADER ON)

  _quorvi_input_path("${caller}" HEADER "${ARG_HEADER}" header)
  set(skip_files "")
  foreach(file IN LISTS ARG_SKIP_DECLARED_IN)
    _quorvi_input_path("${caller}" SKIP_DECLARED_IN "${file}" skip_file)
    list(APPEND skip_files "${skip_file}")
  endforeach()

  set(work_dir "${CMAKE_CURRENT_BINARY_DIR}/quorvi/${ARG_TARGET}.${kind}")
  if(DEFINED ARG_OUTPUT_DIR)
    cmake_path(ABSOLUTE_PATH ARG_OUTPUT_DIR BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE
               OUTPUT_VARIABLE output_dir)
  else()
    set(output_dir "${work_dir}/generated")
  endif()

  _quorvi_wanted_names("${caller}" wanted ${ARG_EXTENSIONS})
  if(ARG_WARN_UNKNOWN_NAMES OR QUORVI_WARN_UNKNOWN_NAMES)
    set(unknown_name_level WARNING)
  else()
    set(unknown_name_level SEND_ERROR)
  endif()
  set(request "${work_dir}/request.cmake")
  _quorvi_write_request("${request}" "${ARG_TARGET}" "${header}" "${wanted}" "${ARG_VERSION}" "${skip_files}"
                        ${unknown_name_level})

  # The runner sits beside this file, in the source tree and when installed.
  set(runner "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/QuorviRunGenerator.cmake")
  set(outputs "${output_dir}/${stem}.h" "${output_dir}/${stem}.c")
  set(sources "${output_dir}/${stem}.c")
  set(shown_outputs "${stem}.h and ${stem}.c")
  set(probe_settings "")
  if(ARG_PROBE)
    list(APPEND outputs "${output_dir}/${stem}_probe.h" "${output_dir}/${stem}_probe.c")
    list(APPEND sources "${output_dir}/${stem}_probe.c")
    set(shown_outputs "${stem}.h, ${stem}.c, ${stem}_probe.h and ${stem}_probe.c")
    set(probe_settings "-DPROBE_PROGRAM=$<TARGET_FILE:${program}-probe>"
                       "-DPROBE_HEADER_FILE=${stem}_probe.h" "-DPROBE_SOURCE_FILE=${stem}_probe.c")
  endif()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND "${CMAKE_COMMAND}"
            "-DCONVERTER=$<TARGET_FILE:quorvi::quorvi-classic>"
            "-DPROGRAM=$<TARGET_FILE:${program}>"
            "-DREQUEST=${request}"
            "-DCALLER=${caller}"
            "-DWORK_DIR=${work_dir}"
            "-DOUTPUT_DIR=${output_dir}"
            "-DHEADER_FILE=${stem}.h"
            "-DSOURCE_FILE=${stem}.c"
            ${probe_settings}
            -P "${runner}"
    DEPENDS "${header}" ${skip_files} "${request}" quorvi::quorvi-classic ${programs} "${runner}"
    COMMENT "Generating ${shown_outputs} for ${ARG_TARGET}"
    VERBATIM)

  # The loader and its companion are C; a C++-only project compiles them as
  # C++, which they also are.
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  set(language C)
  if(NOT "C" IN_LIST languages)
    set(language CXX)
    set_source_files_properties(${sources} PROPERTIES LANGUAGE CXX)
  endif()
  _quorvi_keep_symbols_in_module(${language} ${sources})
  target_sources(${ARG_TARGET} PRIVATE ${outputs})
  target_include_directories(${ARG_TARGET} PUBLIC "$<BUILD_INTERFACE:${output_dir}>")
  # saldrin.h reads wglext.h, which SDL has no copy of; SDL's glext.h may then
  # be what the target's own sources take their GL extension types from.
  if(kind STREQUAL "gl")
    _quorvi_keep_sdl_glext_out(${ARG_TARGET})
  endif()
endfunction()

# The loader's pointers carry the GL functions' own names (glGenBuffers). On
# ELF, once exported, they take the place of libGL's functions for every
# library of the process that calls those directly, which then jumps into
# data. The linker exports them as soon as the program links such a library,
# so the loader's files keep their symbols to the module they are built into.
# PE has no such interposition, and the flag changes nothing there (mingw-w64
# still exports a DLL's symbols): it follows the compiler that understands it,
# not the platform.
function(_quorvi_keep_symbols_in_module language)
  if(CMAKE_${language}_COMPILER_ID MATCHES "GNU|Clang"
     AND NOT CMAKE_${language}_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC")
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS -fvisibility=hidden)
  endif()
endfunction()

# quorvi.h includes <GL/glext.h>. SDL_opengl.h, when a source includes it
# first, reads SDL's own copy of glext.h under the same include guard, and the
# loader's header then misses whatever is newer than that copy. Every source
# that may include quorvi.h, in the target and in those that link it, needs it.
function(_quorvi_keep_sdl_glext_out target)
  target_compile_definitions(${target} PUBLIC NO_SDL_GLEXT)
endfunction()

# cmake_parse_arguments drops a keyword that has no value, so an empty
# variable after EXTENSIONS would silently mean every block.
function(_quorvi_refuse_empty_keywords caller arguments)
  set(values_of_EXTENSIONS "a name; leave the keyword out for every block of the header")
  set(values_of_SKIP_DECLARED_IN "a file")
  set(values_of_OUTPUT_DIR "a folder")
  set(values_of_VERSION "<major>.<minor>")
  set(keyword "")
  set(has_value FALSE)
  foreach(argument IN LISTS arguments ITEMS TARGET)  # TARGET ends the last keyword
    if(DEFINED values_of_${argument} OR argument MATCHES "^(TARGET|HEADER|WARN_UNKNOWN_NAMES|PROBE)$")
      if(keyword AND NOT has_value)
        message(FATAL_ERROR "${caller}: ${keyword} given without ${values_of_${keyword}}")
      endif()
      set(keyword "")
      if(DEFINED values_of_${argument})
        set(keyword "${argument}")
      endif()
      set(has_value FALSE)
    elseif(NOT argument STREQUAL "")
      set(has_value TRUE)
    endif()
  endforeach()
endfunction()

function(_quorvi_check_version caller kind version)
  if(NOT kind STREQUAL "gl")
    message(FATAL_ERROR "${caller}: VERSION is for GL loaders only")
  endif()
  if(NOT version MATCHES "^[0-9]+\\.[0-9]+$" OR version VERSION_LESS 1.2)
    message(FATAL_ERROR "${caller}: VERSION must be <major>.<minor>, 1.2 or later (got '${version}')")
  endif()
endfunction()

# An input file must exist, or be made by a rule of this build. Such a rule
# may come later in the configure run, so a missing file is looked at again
# once the whole project has been read.
function(_quorvi_input_path caller keyword path output_var)
  cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE absolute)
  if(NOT EXISTS "${absolute}")
    # A deferred call expands its arguments only when it runs, so they are written in now.
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [==[${CMAKE_SOURCE_DIR}]==] CALL
                              _quorvi_check_input_made [==[${caller}]==] [==[${keyword}]==] [==[${absolute}]==])")
  endif()
  set(${output_var} "${absolute}" PARENT_SCOPE)
endfunction()

# A rule's output is marked GENERATED only in the folder of its rule, so every
# folder of the build is asked.
function(_quorvi_check_input_made caller keyword path)
  if(EXISTS "${path}")
    return()
  endif()
  set(folders "${CMAKE_SOURCE_DIR}")
  while(folders)
    list(POP_FRONT folders folder)
    get_source_file_property(generated "${path}" DIRECTORY "${folder}" GENERATED)
    if(generated)
      return()
    endif()
    get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
  endwhile()
  message(FATAL_ERROR "${caller}: ${keyword} file '${path}' does not exist, and no rule of the build makes it")
endfunction()

# Block names are printable ASCII without blanks; anything else is a mistake
# that is easier to read here than as an unknown name at build time.
function(_quorvi_wanted_names caller output_var)
  string(ASCII 9 10 11 12 13 32 white_space)
  set(names "")
  foreach(name IN LISTS ARGN)
    if(name STREQUAL "")
      continue()
    endif()
    if(name MATCHES "[${white_space}]")
      message(FATAL_ERROR "${caller}: extension name '${name}' holds white space")
    endif()
    if(NOT name MATCHES "^[!-~]+$")
      _quorvi_escape("${name}" shown)
      message(FATAL_ERROR "${caller}: extension name '${shown}' holds bytes outside printable ASCII")
    endif()
    list(APPEND names "${name}")
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${output_var} "${names}" PARENT_SCOPE)
endfunction()

# Bytes outside printable ASCII as \xNN, as the programs write them.
function(_quorvi_escape text output_var)
  string(LENGTH "${text}" length)
  set(shown "")
  set(index 0)
  while(index LESS length)
    string(SUBSTRING "${text}" ${index} 1 byte)
    if(byte MATCHES "^[ -~]$")
      string(APPEND shown "${byte}")
    else()
      string(HEX "${byte}" hex)
      string(TOUPPER "${hex}" hex)
      string(APPEND shown "\\x${hex}")
    endif()
    math(EXPR index "${index} + 1")
  endwhile()
  set(${output_var} "${shown}" PARENT_SCOPE)
endfunction()

# The runner reads what the call asked for from this file, which the step
# depends on, so that any change reruns it (another HEADER may be older than
# the files made from the last one). file(CONFIGURE) rewrites it only when it
# changes, so an unchanged call does not rerun the step.
function(_quorvi_write_request path target header wanted version skip_files unknown_name_level)
  set(content "# The loader asked for, read by QuorviRunGenerator.cmake at build time.\n")
  foreach(setting IN ITEMS target header wanted version skip_files unknown_name_level)
    string(APPEND content "set(${setting} [====[${${setting}}]====])\n")
  endforeach()
  file(CONFIGURE OUTPUT "${path}" CONTENT "${content}" @ONLY)
endfunction()

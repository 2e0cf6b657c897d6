# quorvi_add_gl_loader(TARGET <target> HEADER <glext.h>
#                      [EXTENSIONS <name>...] [VERSION <major>.<minor>]
#                      [SKIP_DECLARED_IN <file>...] [OUTPUT_DIR <dir>]
#                      [PROFILE core|compatibility] [REGISTRY <gl.xml>]
#                      [WARN_UNKNOWN_NAMES] [PROBE] [CLASSIC_NAMES] [DEBUG])
# quorvi_add_wgl_loader(TARGET <target> HEADER <wglext.h>
#                       [EXTENSIONS <name>...] [SKIP_DECLARED_IN <file>...]
#                       [OUTPUT_DIR <dir>] [WARN_UNKNOWN_NAMES] [PROBE]
#                       [CLASSIC_NAMES])
# quorvi_add_gles_loader(TARGET <target> HEADER <GL ES core header>
#                        [EXTENSION_HEADER <gl2ext.h>] [VERSION <major>.<minor>]
#                        [EXTENSIONS <name>...] [OUTPUT_DIR <dir>]
#                        [REGISTRY <gl.xml>] [WARN_UNKNOWN_NAMES] [PROBE]
#                        [CLASSIC_NAMES] [DEBUG])
#
# Generates a loader at build time with quorvi::quorvi, "quorvi gl" (quorvi.h,
# quorvi.c) or "quorvi wgl" (saldrin.h, saldrin.c), from a header of either
# layout, or "quorvi gles" (quorvi_es.h, quorvi_es.c) from the GL ES core
# header (GLES3/gl3.h) and the extension header, and compiles it into
# <target>. The keywords are quorvi's options:
#   EXTENSIONS <name>...       -e <name> for each name (GL_..., WGL_...)
#   VERSION <major>.<minor>    --gl-version: GL_VERSION_1_2 up to that block;
#                              for GL ES --gles-version, 2.0, 3.0, 3.1 or 3.2:
#                              GL_ES_VERSION_2_0 up to that block
#   SKIP_DECLARED_IN <file>... --skip-declared-in <file> for each file (GL, WGL)
#   PROFILE core|compatibility --profile (GL): core leaves out what the core
#                              profile of VERSION removes
#   REGISTRY <gl.xml>          --registry (GL, GL ES): the Khronos registry's
#                              gl.xml in place of quorvi's built-in table of
#                              which blocks offer which functions
#   EXTENSION_HEADER <file>    GL ES: the header read after HEADER; by default
#                              <HEADER's folder>/../GLES2/gl2ext.h, which must exist
#   WARN_UNKNOWN_NAMES         --warn-unknown, also set by the variable
#                              QUORVI_WARN_UNKNOWN_NAMES
#   CLASSIC_NAMES              --classic-names: the generators' form of the
#                              loader, each pointer named as its entry point,
#                              in place of quorvi's own (quorvi_glGenBuffers,
#                              and a macro glGenBuffers for it)
#   PROBE                      --probe: the probe companion too (quorvi_probe.h,
#                              quorvi_probe.c, saldrin_probe.h, saldrin_probe.c or
#                              quorvi_es_probe.h, quorvi_es_probe.c), compiled
#                              into <target> as well
#   DEBUG                      --debug (GL, GL ES): the loader's debug form too;
#                              <target> and what links it get QUORVI_DEBUG in
#                              Debug configurations, which compiles it in
# Neither EXTENSIONS nor VERSION means every block of the header. quorvi
# checks the wanted names, VERSION and PROFILE against the header's blocks at
# build time and fails the build, with a hint in the words of these keywords,
# for one that does not fit (an unknown name is a warning with
# WARN_UNKNOWN_NAMES); the mistakes of the call itself, a missing keyword or
# file, stop the configure run.
#
# The files go to OUTPUT_DIR (relative to the current binary folder; by
# default a folder of their own in it), which is added to the target's include
# path. quorvi leaves a file whose bytes do not change untouched, so what
# includes it is not compiled again, and writes nothing when it fails. Call it
# in the folder that defines <target>.
#
# GCC and Clang compile the generated sources with -fvisibility=hidden: the
# loader's pointers, named as the GL functions, stay in the module (program
# or shared library) they are built into, and code outside it cannot use them.
# A GL loader also gives <target> and what links it NO_SDL_GLEXT, so that
# SDL_opengl.h leaves SDL's own copy of glext.h out; a GL ES loader gives them
# GL_GLES_PROTOTYPES=0, so that SDL_opengles2.h and the GL ES headers declare
# no function of the name of a loader's pointer, before quorvi_es.h or after it.
#
# Works with an installed package (find_package(quorvi)) and from the build
# tree (add_subdirectory or FetchContent of the quorvi sources).
include_guard(GLOBAL)
# The consumer's policies may be older; the functions keep the ones they are
# written for (include() gives this file a policy scope of its own).
cmake_policy(VERSION 3.20...3.25)

# quorvi's command and the stem of the files it writes (<stem>.h, <stem>.c and
# the companion's <stem>_probe.h, <stem>_probe.c).
function(quorvi_add_gl_loader)
  _quorvi_add_loader(gl quorvi ${ARGN})
endfunction()

function(quorvi_add_wgl_loader)
  _quorvi_add_loader(wgl saldrin ${ARGN})
endfunction()

function(quorvi_add_gles_loader)
  _quorvi_add_loader(gles quorvi_es ${ARGN})
endfunction()

# quorvi_add_egl_loader(TARGET <target> [HEADER <eglext.h>] [EXTENSIONS <name>...]
#                       [OUTPUT_DIR <dir>] [WARN_UNKNOWN_NAMES] [PROBE])
# quorvi_add_glx_loader(TARGET <target> [HEADER <glxext.h>] [EXTENSIONS <name>...]
#                       [OUTPUT_DIR <dir>] [WARN_UNKNOWN_NAMES] [PROBE])
#
# "quorvi egl" (quorvi_egl.h, quorvi_egl.c; the companion quorvi_egl_probe.h,
# quorvi_egl_probe.c) and "quorvi glx" (quorvi_glx.*) as the functions above;
# HEADER is by default the system's, /usr/include/EGL/eglext.h or
# /usr/include/GL/glxext.h. The loaders are in quorvi's own form only.
function(quorvi_add_egl_loader)
  _quorvi_add_loader(egl quorvi_egl ${ARGN})
endfunction()

function(quorvi_add_glx_loader)
  _quorvi_add_loader(glx quorvi_glx ${ARGN})
endfunction()

function(_quorvi_add_loader kind stem)
  set(caller "quorvi_add_${kind}_loader")
  cmake_parse_arguments(PARSE_ARGV 2 ARG "WARN_UNKNOWN_NAMES;PROBE;CLASSIC_NAMES;DEBUG"
                        "TARGET;HEADER;EXTENSION_HEADER;OUTPUT_DIR;VERSION;PROFILE;REGISTRY"
                        "EXTENSIONS;SKIP_DECLARED_IN")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "${caller}: unexpected arguments: ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  # A check that must wait for the whole project names the call it is about:
  # CMake reports a deferred call's message at no line of the caller's (the
  # errors made at once list it in their call stack), and CMake 3.25 gives a
  # function no way to learn that line. It knows the caller's file.
  set(call_site "the call for TARGET ${ARG_TARGET} in ${CMAKE_CURRENT_LIST_FILE}")
  set(keywords "")
  if(ARGC GREATER 2)
    math(EXPR last "${ARGC} - 1")
    foreach(index RANGE 2 ${last})
      list(APPEND keywords "${ARGV${index}}")
    endforeach()
  endif()
  _quorvi_refuse_empty_keywords("${caller}" "${keywords}")
  _quorvi_window_system_keywords("${caller}" "${kind}")

  if(NOT ARG_TARGET OR NOT TARGET "${ARG_TARGET}")
    message(FATAL_ERROR "${caller}: TARGET must name an existing target (got '${ARG_TARGET}')")
  endif()
  if(NOT ARG_HEADER)
    if(kind STREQUAL "gles")
      message(FATAL_ERROR "${caller}: HEADER <GL ES core header> is required (GLES2/gl2.h, GLES3/gl3.h, "
                          "GLES3/gl31.h or GLES3/gl32.h)")
    endif()
    message(FATAL_ERROR "${caller}: HEADER <extension header> is required")
  endif()
  # GL ES loaders read two headers and no skip file; GL and WGL loaders one header.
  if(kind STREQUAL "gles" AND DEFINED ARG_SKIP_DECLARED_IN)
    message(FATAL_ERROR "${caller}: SKIP_DECLARED_IN is for GL and WGL loaders only: quorvi_es.h turns "
                        "the GL ES headers' prototypes off")
  elseif(NOT kind STREQUAL "gles" AND DEFINED ARG_EXTENSION_HEADER)
    message(FATAL_ERROR "${caller}: EXTENSION_HEADER is for GL ES loaders only")
  endif()
  if(kind STREQUAL "wgl" AND ARG_DEBUG)
    message(FATAL_ERROR "${caller}: DEBUG is for GL and GL ES loaders: WGL functions set no GL error "
                        "for it to report")
  endif()
  # quorvi checks the version itself, in the keywords' words.
  if(DEFINED ARG_VERSION AND kind STREQUAL "wgl")
    message(FATAL_ERROR "${caller}: VERSION is for GL and GL ES loaders only")
  endif()
  if(NOT TARGET quorvi::quorvi)
    message(FATAL_ERROR "${caller}: quorvi::quorvi is not defined; call find_package(quorvi) "
                        "or add the quorvi sources with add_subdirectory first")
  endif()

  # The step's folder is named for the target and the kind.
  get_target_property(has_loader ${ARG_TARGET} QUORVI_${kind}_LOADER)
  if(has_loader)
    message(FATAL_ERROR "${caller}: ${ARG_TARGET} already has a loader of this kind")
  endif()
  set_target_properties(${ARG_TARGET} PROPERTIES QUORVI_${kind}_LOADER ON)

  _quorvi_input_path("${caller}" "${call_site}" HEADER "${ARG_HEADER}" header)
  set(inputs "${header}")
  set(options "")
  if(kind STREQUAL "gles")
    _quorvi_extension_header("${caller}" "${call_site}" "${header}" "${ARG_EXTENSION_HEADER}" extension_header)
    list(APPEND inputs "${extension_header}")
    list(APPEND options "${extension_header}")
  endif()
  foreach(file IN LISTS ARG_SKIP_DECLARED_IN)
    _quorvi_input_path("${caller}" "${call_site}" SKIP_DECLARED_IN "${file}" skip_file)
    list(APPEND inputs "${skip_file}")
    list(APPEND options --skip-declared-in "${skip_file}")
  endforeach()
  # An empty item (an empty variable in the list) is no name; quorvi checks the rest.
  foreach(name IN LISTS ARG_EXTENSIONS)
    if(NOT name STREQUAL "")
      list(APPEND options -e "${name}")
    endif()
  endforeach()
  if(DEFINED ARG_VERSION)
    list(APPEND options --${kind}-version "${ARG_VERSION}")
  endif()
  # quorvi checks the profile and which loaders take these.
  if(DEFINED ARG_PROFILE)
    list(APPEND options --profile "${ARG_PROFILE}")
  endif()
  if(DEFINED ARG_REGISTRY)
    _quorvi_input_path("${caller}" "${call_site}" REGISTRY "${ARG_REGISTRY}" registry)
    list(APPEND inputs "${registry}")
    list(APPEND options --registry "${registry}")
  endif()
  if(ARG_WARN_UNKNOWN_NAMES OR QUORVI_WARN_UNKNOWN_NAMES)
    list(APPEND options --warn-unknown)
  endif()
  if(ARG_CLASSIC_NAMES)
    list(APPEND options --classic-names)
  endif()
  if(ARG_DEBUG)
    list(APPEND options --debug)
  endif()

  set(work_dir "${CMAKE_CURRENT_BINARY_DIR}/quorvi/${ARG_TARGET}.${kind}")
  if(DEFINED ARG_OUTPUT_DIR)
    cmake_path(ABSOLUTE_PATH ARG_OUTPUT_DIR BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE
               OUTPUT_VARIABLE output_dir)
  else()
    set(output_dir "${work_dir}/generated")
  endif()
  list(APPEND options -o "${output_dir}")

  set(outputs "${output_dir}/${stem}.h" "${output_dir}/${stem}.c")
  set(sources "${output_dir}/${stem}.c")
  set(shown_outputs "${stem}.h and ${stem}.c")
  if(ARG_PROBE)
    list(APPEND options --probe)
    list(APPEND outputs "${output_dir}/${stem}_probe.h" "${output_dir}/${stem}_probe.c")
    list(APPEND sources "${output_dir}/${stem}_probe.c")
    set(shown_outputs "${stem}.h, ${stem}.c, ${stem}_probe.h and ${stem}_probe.c")
  endif()

  # quorvi leaves a file whose bytes do not change as it was, so the files
  # cannot be the step's output: the step would run on every build. The
  # stamp, touched after each run that succeeds, is. Every choice of the call
  # is on the command line, and a changed command reruns the step.
  set(stamp "${work_dir}/generated.stamp")

  # The runner sits beside this file, in the source tree and when installed.
  set(runner "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/QuorviRunGenerator.cmake")
  add_custom_command(
    OUTPUT "${stamp}"
    BYPRODUCTS ${outputs}
    COMMAND "${CMAKE_COMMAND}" "-DCALLER=${caller}" "-DTARGET=${ARG_TARGET}" "-DSTAMP=${stamp}" -P "${runner}"
            -- "$<TARGET_FILE:quorvi::quorvi>" ${kind} --cmake-keywords "${header}" ${options}
    DEPENDS ${inputs} quorvi::quorvi "${runner}"
    COMMENT "Generating ${shown_outputs} for ${ARG_TARGET}"
    VERBATIM)

  # The loader and its companion are C; a C++-only project compiles them as
  # C++, which they also are. C enabled only in a subfolder (quorvi's own,
  # taken in with FetchContent) is not enabled here.
  set(language C)
  if(NOT CMAKE_C_COMPILER_LOADED)
    set(language CXX)
    set_source_files_properties(${sources} PROPERTIES LANGUAGE CXX)
  endif()
  _quorvi_keep_symbols_in_module(${language} ${sources})
  target_sources(${ARG_TARGET} PRIVATE "${stamp}" ${outputs})
  target_include_directories(${ARG_TARGET} PUBLIC "$<BUILD_INTERFACE:${output_dir}>")
  _quorvi_header_include_folder("${header}" ${ARG_TARGET})
  # The debug form in Debug builds, of one configuration or of several: the
  # loader's sources and every source that calls through it alike, as a
  # call compiled with it reaches wrappers that only a loader compiled with
  # it defines.
  if(ARG_DEBUG)
    target_compile_definitions(${ARG_TARGET} PUBLIC "$<$<CONFIG:Debug>:QUORVI_DEBUG>")
  endif()
  # saldrin.h reads wglext.h, which SDL has no copy of; SDL's glext.h may then
  # be what the target's own sources take their GL extension types from.
  if(kind STREQUAL "gl")
    _quorvi_keep_sdl_glext_out(${ARG_TARGET})
  elseif(kind STREQUAL "gles")
    _quorvi_keep_gles_prototypes_out(${ARG_TARGET})
  endif()
  # Which SDL the target uses is known once its folder has been read.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _quorvi_find_sdl [==[${caller}]==] [==[${call_site}]==]
                                                     [==[${ARG_TARGET}]==] [==[${sources}]==])")
endfunction()

# The loader's sources include "SDL.h". SDL 2's targets put <prefix>/include/SDL2
# on the include path; SDL 3's put only <prefix>/include, as its headers are
# <SDL3/SDL.h>. For a target that uses SDL 3, the loader's own sources, and
# nothing else of the target, also get the SDL3 folder of each of those
# folders. SDL is found by walking what the target links, and what those link
# in turn, for SDL's targets (SDL2::SDL2, SDL3::SDL3, SDL3::Headers and the
# like, also when SDL is built in the project), and for an include folder that
# holds SDL.h or SDL3/SDL.h (PkgConfig::<name> targets, include_directories()).
# A library named only inside a generator expression (other than LINK_ONLY)
# or linked from another folder after this one has been read is not seen, nor
# are -I flags among the compile options; so finding no SDL is a warning.
function(_quorvi_find_sdl caller call_site target sources)
  set(sdl2_names SDL2::SDL2 SDL2::SDL2-static SDL2::Headers SDL2 SDL2-static)
  set(sdl3_names SDL3::SDL3 SDL3::SDL3-shared SDL3::SDL3-static SDL3::Headers)
  foreach(list_name sdl2_names sdl3_names)
    foreach(name IN LISTS ${list_name})
      if(TARGET ${name})
        get_target_property(aliased ${name} ALIASED_TARGET)
        if(aliased)
          list(APPEND ${list_name} ${aliased})
        endif()
      endif()
    endforeach()
  endforeach()

  set(found FALSE)
  set(found_sdl2 FALSE)
  set(sdl3_folders "")
  set(folders_with_sdl3 "")
  set(pending "${target}")
  set(seen "")
  while(pending)
    list(POP_FRONT pending item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(NOT TARGET "${item}")
      # A name that is no target (yet) may still be SDL's, defined later.
      if(item IN_LIST sdl2_names)
        set(found TRUE)
        set(found_sdl2 TRUE)
      elseif(item IN_LIST sdl3_names)
        set(found TRUE)
      endif()
      continue()
    endif()
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      set(item "${aliased}")
    endif()
    if(item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${item}")
    if(item IN_LIST sdl3_names)
      set(found TRUE)
      list(APPEND sdl3_folders
           "$<JOIN:$<TARGET_PROPERTY:${item},INTERFACE_INCLUDE_DIRECTORIES>,/SDL3$<SEMICOLON>>/SDL3")
      continue()
    elseif(item IN_LIST sdl2_names)
      set(found TRUE)
      set(found_sdl2 TRUE)
      continue()
    endif()
    set(properties INTERFACE_LINK_LIBRARIES INTERFACE_INCLUDE_DIRECTORIES)
    if(item STREQUAL target)
      list(APPEND properties LINK_LIBRARIES INCLUDE_DIRECTORIES)
    endif()
    foreach(property IN LISTS properties)
      get_target_property(values ${item} ${property})
      if(NOT values)
        continue()
      endif()
      if(property MATCHES "LINK_LIBRARIES$")
        list(APPEND pending ${values})
        continue()
      endif()
      foreach(folder IN LISTS values)
        if(folder MATCHES "\\$<")
          continue()
        elseif(EXISTS "${folder}/SDL.h")
          set(found TRUE)
        elseif(EXISTS "${folder}/SDL3/SDL.h")
          set(found TRUE)
          list(APPEND folders_with_sdl3 "${folder}/SDL3")
        endif()
      endforeach()
    endforeach()
  endwhile()

  # A folder such as /usr/include may hold SDL 3 beside the SDL 2 the target links.
  if(NOT found_sdl2)
    list(APPEND sdl3_folders ${folders_with_sdl3})
  endif()
  if(sdl3_folders)
    set_property(SOURCE ${sources} APPEND PROPERTY INCLUDE_DIRECTORIES ${sdl3_folders})
  elseif(NOT found)
    message(WARNING "${caller}: ${target} links no SDL target (SDL3::SDL3, SDL3::SDL3-static, "
                    "SDL3::Headers, SDL2::SDL2, SDL2::SDL2-static), not even through the libraries it "
                    "links, and no folder of its include path holds SDL.h or SDL3/SDL.h. The loader "
                    "includes \"SDL.h\" and calls SDL_GL_GetProcAddress: link SDL, e.g. with "
                    "target_link_libraries(${target} PRIVATE SDL3::SDL3) after find_package(SDL3). "
                    "(In ${call_site}.)")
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

# The loader's header includes the extension header by its place in an
# include folder (<GL/glext.h>, <GL/wglext.h>, <GLES2/gl2ext.h> and the GL ES
# core headers): a HEADER kept in a project's own folder of that layout puts
# that folder first on the target's include path, so that the loader sees the
# header it was made from, not the system's. A system header needs nothing.
function(_quorvi_header_include_folder header target)
  cmake_path(GET header PARENT_PATH kind_folder)
  cmake_path(GET kind_folder FILENAME kind)
  if(NOT kind MATCHES "^(GL|GLES2|GLES3|EGL)$")
    return()
  endif()
  cmake_path(GET kind_folder PARENT_PATH folder)
  foreach(system IN LISTS CMAKE_C_IMPLICIT_INCLUDE_DIRECTORIES CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    if(folder STREQUAL system)
      return()
    endif()
  endforeach()
  if(folder MATCHES "^/usr(/local)?/include$")
    return()
  endif()
  target_include_directories(${target} BEFORE PUBLIC "$<BUILD_INTERFACE:${folder}>")
endfunction()

# quorvi.h includes <GL/glext.h>. SDL_opengl.h, when a source includes it
# first, reads SDL's own copy of glext.h under the same include guard, and the
# loader's header then misses whatever is newer than that copy. Every source
# that may include quorvi.h, in the target and in those that link it, needs it.
function(_quorvi_keep_sdl_glext_out target)
  target_compile_definitions(${target} PUBLIC NO_SDL_GLEXT)
endfunction()

# quorvi_es.h holds a pointer for each wanted entry point, named as the
# function (glMapBufferRange), and turns the GL ES core headers' prototypes
# off before it includes them. A source that includes SDL_opengles2.h or a
# GL ES header first gets their prototypes, which clash with the pointers
# once it includes quorvi_es.h (the header stops with an #error then). Every
# source that may include quorvi_es.h, in the target and in those that link
# it, needs them off from the start.
function(_quorvi_keep_gles_prototypes_out target)
  target_compile_definitions(${target} PUBLIC GL_GLES_PROTOTYPES=0)
endfunction()

# The GL ES extension header, read after the core header: the one given, or
# GLES2/gl2ext.h beside the core header's folder, as Khronos lays them out.
# The default must exist now: a call that names no file cannot wait for a rule.
function(_quorvi_extension_header caller call_site header given output_var)
  if(NOT given STREQUAL "")
    _quorvi_input_path("${caller}" "${call_site}" EXTENSION_HEADER "${given}" path)
  else()
    cmake_path(GET header PARENT_PATH folder)
    cmake_path(APPEND folder .. GLES2 gl2ext.h OUTPUT_VARIABLE path)
    cmake_path(NORMAL_PATH path)
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "${caller}: EXTENSION_HEADER not given, and its default beside HEADER, '${path}', "
                          "does not exist: give EXTENSION_HEADER <gl2ext.h>")
    endif()
  endif()
  set(${output_var} "${path}" PARENT_SCOPE)
endfunction()

# cmake_parse_arguments drops a keyword that has no value, so an empty
# variable after EXTENSIONS would silently mean every block.
function(_quorvi_refuse_empty_keywords caller arguments)
  set(values_of_EXTENSIONS "a name; leave the keyword out for every block of the header")
  set(values_of_SKIP_DECLARED_IN "a file")
  set(values_of_EXTENSION_HEADER "a file")
  set(values_of_OUTPUT_DIR "a folder")
  set(values_of_VERSION "<major>.<minor>")
  set(values_of_PROFILE "core or compatibility")
  set(values_of_REGISTRY "a file")
  set(keyword "")
  set(has_value FALSE)
  foreach(argument IN LISTS arguments ITEMS TARGET)  # TARGET ends the last keyword
    if(DEFINED values_of_${argument} OR argument MATCHES "^(TARGET|HEADER|WARN_UNKNOWN_NAMES|PROBE|CLASSIC_NAMES|DEBUG)$")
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

# An input file must exist, or be made by a rule of this build. Such a rule
# may come later in the configure run, so a missing file of the build tree is
# looked at again once the whole project has been read. A missing file
# elsewhere that no rule so far makes is a mistake now, which CMake then
# reports at the caller's line (a deferred check can name no line of it).
function(_quorvi_input_path caller call_site keyword path output_var)
  cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE absolute)
  if(NOT EXISTS "${absolute}")
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${absolute}" NORMALIZE in_build_tree)
    get_source_file_property(generated "${absolute}" GENERATED)
    if(NOT in_build_tree AND NOT generated)
      message(FATAL_ERROR "${caller}: ${keyword} file '${absolute}' does not exist")
    endif()
    # A deferred call expands its arguments only when it runs, so they are written in now.
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [==[${CMAKE_SOURCE_DIR}]==] CALL
                              _quorvi_check_input_made [==[${caller}]==] [==[${call_site}]==] [==[${keyword}]==]
                              [==[${absolute}]==])")
  endif()
  set(${output_var} "${absolute}" PARENT_SCOPE)
endfunction()

# A rule's output is marked GENERATED only in the folder of its rule, so every
# folder of the build is asked.
function(_quorvi_check_input_made caller call_site keyword path)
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
  message(FATAL_ERROR "${caller}: ${keyword} file '${path}' does not exist, and no rule of the build makes it "
                      "(in ${call_site})")
endfunction()

# The keywords of the EGL and GLX loaders, in the caller's scope: HEADER is by
# default the system's extension header; those of OpenGL's versions, profiles
# and registry, of skip files, of a second header and of the generators' form
# are not theirs.
macro(_quorvi_window_system_keywords caller kind)
  if("${kind}" STREQUAL "egl" OR "${kind}" STREQUAL "glx")
    foreach(keyword VERSION PROFILE REGISTRY SKIP_DECLARED_IN EXTENSION_HEADER)
      if(DEFINED ARG_${keyword})
        message(FATAL_ERROR "${caller}: ${keyword} is not for EGL and GLX loaders")
      endif()
    endforeach()
    if(ARG_CLASSIC_NAMES)
      message(FATAL_ERROR "${caller}: CLASSIC_NAMES is not for EGL and GLX loaders: they are in quorvi's own "
                          "form only, so that no pointer takes the name of a libEGL or libGL function")
    endif()
    if(ARG_DEBUG)
      message(FATAL_ERROR "${caller}: DEBUG is not for EGL and GLX loaders: their functions set no GL error "
                          "for it to report")
    endif()
    if(NOT ARG_HEADER AND "${kind}" STREQUAL "egl")
      set(ARG_HEADER "/usr/include/EGL/eglext.h")
    elseif(NOT ARG_HEADER)
      set(ARG_HEADER "/usr/include/GL/glxext.h")
    endif()
  endif()
endmacro()

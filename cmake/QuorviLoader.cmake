# quorvi_add_gl_loader(TARGET <target> HEADER <glext.h>
#                      [EXTENSIONS <name>...] [OUTPUT_DIR <dir>])
# quorvi_add_wgl_loader(TARGET <target> HEADER <wglext.h>
#                       [EXTENSIONS <name>...] [OUTPUT_DIR <dir>])
#
# Generates a loader at build time with quorvi::quorvigen (quorvi.h, quorvi.c)
# or quorvi::saldringen (saldrin.h, saldrin.c) and compiles it into <target>.
# EXTENSIONS are the wanted extension names (GL_..., WGL_...); none means every
# extension of the header. The files go to OUTPUT_DIR (relative to the current
# binary folder; by default a folder of their own in it), which is added to the
# target's include path. Call it in the folder that defines <target>.
#
# Works with an installed package (find_package(quorvi)) and from the build
# tree (add_subdirectory or FetchContent of the quorvi sources).
include_guard(GLOBAL)

function(quorvi_add_gl_loader)
  _quorvi_add_loader(gl quorvi::quorvigen quorvi.h quorvi.c ${ARGN})
endfunction()

function(quorvi_add_wgl_loader)
  _quorvi_add_loader(wgl quorvi::saldringen saldrin.h saldrin.c ${ARGN})
endfunction()

# The generators take no arguments: the wanted list must be a file named
# extspec.txt in their working folder and the header comes on standard input.
# So each loader gets a private working folder holding the list, and a CMake
# script (no shell needed) runs the program there and copies its two files out.
function(_quorvi_add_loader kind program header_name source_name)
  cmake_parse_arguments(PARSE_ARGV 4 ARG "" "TARGET;HEADER;OUTPUT_DIR" "EXTENSIONS")
  set(caller "quorvi_add_${kind}_loader")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "${caller}: unexpected arguments: ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT ARG_TARGET OR NOT TARGET "${ARG_TARGET}")
    message(FATAL_ERROR "${caller}: TARGET must name an existing target (got '${ARG_TARGET}')")
  endif()
  if(NOT ARG_HEADER)
    message(FATAL_ERROR "${caller}: HEADER <extension header> is required")
  endif()
  if(NOT TARGET ${program})
    message(FATAL_ERROR "${caller}: ${program} is not defined; call find_package(quorvi) "
                        "or add the quorvi sources with add_subdirectory first")
  endif()

  # The working folder is named for the target and the program.
  get_target_property(has_loader ${ARG_TARGET} QUORVI_${kind}_LOADER)
  if(has_loader)
    message(FATAL_ERROR "${caller}: ${ARG_TARGET} already has a loader of this kind")
  endif()
  set_target_properties(${ARG_TARGET} PROPERTIES QUORVI_${kind}_LOADER ON)

  cmake_path(ABSOLUTE_PATH ARG_HEADER BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE
             OUTPUT_VARIABLE header)
  set(work_dir "${CMAKE_CURRENT_BINARY_DIR}/quorvi/${ARG_TARGET}.${kind}")
  if(ARG_OUTPUT_DIR)
    cmake_path(ABSOLUTE_PATH ARG_OUTPUT_DIR BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE
               OUTPUT_VARIABLE output_dir)
  else()
    set(output_dir "${work_dir}/generated")
  endif()

  _quorvi_write_wanted_list("${caller}" "${work_dir}/extspec.txt" ${ARG_EXTENSIONS})

  # The runner sits beside this file, in the source tree and when installed.
  set(runner "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/QuorviRunGenerator.cmake")
  set(outputs "${output_dir}/${header_name}" "${output_dir}/${source_name}")
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND "${CMAKE_COMMAND}"
            "-DPROGRAM=$<TARGET_FILE:${program}>"
            "-DHEADER=${header}"
            "-DWORK_DIR=${work_dir}"
            "-DOUTPUT_DIR=${output_dir}"
            "-DHEADER_FILE=${header_name}"
            "-DSOURCE_FILE=${source_name}"
            -P "${runner}"
    DEPENDS "${header}" "${work_dir}/extspec.txt" ${program} "${runner}"
    COMMENT "Generating ${header_name} and ${source_name} for ${ARG_TARGET}"
    VERBATIM)

  # The loader is C; a C++-only project compiles it as C++, which it also is.
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  if(NOT "C" IN_LIST languages)
    set_source_files_properties("${output_dir}/${source_name}" PROPERTIES LANGUAGE CXX)
  endif()
  target_sources(${ARG_TARGET} PRIVATE ${outputs})
  target_include_directories(${ARG_TARGET} PUBLIC "$<BUILD_INTERFACE:${output_dir}>")
endfunction()

# One name a line. file(CONFIGURE) rewrites the file only when the list
# changes, so an unchanged list does not rerun the generator.
function(_quorvi_write_wanted_list caller path)
  string(ASCII 9 10 11 12 13 32 white_space)
  set(content "")
  foreach(name IN LISTS ARGN)
    if(name STREQUAL "")
      continue()
    endif()
    if(name MATCHES "[${white_space}]")
      message(FATAL_ERROR "${caller}: extension name '${name}' holds white space")
    endif()
    string(APPEND content "${name}\n")
  endforeach()
  file(CONFIGURE OUTPUT "${path}" CONTENT "${content}" @ONLY)
endfunction()

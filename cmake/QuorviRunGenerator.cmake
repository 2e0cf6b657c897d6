# cmake -DCONVERTER=<quorvi-classic> -DPROGRAM=<generator> -DREQUEST=<request.cmake>
#       -DCALLER=<loader function> -DWORK_DIR=<folder> -DOUTPUT_DIR=<folder>
#       -DHEADER_FILE=<name> -DSOURCE_FILE=<name>
#       [-DPROBE_PROGRAM=<companion's generator> -DPROBE_HEADER_FILE=<name> -DPROBE_SOURCE_FILE=<name>]
#       -P QuorviRunGenerator.cmake
#
# The build step of quorvi_add_gl_loader and quorvi_add_wgl_loader. In WORK_DIR
# it converts the header named in REQUEST to the classic layout, checks the
# wanted names of REQUEST against the blocks of the converted header, writes
# them to extspec.txt, runs the generator (then PROBE_PROGRAM, when given) on
# the converted header and copies the files they wrote to OUTPUT_DIR, none of
# them unless every program succeeded.
cmake_minimum_required(VERSION 3.20...3.25)
foreach(setting CONVERTER PROGRAM REQUEST CALLER WORK_DIR OUTPUT_DIR HEADER_FILE SOURCE_FILE)
  if(NOT DEFINED ${setting})
    message(FATAL_ERROR "QuorviRunGenerator.cmake: -D${setting}=... is required")
  endif()
endforeach()
include("${REQUEST}")  # target, header, wanted, version, skip_files, unknown_name_level

function(stop_unless_succeeded program status)
  if(NOT status STREQUAL "0")
    cmake_path(GET program STEM name)
    message(FATAL_ERROR "${name} failed (exit status ${status}) on ${header}")
  endif()
endfunction()

# The programs' own messages go straight through to the build's standard error.
set(classic_header "${WORK_DIR}/header.classic.h")
set(skip_options "")
foreach(file IN LISTS skip_files)
  list(APPEND skip_options --skip-declared-in "${file}")
endforeach()
execute_process(COMMAND "${CONVERTER}" ${skip_options} -o "${classic_header}" "${header}" RESULT_VARIABLE status)
stop_unless_succeeded("${CONVERTER}" "${status}")
execute_process(COMMAND "${CONVERTER}" --list "${classic_header}" RESULT_VARIABLE status OUTPUT_VARIABLE listing)
stop_unless_succeeded("${CONVERTER}" "${status}")

set(blocks "")
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+) [0-9]+$")
    list(APPEND blocks "${CMAKE_MATCH_1}")
  endif()
endforeach()

# A name that matches no block would silently drop the entry points the user
# wants, and a program built with -lGL may then link the library's own export.
string(REGEX REPLACE "^quorvi_add_(w?gl)_loader$" "\\1_" prefix "${CALLER}")
string(TOUPPER "${prefix}" prefix)
set(unknown "")
foreach(name IN LISTS wanted)
  if(NOT name IN_LIST blocks)
    set(hint "")
    if("${prefix}${name}" IN_LIST blocks)
      set(hint "; the header has ${prefix}${name}")
    endif()
    message(${unknown_name_level} "${CALLER}: wanted name '${name}' names no block of ${header} "
                                  "(target ${target})${hint}")
    list(APPEND unknown "${name}")
  endif()
endforeach()
if(NOT unknown STREQUAL "" AND unknown_name_level STREQUAL "SEND_ERROR")
  message(FATAL_ERROR "${CALLER}: no loader generated for ${target}. 'quorvi-classic --list <header>' "
                      "prints the block names; WARN_UNKNOWN_NAMES makes unknown names a warning.")
endif()

if(NOT version STREQUAL "")
  string(REPLACE "." "_" wanted_version_block "GL_VERSION_${version}")
  if(NOT wanted_version_block IN_LIST blocks)
    message(FATAL_ERROR "${CALLER}: VERSION ${version}: ${header} has no block ${wanted_version_block} "
                        "(target ${target})")
  endif()
  foreach(block IN LISTS blocks)
    if(block MATCHES "^GL_VERSION_([0-9]+)_([0-9]+)$")
      set(block_version "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}")
      if(block_version VERSION_GREATER_EQUAL 1.2 AND block_version VERSION_LESS_EQUAL version)
        list(APPEND wanted "${block}")
      endif()
    endif()
  endforeach()
endif()

# No names at all means every block, as for the generator itself.
list(REMOVE_DUPLICATES wanted)
list(JOIN wanted "\n" extspec)
if(NOT wanted STREQUAL "")
  string(APPEND extspec "\n")
endif()
file(WRITE "${WORK_DIR}/extspec.txt" "${extspec}")

set(made_files "${HEADER_FILE}" "${SOURCE_FILE}")
execute_process(COMMAND "${PROGRAM}"
                WORKING_DIRECTORY "${WORK_DIR}"
                INPUT_FILE "${classic_header}"
                RESULT_VARIABLE status)
stop_unless_succeeded("${PROGRAM}" "${status}")

# The companion reads the same inputs with the same scanner, so its warnings
# repeat the generator's: they are shown only when it fails.
if(DEFINED PROBE_PROGRAM)
  execute_process(COMMAND "${PROBE_PROGRAM}"
                  WORKING_DIRECTORY "${WORK_DIR}"
                  INPUT_FILE "${classic_header}"
                  RESULT_VARIABLE status
                  ERROR_VARIABLE messages)
  if(NOT status STREQUAL "0")
    string(STRIP "${messages}" messages)
    message(NOTICE "${messages}")
  endif()
  stop_unless_succeeded("${PROBE_PROGRAM}" "${status}")
  list(APPEND made_files "${PROBE_HEADER_FILE}" "${PROBE_SOURCE_FILE}")
endif()

file(MAKE_DIRECTORY "${OUTPUT_DIR}")
foreach(file IN LISTS made_files)
  file(COPY_FILE "${WORK_DIR}/${file}" "${OUTPUT_DIR}/${file}")
endforeach()

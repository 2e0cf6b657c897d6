# The examples' loaders as a user's build makes them: the built quorvi reads
# the headers (either layout; for GL ES the core header and then gl2ext.h)
# and writes quorvi's own form of the loader into OUT, the blocks of the
# WANTED file (none: every block). The generated header includes the headers
# it was made from by their system names; a GL header kept under another
# name is linked into OUT as GL/glext.h, so that the loader's folder on the
# include path gives that one.
#
# With PROBE, quorvi writes the probe companion beside the loader, and last
# the flag of every block, from the companion's own declarations, as a table
# the program includes: probe_flags.h, one <prefix>FLAG(<block>) per line for
# each flag <prefix><block> (QUORVI_ for GL, QUORVI_ES_ for GL ES).
# Arguments: -DQUORVI=... -DKIND=<gl or gles> -DHEADERS=<header;header...>
#            [-DWANTED=<file of block names>] [-DPROBE=ON] [-DDEBUG=ON] -DOUT=...
# With DEBUG, the loader carries its debug form (quorvi --debug).
if(KIND STREQUAL "gl")
  set(stem quorvi)
  set(flag_prefix QUORVI_)
elseif(KIND STREQUAL "gles")
  set(stem quorvi_es)
  set(flag_prefix QUORVI_ES_)
else()
  message(FATAL_ERROR "KIND must be gl or gles, not '${KIND}'")
endif()

set(options -o "${OUT}")
if(WANTED)
  list(APPEND options --extensions-file "${WANTED}")
endif()
if(DEBUG)
  list(APPEND options --debug)
endif()
set(outputs "${OUT}/${stem}.h" "${OUT}/${stem}.c")
if(PROBE)
  list(APPEND options --probe)
  list(APPEND outputs "${OUT}/${stem}_probe.h" "${OUT}/${stem}_probe.c")
endif()

execute_process(COMMAND "${QUORVI}" ${KIND} ${HEADERS} ${options} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quorvi ${KIND} ended with status ${status} on ${HEADERS}")
endif()
# quorvi leaves a file whose bytes do not change as it was; the build's rule
# would then find its outputs older than the script or a header, and run on
# every build.
file(TOUCH ${outputs})

if(KIND STREQUAL "gl")
  list(GET HEADERS 0 header)
  cmake_path(GET header FILENAME name)
  cmake_path(GET header PARENT_PATH folder)
  cmake_path(GET folder FILENAME folder_name)
  if(NOT (name STREQUAL "glext.h" AND folder_name STREQUAL "GL"))
    file(MAKE_DIRECTORY "${OUT}/GL")
    file(CREATE_LINK "${header}" "${OUT}/GL/glext.h" SYMBOLIC)
  endif()
endif()

if(NOT PROBE)
  return()
endif()
set(probe_header "${stem}_probe.h")
set(declaration "^extern int ${flag_prefix}([A-Za-z0-9_]+);$")
file(STRINGS "${OUT}/${probe_header}" declarations REGEX "${declaration}")
list(LENGTH declarations count)
if(count EQUAL 0)
  message(FATAL_ERROR "${OUT}/${probe_header} declares no flag")
endif()
list(TRANSFORM declarations REPLACE "${declaration}" "${flag_prefix}FLAG(\\1)")
list(JOIN declarations "\n" table)
file(WRITE "${OUT}/probe_flags.h" "/* The ${count} flags that ${probe_header} declares. */\n${table}\n")

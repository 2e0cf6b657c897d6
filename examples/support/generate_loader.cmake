# The pipeline for headers in today's layout: quorvi-classic converts them, in
# order, into one classic text (with CLASSIC_OPTIONS, such as
# --skip-declared-in <gl.h>), and the generator reads it in the folder where
# the loader goes, with the wanted list there as extspec.txt (none: every
# block). The generated header includes the system's own headers, those that
# were converted.
#
# With PROBE, the probe companion is generated beside the loader, and last
# the flag of every block, from the companion's own declarations in
# PROBE_HEADER, as a table the program includes: probe_flags.h, one
# <FLAG_PREFIX>FLAG(<block>) per line for each flag <FLAG_PREFIX><block>.
# Arguments: -DCLASSIC=... [-DCLASSIC_OPTIONS=<option;option...>] -DHEADERS=<header;header...>
#            -DGENERATOR=... [-DWANTED=<list>] -DOUT=...
#            [-DPROBE=... -DPROBE_HEADER=<file name> -DFLAG_PREFIX=<QUORVI_ or QUORVI_ES_>]
file(MAKE_DIRECTORY "${OUT}")
file(REMOVE "${OUT}/extspec.txt")
if(WANTED)
  file(COPY_FILE "${WANTED}" "${OUT}/extspec.txt")
endif()
execute_process(COMMAND "${CLASSIC}" ${CLASSIC_OPTIONS} -o "${OUT}/classic.h" ${HEADERS} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quorvi-classic ended with status ${status} on ${HEADERS}")
endif()
foreach(program IN ITEMS "${GENERATOR}" "${PROBE}")
  if(program)
    execute_process(COMMAND "${program}" INPUT_FILE "${OUT}/classic.h" WORKING_DIRECTORY "${OUT}"
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${program} ended with status ${status}")
    endif()
  endif()
endforeach()
if(NOT PROBE)
  return()
endif()

set(declaration "^extern int ${FLAG_PREFIX}([A-Za-z0-9_]+);$")
file(STRINGS "${OUT}/${PROBE_HEADER}" declarations REGEX "${declaration}")
list(LENGTH declarations count)
if(count EQUAL 0)
  message(FATAL_ERROR "${OUT}/${PROBE_HEADER} declares no flag")
endif()
list(TRANSFORM declarations REPLACE "${declaration}" "${FLAG_PREFIX}FLAG(\\1)")
list(JOIN declarations "\n" table)
file(WRITE "${OUT}/probe_flags.h" "/* The ${count} flags that ${PROBE_HEADER} declares. */\n${table}\n")

# The GL ES loader and its probe companion for every block of the system's GL
# ES headers: quorvi-classic converts the core header and gl2ext.h into one
# classic text, then quorvigen-es and quorvigen-es-probe read it in the folder
# where the loader goes, with no extspec.txt there. Last, the flag of every
# block, from the companion's own declarations, as a table the program
# includes: probe_flags.h, one QUORVI_ES_FLAG(<block>) per line.
# Arguments: -DCLASSIC=... -DGENERATOR=... -DPROBE=... -DCORE_HEADER=... -DEXTENSION_HEADER=... -DOUT=...
file(MAKE_DIRECTORY "${OUT}")
file(REMOVE "${OUT}/extspec.txt")
execute_process(COMMAND "${CLASSIC}" -o "${OUT}/gles-classic.h" "${CORE_HEADER}" "${EXTENSION_HEADER}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quorvi-classic ended with status ${status} on ${CORE_HEADER} ${EXTENSION_HEADER}")
endif()
foreach(program IN ITEMS "${GENERATOR}" "${PROBE}")
  execute_process(COMMAND "${program}" INPUT_FILE "${OUT}/gles-classic.h" WORKING_DIRECTORY "${OUT}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} ended with status ${status}")
  endif()
endforeach()

file(STRINGS "${OUT}/quorvi_es_probe.h" declarations REGEX "^extern int QUORVI_ES_[A-Za-z0-9_]+;$")
list(LENGTH declarations count)
if(count EQUAL 0)
  message(FATAL_ERROR "${OUT}/quorvi_es_probe.h declares no flag")
endif()
list(TRANSFORM declarations REPLACE "^extern int QUORVI_ES_([A-Za-z0-9_]+);$" "QUORVI_ES_FLAG(\\1)")
list(JOIN declarations "\n" table)
file(WRITE "${OUT}/probe_flags.h" "/* The ${count} flags that quorvi_es_probe.h declares. */\n${table}\n")

# The loader and its probe companion for every block of a header in today's
# layout: quorvi-classic writes the classic layout, leaving out what the
# system's gl.h declares, then quorvigen and quorvigen-probe read it in the
# folder where the loader goes, with no extspec.txt there. Last, the flag of
# every block, from the companion's own declarations, as a table the program
# includes: probe_flags.h, one QUORVI_FLAG(<block>) per line.
# Arguments: -DCLASSIC=... -DGENERATOR=... -DPROBE=... -DHEADER=... -DGL_H=... -DOUT=...
file(MAKE_DIRECTORY "${OUT}")
file(REMOVE "${OUT}/extspec.txt")
execute_process(COMMAND "${CLASSIC}" --skip-declared-in "${GL_H}" -o "${OUT}/glext-classic.h" "${HEADER}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quorvi-classic ended with status ${status} on ${HEADER}")
endif()
foreach(program IN ITEMS "${GENERATOR}" "${PROBE}")
  execute_process(COMMAND "${program}" INPUT_FILE "${OUT}/glext-classic.h" WORKING_DIRECTORY "${OUT}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} ended with status ${status}")
  endif()
endforeach()

file(STRINGS "${OUT}/quorvi_probe.h" declarations REGEX "^extern int QUORVI_[A-Za-z0-9_]+;$")
list(LENGTH declarations count)
if(count EQUAL 0)
  message(FATAL_ERROR "${OUT}/quorvi_probe.h declares no flag")
endif()
list(TRANSFORM declarations REPLACE "^extern int QUORVI_([A-Za-z0-9_]+);$" "QUORVI_FLAG(\\1)")
list(JOIN declarations "\n" table)
file(WRITE "${OUT}/probe_flags.h" "/* The ${count} flags that quorvi_probe.h declares. */\n${table}\n")

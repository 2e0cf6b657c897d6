# The pipeline for the GL ES headers as the system has them: quorvi-classic
# converts them in order into one classic text and quorvigen-es reads it on a
# pipe, in the folder where the loader goes, with the wanted list there as
# extspec.txt (none: every block). The generated quorvi_es.h includes the
# system's own GLES2/GLES3 headers.
# Arguments: -DCLASSIC=... -DGENERATOR=... -DHEADERS=<header;header...> [-DWANTED=<list>] -DOUT=...
file(MAKE_DIRECTORY "${OUT}")
file(REMOVE "${OUT}/extspec.txt")
if(WANTED)
  file(COPY_FILE "${WANTED}" "${OUT}/extspec.txt")
endif()
execute_process(COMMAND "${CLASSIC}" ${HEADERS}
                COMMAND "${GENERATOR}"
                WORKING_DIRECTORY "${OUT}" RESULTS_VARIABLE statuses)
if(NOT statuses STREQUAL "0;0")
  message(FATAL_ERROR "quorvi-classic | quorvigen-es ended with statuses ${statuses} on ${HEADERS}")
endif()

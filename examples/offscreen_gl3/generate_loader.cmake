# The pipeline for a header in today's layout: quorvi-classic writes the
# classic layout, leaving out what the system's gl.h declares, and quorvigen
# reads it in the folder where the loader goes, with extspec.txt there. The
# generated quorvi.h includes <GL/glext.h>: the system's own, the header that
# was converted.
# Arguments: -DCLASSIC=... -DGENERATOR=... -DHEADER=... -DGL_H=... -DWANTED=... -DOUT=...
file(MAKE_DIRECTORY "${OUT}")
file(COPY_FILE "${WANTED}" "${OUT}/extspec.txt")
execute_process(COMMAND "${CLASSIC}" --skip-declared-in "${GL_H}" -o "${OUT}/glext-classic.h" "${HEADER}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quorvi-classic ended with status ${status} on ${HEADER}")
endif()
execute_process(COMMAND "${GENERATOR}" INPUT_FILE "${OUT}/glext-classic.h" WORKING_DIRECTORY "${OUT}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quorvigen ended with status ${status}")
endif()

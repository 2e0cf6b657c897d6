# Runs quorvigen as a user would: in the folder where the loader goes, with
# extspec.txt there and the header on standard input. The header is also
# linked in as GL/glext.h, since the generated quorvi.h includes it by that name.
# Arguments: -DGENERATOR=... -DHEADER=... -DWANTED=... -DOUT=...
file(MAKE_DIRECTORY "${OUT}/GL")
file(CREATE_LINK "${HEADER}" "${OUT}/GL/glext.h" SYMBOLIC)
file(COPY_FILE "${WANTED}" "${OUT}/extspec.txt")
execute_process(COMMAND "${GENERATOR}" INPUT_FILE "${HEADER}" WORKING_DIRECTORY "${OUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quorvigen ended with status ${status}")
endif()

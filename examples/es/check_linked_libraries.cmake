# A GL ES program of the loader links no GL library, directly or through
# another: every entry point comes through SDL_GL_GetProcAddress, from the
# library that SDL opens itself when it makes the context.
# Arguments: -DPROGRAM=...
execute_process(COMMAND ldd "${PROGRAM}" RESULT_VARIABLE status OUTPUT_VARIABLE libraries ERROR_VARIABLE libraries)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} ended with status ${status}:\n${libraries}")
endif()
string(REGEX MATCHALL "[^\n\t ]*lib(GL|OpenGL)[^\n\t ]*" linked "${libraries}")
if(linked)
  list(REMOVE_DUPLICATES linked)
  list(JOIN linked " " linked)
  message(FATAL_ERROR "${PROGRAM} links GL libraries (ldd): ${linked}")
endif()
message("${PROGRAM} links no GL library (ldd)")

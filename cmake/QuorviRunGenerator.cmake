# cmake -DPROGRAM=<generator> -DHEADER=<extension header> -DWORK_DIR=<folder>
#       -DOUTPUT_DIR=<folder> -DHEADER_FILE=<name> -DSOURCE_FILE=<name> -P QuorviRunGenerator.cmake
#
# Runs one generator in WORK_DIR (which holds its extspec.txt) with HEADER on
# standard input, then copies the two files it wrote to OUTPUT_DIR. Used by
# quorvi_add_gl_loader and quorvi_add_wgl_loader at build time.
foreach(setting PROGRAM HEADER WORK_DIR OUTPUT_DIR HEADER_FILE SOURCE_FILE)
  if(NOT DEFINED ${setting})
    message(FATAL_ERROR "QuorviRunGenerator.cmake: -D${setting}=... is required")
  endif()
endforeach()

# The program's own messages go straight through to the build's standard error.
execute_process(COMMAND "${PROGRAM}"
                WORKING_DIRECTORY "${WORK_DIR}"
                INPUT_FILE "${HEADER}"
                RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  cmake_path(GET PROGRAM STEM name)
  message(FATAL_ERROR "${name} failed (exit status ${status}) on ${HEADER}")
endif()

file(MAKE_DIRECTORY "${OUTPUT_DIR}")
foreach(file IN ITEMS "${HEADER_FILE}" "${SOURCE_FILE}")
  file(COPY_FILE "${WORK_DIR}/${file}" "${OUTPUT_DIR}/${file}")
endforeach()

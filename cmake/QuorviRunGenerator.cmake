# cmake -DCALLER=<loader function> -DTARGET=<target> -DSTAMP=<file> -P QuorviRunGenerator.cmake
#       -- <quorvi> <argument>...
#
# The build step of quorvi_add_gl_loader, quorvi_add_wgl_loader and
# quorvi_add_gles_loader: runs quorvi, whose messages go straight to the
# build's output, and touches STAMP when it succeeds. A failure ends with a
# line that names the target, which the build's own report of a failed step
# does not.
cmake_minimum_required(VERSION 3.20...3.25)
set(command "")
set(after_separator FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE 1 ${last})
  if(after_separator)
    list(APPEND command "${CMAKE_ARGV${index}}")
  elseif(CMAKE_ARGV${index} STREQUAL "--")
    set(after_separator TRUE)
  endif()
endforeach()

execute_process(COMMAND ${command} RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${CALLER}: no loader generated for ${TARGET} (quorvi exit status ${status})")
endif()
file(WRITE "${STAMP}" "")  # makes its folder too, which file(TOUCH) does not

# Helpers for the package tests, which run as cmake -P scripts.

# run_step(<description> SUCCEEDS|FAILS <output variable>
#          [INPUT_FILE <file>] [WORKING_DIRECTORY <folder>] COMMAND <command>...)
# Runs the command, standard output and error together in <output variable>,
# and stops the test when it did not end as expected.
function(run_step description expectation output_var)
  cmake_parse_arguments(PARSE_ARGV 3 ARG "" "INPUT_FILE;WORKING_DIRECTORY" "COMMAND")
  set(options "")
  foreach(option INPUT_FILE WORKING_DIRECTORY)
    if(DEFINED ARG_${option})
      list(APPEND options ${option} "${ARG_${option}}")
    endif()
  endforeach()
  execute_process(COMMAND ${ARG_COMMAND} ${options} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expectation STREQUAL "SUCCEEDS" AND NOT status STREQUAL "0")
    message(FATAL_ERROR "${description}: failed (${status}):\n${output}")
  elseif(expectation STREQUAL "FAILS" AND status STREQUAL "0")
    message(FATAL_ERROR "${description}: succeeded, but should have failed:\n${output}")
  endif()
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

# expect_text(<description> <text> CONTAINS|LACKS <piece>... [CONTAINS|LACKS <piece>...])
function(expect_text description text)
  set(mode "")
  foreach(piece IN LISTS ARGN)
    if(piece STREQUAL "CONTAINS" OR piece STREQUAL "LACKS")
      set(mode "${piece}")
      continue()
    endif()
    string(FIND "${text}" "${piece}" at)
    if(mode STREQUAL "CONTAINS" AND at EQUAL -1)
      message(FATAL_ERROR "${description}: '${piece}' missing in:\n${text}")
    elseif(mode STREQUAL "LACKS" AND NOT at EQUAL -1)
      message(FATAL_ERROR "${description}: '${piece}' should not be in:\n${text}")
    endif()
  endforeach()
endfunction()

# expect_file_text(<description> <file> CONTAINS|LACKS <piece>... [CONTAINS|LACKS <piece>...])
function(expect_file_text description file)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${description}: ${file} does not exist")
  endif()
  file(READ "${file}" text)
  expect_text("${description}" "${text}" ${ARGN})
endfunction()

# configure_fixture(<build folder> SUCCEEDS|FAILS [<cmake argument>...])
# build_fixture(<build folder> SUCCEEDS|FAILS)
# Configure and build the loader_project fixture (FIXTURE_DIR) with GENERATOR,
# against the installed package in PREFIX when it is set. They leave the
# output in configure_output and build_output.
function(configure_fixture build_dir expectation)
  set(origin "")
  if(DEFINED PREFIX)
    set(origin "-DCMAKE_PREFIX_PATH=${PREFIX}")
  endif()
  run_step("configure ${build_dir}" ${expectation} output
           COMMAND "${CMAKE_COMMAND}" -G "${GENERATOR}" -S "${FIXTURE_DIR}" -B "${build_dir}" ${origin} ${ARGN})
  set(configure_output "${output}" PARENT_SCOPE)
endfunction()

function(build_fixture build_dir expectation)
  run_step("build ${build_dir}" ${expectation} output COMMAND "${CMAKE_COMMAND}" --build "${build_dir}")
  set(build_output "${output}" PARENT_SCOPE)
endfunction()

# split_case(<row> <message variable> <arguments variable>)
# A table row "<message>=<arguments>": the message is what comes before the
# first "=", the arguments what follows it.
function(split_case row message_var arguments_var)
  string(FIND "${row}" "=" at)
  string(SUBSTRING "${row}" 0 ${at} message)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${row}" ${at} -1 arguments)
  set(${message_var} "${message}" PARENT_SCOPE)
  set(${arguments_var} "${arguments}" PARENT_SCOPE)
endfunction()

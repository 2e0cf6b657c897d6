# cmake -DMAN_DIR=<man> -P man_pages_test.cmake
#
# Each manual page formats without a groff warning, has the sections a user
# looks for, and states the defaults of the build settings that
# CMakeLists.txt (beside the pages' folder) gives them.
include("${CMAKE_CURRENT_LIST_DIR}/test_steps.cmake")

find_program(GROFF groff)
if(NOT GROFF)
  message("groff not found: manual pages not checked")
  return()
endif()
# The cache variables with a literal default: set(QUORVI_X "value" CACHE ...).
file(READ "${MAN_DIR}/../CMakeLists.txt" lists)
string(REGEX MATCHALL "set\\(QUORVI_[A-Z_]+ (\"[^\"]*\"|[^ \"()\n]+)[ \n]+CACHE" settings "${lists}")
if(settings STREQUAL "")
  message(FATAL_ERROR "no cache variable with a default found in ${MAN_DIR}/../CMakeLists.txt")
endif()

# Each "(default: V)" of the page's BUILD SETTINGS stands in the entry of a
# setting that CMakeLists.txt sets to V. text: the page unhyphenated, its
# blanks collapsed.
function(check_defaults page text)
  string(FIND "${text}" " BUILD SETTINGS " begin)
  string(FIND "${text}" " EXAMPLES " end)
  if(begin EQUAL -1 OR end LESS begin)
    message(FATAL_ERROR "${page}.1: no BUILD SETTINGS section before EXAMPLES")
  endif()
  math(EXPR length "${end} - ${begin}")
  string(SUBSTRING "${text}" ${begin} ${length} section)
  string(REGEX MATCHALL "\\(default" stated "${section}")
  list(LENGTH stated stated_count)
  set(checked 0)
  foreach(setting IN LISTS settings)
    string(REGEX REPLACE "^set\\((QUORVI_[A-Z_]+) .*" "\\1" name "${setting}")
    string(REGEX REPLACE "^set\\(QUORVI_[A-Z_]+ (.*[^ \n])[ \n]+CACHE$" "\\1" value "${setting}")
    string(REGEX REPLACE "^\"(.*)\"$" "\\1" value "${value}")
    string(FIND "${section}" " ${name} " at)
    if(at EQUAL -1)
      continue()
    endif()
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${section}" ${at} -1 entry)
    string(LENGTH "${name}" name_length)
    string(SUBSTRING "${entry}" ${name_length} -1 after_name)
    string(FIND "${after_name}" "QUORVI_" next)
    if(NOT next EQUAL -1)
      string(SUBSTRING "${after_name}" 0 ${next} after_name)
    endif()
    if(NOT after_name MATCHES "\\(default")
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    string(FIND "${after_name}" "(default: ${value})" found)
    if(found EQUAL -1)
      string(REGEX MATCH "\\(default[^)]*\\)?" said "${after_name}")
      message(FATAL_ERROR "${page}.1: ${name} is said to default to '${said}'; CMakeLists.txt: '${value}'")
    endif()
  endforeach()
  if(NOT checked EQUAL stated_count)
    message(FATAL_ERROR "${page}.1: ${stated_count} defaults stated, ${checked} of them under a setting "
                        "that CMakeLists.txt gives a default")
  endif()
endfunction()

foreach(page quorvigen saldringen quorvi-classic)
  set(file "${MAN_DIR}/${page}.1")
  run_step("${page}.1" SUCCEEDS text COMMAND "${GROFF}" -man -Tutf8 -ww -P-cbou "${file}")
  run_step("${page}.1 warnings" SUCCEEDS warnings COMMAND "${GROFF}" -man -Tutf8 -ww -z "${file}")
  if(NOT warnings STREQUAL "")
    message(FATAL_ERROR "${page}.1:\n${warnings}")
  endif()
  # The page is justified: compare its words, not its spacing.
  string(REGEX REPLACE "[ \n]+" " " text "${text}")
  if(page STREQUAL "quorvi-classic")
    expect_text("${page}.1" "${text}" CONTAINS
                "NAME ${page} - " "SYNOPSIS" "OPTIONS" "--skip-declared-in" "--list" "OUTPUT"
                "WARNINGS" "EXIT STATUS" "quorvigen")
  else()
    expect_text("${page}.1" "${text}" CONTAINS
                "NAME ${page} - " "SYNOPSIS" "INPUT" "Header layout" "OUTPUT"
                "EXIT STATUS" "DIAGNOSTICS" "BUILD SETTINGS" "QUORVI_RIGHTS_LINE" "extspec.txt")
    run_step("${page}.1 unhyphenated" SUCCEEDS plain COMMAND "${GROFF}" -man -Tutf8 -rHY=0 -P-cbou "${file}")
    string(REGEX REPLACE "[ \n]+" " " plain "${plain}")
    check_defaults(${page} "${plain}")
  endif()
endforeach()

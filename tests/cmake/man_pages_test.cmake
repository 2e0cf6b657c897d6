# cmake -DMAN_DIR=<man> -P man_pages_test.cmake
#
# Each manual page formats without a groff warning and has the sections a
# user looks for.
include("${CMAKE_CURRENT_LIST_DIR}/test_steps.cmake")

find_program(GROFF groff)
if(NOT GROFF)
  message("groff not found: manual pages not checked")
  return()
endif()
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
                "EXIT STATUS" "BUILD SETTINGS" "QUORVI_RIGHTS_LINE" "extspec.txt")
  endif()
endforeach()

# add_generator_program(<name>
#     PROFILE <profile source>
#     BLOCK_NAME_PREFIX <word> PROTOTYPE_SECTION_LINE <line> PROTOTYPE_LEAD_WORD <word>
#     PROFILE_OBJECT <C++ name of the VariantProfile object>
#     PROFILE_HEADER <header that declares it>)
#
# Builds one generator from the shared core: the scanner rule file is configured
# with the variant's three scanner words, run through flex, and linked with the
# variant's profile and entry. Also defines <name>_scanner, a static library of
# scanner plus profile, for the variant's tests and for quorvi, which links
# all four. So that scanners can share a binary, each has a flex prefix and
# its entry points in a namespace of its own, both named for the program
# (quorvigen-probe: quorvigen_probe_yy..., quorvigen_probe_scanner::scanHeader),
# declared in the generated <name>_scanner.h.
set(QUORVI_RULE_FILE "${CMAKE_CURRENT_LIST_DIR}/../core/header_scanner.l.in")

# add_generator_scanner(<name> ...) takes the same arguments but ENTRY and
# defines only <name>_scanner: the scanners of quorvi's own form of the
# loaders, which quorvi alone runs.
function(add_generator_scanner name)
  cmake_parse_arguments(ARG "" "PROFILE;BLOCK_NAME_PREFIX;PROTOTYPE_SECTION_LINE;PROTOTYPE_LEAD_WORD;PROFILE_OBJECT;PROFILE_HEADER" "" ${ARGN})
  set(BLOCK_NAME_PREFIX "${ARG_BLOCK_NAME_PREFIX}")
  set(PROTOTYPE_SECTION_LINE "${ARG_PROTOTYPE_SECTION_LINE}")
  set(PROTOTYPE_LEAD_WORD "${ARG_PROTOTYPE_LEAD_WORD}")
  # A discard run must not swallow a character where another rule can begin.
  string(SUBSTRING "${PROTOTYPE_LEAD_WORD}" 0 1 PROTOTYPE_LEAD_CHAR)
  set(PROFILE_OBJECT "${ARG_PROFILE_OBJECT}")
  set(PROFILE_HEADER "${ARG_PROFILE_HEADER}")
  string(MAKE_C_IDENTIFIER "${name}" SCANNER_NAME)
  set(SCANNER_HEADER "${name}_scanner.h")
  file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${SCANNER_HEADER}" CONTENT [==[#pragma once
// The entry points of @name@'s scanner; core/scanner_input.h tells what they do.
namespace @SCANNER_NAME@_scanner {
void scanHeader();
void resetScanner();
}  // namespace @SCANNER_NAME@_scanner
]==] @ONLY)

  set(rules "${CMAKE_CURRENT_BINARY_DIR}/${name}_scanner.l")
  configure_file("${QUORVI_RULE_FILE}" "${rules}" @ONLY)
  flex_target(${name}_rules "${rules}" "${CMAKE_CURRENT_BINARY_DIR}/${name}_scanner.cpp"
              COMPILE_FLAGS "${QUORVI_FLEX_FLAGS}")

  add_library(${name}_scanner STATIC ${FLEX_${name}_rules_OUTPUTS} ${ARG_PROFILE})
  target_include_directories(${name}_scanner PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_BINARY_DIR}")
  target_link_libraries(${name}_scanner PUBLIC quorvi_core)
endfunction()

function(add_generator_program name)
  cmake_parse_arguments(ARG "" "ENTRY" "" ${ARGN})
  add_generator_scanner(${name} ${ARG_UNPARSED_ARGUMENTS})
  add_executable(${name} ${ARG_ENTRY})
  target_link_libraries(${name} PRIVATE ${name}_scanner)
  # The C++ runtime linked in: loading and binding the shared libstdc++ took
  # about a millisecond of every run, a third of the scan of a whole registry
  # header. Not with the sanitizers, whose runtimes take the shared one's place.
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT WIN32 AND NOT QUORVI_SANITIZE AND NOT QUORVI_BUILD_FUZZERS)
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()

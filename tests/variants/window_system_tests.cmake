# The tests of a window system's generators, quorvigen-<kind> and
# quorvigen-<kind>-probe: golden cases, the hostile input, file faults, scanner
# reset and terminal input of tests/support, and the hints for names the
# header never has, in the header's own words. ARGN: more sources of the
# loader generator's golden test program. (Their loaders of the system's
# headers are read back in tests/generated_loaders.)
function(add_window_system_tests kind block_prefix section_macro prototype_lead name_prefix)
  set(support "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../support")
  foreach(program quorvigen-${kind} quorvigen-${kind}-probe)
    string(MAKE_C_IDENTIFIER "${program}" name)
    set(profile ${kind}Profile)
    set(profile_header ${kind}_profile.h)
    set(golden_dir "${CMAKE_CURRENT_SOURCE_DIR}/golden")
    set(extra_sources ${ARGN})
    # The hostile input's checks read a companion's pointer set in the
    # generators' form only: the companion's hardening is the other three.
    set(bad_input "${support}/bad_input_test.cpp")
    if(program MATCHES "-probe$")
      set(profile ${kind}ProbeProfile)
      set(profile_header ${kind}_probe_profile.h)
      set(golden_dir "${CMAKE_CURRENT_SOURCE_DIR}/golden/probe_cases")
      set(extra_sources "")
      set(bad_input "")
    endif()
    set(words
      GOLDEN_PROGRAM="$<TARGET_FILE:${program}>"
      GOLDEN_PROFILE=${profile}
      GOLDEN_PROFILE_HEADER="${profile_header}")
    set(header_words
      HARDENING_BLOCK_PREFIX="${block_prefix}"
      HARDENING_SECTION_MACRO="${section_macro}"
      HARDENING_PROTOTYPE_LEAD="${prototype_lead}"
      HARDENING_NAME_PREFIX="${name_prefix}")

    add_executable(${name}_tests "${support}/golden_test.cpp" ${extra_sources})
    target_link_libraries(${name}_tests PRIVATE ${program}_scanner quorvi_test_support GTest::gtest_main)
    target_compile_definitions(${name}_tests PRIVATE ${words} GOLDEN_DIR="${golden_dir}")
    add_dependencies(${name}_tests ${program})
    quorvi_discover_tests(${name}_tests)

    add_executable(${name}_hardening_tests ${bad_input} "${support}/file_fault_test.cpp"
      "${support}/scanner_reset_test.cpp" "${support}/terminal_input_test.cpp")
    target_link_libraries(${name}_hardening_tests PRIVATE ${program}_scanner quorvi_test_support GTest::gtest_main)
    target_compile_definitions(${name}_hardening_tests PRIVATE ${words} ${header_words}
      GOLDEN_SCANNER=${name}_scanner
      GOLDEN_SCANNER_HEADER="${program}_scanner.h")
    add_dependencies(${name}_hardening_tests ${program})
    quorvi_discover_tests(${name}_hardening_tests)

    add_executable(${name}_name_hints_tests "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/window_system_name_hints_test.cpp")
    target_link_libraries(${name}_name_hints_tests PRIVATE ${program}_scanner quorvi_test_support GTest::gtest_main)
    target_compile_definitions(${name}_name_hints_tests PRIVATE ${words} ${header_words})
    add_dependencies(${name}_name_hints_tests ${program})
    quorvi_discover_tests(${name}_name_hints_tests)
  endforeach()
endfunction()

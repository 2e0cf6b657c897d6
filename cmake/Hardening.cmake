# Sanitizer build: every target, the tests and the programs they start, with
# AddressSanitizer and UndefinedBehaviorSanitizer. A report aborts the process,
# so it fails the test that met it.
option(QUORVI_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(QUORVI_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    message(FATAL_ERROR "QUORVI_SANITIZE needs gcc or clang")
  endif()
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # gcc 12's flow analysis under ASan misreads libstdc++'s <regex> internals.
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()

# libFuzzer targets under fuzz/ (clang only). Coverage leaves out the C++
# library's out-of-line templates (fuzz/coverage-ignorelist.txt); the
# sanitizers still check them.
option(QUORVI_BUILD_FUZZERS "Build the libFuzzer targets (needs clang)" OFF)
if(QUORVI_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUORVI_BUILD_FUZZERS needs clang (e.g. CXX=clang++-14)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g
                      "-fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/fuzz/coverage-ignorelist.txt")
  add_link_options(-fsanitize=address,undefined)
endif()

# cmake -DBUILD_DIR=<quorvi build> -DSOURCE_DIR=<quorvi sources> -DPREFIX=<empty prefix> -DSAMPLE_DIR=<examples/gl>
#       -P install_test.cmake
#
# Installs the built project into PREFIX (the later package tests use it),
# checks the layout (the programs, their manual pages, the CMake package and
# the documentation), and runs the installed quorvigen.
include("${CMAKE_CURRENT_LIST_DIR}/test_steps.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/programs.cmake")

file(REMOVE_RECURSE "${PREFIX}")
run_step("cmake --install" SUCCEEDS output COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}")

# Exactly these files, and the per-configuration part of the exported targets.
set(expected
    lib/cmake/quorvi/QuorviLoader.cmake lib/cmake/quorvi/QuorviRunGenerator.cmake
    lib/cmake/quorvi/quorviConfig.cmake lib/cmake/quorvi/quorviConfigVersion.cmake
    lib/cmake/quorvi/quorviTargets.cmake)
foreach(program IN LISTS quorvi_programs)
  list(APPEND expected "bin/${program}" "share/man/man1/${program}.1")
endforeach()
# README and the pages of docs/ it links to, laid out as in the sources.
list(APPEND expected share/doc/quorvi/README.md)
file(GLOB docs RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/docs/*.md")
if(NOT docs)
  message(FATAL_ERROR "no docs/*.md under ${SOURCE_DIR}")
endif()
foreach(page IN LISTS docs)
  list(APPEND expected "share/doc/quorvi/${page}")
endforeach()
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
list(FILTER installed EXCLUDE REGEX "^lib/cmake/quorvi/quorviTargets-[a-z]+\\.cmake$")
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed files:\n  ${installed}\nexpected:\n  ${expected}")
endif()

expect_file_text("exported targets" "${PREFIX}/lib/cmake/quorvi/quorviTargets.cmake" CONTAINS
                 "add_executable(quorvi::quorvigen IMPORTED)" "add_executable(quorvi::saldringen IMPORTED)"
                 "add_executable(quorvi::quorvi-classic IMPORTED)" "add_executable(quorvi::quorvigen-probe IMPORTED)"
                 "add_executable(quorvi::saldringen-probe IMPORTED)" "add_executable(quorvi::quorvi IMPORTED)"
                 "add_executable(quorvi::quorvigen-es IMPORTED)" "add_executable(quorvi::quorvigen-es-probe IMPORTED)"
                 "add_executable(quorvi::quorvigen-egl IMPORTED)" "add_executable(quorvi::quorvigen-glx IMPORTED)")

# The installed program works from its prefix, outside the build tree.
set(run_dir "${PREFIX}/../installed run")
file(REMOVE_RECURSE "${run_dir}")
file(MAKE_DIRECTORY "${run_dir}")
file(COPY_FILE "${SAMPLE_DIR}/extspec.txt" "${run_dir}/extspec.txt")
run_step("installed quorvigen" SUCCEEDS output
         INPUT_FILE "${SAMPLE_DIR}/glext_sample.h" WORKING_DIRECTORY "${run_dir}"
         COMMAND "${PREFIX}/bin/quorvigen")
expect_file_text("quorvi.h of the installed quorvigen" "${run_dir}/quorvi.h" CONTAINS
                 "extern PFNGLGENBUFFERSARBPROC glGenBuffersARB;")

# The pages that count the programs count those installed, and README names each.
list(LENGTH quorvi_programs program_count)
set(number_words one two three four five six seven eight nine ten eleven twelve)
foreach(page IN ITEMS README.md docs/cmake.md docs/windows-build.md)
  file(READ "${SOURCE_DIR}/${page}" text)
  string(REGEX REPLACE "[ \n]+" " " text "${text}")
  string(REGEX MATCHALL "[A-Za-z]+ programs" counts "${text}")
  foreach(count IN LISTS counts)
    string(REGEX REPLACE " programs$" "" word "${count}")
    string(TOLOWER "${word}" word)
    list(FIND number_words "${word}" at)
    math(EXPR said "${at} + 1")
    if(at GREATER -1 AND NOT said EQUAL program_count)
      message(FATAL_ERROR "${page} says '${count}'; ${program_count} are installed: ${quorvi_programs}")
    endif()
  endforeach()
endforeach()
file(READ "${SOURCE_DIR}/README.md" readme)
foreach(program IN LISTS quorvi_programs)
  expect_text("README's programs" "${readme}" CONTAINS "`${program}`")
endforeach()

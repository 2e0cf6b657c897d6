# cmake -DBUILD_DIR=<quorvi build> -DPREFIX=<empty prefix> -DSAMPLE_DIR=<examples/gl> -P install_test.cmake
#
# Installs the built project into PREFIX (the later package tests use it),
# checks the layout, and runs the installed quorvigen.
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

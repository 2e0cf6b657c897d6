# cmake -DCONSUMER_DIR=<examples/consumer> -DBUILD=<build folder> -DGENERATOR=<CMake generator>
#       [-DPREFIX=<installed quorvi> | -DQUORVI_SOURCE_DIR=<quorvi sources>] -P consumer_test.cmake
#
# Configures and builds the example consumer against the installed package or
# the quorvi sources (both with PROBE), and runs it: every pointer of its
# loader is set.
include("${CMAKE_CURRENT_LIST_DIR}/test_steps.cmake")

if(DEFINED PREFIX)
  set(origin "-DCMAKE_PREFIX_PATH=${PREFIX}")
else()
  set(origin "-DQUORVI_SOURCE_DIR=${QUORVI_SOURCE_DIR}")
endif()
file(REMOVE_RECURSE "${BUILD}")
run_step("configure the consumer" SUCCEEDS output
         COMMAND "${CMAKE_COMMAND}" -G "${GENERATOR}" -S "${CONSUMER_DIR}" -B "${BUILD}" "${origin}")
run_step("build the consumer" SUCCEEDS output COMMAND "${CMAKE_COMMAND}" --build "${BUILD}")
expect_text("consumer build" "${output}"
            CONTAINS "Generating quorvi.h, quorvi.c, quorvi_probe.h and quorvi_probe.c for consumer")
run_step("run the consumer" SUCCEEDS output COMMAND "${BUILD}/consumer")
expect_text("consumer run" "${output}" CONTAINS "glBindBufferARB: set" "glCheckFramebufferStatusEXT: set"
            LACKS "NOT SET")

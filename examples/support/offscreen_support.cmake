# use_offscreen_support(<target> [PROBE]): the examples' support module
# (offscreen_check.c; with PROBE, probe_check.c too) built into <target>, with
# the target's own SDL and definitions (WITH_SDL3).
function(use_offscreen_support target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PROBE" "" "")
  set(dir "${PROJECT_SOURCE_DIR}/examples/support")
  target_sources(${target} PRIVATE "${dir}/offscreen_check.c")
  if(arg_PROBE)
    target_sources(${target} PRIVATE "${dir}/probe_check.c")
  endif()
  target_include_directories(${target} PRIVATE "${dir}")
endfunction()

# leave_driver_leaks_unchecked(<test>): under QUORVI_SANITIZE, <test> runs
# with leak checking off. The drivers that SDL loads and unloads (Mesa's,
# and with GLX libGLX and libdbus) keep allocations of their own to the end;
# leak checking stays on everywhere else.
function(leave_driver_leaks_unchecked test)
  if(QUORVI_SANITIZE)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
                 "ASAN_OPTIONS=exitcode=86:detect_leaks=0:strict_string_checks=1:detect_stack_use_after_return=1")
  endif()
endfunction()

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

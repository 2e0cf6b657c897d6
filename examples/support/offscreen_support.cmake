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

# add_sdl_example(<name> <source> <sdl>): the C99 program <name> from <source>
# with the support module, linked with <sdl> (SDL2::SDL2, or SDL3::SDL3, which
# the program sees as WITH_SDL3), its warnings errors.
function(add_sdl_example name source sdl)
  add_executable(${name} ${source})
  use_offscreen_support(${name})
  target_link_libraries(${name} PRIVATE ${sdl})
  if(sdl STREQUAL "SDL3::SDL3")
    target_compile_definitions(${name} PRIVATE WITH_SDL3)
  endif()
  set_target_properties(${name} PROPERTIES C_STANDARD 99 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
  if(CMAKE_C_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${name} PRIVATE -Wall -Wextra -Werror)
  endif()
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

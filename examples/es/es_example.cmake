# add_es_example(<name> HEADERS <header>... [WANTED <extspec.txt>] [SOURCE <file.c>] [SDL3])
#
# The OpenGL ES program <name> from SOURCE (default <name>.c), with a loader
# that quorvi makes from HEADERS at build time (WANTED: the blocks wanted,
# one per line; none: every block), linked with SDL2::SDL2 alone, or
# SDL3::SDL3 with SDL3 (the program sees WITH_SDL3), and its two tests:
# <name> runs it on SDL's offscreen driver (77: no context here, a skip),
# <name>.linked_libraries holds that it links no GL library.
include("${CMAKE_CURRENT_LIST_DIR}/../support/offscreen_support.cmake")

function(add_es_example name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SDL3" "WANTED;SOURCE" "HEADERS")
  if(NOT arg_SOURCE)
    set(arg_SOURCE ${name}.c)
  endif()
  set(loader "${CMAKE_CURRENT_BINARY_DIR}/${name}_loader")
  set(script "${PROJECT_SOURCE_DIR}/examples/support/generate_loader.cmake")
  list(JOIN arg_HEADERS "$<SEMICOLON>" headers)
  add_custom_command(
    OUTPUT "${loader}/quorvi_es.c" "${loader}/quorvi_es.h"
    COMMAND "${CMAKE_COMMAND}" "-DQUORVI=$<TARGET_FILE:quorvi>" -DKIND=gles "-DHEADERS=${headers}"
            "-DWANTED=${arg_WANTED}" "-DOUT=${loader}" -P "${script}"
    DEPENDS quorvi ${arg_HEADERS} ${arg_WANTED} "${script}"
    COMMENT "Generating the loader of ${name} from ${arg_HEADERS}"
    VERBATIM)

  add_executable(${name} ${arg_SOURCE} "${loader}/quorvi_es.c")
  target_include_directories(${name} PRIVATE "${loader}")
  use_offscreen_support(${name})
  set(driver SDL_VIDEODRIVER=offscreen)
  if(arg_SDL3)
    # SDL 3's headers are <SDL3/SDL.h>; the loader includes "SDL.h".
    target_link_libraries(${name} PRIVATE SDL3::SDL3)
    target_compile_definitions(${name} PRIVATE WITH_SDL3)
    set_source_files_properties("${loader}/quorvi_es.c" PROPERTIES
      INCLUDE_DIRECTORIES "$<TARGET_PROPERTY:SDL3::SDL3,INTERFACE_INCLUDE_DIRECTORIES>/SDL3")
    set(driver SDL_VIDEO_DRIVER=offscreen)
  else()
    target_link_libraries(${name} PRIVATE SDL2::SDL2)
  endif()
  set_target_properties(${name} PROPERTIES C_STANDARD 99 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
  if(CMAKE_C_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${name} PRIVATE -Wall -Wextra -Werror)
  endif()

  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT ${driver} SKIP_RETURN_CODE 77 TIMEOUT 120)
  leave_driver_leaks_unchecked(${name})
  add_test(NAME ${name}.linked_libraries
           COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=$<TARGET_FILE:${name}>"
                   -P "${PROJECT_SOURCE_DIR}/examples/es/check_linked_libraries.cmake")
endfunction()

# cmake -DSOURCE_DIR=<quorvi sources> -P build_settings_doc_test.cmake
#
# docs/build-settings.md has a table of the build settings, one row each:
# | `QUORVI_NAME` | `default` | meaning |. Each row's default is the one the
# project's CMake files give the setting, and every setting they define with
# a default has a row.
#   set(QUORVI_X "value" CACHE ...)     stated as `value`
#   option(QUORVI_X "doc" ON)           stated as `ON`
#   ${PROJECT_SOURCE_DIR}/path          stated as `path`
#   ${PROJECT_IS_TOP_LEVEL}             stated as `ON`, the meaning saying
#                                       `OFF` when quorvi is a subproject
#   ${QUORVI_Y}                         stated as `QUORVI_Y`, another setting's value
cmake_minimum_required(VERSION 3.25)
set(doc "${SOURCE_DIR}/docs/build-settings.md")

# The top folder's CMakeLists.txt and the CMake files of its folders, but the
# build folders and the projects that the tests and examples configure apart.
set(lists CMakeLists.txt)
file(GLOB folders RELATIVE "${SOURCE_DIR}" LIST_DIRECTORIES true "${SOURCE_DIR}/*")
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/${folder}" OR folder MATCHES "^(build|examples$|\\.)")
    continue()
  endif()
  file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/CMakeLists.txt"
                                                   "${SOURCE_DIR}/${folder}/*.cmake")
  list(FILTER found EXCLUDE REGEX "^tests/cmake/")
  list(APPEND lists ${found})
endforeach()
set(defined "")
foreach(list IN LISTS lists)
  file(READ "${SOURCE_DIR}/${list}" text)
  string(REGEX MATCHALL "set\\(QUORVI_[A-Z_]+ (\"[^\"]*\"|[^ \"()\n]+)[ \n]+CACHE" sets "${text}")
  string(REGEX MATCHALL "option\\(QUORVI_[A-Z_]+ \"[^\"]*\" [^ ()\n]+\\)" options "${text}")
  foreach(entry IN LISTS sets options)
    string(REGEX REPLACE "^[a-z]+\\((QUORVI_[A-Z_]+) .*" "\\1" name "${entry}")
    if(entry MATCHES "^set")
      string(REGEX REPLACE "^set\\(QUORVI_[A-Z_]+ (.*[^ \n])[ \n]+CACHE$" "\\1" value "${entry}")
      string(REGEX REPLACE "^\"(.*)\"$" "\\1" value "${value}")
    else()
      string(REGEX REPLACE "^option\\(QUORVI_[A-Z_]+ \"[^\"]*\" ([^ ()\n]+)\\)$" "\\1" value "${entry}")
    endif()
    string(REPLACE "\${PROJECT_SOURCE_DIR}/" "" value "${value}")
    string(REGEX REPLACE "^\\\${(QUORVI_[A-Z_]+)}$" "\\1" value "${value}")
    set(default_of_${name} "${value}")
    set(file_of_${name} "${list}")
    list(APPEND defined ${name})
  endforeach()
endforeach()
if(defined STREQUAL "")
  message(FATAL_ERROR "no build setting with a default found under ${SOURCE_DIR}")
endif()

file(STRINGS "${doc}" rows REGEX "^\\| `QUORVI_[A-Z_]+` \\|")
set(documented "")
foreach(row IN LISTS rows)
  if(NOT row MATCHES "^\\| `(QUORVI_[A-Z_]+)` \\| `([^`]*)` \\| (.*) \\|$")
    message(FATAL_ERROR "docs/build-settings.md: a row not of the form | `NAME` | `default` | meaning |:\n${row}")
  endif()
  set(name "${CMAKE_MATCH_1}")
  set(stated "${CMAKE_MATCH_2}")
  set(meaning "${CMAKE_MATCH_3}")
  list(APPEND documented ${name})
  if(NOT DEFINED default_of_${name})
    message(FATAL_ERROR "docs/build-settings.md: ${name} is no setting with a default in the project's CMake files")
  endif()
  set(value "${default_of_${name}}")
  if(value STREQUAL "\${PROJECT_IS_TOP_LEVEL}")
    set(value ON)
    if(NOT meaning MATCHES "`OFF` when quorvi is a subproject")
      message(FATAL_ERROR "docs/build-settings.md: ${name} defaults to ON only at the top level "
                          "(${file_of_${name}}), and its row does not say `OFF` when quorvi is a subproject")
    endif()
  endif()
  if(NOT stated STREQUAL value)
    message(FATAL_ERROR "docs/build-settings.md: ${name} is said to default to '${stated}'; "
                        "${file_of_${name}}: '${value}'")
  endif()
endforeach()

foreach(name IN LISTS defined)
  if(NOT name IN_LIST documented)
    message(FATAL_ERROR "docs/build-settings.md has no row for ${name} (${file_of_${name}})")
  endif()
endforeach()
list(LENGTH documented count)
message("docs/build-settings.md: ${count} defaults as the CMake files set them")

# Cross build for 32-bit Windows console programs on msvcrt.dll with Debian's
# i686 mingw-w64 compilers (g++-mingw-w64-i686):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-w64-mingw32.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(QUORVI_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${QUORVI_MINGW_PREFIX}-gcc)
set(CMAKE_CXX_COMPILER ${QUORVI_MINGW_PREFIX}-g++)
set(CMAKE_RC_COMPILER ${QUORVI_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QUORVI_MINGW_PREFIX})
# Tools such as flex run on the build machine; libraries and headers are the target's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthreads go into the .exe, so that it imports only
# KERNEL32.dll and msvcrt.dll.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

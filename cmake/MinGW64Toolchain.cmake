# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (POSIX threads):
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW64Toolchain.cmake \
#         -DJUCE_DIR=/usr/lib/x86_64-linux-gnu/cmake/JUCE-7.0.5 ...
# QUENDREL_WINDOWS_DEPS names the prefix that holds the libraries built for the
# target (libpng, libjpeg-turbo: see scripts/build-windows.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)
set(CMAKE_AR ${mingw_triple}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${mingw_triple}-gcc-ranlib-posix CACHE FILEPATH "")

# Headers and libraries come from the target's folders only; programs (the
# framework's native juceaide) and CMake packages (Debian's JUCE) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
if(QUENDREL_WINDOWS_DEPS)
    list(APPEND CMAKE_FIND_ROOT_PATH "${QUENDREL_WINDOWS_DEPS}")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUENDREL_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# The module and programs import only the system's own DLLs: the compiler's
# runtime, the C++ library and winpthreads are linked in.
set(mingw_static_runtime "-static-libgcc -static-libstdc++ -static")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${mingw_static_runtime}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${mingw_static_runtime}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${mingw_static_runtime}")
set(CMAKE_MODULE_LINKER_FLAGS_RELEASE_INIT "-s")

# A debug build of the framework's modules overflows COFF's section count.
set(CMAKE_CXX_FLAGS_DEBUG_INIT "-g -Wa,-mbig-obj")

# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 in its posix thread model, which
# C++ threads need. Used for the static Qt and for Kelvaro alike.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

# Libraries and headers only from the MinGW root, never the host's; packages (Qt, GoogleTest)
# from wherever CMAKE_PREFIX_PATH says.
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# The C and C++ runtimes go into the executable, so that it needs only Windows' own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

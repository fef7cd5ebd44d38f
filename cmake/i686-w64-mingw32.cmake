# Cross build of the 32-bit Windows program with Debian's MinGW-w64:
#   cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(QBC_MINGW_TRIPLET i686-w64-mingw32)
# The posix thread model: tools/ uses std::thread and std::mutex, which the
# win32-model compiler lacks.
set(CMAKE_C_COMPILER ${QBC_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QBC_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QBC_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QBC_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained .exe: no MinGW runtime DLLs to ship beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

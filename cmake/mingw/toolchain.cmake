# Cross-compiles for 64-bit Windows with Clang and the MinGW-w64 sysroot that setup.sh puts together.
# Clang, because GCC 12 fails on JUCE's Windows code.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

cmake_path(SET CMAKE_SYSROOT NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../../.deps/mingw/sysroot/usr")
set(prefix "${CMAKE_SYSROOT}/x86_64-w64-mingw32ucrt")

set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_RC_COMPILER llvm-windres-19)
set(CMAKE_C_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET x86_64-w64-mingw32)

set(CMAKE_FIND_ROOT_PATH "${prefix}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# -femulated-tls: GCC built this libstdc++, and that is how GCC does thread-local storage here.
# NTDDI_VERSION: MinGW's headers hide what JUCE needs of Windows 10 unless asked.
# cstring: JUCE counts on Microsoft's headers including it.
set(CMAKE_CXX_FLAGS_INIT
    "-femulated-tls -DNTDDI_VERSION=NTDDI_WIN10_RS1 -include cstring -isystem \"${CMAKE_CURRENT_LIST_DIR}/shims\"")
set(CMAKE_RC_FLAGS_INIT "-I \"${prefix}/include\"")

# Linked statically, the library needs no DLL that Windows doesn't have.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld-19 -static -pthread")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${CMAKE_EXE_LINKER_FLAGS_INIT} -s")

# JUCE names these in pragmas that only Microsoft's toolchain follows.
set(CMAKE_CXX_STANDARD_LIBRARIES "-lcomctl32 -lcomdlg32 -ld2d1 -ld3d11 -ldbghelp -ldcomp -ldwmapi -ldwrite -ldxgi \
-ldxguid -lgdi32 -limm32 -lole32 -loleaut32 -lsapi -lshlwapi -luuid -lversion -lwininet -lwinmm -lws2_32")

set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/run-program.sh")

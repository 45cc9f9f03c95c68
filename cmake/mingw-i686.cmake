# Cross-build for 32-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-i686).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(QUORBITAL_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_CXX_COMPILER ${QUORBITAL_MINGW_PREFIX}-g++)
set(CMAKE_RC_COMPILER ${QUORBITAL_MINGW_PREFIX}-windres)

# Libraries and headers come from the MinGW tree only: a Linux library or
# header found by accident would not link or would miscompile.
set(CMAKE_FIND_ROOT_PATH /usr/${QUORBITAL_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# SSE2 arithmetic as on x86-64: x87's wider intermediates would round
# differently and the same seed would play a different match.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
# No MinGW runtime DLL has to travel beside the module or the program.
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")

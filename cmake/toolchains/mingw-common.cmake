# Shared part of the MinGW-w64 toolchain files: cross-compiles for Windows
# with Debian's g++-mingw-w64 compilers. The including file sets
# KELVORAN_MINGW_TRIPLE (i686-w64-mingw32 or x86_64-w64-mingw32) and
# CMAKE_SYSTEM_PROCESSOR.
set(CMAKE_SYSTEM_NAME Windows)

# The posix thread model: the stand-in RTIs use std::thread and std::mutex.
foreach(_tool gcc g++)
  string(TOUPPER "${_tool}" _var)
  find_program(KELVORAN_MINGW_${_var} NAMES ${KELVORAN_MINGW_TRIPLE}-${_tool}-posix ${KELVORAN_MINGW_TRIPLE}-${_tool})
endforeach()
if(NOT KELVORAN_MINGW_G++)
  message(FATAL_ERROR "${KELVORAN_MINGW_TRIPLE}-g++ not found: install g++-mingw-w64 (scripts/windows.sh does)")
endif()
set(CMAKE_C_COMPILER ${KELVORAN_MINGW_GCC})
set(CMAKE_CXX_COMPILER ${KELVORAN_MINGW_G++})
set(CMAKE_RC_COMPILER ${KELVORAN_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KELVORAN_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The DLLs need no runtime DLL of the compiler: the C++ library, libgcc and
# winpthread are linked in statically, and a DLL that exports all its symbols
# (a stand-in RTI) exports none of theirs. (Not --exclude-libs,ALL: the
# Makefile generators link a target's own objects from an archive too.)
set(CMAKE_SHARED_LINKER_FLAGS_INIT
    "-static -Wl,--exclude-libs,libstdc++.a:libsupc++.a:libgcc.a:libgcc_eh.a:libpthread.a:libwinpthread.a")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# JNI: the host JDK's jni.h with our Windows jni_md.h (cmake/windows/include)
# in place of the platform directory. Nothing links against the JVM; the JVM
# library variable only satisfies FindJNI.
if(NOT JAVA_INCLUDE_PATH)
  if(DEFINED ENV{JAVA_HOME})
    set(_jdk "$ENV{JAVA_HOME}")
  else()
    find_program(KELVORAN_HOST_JAVAC javac)
    if(KELVORAN_HOST_JAVAC)
      get_filename_component(_javac "${KELVORAN_HOST_JAVAC}" REALPATH)
      get_filename_component(_jdk "${_javac}/../.." ABSOLUTE)
    endif()
  endif()
  if(_jdk AND EXISTS "${_jdk}/include/jni.h")
    set(JAVA_INCLUDE_PATH "${_jdk}/include" CACHE PATH "Directory of jni.h (the host JDK's)")
  endif()
endif()
set(JAVA_INCLUDE_PATH2 "${CMAKE_CURRENT_LIST_DIR}/../windows/include" CACHE PATH "Directory of jni_md.h (ours, for Windows)")
set(JAVA_AWT_INCLUDE_PATH "${JAVA_INCLUDE_PATH2}" CACHE PATH "Not used")
set(JAVA_JVM_LIBRARY "jvm" CACHE STRING "Not linked: the JNI libraries do not link the JVM")
set(JAVA_AWT_LIBRARY "jawt" CACHE STRING "Not used")

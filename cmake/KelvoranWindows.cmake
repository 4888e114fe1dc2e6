# Windows names and exports of the libraries and the stand-in RTIs.

set(KELVORAN_JNI_EXPORTS_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/windows/JniExports.cmake")
set(KELVORAN_WINDOWS_JNI_MD_DIR "${CMAKE_CURRENT_LIST_DIR}/windows/include")

# kelvoran_windows_names(<target> NAME <name> [NAME64 <name>] [DEBUG_POSTFIX <postfix>])
#
# On Windows the DLL of <target> (and its import library) is <name>.dll, or
# <NAME64>.dll in a 64-bit build, with <postfix> appended in Debug builds;
# no toolchain prefix ("lib" with MinGW) is added. Elsewhere nothing changes.
function(kelvoran_windows_names target)
  cmake_parse_arguments(PARSE_ARGV 1 WIN "" "NAME;NAME64;DEBUG_POSTFIX" "")
  if(NOT WIN32)
    return()
  endif()
  set(name "${WIN_NAME}")
  if(WIN_NAME64 AND CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(name "${WIN_NAME64}")
  endif()
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME "${name}"
    PREFIX ""
    IMPORT_PREFIX "")
  if(WIN_DEBUG_POSTFIX)
    set_target_properties(${target} PROPERTIES DEBUG_POSTFIX "${WIN_DEBUG_POSTFIX}")
  endif()
endfunction()

# kelvoran_windows_jni_exports(<target>)
#
# 32-bit Windows with GCC: exports the JNI functions of <target> (JNI_OnLoad
# and the natives) under their decorated names, _Java_pkg_Class_method@N and
# _JNI_OnLoad@8, which is what a 32-bit JVM looks up. GCC's own dllexport
# would name them without the leading underscore, so our jni_md.h
# (cmake/windows/include, put before the JDK's own) leaves JNIEXPORT empty
# there and, just before linking, a module-definition file is made from the
# stdcall JNI symbols that the objects define. Other compilers decorate
# dllexport names that way themselves; 64-bit Windows has no decoration.
function(kelvoran_windows_jni_exports target)
  if(NOT (WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_SIZEOF_VOID_P EQUAL 4))
    return()
  endif()
  target_include_directories(${target} BEFORE PRIVATE "${KELVORAN_WINDOWS_JNI_MD_DIR}")
  set(def "${CMAKE_CURRENT_BINARY_DIR}/${target}-exports.def")
  add_custom_command(TARGET ${target} PRE_LINK
    COMMAND "${CMAKE_COMMAND}" "-DNM=${CMAKE_NM}" "-DOUTPUT=${def}"
            "-DOBJECTS=$<JOIN:$<TARGET_OBJECTS:${target}>,|>"
            -P "${KELVORAN_JNI_EXPORTS_SCRIPT}"
    COMMENT "Exports of ${target} under their decorated names"
    VERBATIM)
  target_link_options(${target} PRIVATE "${def}")
endfunction()

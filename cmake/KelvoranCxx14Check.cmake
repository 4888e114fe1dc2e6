# kelvoran_accept_pre_cxx17_interface(<target>)
#
# The pre-C++17 form of the RTI's interface (dynamic exception specifications,
# std::auto_ptr), which a library compiled before C++17 meets in the RTI's
# headers and repeats in its callbacks, is deprecated since C++11: not reported.
function(kelvoran_accept_pre_cxx17_interface target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wno-deprecated -Wno-deprecated-declarations)
  endif()
endfunction()

# kelvoran_add_cxx14_check(<name> SOURCES <source>... [LINK_LIBRARIES <library>...])
#
# Compiles the sources of one of the libraries a second time, as C++14, into a
# shared library <name> of their own, and links it with every symbol resolved.
# RTI headers switch on __cplusplus: before C++17 every service and callback
# carries a dynamic exception specification and the factories return
# std::auto_ptr, and some RTIs ship only that form. Against the stand-in RTI,
# whose headers switch the same way, this check keeps the library building
# against that form while the tests run the C++17 build. Nothing runs or
# installs the result. kelvoran_jni_library (common/CMakeLists.txt) calls it
# for the libraries that ask for the check.
function(kelvoran_add_cxx14_check name)
  cmake_parse_arguments(PARSE_ARGV 1 CHECK "" "" "SOURCES;LINK_LIBRARIES")
  if(NOT CHECK_SOURCES)
    message(FATAL_ERROR "kelvoran_add_cxx14_check(${name}): no SOURCES")
  endif()
  add_library(${name} SHARED ${CHECK_SOURCES})
  target_link_libraries(${name} PRIVATE ${CHECK_LINK_LIBRARIES})
  set_target_properties(${name} PROPERTIES
    CXX_STANDARD 14
    CXX_STANDARD_REQUIRED ON
    CXX_EXTENSIONS OFF
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # A C++17 construct is an error here, not an extension. Only the
    # compilation matters: no optimisation, no debug information (these come
    # after the build type's flags, so they win).
    target_compile_options(${name} PRIVATE -pedantic-errors -O0 -g0)
  endif()
  kelvoran_accept_pre_cxx17_interface(${name})
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_link_options(${name} PRIVATE "LINKER:--no-undefined")
  endif()
endfunction()

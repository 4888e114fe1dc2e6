# Writes the module-definition file that exports the JNI functions of a
# 32-bit Windows DLL under their decorated names (see
# kelvoran_windows_jni_exports in ../KelvoranWindows.cmake).
#
#   cmake -DNM=<nm> -DOUTPUT=<def> -DOBJECTS=<object>|<object>... -P JniExports.cmake
#
# A stdcall function Java_p_C_m with N bytes of arguments is the symbol
# _Java_p_C_m@N of the objects; the definition file names it without the
# leading underscore (the linker adds it) and exports it as the full symbol.

foreach(var NM OUTPUT OBJECTS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "JniExports.cmake: ${var} is not set")
  endif()
endforeach()

string(REPLACE "|" ";" objects "${OBJECTS}")
set(exports "")
foreach(object IN LISTS objects)
  execute_process(COMMAND "${NM}" --defined-only --extern-only "${object}"
    OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "JniExports.cmake: ${NM} failed on ${object}")
  endif()
  string(REGEX MATCHALL "[0-9a-fA-F]+ T _(Java_[A-Za-z0-9_]+|JNI_OnLoad|JNI_OnUnload)@[0-9]+" found "${symbols}")
  foreach(line IN LISTS found)
    string(REGEX REPLACE "^.* T _" "" symbol "${line}")
    list(APPEND exports "${symbol}")
  endforeach()
endforeach()
if(NOT exports)
  message(FATAL_ERROR "JniExports.cmake: the objects define no JNI function")
endif()
list(SORT exports)

set(text "EXPORTS\n")
foreach(symbol IN LISTS exports)
  string(APPEND text "    _${symbol}=${symbol}\n")
endforeach()
file(WRITE "${OUTPUT}" "${text}")

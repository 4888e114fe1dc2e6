/* The machine-dependent part of jni.h for Windows, for building the JNI
 * libraries with a MinGW-w64 cross compiler against a JDK that has only the
 * headers of its own platform. Only the names that jni.h takes from here.
 *
 * JNI functions use the stdcall convention. On 32-bit Windows the JVM looks
 * a native up under its decorated name first: a leading underscore and the
 * byte size of its arguments (_Java_pkg_Class_method@N, _JNI_OnLoad@8), the
 * names under which other Windows compilers export such functions. GCC would
 * export them as Java_pkg_Class_method@N, which the JVM never tries, so there
 * the exports come from a module-definition file made from the objects at
 * link time (kelvoran_windows_jni_exports in cmake/KelvoranWindows.cmake)
 * instead of from dllexport. */
#ifndef KELVORAN_WINDOWS_JNI_MD_H
#define KELVORAN_WINDOWS_JNI_MD_H

#if defined(__i386__)
#define JNIEXPORT
#else
#define JNIEXPORT __declspec(dllexport)
#endif
#define JNIIMPORT __declspec(dllimport)
#define JNICALL __stdcall

/* 32 bits, 64 bits and 8 bits on both Windows architectures. */
typedef long jint;
typedef long long jlong;
typedef signed char jbyte;

#endif

// The test bed of the HLA 1.3 federate ambassador: one in-process JVM
// (started with -Xcheck:jni) whose VM pointer the library's shared layer
// uses, the recording callback objects of the jar, the pending Java exception
// and what the library writes to the standard error stream.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <jni.h>

#include "FederateAmbassador.h"

namespace h {

// The JNI environment of the test thread (the JVM starts on first use).
JNIEnv* env();
// Everything the VM printed since the last call (-Xcheck:jni warnings among it).
std::string takeVmOutput();

// A new object of the class (public no-argument constructor), held by a
// global reference for the rest of the run.
jobject newObject(const char* className);
// The lines the recording object has seen since the last drain.
std::vector<std::string> drain(jobject recorder);
// Makes the recording object's method throw IllegalStateException(message).
void throwFrom(jobject recorder, const char* method, const char* message);

// The pending Java exception, cleared; nullopt when none is pending.
struct Thrown {
    std::string className;
    std::string message;
};
std::optional<Thrown> takeException();

// Captures what is written to std::cerr while it lives.
class CerrCapture {
public:
    CerrCapture();
    ~CerrCapture();
    std::string take();

private:
    std::ostringstream text_;
    std::streambuf* saved_;
};

// The federate ambassador with ni watched: the texts it received, in order.
class WatchedAmbassador : public MyFederateAmbassador {
public:
    WatchedAmbassador(JNIEnv* env, jobject target, RTI::RTIambassador* rti) : MyFederateAmbassador(env, target, rti) {}
    void ni(const char* name) noexcept override { ignored.push_back(name); }
    std::vector<std::string> ignored;
};

}  // namespace h

// What each library that is built on this layer says in its own words.
//
// Every library defines one `kLibrary` in one of its own sources; the shared
// code reads its texts and switches from there, so no library bends to
// another's rule and no source depends on which library it is compiled into.
#pragma once

struct LibraryTexts {
    // The library's name in "RTI Driver <name>: ..." lines.
    const char* name;
    // Whether a "RTI Driver" line about the `_statePtr` field is followed by
    // one more line end (an empty line).
    bool emptyLineAfterFieldLine;
    // Whether a Java exception class that cannot be found gets a "RTI Driver"
    // line; either way the VM's own class-lookup error stays pending.
    bool reportMissingExceptionClass;
    // The Java exception (simple name) and message of a native called on a
    // record that holds no RTI ambassador yet.
    const char* notConnectedException;
    const char* notConnectedMessage;
    // The RTIinternalError messages of a native called when `_statePtr` holds
    // 0, and when it holds a value that initInstance did not make.
    const char* noRecordMessage;
    const char* foreignRecordMessage;
    // The Java class with every callback method that a callback object can
    // extend, named when a callback object lacks one.
    const char* callbacksClass;
    // The name that a message of a wait refused for closing a cycle of
    // adapters (kelvoran/wait_cycles.h) starts with, as an RTI exception the
    // library's natives list ("<name>: <message>"); null: the message alone.
    const char* waitCycleName;
};

// Defined once per library.
extern const LibraryTexts kLibrary;


// Included after each header in turn (so no include guard): the headers
// switch forms through helper macros of their own, and none may outlive the
// header that defined it, or federate code could come to depend on it.
#if defined(RTI1516_STANDIN_THROW) || defined(RTI1516_STANDIN_NOTHROW) || defined(RTI1516_STANDIN_OWNED) || \
    defined(RTI1516_STANDIN_EXCEPTION) || defined(RTI1516_STANDIN_HANDLE)
#error "a helper macro of the headers is still defined"
#endif

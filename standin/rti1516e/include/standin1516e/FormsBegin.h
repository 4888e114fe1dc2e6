// The two forms of the standard header text, opened after the includes of
// every stand-in interface header and closed again at its end by FormsEnd.h,
// so that no program can come to rely on these macros: real RTI headers do
// not all have them. No include guard: each header opens them anew.
//
// Before C++17 every service carries the dynamic exception specification of
// the standard, members that throw nothing carry throw(), and the factory
// functions return std::auto_ptr. From C++17, which rejects dynamic exception
// specifications, the services carry none, those members are noexcept, and
// the factory functions return std::unique_ptr.
#if __cplusplus < 201703L
#define STANDIN1516E_THROW(exceptions) throw exceptions
#define STANDIN1516E_NOTHROW throw()
#define STANDIN1516E_OWNER std::auto_ptr
#else
#define STANDIN1516E_THROW(exceptions)
#define STANDIN1516E_NOTHROW noexcept
#define STANDIN1516E_OWNER std::unique_ptr
#endif

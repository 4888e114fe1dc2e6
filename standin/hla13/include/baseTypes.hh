// Included by RTI.hh only, inside the public section of class RTI: the base
// types and the root of every RTI exception. Not to be included alone.

typedef unsigned short UShort;
typedef short Short;
typedef unsigned int ULong;
typedef int Long;
typedef double Double;
typedef float Float;

enum Boolean
{
    RTI_FALSE = 0,
    RTI_TRUE
};

// The root of the RTI's exceptions. _reason is the text the thrower gave (a
// copy owned by the exception, or null), _name the simple name of the
// exception's class.
class RTI_EXPORT Exception
{
public:
    ULong _serial;
    const char* _reason;
    const char* _name;

    Exception(const char* reason);
    Exception(ULong serial, const char* reason);
    Exception(const Exception& toCopy);
    virtual ~Exception();
    Exception& operator=(const Exception& toCopy);
};

// Declares one concrete exception: every constructor names the class in _name.
#define RTI_EXCEPT(A)                                                      \
    class A : public Exception                                             \
    {                                                                      \
    public:                                                                \
        A(const char* reason) : Exception(reason) { _name = #A; }          \
        A(ULong serial, const char* reason = 0) : Exception(serial, reason) \
        {                                                                  \
            _name = #A;                                                    \
        }                                                                  \
        A(const A& toCopy) : Exception(toCopy) { _name = #A; }             \
    };

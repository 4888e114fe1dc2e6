// The stand-in's mark (standin13/Control.h), in a source of its own: the tests
// link the same objects without it into an RTI library of the same name that
// is not this stand-in.
#include <standin13/Control.h>

namespace standin13
{
const char rtiMark[] = "the stand-in HLA 1.3 RTI";
}

// The stand-in's mark (standin1516/Control.h), in a source of its own: the tests
// link the same objects without it into an RTI library of the same name that
// is not this stand-in.
#include <standin1516/Control.h>

namespace standin1516
{
const char rtiMark[] = "the stand-in IEEE 1516 DLC RTI";
}

// Ownership management.
#include "Ambassador.h"

namespace standin1516
{
namespace detail
{
using namespace rti1516;
namespace model = standin::model;

}
}

#include "sides.h"

#include "entering_beside.h"

#include <RTI/NullFederateAmbassador.h>
#include <RTI/RTI1516.h>

#include <standin1516e/Control.h>

#include <memory>
#include <string>

namespace evolved
{
namespace
{
rti1516e::NullFederateAmbassador callbacks;
std::unique_ptr<rti1516e::RTIambassador> rti;
int delivered = 0;
}

void start()
{
    standin1516e::startAfresh();
    rti = rti1516e::RTIambassadorFactory().createRTIambassador();
    // With HLA_EVOKED, callbacks wait in the queue until an evoke delivers them.
    rti->connect(callbacks, rti1516e::HLA_EVOKED, L"");
    rti->createFederationExecution(L"Fed", L"fed.xml");
    rti->joinFederationExecution(L"type", L"Fed");
}

void reset() { standin1516e::reset(); }
int ambassadors() { return standin1516e::ambassadorCount(); }
void defineObjectClass(std::wstring const& name) { standin1516e::defineObjectClass(name, {}); }

bool knowsObjectClass(std::wstring const& name)
{
    try
    {
        rti->getObjectClassHandle(name);
        return true;
    }
    catch (rti1516e::NameNotFound const&)
    {
        return false;
    }
}

void queueCallback()
{
    // The address comparison adds one only when the callback reached the federate ambassador
    // passed to connect.
    standin1516e::queueCallback([](rti1516e::FederateAmbassador& fa) { delivered += &fa == &callbacks; });
}

int pendingCallbacks() { return standin1516e::pendingCallbacks(); }

int deliveredToOwnFederateAmbassador()
{
    // Zeroed before the evoke so the count covers this evoke alone.
    delivered = 0;
    rti->evokeMultipleCallbacks(0.0, 0.0);
    return delivered;
}

bool enterBeside(char const* inside, char const* entering)
{
    return beside::enterBeside(standin1516e::whileInside, inside, beside::callOf(rti, inside, rti1516e::NO_ACTION),
                                 beside::callOf(rti, entering, rti1516e::NO_ACTION));
}

std::string leftovers() { return standin1516e::leftovers(); }
}

#include "sides.h"

#include "entering_beside.h"

#include "recorder.h"

#include <RTI/RTI1516.h>

#include <standin1516/Control.h>

#include <memory>
#include <string>
#include <vector>

namespace dlc
{
namespace
{
recording::Recorder callbacks;
std::unique_ptr<rti1516::RTIambassador> rti;
}

void start()
{
    standin1516::startAfresh();
    std::vector<std::wstring> args;
    rti = rti1516::RTIambassadorFactory().createRTIambassador(args);
    rti->createFederationExecution(L"Fed", L"fed.xml");
    rti->joinFederationExecution(L"type", L"Fed", callbacks);
}

void reset() { standin1516::reset(); }
int ambassadors() { return standin1516::ambassadorCount(); }
void defineObjectClass(std::wstring const& name) { standin1516::defineObjectClass(name, {}); }

bool knowsObjectClass(std::wstring const& name)
{
    try
    {
        rti->getObjectClassHandle(name);
        return true;
    }
    catch (rti1516::NameNotFound const&)
    {
        return false;
    }
}

void queueCallback()
{
    // The queued callback calls federationSaved on whatever federate ambassador receives it, so a
    // delivery shows up in the recorder.
    standin1516::queueCallback([](rti1516::FederateAmbassador& fa) { fa.federationSaved(); });
}

int pendingCallbacks() { return standin1516::pendingCallbacks(); }

int deliveredToOwnFederateAmbassador()
{
    // A zero-length evoke delivers what is queued now, and the count is the number of entries
    // take() returns afterwards.
    rti->evokeMultipleCallbacks(0.0, 0.0);
    return static_cast<int>(callbacks.take().size());
}

bool enterBeside(char const* inside, char const* entering)
{
    // The inside call runs on its own thread. The entering call is made from the whileInside hook,
    // while the first is still inside the ambassador.
    return beside::enterBeside(standin1516::whileInside, inside, beside::callOf(rti, inside, rti1516::NO_ACTION),
                                 beside::callOf(rti, entering, rti1516::NO_ACTION));
}

std::string leftovers() { return standin1516::leftovers(); }
}

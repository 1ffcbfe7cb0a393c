/*
 * Drives the fake library through the same interface as the real one, with started pairing tl_Init
 * and tl_Finish; the device and service calls give fixed empty answers.
 */
#include "app/testing/LibraryEnvironment.h"

#include "app/testing/fakelib/FakeLibrary.h"
#include "devicelib/api/tarvolib.h"
#include "devicelib/webservice/tests/server/TestServer.h"

namespace apptest {
namespace {
bool started = false;
}

bool LibraryEnvironment::start()
{
    fakelib::reset();
    started = tl_Init(&hostrec::Host::Callback, &host(), 1, 5, 0) == 0;
    return started;
}

void LibraryEnvironment::stop()
{
    // A second stop(), or one after a failed start(), skips tl_Finish.
    if (started)
        tl_Finish();
    started = false;
}

bool LibraryEnvironment::isReal() { return false; }

void LibraryEnvironment::setDeviceListener(std::function<void(uint32_t, uint8_t)>) {}

hostrec::Host& LibraryEnvironment::host()
{
    // Static, because start() gives tl_Init its address, which must stay valid between calls.
    static hostrec::Host recorder;
    return recorder;
}

QString LibraryEnvironment::dataFolder() { return {}; }

uint8_t LibraryEnvironment::plugDevice(const std::function<void(sim::SimDevice&)>&, std::shared_ptr<sim::SimDevice>*)
{
    return 0;
}

bool LibraryEnvironment::script(const std::string&) { return false; }

std::vector<wstest::LoggedRequest> LibraryEnvironment::requests(size_t, int) { return {}; }

wstest::TestServer* LibraryEnvironment::server() { return nullptr; }

}  // namespace apptest

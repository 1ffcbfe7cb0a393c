#pragma once
// What plays libtarvolib in a program test, chosen when the test is linked
// (ts_program_test's LIBRARY): the library's real test build with simulated
// devices and the local HTTPS services, or the small fake of fakelib/. A test
// source uses only this header (and FakeLibrary.h where it needs the fake's
// controls) and calls start() before the code under test touches the library.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devicelib/api/tests/HostRecorder.h"

namespace sim {
class SimDevice;
}
namespace wstest {  // devicelib/webservice/tests/server/TestServer.h
class TestServer;
struct LoggedRequest;
}

namespace apptest {

class LibraryEnvironment {
public:
    // The real library: a private data folder (XDG_DATA_HOME), the local
    // HTTPS services, then tl_Init with a recording host. The fake: tl_Init
    // of the fake. True when the library started.
    static bool start();
    // tl_Finish, the services stopped, the data folder removed. Safe to call
    // twice; also runs at exit.
    static void stop();

    static bool isReal();
    // The host callback's record (device notices and log lines).
    static hostrec::Host& host();
    // Called for every device notice of the host callback (not log lines),
    // on the thread the library called it on, after host() recorded it; an
    // empty function stops the calls. Stands in for the composition root's
    // relay of the callback. Never called with the fake.
    static void setDeviceListener(std::function<void(uint32_t message, uint8_t device)> listener);
    // The data folder of this run; empty before start().
    static QString dataFolder();

    // Real library: plugs a simulated device set up by `configure` before
    // anything can see it, and answers the id the library announced for it
    // (0 when no announcement came, and always with the fake).
    static uint8_t plugDevice(const std::function<void(sim::SimDevice&)>& configure = {},
                              std::shared_ptr<sim::SimDevice>* device = nullptr);

    // Real library: replaces the routes of the local services (the script
    // format of devicelib/webservice/tests/server/testserver.py) and clears
    // their request log. False when the server did not take it, and always
    // with the fake.
    static bool script(const std::string& json);
    // Real library: the requests the local services logged since the last
    // script, after waiting up to `waitMs` for at least `atLeast` of them.
    // Empty with the fake.
    static std::vector<wstest::LoggedRequest> requests(size_t atLeast = 0, int waitMs = 90000);

    // Real library: the local HTTPS services the library talks to, to script
    // their replies and read their request log
    // (devicelib/webservice/tests/server/TestServer.h); null before start()
    // and always with the fake.
    static wstest::TestServer* server();
};

}  // namespace apptest

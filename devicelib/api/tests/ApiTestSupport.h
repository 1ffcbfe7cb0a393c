#pragma once
// Shared by the tests of the library's exports: a host that records every
// callback with its thread, a private data folder for view-only devices, the
// library started once per test process, waiting with a bound, and a
// completion that counts its calls. The tests link the library's objects with
// the simulated device in place of hidapi and reach the local HTTPS test
// server for the web services.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "devicelib/api/Wallet.h"
#include "devicelib/api/tarvolib.h"
#include "devicelib/api/tests/HostRecorder.h"
#include "devicelib/api/tests/TemporaryFolder.h"

// The test server script, seen from devicelib/api/tests (the tests' working
// directory).
#ifndef TS_TEST_SERVER_SCRIPT
#define TS_TEST_SERVER_SCRIPT "../../webservice/tests/server/testserver.py"
#endif
#include "devicelib/webservice/tests/server/TestServer.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"

namespace apitest {

using namespace std::chrono_literals;

using hostrec::Host;
using hostrec::HostEvent;

// A fresh, private data folder for the view-only devices of this process,
// removed when the test program exits. Made before the library first reads
// its data folder, so the library's objects end before it goes.
inline std::string UseTemporaryDataFolder()
{
    static const TemporaryFolder folder("tessaro-api-test-");
    static const bool used = !folder.Path().empty() && setenv("XDG_DATA_HOME", folder.Path().c_str(), 1) == 0;
    (void)used;
    return folder.Path();
}

using hostrec::WaitUntil;

// Starts the local HTTPS server and has the library's HTTP client trust its
// authority; null when the server does not start.
inline wstest::TestServer* StartTrustedServer()
{
    auto* server = new wstest::TestServer();
    if (!server->Start()) {
        delete server;
        return nullptr;
    }
    HttpAsioClientTesting::SetCaFile(server->CaFile());
    return server;
}

using hostrec::Completion;

}  // namespace apitest

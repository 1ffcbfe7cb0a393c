#pragma once
// The library session of a model test program against the real library: one
// gateway with its settings for the whole program, opened in initTestCase and
// closed in cleanupTestCase in the order the gateway needs.

#include <QTest>

#include <memory>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSDevices.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"
#include "devicelib/device/simulator/SimDevice.h"

namespace apptest {

// The shared meta-types, the library's private data folder and test server,
// then the one gateway and its settings. False when the library did not start.
inline bool StartSession(std::unique_ptr<TSLib>& lib, std::unique_ptr<TSSettings>& settings)
{
    registerSharedMetaTypes();
    if (!LibraryEnvironment::start())
        return false;
    lib = std::make_unique<TSLib>();
    settings = std::make_unique<TSSettings>(lib.get());
    return true;
}

// No device current and every worker ended before the models and settings go;
// the simulated devices are unplugged before the gateway, which goes before
// the library stops.
inline void StopSession(std::unique_ptr<TSLib>& lib, std::unique_ptr<TSSettings>& settings,
                        std::unique_ptr<TSDevices>& devices)
{
    lib->setCurrentDevice(255);
    QVERIFY(NoWorkerLeft(*lib));
    devices.reset();
    settings.reset();
    for (const auto& device : sim::SimDevices::All())
        device->Unplug();
    lib.reset();
    LibraryEnvironment::stop();
}

}  // namespace apptest

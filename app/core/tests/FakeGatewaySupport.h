#pragma once
// The set-up the gateway's tests against the fake library share. Each test
// starts from a fake with nothing planted, held or recorded, so that no test
// is answered with what one before it left, and with a gateway of its own;
// it ends once the gateway's workers have ended by themselves and every
// worker permit is back, so that no worker of one test runs into the next.

#include <QTest>

#include <memory>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/fakelib/FakeBalances.h"
#include "app/testing/fakelib/FakeHistories.h"
#include "app/testing/fakelib/FakeLibrary.h"
#include "app/testing/fakelib/FakeOutputs.h"
#include "app/testing/fakelib/FakeProviders.h"
#include "app/testing/fakelib/FakeSend.h"
#include "app/testing/fakelib/FakeTokens.h"
#include "app/testing/fakelib/FakeUpdates.h"

namespace apptest {

// Once per test program: the shared meta-types, then the fake library.
inline bool StartFake()
{
    registerSharedMetaTypes();
    return LibraryEnvironment::start();
}

// Every area of the fake cleared: its statuses and held calls, the outputs
// it was handed, and the records each area plants.
inline void ClearFake()
{
    fakelib::reset();
    fakelib::resetOutputs();
    fakelib::resetBalances();
    fakelib::resetFees();
    fakelib::resetProviders();
    fakelib::resetTokens();
    fakelib::resetUpdates();
    fakelib::histories::reset();
    fakelib::send::reset();
}

// A test's gateway, made over a cleared fake.
template <class Gateway = TSLib>
std::unique_ptr<Gateway> FreshGateway()
{
    ClearFake();
    return std::make_unique<Gateway>();
}

// The end of a test's gateway: the calls the fake holds are released so that
// its workers can finish, the workers end without the gateway's stop, the
// gateway goes (a test of the stop has let it go already) and every permit
// comes back; then the fake is cleared.
template <class Gateway>
bool EndGateway(std::unique_ptr<Gateway>& lib)
{
    fakelib::reset();
    const bool ended = !lib || NoWorkerLeft(*lib);
    lib.reset();
    const bool back = PermitsBack();
    ClearFake();
    return ended && back;
}

}  // namespace apptest

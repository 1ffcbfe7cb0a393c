// tl_Finish: the clean-ups run once, outside their table's lock, and from
// then on nothing reaches any host, not even after another tl_Init. The
// silence is for the rest of the process, so these tests have a binary of
// their own and run in order.

#include "ApiTestSupport.h"

#include <set>

namespace {

using apitest::Host;

Host host;

std::mutex ranMutex;
std::vector<uint64_t> ran;

void Record(uint64_t key)
{
    std::lock_guard<std::mutex> lock(ranMutex);
    ran.push_back(key);
}

// A clean-up that registers and unregisters others while it runs: it must not
// deadlock on the table it is called from.
void RegistersAnother(uint64_t key)
{
    Record(key);
    Wallet::UnregisterCleanup(3);
    Wallet::RegisterCleanup(&Record, 40);
}

TEST(Finish, RunsEveryCleanUpOnceAndSilencesTheHostsForGood)
{
    apitest::UseTemporaryDataFolder();
    ASSERT_EQ(tl_Init(&Host::Callback, &host, 1, 5, 0), 0);

    // Before: log lines and device notifications arrive.
    Wallet::LibraryLog(1, "before finish");
    uint8_t first = 0;
    const std::string name = "finish-a";
    ASSERT_EQ(tl_AddViewOnlyDevice(&name, &first), EC_NO_ERROR);
    ASSERT_TRUE(host.WaitFor([&](const auto& events) {
        for (const auto& e : events)
            if (e.message == CM_DeviceAdded && e.device == first)
                return true;
        return false;
    }));

    Wallet::RegisterCleanup(&Record, 1);
    Wallet::RegisterCleanup(&RegistersAnother, 2);
    Wallet::RegisterCleanup(&Record, 3);
    tl_Finish();
    {
        std::lock_guard<std::mutex> lock(ranMutex);
        std::multiset<uint64_t> keys(ran.begin(), ran.end());
        // 1 and 2 ran once each; 40, registered by 2, ran in a later round; 3
        // either ran before 2 took it back or not at all, never twice.
        EXPECT_EQ(keys.count(1), 1u);
        EXPECT_EQ(keys.count(2), 1u);
        EXPECT_EQ(keys.count(40), 1u);
        EXPECT_LE(keys.count(3), 1u);
    }

    host.Clear();
    // The library stays initialised: exports pass the gate.
    uint8_t ids[255];
    uint8_t count = 255;
    EXPECT_EQ(tl_Devices(ids, &count), EC_NO_ERROR);
    Wallet::LibraryLog(0, "after finish");
    uint8_t second = 0;
    const std::string other = "finish-b";
    EXPECT_EQ(tl_AddViewOnlyDevice(&other, &second), EC_NO_ERROR);

    // Another tl_Init, with a new callback, does not bring the host back.
    Host late;
    ASSERT_EQ(tl_Init(&Host::Callback, &late, 1, 5, 0), 0);
    Wallet::LibraryLog(0, "after the second init");
    uint8_t third = 0;
    const std::string again = "finish-c";
    EXPECT_EQ(tl_AddViewOnlyDevice(&again, &third), EC_NO_ERROR);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(host.Events().empty());
    EXPECT_TRUE(late.Events().empty());

    // A second tl_Finish finds nothing left to clean up.
    {
        std::lock_guard<std::mutex> lock(ranMutex);
        ran.clear();
    }
    tl_Finish();
    std::lock_guard<std::mutex> lock(ranMutex);
    EXPECT_TRUE(ran.empty());
}

}  // namespace

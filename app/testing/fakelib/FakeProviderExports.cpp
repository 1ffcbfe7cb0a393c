// The fake's provider, web-service and address-check exports: each answers
// its scripted status and notes what it was handed (FakeProviders.h).

#include "app/testing/fakelib/FakeProviders.h"

#include <algorithm>
#include <mutex>

#include "app/testing/fakelib/FakeCore.h"

namespace fakelib {
namespace {

// The state shared by the exports below, in two halves: the records they append to and the answers
// a test sets. One mutex covers both, since a test may read or script from its own thread while
// calls still run on others.
struct Providers {
    std::mutex mutex;
    std::vector<WebServiceInfoCall> webServiceInfo;
    std::vector<AddressCheckCall> exists;
    std::vector<AddressCheckCall> verify;
    bool addressExists = false;
    std::vector<uint32_t> verifyResults;
};

// A function-local static is built on first use, and the language runs that construction once even
// if two threads arrive together.
Providers& P()
{
    static Providers providers;
    return providers;
}

}  // namespace

// The copy is made under the lock, so a test can walk it while further calls append.
std::vector<WebServiceInfoCall> webServiceInfoCalls()
{
    std::lock_guard<std::mutex> lock(P().mutex);
    return P().webServiceInfo;
}

std::vector<AddressCheckCall> addressExistsCalls()
{
    std::lock_guard<std::mutex> lock(P().mutex);
    return P().exists;
}

std::vector<AddressCheckCall> verifyAddressCalls()
{
    std::lock_guard<std::mutex> lock(P().mutex);
    return P().verify;
}

void setAddressExists(bool exists)
{
    std::lock_guard<std::mutex> lock(P().mutex);
    P().addressExists = exists;
}

void setVerifyResults(std::vector<uint32_t> results)
{
    std::lock_guard<std::mutex> lock(P().mutex);
    P().verifyResults = std::move(results);
}

// Clears the records and the answers in one locked step. Afterwards an address does not exist and
// a verification writes no results. Statuses, gates and hooks are kept elsewhere and are not
// touched here.
void resetProviders()
{
    std::lock_guard<std::mutex> lock(P().mutex);
    P().webServiceInfo.clear();
    P().exists.clear();
    P().verify.clear();
    P().addressExists = false;
    P().verifyResults.clear();
}

}  // namespace fakelib

TL_EXPORT uint16_t tl_WebServices(walletTypeE, webServiceDescriptionS* services, uint16_t* count)
{
    const uint16_t status = fakelib::Enter("tl_WebServices", 0, count != nullptr ? *count : 0u);
    // Only a call that passes a count but no array gets an answer here, a count of 0. With an
    // array, the count stays as the caller set it.
    if (status == EC_NO_ERROR && services == nullptr && count != nullptr)
        *count = 0;
    return status;
}

TL_EXPORT uint16_t tl_SelectWebService(walletTypeE, uint32_t)
{
    return fakelib::Enter("tl_SelectWebService", 0);
}

TL_EXPORT uint16_t tl_SetWebServiceInfo(walletTypeE walletType, uint32_t serviceType,
                                        const endpointSettingS* explorerInfo, const endpointSettingS* rpcInfo)
{
    using namespace fakelib;
    {
        // The inner scope drops the lock before Enter, which can wait at a gate or run a hook. The
        // mutex is not recursive, so a hook calling webServiceInfoCalls() would deadlock if it
        // were still held. Noting first also puts a held call in the record before it is released.
        std::lock_guard<std::mutex> lock(P().mutex);
        // A null setting is noted as a default-built one, so the record does not tell the two
        // apart.
        P().webServiceInfo.push_back({static_cast<uint32_t>(walletType), serviceType,
                                      explorerInfo != nullptr ? *explorerInfo : endpointSettingS{},
                                      rpcInfo != nullptr ? *rpcInfo : endpointSettingS{}});
    }
    return Enter("tl_SetWebServiceInfo", 0);
}

TL_EXPORT uint16_t tl_SetDefaultWebService(walletTypeE)
{
    return fakelib::Enter("tl_SetDefaultWebService", 0);
}

TL_EXPORT uint16_t tl_AddProvider(walletTypeE, const std::string*, int64_t, const std::string*, const std::string*,
                                  const std::string*, const std::string*, const std::string*,
                                  walletTypeE* addedCryptoType)
{
    const uint16_t status = fakelib::Enter("tl_AddProvider", 0);
    if (status == EC_NO_ERROR && addedCryptoType != nullptr)
        *addedCryptoType = WT_ethCustom;
    return status;
}

TL_EXPORT uint16_t tl_RemoveProvider(walletTypeE)
{
    return fakelib::Enter("tl_RemoveProvider", 0);
}

TL_EXPORT uint16_t tl_CheckProviderInfo(uint32_t, const std::string*, const std::string*, const std::string*,
                                        uint64_t*)
{
    return fakelib::Enter("tl_CheckProviderInfo", 0);
}

TL_EXPORT uint16_t tl_AddressExists(walletTypeE walletType, const char* address, uint8_t* exists)
{
    using namespace fakelib;
    {
        std::lock_guard<std::mutex> lock(P().mutex);
        P().exists.push_back({static_cast<uint32_t>(walletType), address != nullptr ? address : "", 0});
    }
    const uint16_t status = Enter("tl_AddressExists", 0);
    if (status == EC_NO_ERROR && exists != nullptr) {
        // The answer is read after Enter, so a value set by the hook, or while the call was held,
        // still counts.
        std::lock_guard<std::mutex> lock(P().mutex);
        *exists = P().addressExists ? 1 : 0;
    }
    return status;
}

TL_EXPORT uint16_t tl_VerifyAddress(walletTypeE walletType, const char* addresses, uint32_t* results, int count)
{
    using namespace fakelib;
    {
        std::lock_guard<std::mutex> lock(P().mutex);
        P().verify.push_back({static_cast<uint32_t>(walletType), addresses != nullptr ? addresses : "", count});
    }
    const uint16_t status = Enter("tl_VerifyAddress", 0);
    if (status == EC_NO_ERROR && results != nullptr) {
        std::lock_guard<std::mutex> lock(P().mutex);
        // Copies the smaller of the two counts: with 3 scripted results and a count of 5, the
        // first 3 entries are written and the other 2 keep their values. A zero or negative count
        // writes nothing, and the test for it also keeps a negative number from turning into a
        // huge size_t.
        const size_t n = std::min<size_t>(P().verifyResults.size(), count > 0 ? size_t(count) : 0u);
        std::copy_n(P().verifyResults.begin(), n, results);
    }
    return status;
}

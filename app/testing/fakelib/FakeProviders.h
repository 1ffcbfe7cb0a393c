#pragma once
// The controls of the fake's provider, web-service and address-check
// exports (FakeProviderExports.cpp), beside those of FakeLibrary.h: what the
// calls were handed and what the checks write back. Each export answers its
// scripted status (setStatuses); the outputs are written only on 0x9000.

#include <cstdint>
#include <string>
#include <vector>

#include "devicelib/api/tarvolib.h"

namespace fakelib {

struct WebServiceInfoCall {
    uint32_t walletType = 0;
    uint32_t serviceType = 0;
    endpointSettingS explorer;
    endpointSettingS rpc;
};

// One call of tl_AddressExists or tl_VerifyAddress: the type, the text and
// (for the verification) the count of results.
struct AddressCheckCall {
    uint32_t walletType = 0;
    std::string text;
    int count = 0;
};

std::vector<WebServiceInfoCall> webServiceInfoCalls();
std::vector<AddressCheckCall> addressExistsCalls();
std::vector<AddressCheckCall> verifyAddressCalls();
void setAddressExists(bool exists);
// Written into the caller's results, as many as fit.
void setVerifyResults(std::vector<uint32_t> results);
void resetProviders();

}  // namespace fakelib

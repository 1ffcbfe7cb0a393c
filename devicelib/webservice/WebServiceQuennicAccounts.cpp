// Token search and NFT collection details, and the account questions of the
// send flow: whether an account exists, and whether EOS accounts are
// controlled by the expected keys.

#include "devicelib/webservice/WebServiceQuennic.h"

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/WebServiceQuennicDetail.h"
#include "shared/tools/TSTools.h"

using namespace quennic;

uint16_t WebServiceQuennic::AddressExists(walletTypeE walletType, const std::string& address, bool* exists)
{
    WebService* delegate = nullptr;
    const uint32_t family = Family(walletType);
    if (family == kFamilyXrp && IsConfigured(walletType))
        delegate = rippleService;
    else if (family == kFamilySolana && IsConfigured(walletType))
        delegate = solScanService;
    else
        return WebService::AddressExists(walletType, address, exists);
    return delegate ? delegate->AddressExists(walletType, address, exists) : kNoDelegate;
}

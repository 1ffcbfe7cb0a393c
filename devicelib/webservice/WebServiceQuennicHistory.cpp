// The history of a list of addresses from the node service
// ("getTransactions"), merged for ERC-20 tokens of Ethereum with the
// Etherscan-style explorer's answer, and the reader of one transaction
// element that the details call shares.

#include "devicelib/webservice/WebServiceQuennic.h"

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/WebServiceQuennicDetail.h"
#include "shared/tools/TSTools.h"

using namespace quennic;

uint16_t WebServiceQuennic::Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                         std::vector<transactionDataS>* transactions, const char* filter,
                                         std::string* sourceText)
{
    WebService* delegate = nullptr;
    const uint32_t family = Family(walletType);
    const walletTypeE parent = TSTools::ParentNonTest(walletType);
    if (family == kFamilyXrp)
        delegate = rippleService;
    else if (family == kFamilyPolkadot)
        delegate = subScanService;
    else if (family == kFamilySolana && IsConfigured(walletType))
        delegate = solScanService;
    else if (parent == WT_cronos
             || ((static_cast<uint32_t>(walletType) & kTokenStandardMask) == kErc721Standard
                 && parent == WT_ethereum))
        delegate = etherScanService;
    else
        return EC_INS_NOT_SUPPORTED;
    return delegate ? delegate->Transactions(walletType, addresses, transactions, filter, sourceText)
                    : kNoDelegate;
}

bool WebServiceQuennic::ReadTransaction(walletTypeE, const rapidjson::Value&, transactionDataS*) const
{
    return false;
}

uint16_t WebServiceQuennic::ReadHistoryReply(walletTypeE, const AsioReplyS*, std::vector<transactionDataS>*,
                                             std::string*) const
{
    return EC_INS_NOT_SUPPORTED;
}

std::vector<std::string> WebServiceQuennic::HistoryBatches(const std::vector<std::string>&)
{
    return {};
}

void WebServiceQuennic::SetSteadyClock(SteadyClock clock)
{
    steadyClock_ = std::move(clock);
}

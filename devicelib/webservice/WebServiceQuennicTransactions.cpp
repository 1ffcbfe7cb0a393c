// Raw transactions, one transaction's details, transaction states, the
// broadcast of a signed transaction and the next nonce of an account: the
// blocking node-service calls around sending.

#include "devicelib/webservice/WebServiceQuennic.h"

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/WebServiceQuennicDetail.h"
#include "shared/tools/TSTools.h"

using namespace quennic;

uint16_t WebServiceQuennic::RawTransaction(walletTypeE, const std::vector<std::string>&, std::vector<uint8_t>*,
                                           char*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceQuennic::TransactionDetails(walletTypeE walletType, const std::string& hash,
                                               transactionDataS* transaction, char* sourceText)
{
    WebService* delegate = nullptr;
    const uint32_t family = Family(walletType);
    if (family == kFamilyPolkadot)
        delegate = subScanService;
    else if (family == kFamilyXrp && IsConfigured(walletType))
        delegate = rippleService;
    else if (IsCronos(walletType))
        delegate = etherScanService;
    else
        return EC_INS_NOT_SUPPORTED;
    return delegate ? delegate->TransactionDetails(walletType, hash, transaction, sourceText) : kNoDelegate;
}

uint16_t WebServiceQuennic::SendTransaction(walletTypeE walletType, uint8_t* buffer, uint64_t length,
                                            bool testOnly)
{
    WebService* delegate = nullptr;
    const uint32_t family = Family(walletType);
    if (family == kFamilyXrp && IsConfigured(walletType))
        delegate = rippleService;
    else if (family == kFamilySolana && IsConfigured(walletType))
        delegate = solScanService;
    else
        return EC_INS_NOT_SUPPORTED;
    return delegate ? delegate->SendTransaction(walletType, buffer, length, testOnly) : kNoDelegate;
}

uint16_t WebServiceQuennic::OutboundTransactionsCount(walletTypeE walletType, const std::string& address,
                                                      uint64_t* count)
{
    if (Family(walletType) == kFamilyXrp && IsConfigured(walletType))
        return rippleService ? rippleService->OutboundTransactionsCount(walletType, address, count)
                             : kNoDelegate;
    return WebService::OutboundTransactionsCount(walletType, address, count);
}

uint16_t WebServiceQuennic::TransactionStatus(walletTypeE walletType, const std::vector<std::string>& hashes,
                                              uint8_t* statuses, uint32_t count)
{
    WebService* delegate = nullptr;
    const uint32_t family = Family(walletType);
    if (family == kFamilyXrp && IsConfigured(walletType))
        delegate = rippleService;
    else if (family == kFamilyPolkadot)
        delegate = subScanService;
    else if (family == kFamilySolana)
        delegate = solScanService;
    else
        return WebService::TransactionStatus(walletType, hashes, statuses, count);
    return delegate ? delegate->TransactionStatus(walletType, hashes, statuses, count) : kNoDelegate;
}

uint16_t WebServiceQuennic::ReadRawTransactionReply(const AsioReplyS*, std::vector<uint8_t>*, char*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceQuennic::ReadDetailsReply(walletTypeE, const AsioReplyS*, transactionDataS*, char*) const
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceQuennic::ReadStatusReply(const AsioReplyS*, const std::vector<std::string>&, uint8_t*, uint32_t)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceQuennic::ReadSendReply(const AsioReplyS*, uint8_t*, uint64_t)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceQuennic::ReadNonceReply(const AsioReplyS*, uint64_t*)
{
    return EC_INS_NOT_SUPPORTED;
}

std::string WebServiceQuennic::SendBody(walletTypeE, const uint8_t*, uint64_t) const
{
    return {};
}

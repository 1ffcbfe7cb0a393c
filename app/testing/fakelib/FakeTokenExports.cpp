// The fake's token-details, token-search, name-resolution and chain-list
// exports (FakeTokens.h).

#include "app/testing/fakelib/FakeTokens.h"

#include <mutex>

#include "app/testing/fakelib/FakeCore.h"

namespace fakelib {
namespace {

// Plays back canned token, name, address and chain replies and remembers what searches and details
// requests were handed. Two statuses are at work: the one from Enter is the export's own answer,
// and the one stored here goes to the completion. With Enter answering 0x9000 and a details status
// of 0x6700, the export returns 0x9000 and its completion gets 0x6700. This state has its own
// mutex, which the exports let go before they call Enter or a completion. It is cleared by
// resetTokens, while the scripts behind Enter are cleared by reset, so a fresh start needs both.
struct Tokens {
    std::mutex mutex;
    uint16_t detailsStatus = EC_NO_ERROR;
    std::vector<nftTokenInfoReplyS> details;
    uint16_t namesStatus = EC_NO_ERROR;
    std::vector<std::pair<std::string, std::string>> names;
    uint16_t addressesStatus = EC_NO_ERROR;
    std::vector<resolveAddressS> addresses;
    uint16_t chainsStatus = EC_NO_ERROR;
    std::vector<evmChainInfoS> chains;
    std::vector<tokenInfoS> search;
    std::vector<TokenSearchCall> searchCalls;
    std::vector<TokenDetailsCall> detailsCalls;
};

Tokens& T()
{
    static Tokens tokens;
    return tokens;
}

// A null argument and an empty one look the same in the recorded search.
std::string TextOf(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

// Status and records change under one lock, so an export never pairs a new status with old
// records.
void setTokenDetailsReply(uint16_t status, std::vector<nftTokenInfoReplyS> collections)
{
    std::lock_guard<std::mutex> lock(T().mutex);
    T().detailsStatus = status;
    T().details = std::move(collections);
}

void setResolveNameReply(uint16_t status, std::vector<std::pair<std::string, std::string>> resolved)
{
    std::lock_guard<std::mutex> lock(T().mutex);
    T().namesStatus = status;
    T().names = std::move(resolved);
}

void setResolveAddressReply(uint16_t status, std::vector<resolveAddressS> resolved)
{
    std::lock_guard<std::mutex> lock(T().mutex);
    T().addressesStatus = status;
    T().addresses = std::move(resolved);
}

void setEvmChainListReply(uint16_t status, std::vector<evmChainInfoS> chains)
{
    std::lock_guard<std::mutex> lock(T().mutex);
    T().chainsStatus = status;
    T().chains = std::move(chains);
}

// There is no status to set here: the search has no completion, so Enter's status is its whole
// answer.
void setTokenSearchReply(std::vector<tokenInfoS> tokens)
{
    std::lock_guard<std::mutex> lock(T().mutex);
    T().search = std::move(tokens);
}

std::vector<TokenSearchCall> tokenSearchCalls()
{
    std::lock_guard<std::mutex> lock(T().mutex);
    return T().searchCalls;
}

// Returns a copy, so the list a test holds does not grow with later calls.
std::vector<TokenDetailsCall> tokenDetailsCalls()
{
    std::lock_guard<std::mutex> lock(T().mutex);
    return T().detailsCalls;
}

void resetTokens()
{
    std::lock_guard<std::mutex> lock(T().mutex);
    T().detailsStatus = EC_NO_ERROR;
    T().details.clear();
    T().namesStatus = EC_NO_ERROR;
    T().names.clear();
    T().addressesStatus = EC_NO_ERROR;
    T().addresses.clear();
    T().chainsStatus = EC_NO_ERROR;
    T().chains.clear();
    T().search.clear();
    T().searchCalls.clear();
    T().detailsCalls.clear();
}

}  // namespace fakelib

TL_EXPORT uint16_t tl_TokenSearch(const char* typeName, const tokenSearchRequestS* request,
                                  std::vector<tokenInfoS>* tokens)
{
    using namespace fakelib;
    {
        // The lock ends with this block, before Enter. Kept across a held call, it would block the
        // setters and tokenSearchCalls() until the release. Recording first also means that
        // refused searches are listed.
        std::lock_guard<std::mutex> lock(T().mutex);
        TokenSearchCall call;
        call.typeName = TextOf(typeName);
        // For a null request the call keeps its defaults: empty texts and signedBlob true.
        if (request != nullptr) {
            call.contractAddress = TextOf(request->contractAddress);
            call.address = TextOf(request->address);
            call.nameContains = TextOf(request->nameContains);
            call.signedBlob = request->signedBlob;
        }
        T().searchCalls.push_back(std::move(call));
    }
    const uint16_t status = Enter("tl_TokenSearch", 0);
    // On any other status the caller's vector keeps its contents; on success they are replaced,
    // not appended to.
    if (status == EC_NO_ERROR && tokens != nullptr) {
        std::lock_guard<std::mutex> lock(T().mutex);
        *tokens = T().search;
    }
    return status;
}

TL_EXPORT uint16_t tl_TokenDetailsInfo(walletTypeE walletType, const tlTokenDetailsRequest* contracts,
                                       tlTokenDetailsCompletion completion)
{
    using namespace fakelib;
    {
        std::lock_guard<std::mutex> lock(T().mutex);
        // Null contracts are recorded as a default request, so the call still appears in the list.
        T().detailsCalls.push_back(
            {static_cast<uint32_t>(walletType), contracts != nullptr ? *contracts : tlTokenDetailsRequest()});
    }
    const uint16_t status = Enter("tl_TokenDetailsInfo", 0);
    // Without a completion the reply is dropped, and the caller still gets the accepted status.
    if (status != EC_NO_ERROR || !completion)
        return status;
    uint16_t delivered = 0;
    std::vector<nftTokenInfoReplyS> collections;
    {
        // Read after the gate, so a reply set while the call is held is the one delivered.
        std::lock_guard<std::mutex> lock(T().mutex);
        delivered = T().detailsStatus;
        collections = T().details;
    }
    // Works on copies with the lock released, because a completion may set a new reply or call
    // another export here, and locking the same mutex twice on one thread would deadlock.
    completion(delivered, collections);
    return status;
}

// The names asked for are neither recorded nor matched: the scripted pairs are delivered whatever
// the request was.
TL_EXPORT uint16_t tl_ResolveName(const std::string*, const std::vector<std::string>*,
                                  tlResolveNameCompletion completion)
{
    using namespace fakelib;
    const uint16_t status = Enter("tl_ResolveName", 0);
    if (status != EC_NO_ERROR || !completion)
        return status;
    uint16_t delivered = 0;
    std::vector<std::pair<std::string, std::string>> resolved;
    {
        std::lock_guard<std::mutex> lock(T().mutex);
        delivered = T().namesStatus;
        resolved = T().names;
    }
    completion(delivered, resolved);
    return status;
}

TL_EXPORT uint16_t tl_ResolveAddress(const std::string*, const std::vector<std::string>*,
                                     tlResolveAddressCompletion completion)
{
    using namespace fakelib;
    // As in the name lookup, the request is ignored, and this status decides only whether the
    // completion runs.
    const uint16_t status = Enter("tl_ResolveAddress", 0);
    if (status != EC_NO_ERROR || !completion)
        return status;
    uint16_t delivered = 0;
    std::vector<resolveAddressS> resolved;
    {
        std::lock_guard<std::mutex> lock(T().mutex);
        delivered = T().addressesStatus;
        resolved = T().addresses;
    }
    completion(delivered, resolved);
    return status;
}

TL_EXPORT uint16_t tl_EvmChainList(const std::string*, tlEvmChainListCompletion completion)
{
    using namespace fakelib;
    const uint16_t status = Enter("tl_EvmChainList", 0);
    if (status != EC_NO_ERROR || !completion)
        return status;
    uint16_t delivered = 0;
    std::vector<evmChainInfoS> chains;
    {
        std::lock_guard<std::mutex> lock(T().mutex);
        delivered = T().chainsStatus;
        chains = T().chains;
    }
    // Delivered on the caller's thread, so the completion has finished by the time the export
    // returns.
    completion(delivered, chains);
    return status;
}

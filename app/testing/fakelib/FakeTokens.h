#pragma once
// The controls of the fake's token, name and chain-list exports
// (FakeTokenExports.cpp), beside those of FakeLibrary.h. Each export answers
// its scripted status (setStatuses). A completion export that answers
// anything but 0x9000 has refused the request and never runs its completion;
// one that answers 0x9000 runs it inside the call, before returning, with
// the reply set here. The token search writes its records on 0x9000.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "devicelib/api/tarvolib.h"

namespace fakelib {

struct TokenSearchCall {
    std::string typeName;
    std::string contractAddress;
    std::string address;
    std::string nameContains;
    bool signedBlob = true;
};

struct TokenDetailsCall {
    uint32_t walletType = 0;
    tlTokenDetailsRequest request;
};

void setTokenDetailsReply(uint16_t status, std::vector<nftTokenInfoReplyS> collections);
void setResolveNameReply(uint16_t status, std::vector<std::pair<std::string, std::string>> resolved);
void setResolveAddressReply(uint16_t status, std::vector<resolveAddressS> resolved);
void setEvmChainListReply(uint16_t status, std::vector<evmChainInfoS> chains);
void setTokenSearchReply(std::vector<tokenInfoS> tokens);
std::vector<TokenSearchCall> tokenSearchCalls();
std::vector<TokenDetailsCall> tokenDetailsCalls();
void resetTokens();

}  // namespace fakelib

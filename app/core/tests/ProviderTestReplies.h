#pragma once
// The replies of the local services used by tst_tslib_providers.cpp, kept out
// of the test's source, which moc reads.

#include <string>

namespace providertest {

// The node service's envelope around a reply body.
inline std::string Node(const std::string& body)
{
    return R"({"json":{"errorCode":null,"responseBody":)" + body + R"(,"metadata":{"providedBy":"node-test"}}})";
}
// The service's refusal: "record not found", which the library reads as 0x6A83.
inline std::string NotFound(const std::string& body)
{
    return R"({"json":{"errorCode":3011,"responseBody":)" + body + R"(,"metadata":{"providedBy":"node-test"}}})";
}
// An RPC node's answer to eth_chainId: BNB Smart Chain (56).
inline const std::string kChain56 = R"({"json":{"jsonrpc":"2.0","id":1,"result":"0x38"}})";
inline const std::string kVerified =
    Node(R"([{"accountName":"alice","status":"Valid"},{"accountName":"bob","status":"Invalid"}])");
inline const std::string kVerifyBody =
    R"({"accounts":[{"accountName":"alice","ownerPubKey":"EOS6o","activePubKey":"EOS6a"},)"
    R"({"accountName":"bob","ownerPubKey":"","activePubKey":""}]})";

}  // namespace providertest

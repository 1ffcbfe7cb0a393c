#pragma once
// The node service's replies and requests used by tst_tslib_tokens.cpp.
// Texts holding an address are plain literals: moc, which reads the test and
// what it includes, takes the double slash inside a raw string for the start
// of a comment.

#include <string>

namespace tokentest {

// The node service's envelope around a reply body.
inline std::string Node(const std::string& body)
{
    return R"({"json":{"errorCode":null,"responseBody":)" + body + R"(,"metadata":{"providedBy":"node-test"}}})";
}
// The service's refusal: "record not found", which the library reads as 0x6A83.
inline std::string NotFound()
{
    return R"({"json":{"errorCode":3011,"responseBody":[],"metadata":{"providedBy":"node-test"}}})";
}


inline const std::string kCatsCollection = Node(R"([{"contract":"0xAbC0000000000000000000000000000000000001","name":"Cats",)"
                            "\"description\":\"A collection\",\"imageUrl\":\"https://img/c\",\"projectUrl\":\"https://cats\","
                            R"("sourceInfo":"src","items":[{"id":"000a","name":"Cat a","description":"ten",)"
                            "\"imageUrl\":\"https://img/a\",\"sourceInfo\":\"sa\"},{\"id\":\"0000\",\"name\":\"Cat 0\",\"description\":\"zero\",\"imageUrl\":\"https://img/0\",\"sourceInfo\":\"s0\"},"
                            "{\"id\":\"00ff00\",\"name\":\"Cat ff00\",\"description\":\"many\",\"imageUrl\":\"https://img/f\",\"sourceInfo\":\"sf\"}]}]");
inline const std::string kTwoNamesForOneAddress = Node(R"([{"name":"vitalik.eth","address":"0xd8dA6BF26964aF9D7eEd9e03E53415D37aA96045","provider":"ENS____1"},)"
                            R"({"name":"vitalik.crypto","address":"0xd8dA6BF26964aF9D7eEd9e03E53415D37aA96045","provider":"OTHER___"},)"
                            R"({"name":"brad.crypto","address":"0x8aaD44321A86b170879d7A244c1e8d360c99DdA8","provider":"UNSTDOM1"}])");
inline const std::string kOneNameTwice = Node(R"([{"crypto":"ETH","name":"a.eth","address":"0x1111111111111111111111111111111111111111"},)"
                            R"({"crypto":"ETH","name":"a.eth","address":"0x2222222222222222222222222222222222222222"}])");
inline const std::string kBnbChain = Node(R"([{"name":"BNB Smart Chain","shortName":"bnb","chainId":56,"decimals":18,"testnet":false,)"
                            "\"status\":1,\"rpc\":[\"https://bsc-dataseed.bnbchain.org\",\"https://bsc.drpc.org\"],"
                            "\"explorer\":[{\"name\":\"bscscan\",\"url\":\"https://bscscan.com\"}]}]");
inline const std::string kDai = Node(R"([{"contractAddress":"ETH~ERC20~0x6B175474E89094C44Da98b954EedeAC495271d0F","name":"Dai",)"
                            R"("shortName":"DAI","decimals":18,"isDeprecated":true,"canTransferTo":["ETH","MATIC"],)"
                            R"("type":1}])");

inline const std::string kErc721Contract = R"("contract":"ETH~ERC721~0xAbC0000000000000000000000000000000000001")";
inline const std::string kAddressBodyStart = R"({"crypto":"ETH","address":")";
inline const std::string kNameBody = R"({"crypto":"ETH","names":"a.eth"})";


}  // namespace tokentest

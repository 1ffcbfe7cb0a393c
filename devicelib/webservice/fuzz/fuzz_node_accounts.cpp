// Reply bodies of the node service's token and account calls, as outside
// input: the token search (with its 192-byte signed-blob field), the NFT
// collection details, the account existence flag and the EOS account
// verification, whose results must stay within the caller's count. The first
// byte picks the count; the rest is the body.

#include "devicelib/webservice/WebServiceQuennic.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    AsioReplyS reply;
    reply.data.assign(data + 1, data + size);
    reply.statusCode = 200;

    std::vector<tokenInfoS> tokens;
    WebServiceQuennic::ReadTokenSearchReply(&reply, &tokens);
    for (const tokenInfoS& token : tokens)
        if (token.signedBlobLength > sizeof token.signedBlob)
            __builtin_trap();

    std::vector<nftTokenInfoReplyS> collections;
    const uint16_t details = WebServiceQuennic::ReadTokenDetailsReply(&reply, &collections);
    if (details != EC_NO_ERROR && !collections.empty())
        __builtin_trap();

    bool exists = false;
    WebServiceQuennic::ReadAddressExistsReply(&reply, &exists);

    // Four requested names, a count of 0 to 4 and a guard word behind it,
    // which no answer may reach.
    static const std::vector<std::string> names = {"alice", "bob", "alice", "carol"};
    const uint32_t count = data[0] % 5;
    std::vector<uint32_t> results(count + 1, 0xDEADBEEF);
    WebServiceQuennic::ReadVerifyAccountsReply(&reply, names, results.data(), count);
    if (results[count] != 0xDEADBEEF)
        __builtin_trap();
    for (uint32_t i = 0; i < count; ++i)
        if (results[i] != 0xDEADBEEF && results[i] > 3)
            __builtin_trap();
    return 0;
}

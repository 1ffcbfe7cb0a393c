/*
 * Builds a table of URLs, each paired with the exact text expected once secrets are masked as ***.
 * The rows come in two groups: first URLs that must change, then URLs whose expected text equals
 * the input, so a rule that masks too much fails just as one that masks too little. Several token
 * texts are shared between the groups, which makes the surrounding path decide the outcome rather
 * than the shape of the token. The table is built anew on each call and holds no shared state.
 */
#pragma once
// URL forms and how each must read once redacted: the HTTP client's log lines
// and the uploaded debug log go through the same rule, so both tests walk this
// one table.

#include <string>
#include <vector>

namespace wstest {

// One row of the table. The two URLs own their text because many are joined from pieces at run
// time.
struct UrlRedactionCase {
    // Label for failure messages, pointing at a string literal, so it needs no owner.
    const char* form;
    std::string url;
    // Full expected text, not just the masked part, so damage to the rest of the URL shows up too.
    std::string redacted;
};

// Inline, so that several test sources can include this header without clashing definitions. To
// add a row that must stay readable, write the same text in both URL fields.
inline std::vector<UrlRedactionCase> UrlRedactionCases()
{
    const std::string hex32 = "0123456789abcdef0123456789abcdef";
    // Used on both sides of the rule: alone in a path it is masked, but behind "/address/0x" it
    // stays. The 64-digit text below does the same as a key after "/eth/" and as a hash after
    // "/tx/".
    const std::string hex40 = "4f2a9c1e7b3d5a8f6e0c2b4d9a1f3e5c7b8d0a2e";
    const std::string hex64 = "9a3f5c2e1b7d4a6f8e0c9b2d4f6a8c1e3b5d7f9a0c2e4b6d8f1a3c5e7b9d0f2a";
    const std::string base58 = "5Kb8kLf9zgWQnogidDA76MzPL6TsZZY36hWXMssSzNyd";  // 44 characters
    // Shows that a rule cannot demand a digit before it takes a long mixed-case segment for a
    // token.
    const std::string base58Letters = "KbkLfzgWQnogidDAMzPLTsZZYhWXMssS";   // 32, no digit
    // 43 characters with '-' and '_' among them; a rule that split segments at those signs would
    // see only shorter pieces.
    const std::string base64url = "q3Z_x-9VbT2mK8rLwP4nYc7hD1sF6gJ0aE5uIoRt-Xk";
    // Its longest run of hex digits is 12, shorter than the 16 digits of the "short hex" row that
    // stays, so the dashed form has to be recognised as a whole.
    const std::string uuid = "3f9c2a7e-1b4d-4e8a-9c6f-2d5b7a1e0f3c";
    const std::string alchemy = "Zq8Xw3Lk2Vb9Nm4Pt7Rs1Yc6Hd0Gf5Ja";
    // Masking can take in more than the token: "key-" plus 64 hex digits plus ".json" becomes
    // "***.json", losing the prefix but keeping the extension.
    return {
        // Access tokens in the path, wherever they stand.
        {"40 hex digits as the only segment", "https://x.quiknode.pro/" + hex40 + "/",
         "https://x.quiknode.pro/***/"},
        {"64 hex digits after a network name", "https://rpc.ankr.com/eth/" + hex64, "https://rpc.ankr.com/eth/***"},
        {"32 hex digits after a version", "https://mainnet.infura.io/v3/" + hex32, "https://mainnet.infura.io/v3/***"},
        {"32 hex digits, more path after", "https://nd-101-202-303.p2pify.com/" + hex32 + "/ext/bc/C/rpc",
         "https://nd-101-202-303.p2pify.com/***/ext/bc/C/rpc"},
        {"base-58 token", "https://node.example/rpc/" + base58, "https://node.example/rpc/***"},
        {"base-58 token without a digit", "https://node.example/" + base58Letters + "/",
         "https://node.example/***/"},
        {"base-64url token", "https://node.example/" + base64url, "https://node.example/***"},
        {"UUID as a key", "https://eth-mainnet.blastapi.io/" + uuid, "https://eth-mainnet.blastapi.io/***"},
        {"mixed-case key after a version", "https://eth-mainnet.g.alchemy.com/v2/" + alchemy,
         "https://eth-mainnet.g.alchemy.com/v2/***"},
        {"token as a host name label", "https://" + hex32 + ".rpc.example/", "https://***.rpc.example/"},
        {"token inside a segment", "https://node.example/key-" + hex64 + ".json", "https://node.example/***.json"},
        {"token in the path and a query", "https://node.example/" + hex40 + "/rpc?chain=1&auth=" + hex32,
         "https://node.example/***/rpc?chain=1&auth=***"},
        // Credential query names besides the key and token names.
        {"auth, authorization, sig, signature",
         "https://h.example/api?auth=a1&Authorization=Bearer%20b2&sig=c3&Signature=d4&n=5",
         "https://h.example/api?auth=***&Authorization=***&sig=***&Signature=***&n=5"},
        // Names in capitals, as some providers spell them: the C library of
        // a Turkish locale folds 'I' to no 'i' (the tests' tr_TR runs).
        {"credential names in capitals",
         "https://h.example/api?SIG=h8&SIGNATURE=i9&AUTHORIZATION=j0&CLIENT_SECRET=k1&API_KEY=l2&ID=7",
         "https://h.example/api?SIG=***&SIGNATURE=***&AUTHORIZATION=***&CLIENT_SECRET=***&API_KEY=***&ID=7"},
        {"access_token and a prefixed auth name", "https://h.example/api?access_token=e5&x-auth=f6&basicAuth=g7",
         "https://h.example/api?access_token=***&x-auth=***&basicAuth=***"},
        // Public values and ordinary words stay readable.
        {"Bitcoin address as the subject",
         "https://blockstream.example/api/address/bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq/utxo",
         "https://blockstream.example/api/address/bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq/utxo"},
        {"EVM address as the subject", "https://h.example/api/v2/address/0x" + hex40 + "?details=basic",
         "https://h.example/api/v2/address/0x" + hex40 + "?details=basic"},
        {"base-58 address as the subject", "https://h.example/v1/btc/main/addrs/1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa/full",
         "https://h.example/v1/btc/main/addrs/1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa/full"},
        {"Tron account", "https://api.trongrid.example/v1/accounts/TJRabPrwbZy45sbavfcjinPJC18kjpRTv8",
         "https://api.trongrid.example/v1/accounts/TJRabPrwbZy45sbavfcjinPJC18kjpRTv8"},
        {"Stellar account", "https://horizon.example/accounts/GAAZI4TCR3TY5OJHCTJC2A4QSY6CJWJH5IAJTGKIN2ER7LBNVKOCCWN7",
         "https://horizon.example/accounts/GAAZI4TCR3TY5OJHCTJC2A4QSY6CJWJH5IAJTGKIN2ER7LBNVKOCCWN7"},
        {"transaction hash as the subject", "https://h.example/api/tx/" + hex64,
         "https://h.example/api/tx/" + hex64},
        {"transactions of a hash", "https://horizon.example/transactions/" + hex64 + "?limit=1",
         "https://horizon.example/transactions/" + hex64 + "?limit=1"},
        {"a long number", "https://h.example/nft/token/115792089237316195423570985008687907853269984665640564039457",
         "https://h.example/nft/token/115792089237316195423570985008687907853269984665640564039457"},
        {"long words", "https://h.example/api-live/blockChain/application/getting-started-with-the-node-service",
         "https://h.example/api-live/blockChain/application/getting-started-with-the-node-service"},
        {"short hex", "https://h.example/x/0123456789abcdef", "https://h.example/x/0123456789abcdef"},
        {"ordinary query", "https://h.example/api?module=account&action=txlist&page=2",
         "https://h.example/api?module=account&action=txlist&page=2"},
    };
}

}  // namespace wstest

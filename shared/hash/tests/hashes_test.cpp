#include "shared/hash/Hashes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string Hex(const uint8_t* p, size_t n)
{
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}

std::string Hex(const std::vector<uint8_t>& v) { return Hex(v.data(), v.size()); }

// The generated messages of tests/data/make_vectors.py: byte i is (i * 7 + 3) mod 256.
std::vector<uint8_t> Message(size_t n)
{
    std::vector<uint8_t> m(n);
    for (size_t i = 0; i < n; ++i)
        m[i] = static_cast<uint8_t>((i * 7 + 3) % 256);
    return m;
}

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

std::vector<uint8_t> Unhex(const std::string& hex)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return out;
}

} // namespace

// "abc": FIPS 180-4 examples (SHA-256, SHA-512), FIPS 202 examples (SHA3-256),
// the RIPEMD-160 authors' page, and pycryptodome for Keccak-256.
TEST(Hashes, AbcReferenceValues)
{
    const auto abc = Bytes("abc");
    EXPECT_EQ(Hex(TSHash::Sha256(abc)), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hex(TSHash::Sha512(abc)),
              "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
              "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
    EXPECT_EQ(Hex(TSHash::Sha3_256(abc)), "3a985da74fe225b2045c172d6bd390bd855f086e3e9d525b46bfe24511431532");
    EXPECT_EQ(Hex(TSHash::Ripemd160(abc)), "8eb208f7e05d987a9b044a8e98c6b087f15a0bfc");
    EXPECT_EQ(Hex(TSHash::Keccak256(abc)), "4e03657aea45a94fc7d47ba826c8d667c0d1e6e33a64a036ec44f58fa12d6c45");
}

// EIP-155's example: the signing hash of the unsigned legacy transaction
// (nonce 9, gas price 20 gwei, gas 21000, to 0x3535..., 1 ether, chain id 1).
TEST(Hashes, Keccak256Eip155SigningHash)
{
    EXPECT_EQ(Hex(TSHash::Keccak256(Unhex("ec098504a817c800825208943535353535353535353535353535353535353535"
                                          "880de0b6b3a764000080018080"))),
              "daf5a779ae972f972197303d7b574746c7ef83eadac0f2791ad23db92e4c8e53");
}

// Lengths around the 136-byte rate, where padding spills into a second block
// or fills the last byte of one (pycryptodome, keccak digest_bits=256).
TEST(Hashes, Keccak256AroundTheRate)
{
    struct Case {
        size_t length;
        const char* digest;
    };
    const Case cases[] = {
        {0, "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470"},
        {1, "69c322e3248a5dfc29d73c5b0553b0185a35cd5bb6386747517ef7e53b15e287"},
        {135, "00ef96af9cf4b24c7f269d922294444a197d0a33638c2e56634c57e892103a8f"},
        {136, "742061bcad767ed4c4f5883b1dcb1aad11afdcc140dc469d953759b127b9f9ed"},
        {137, "e3371f61e770abf254c34239c3b0099ad90594507415bc81dd0a10b9692bbf2a"},
        {272, "ac141fd7b0a0ffcd2e967254d508da3ec616596493c36fa304425647d90e6de5"},
        {1000, "80cdc8dd52cbb3dbaea8f383209893fa2bb52efbd5aedbb4b26dcfe307fcdc9b"},
    };
    for (const auto& c : cases) {
        const auto m = Message(c.length);
        uint8_t out[32];
        TSHash::Keccak256(m.data(), m.size(), out);
        EXPECT_EQ(Hex(out, 32), c.digest) << "length " << c.length;
        EXPECT_EQ(Hex(TSHash::Keccak256(m)), c.digest) << "length " << c.length;
    }
}

// Lengths around the 64- and 128-byte blocks of SHA-2 and the 136-byte rate
// of SHA3-256 (Python hashlib).
TEST(Hashes, LibraryHashesAgainstHashlib)
{
    struct Case {
        size_t length;
        const char *sha256, *sha512, *sha3, *ripemd;
    };
    const Case cases[] = {
        {0, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
         "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e",
         "a7ffc6f8bf1ed76651c14756a061d662f580ff4de43b49fa82d80a4b80f8434a", "9c1185a5c5e9fc54612808977ee8f548b2258d31"},
        {1, "084fed08b978af4d7d196a7446a86b58009e636b611db16211b65a9aadff29c5",
         "e45bf5817ddf94aa2f7a407071f0eedc6beb98f768b4cd33d1176d44d1563a45a5d7212290eb7670c6786b13591aedac86478993895e8b24e612014abaa6ba04",
         "e3ed56bd086d8958483a12734fa0ae7f5c8bb160ef9092c67e82ed9b19e4c7b2", "b2afadd73b9922f395573a52e7032b7597ff8c3e"},
        {111, "67d9492e628fd376e0b2efec8ca2b99b123e202cf620deb270728df979b2f73e",
         "68cffa6d0d76f309c9ce0d35280939f8e25990c43b7b086ccdf709be35b07d4ddba599541ff2b1c19d34ea49aeafb9659adb7ac3c0b078bb30a22d57fc6687ef",
         "1fc816a1c9bfb6fee349fb661b97d87a1adce7a3ec7a584de1fd9105cbd2d0a1", "532544f4ba1b6d35a284c52f5f1ec53aaa48c525"},
        {112, "96b928cff8528dbb99602c709a65b846cb6467acb8b722f0d758e4dc27bfc508",
         "d0865c524d1dddf7c23b799c413f5adcd7caefd3f66a9b49750ec81066012c25a8bcf94ddea6dc525691673097ca40e0101e897fc97218cfdb0704084e2bef4b",
         "b2826938a19cca0b3f31274fa0d6dd36424508d245a16722a7b443efcfc167af", "68caa6dbab23278435671ba42bbf6258310636e6"},
        {127, "a8d23e75d936f303d248888d9b165ee543f4cbafcad3c9dd2a79bd84faa11d07",
         "e0b6a20f1c0c88970a9340152cd5a1c1ecf3d3b8de55102741879438079473540133b812706e5dbec322c8c9523b6fc8c6d16ee626e87ad5fe3d2916afedc369",
         "31578857f28c795c37ceb9bfffd3d24267d338e622927ae128330a5b07f22358", "0c8d2fd036279a926ff6a4e51a2c0aa6e2f7306f"},
        {128, "d2742f1f4ac6bb7ca2b239ee18402ba8b3f9f8e652d2a72973c2b9ba11c08cf6",
         "99b16f17aa0b969a5b8f08f367719d516e330ccd2660b6f0688ec031dbc783de50a1cd185a2568dba75070a2403d17d4741d163578515dfd2ff756ddfe4d47b1",
         "fcb6ea7388b68266e5df9f9beaf980fca55fdc6393f4d97ce1bcb2096eb4a975", "0612b629dd5aedbd608df63782bac221b62336df"},
        {129, "307f8fc2c1622b92762e818d39a185d4d667ad49a4b07ceae1f4afa008a93ec4",
         "a1556e29185778aa5991e34b8884c840d589f0fbb4b8ed590e51e9ac4eb03a008125000db2671f8fe7f485b59a77b518670078ecb41a54b4cd02a7f1d2ca4c6d",
         "7f516cd0d670dc44936a6f7e9b67271e41d88502acb3936a02b464f9475ca2cc", "23fdfec1625b24182445d9a92643b20926d77553"},
        {1000, "1e9bc38cbf860b9ec31918b065f9b52476c549a782e0e7990bed8ce3868d2371",
         "00e36fccf193e59697a92b5ab24666ce6326d7fa16bf10832d0991ddc591112e9dfa6a636950ed9c4d67344a760654c2ff7785e1d60094d651038735b5dccabd",
         "bd8b4d76041e0135e53fab1aaf425c7b1c129d8878ffb64cc31230ccafd7dc7c", "462fa67a8f19c1df2d98cff47379ba31d681b572"},
    };
    for (const auto& c : cases) {
        const auto m = Message(c.length);
        EXPECT_EQ(Hex(TSHash::Sha256(m)), c.sha256) << "length " << c.length;
        EXPECT_EQ(Hex(TSHash::Sha512(m)), c.sha512) << "length " << c.length;
        EXPECT_EQ(Hex(TSHash::Sha3_256(m)), c.sha3) << "length " << c.length;
        EXPECT_EQ(Hex(TSHash::Ripemd160(m)), c.ripemd) << "length " << c.length;
    }
}

// An empty message may arrive as a null pointer.
TEST(Hashes, EmptyMessageWithNullPointer)
{
    uint8_t out32[32], out64[64], out20[20];
    TSHash::Sha256(nullptr, 0, out32);
    EXPECT_EQ(Hex(out32, 32), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    TSHash::Sha512(nullptr, 0, out64);
    EXPECT_EQ(Hex(out64, 64).substr(0, 16), "cf83e1357eefb8bd");
    TSHash::Sha3_256(nullptr, 0, out32);
    EXPECT_EQ(Hex(out32, 32), "a7ffc6f8bf1ed76651c14756a061d662f580ff4de43b49fa82d80a4b80f8434a");
    TSHash::Ripemd160(nullptr, 0, out20);
    EXPECT_EQ(Hex(out20, 20), "9c1185a5c5e9fc54612808977ee8f548b2258d31");
    TSHash::Keccak256(nullptr, 0, out32);
    EXPECT_EQ(Hex(out32, 32), "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470");
}

// Fed in pieces of every split (including empty ones) the context must give
// the one-shot digest.
TEST(Hashes, Sha512ContextMatchesOneShot)
{
    const auto m = Message(300);
    uint8_t expected[64];
    TSHash::Sha512(m.data(), m.size(), expected);
    for (size_t split : {size_t(0), size_t(1), size_t(64), size_t(127), size_t(128), size_t(129), size_t(300)}) {
        TSHash::Sha512Context ctx;
        ctx.update(m.data(), split);
        ctx.update(nullptr, 0);
        ctx.update(std::span<const uint8_t>(m).subspan(split));
        uint8_t got[64];
        ctx.finish(got);
        EXPECT_EQ(Hex(got, 64), Hex(expected, 64)) << "split at " << split;
    }
    // Many small pieces of uneven sizes.
    TSHash::Sha512Context ctx;
    size_t at = 0, step = 1;
    while (at < m.size()) {
        const size_t n = std::min(step, m.size() - at);
        ctx.update(m.data() + at, n);
        at += n;
        step = step * 3 % 37 + 1;
    }
    uint8_t got[64];
    ctx.finish(got);
    EXPECT_EQ(Hex(got, 64), Hex(expected, 64));
}

// The librhash set-up runs once even when the first calls race.
TEST(Hashes, FirstCallsFromManyThreads)
{
    const auto abc = Bytes("abc");
    std::vector<std::thread> threads;
    std::vector<std::string> results(8);
    for (size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] { results[i] = Hex(TSHash::Sha3_256(abc)) + Hex(TSHash::Ripemd160(abc)); });
    for (auto& t : threads)
        t.join();
    for (const auto& r : results)
        EXPECT_EQ(r, "3a985da74fe225b2045c172d6bd390bd855f086e3e9d525b46bfe24511431532"
                     "8eb208f7e05d987a9b044a8e98c6b087f15a0bfc");
}

// Wallet creation, import, removal, password change and check, copy to
// another type, and the password member of every password-bearing request,
// against the simulated device through the real channel and session.
//
// Reference values of the password members (Base58 from its definition,
// SHA-256 from hashlib) are in data/password_members.txt, made by
// data/make_password_members.py.

#include "devicelib/device/DeviceModuleHW.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/device/tests/DeviceModuleTestSupport.h"
#include "shared/tools/TSTools.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace {

using devtest::Bytes;
using devtest::FromHex;
using devtest::ModuleOnDevice;
using devtest::TestModuleHW;
using sim::SimReply;

constexpr walletTypeE kUnknownType = static_cast<walletTypeE>(0x00000FFF);
// A 42-character public id (the EIP-55 test address).
const std::string kId42 = "0x52908400098527886E0F7030069857D2E4169EE7";
const std::string kBitcoinId = "1BoatSLRHtKNngkdXEeobR76b53LETtpyT";

struct PasswordCase {
    std::vector<uint8_t> bytes;
    std::string base58;     // Base58 of the bytes
    std::string hashBase58; // Base58 of SHA-256 of that Base58 text
};

std::map<std::string, PasswordCase> LoadPasswordCases()
{
    std::map<std::string, PasswordCase> cases;
    std::ifstream file("data/password_members.txt");
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string label, hex, text, hash;
        if (!(fields >> label >> hex >> text >> hash))
            continue;
        cases[label] = {hex == "-" ? std::vector<uint8_t>{} : FromHex(hex), text == "-" ? "" : text, hash};
    }
    return cases;
}

const std::map<std::string, PasswordCase>& Cases()
{
    static const auto cases = LoadPasswordCases();
    return cases;
}

const PasswordCase& Case(const std::string& label)
{
    const auto it = Cases().find(label);
    if (it == Cases().end()) {
        ADD_FAILURE() << "no reference case " << label;
        static const PasswordCase none;
        return none;
    }
    return it->second;
}

// The member as the device expects it at a protocol version.
std::string ExpectedMember(const std::string& name, const PasswordCase& c, int32_t protocol)
{
    if (protocol <= 100)
        return "\"" + name + "\":\"" + c.base58 + "\"";
    return "\"" + name + "Hash\":\"" + c.hashBase58 + "\"";
}

class Wallets : public ModuleOnDevice {
protected:
    // A started module at a protocol version, with the start-up's requests
    // forgotten.
    TestModuleHW& Ready(int32_t protocol = 100)
    {
        auto& m = module ? *module : Start();
        EXPECT_TRUE(m.IsReady());
        m.SetProtocolNumber(protocol);
        device->ClearRequests();
        return m;
    }
    // Every request the operations sent (start-up excluded by Ready).
    std::vector<sim::SimRequest> Sent() const
    {
        std::vector<sim::SimRequest> sent;
        for (const auto& r : device->Requests())
            if (r.ins != 0x40)
                sent.push_back(r);
        return sent;
    }
};

// ---------------------------------------------------------------------------
// The password member
// ---------------------------------------------------------------------------

TEST_F(Wallets, PasswordMemberMatchesTheReferenceAtBothProtocols)
{
    auto& m = Ready();
    ASSERT_GE(Cases().size(), 7u) << "data/password_members.txt not read";
    for (const auto& [label, c] : Cases()) {
        for (const int32_t protocol : {0, 100, 101, 102}) {
            SCOPED_TRACE(label + " at protocol " + std::to_string(protocol));
            m.SetProtocolNumber(protocol);
            for (const char* name : {"password", "oldPassword", "newPassword"}) {
                EXPECT_EQ(m.PasswordMember(name, c.bytes.data(), static_cast<uint16_t>(c.bytes.size())),
                          ExpectedMember(name, c, protocol));
            }
        }
    }
    // The empty password: an empty text up to 100, the digest of the empty
    // text above (SHA-256("") = e3b0c442...).
    m.SetProtocolNumber(100);
    EXPECT_EQ(m.PasswordMember("password", nullptr, 0), R"("password":"")");
    m.SetProtocolNumber(101);
    EXPECT_EQ(m.PasswordMember("password", nullptr, 0),
              R"("passwordHash":"GKot5hBsd81kMupNCXHaqbhv3huEbxAFMLnpcX2hniwn")");
}

// The member's Base58 is computed with a wiped work buffer of its own; it
// must agree with the shared codec for every length and leading zeros.
TEST_F(Wallets, PasswordMemberBase58AgreesWithTheSharedCodec)
{
    auto& m = Ready(100);
    uint32_t state = 12345;
    for (size_t length = 0; length <= 80; ++length) {
        std::vector<uint8_t> bytes(length);
        for (size_t i = 0; i < length; ++i) {
            state = state * 1103515245u + 12345u;
            bytes[i] = static_cast<uint8_t>(state >> 16);
        }
        for (size_t i = 0; i < length && i < length % 4; ++i)
            bytes[i] = 0; // some leading zero bytes
        EXPECT_EQ(m.PasswordMember("password", bytes.data(), static_cast<uint16_t>(length)),
                  "\"password\":\"" + TSTools::EncodeBase58(bytes, B58_bitcoin) + "\"")
            << length;
    }
}

// ---------------------------------------------------------------------------
// Request texts
// ---------------------------------------------------------------------------

struct RequestRow {
    const char* why;
    std::function<uint16_t(TestModuleHW&)> call;
    uint8_t ins;
    bool marker;
    // The request with each "@" standing for the next password member.
    std::string text;
    std::vector<std::pair<std::string, std::string>> members; // name, reference case
};

std::string Expand(const RequestRow& row, int32_t protocol)
{
    std::string out;
    size_t next = 0;
    for (const char c : row.text) {
        if (c == '@' && next < row.members.size()) {
            out += ExpectedMember(row.members[next].first, Case(row.members[next].second), protocol);
            ++next;
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<RequestRow> RequestRows()
{
    static std::array<char, 600> buffer;
    static uint16_t length;
    auto pw = [](const char* label) { return &Case(label); };
    return {
        {"generation with user data and a capacity of 512",
         [=](TestModuleHW& m) {
             length = 512;
             const auto* p = pw("ascii");
             const auto* u = pw("leading_zeros");
             return m.GenerateWallet(WT_bitCoin, p->bytes.data(), uint16_t(p->bytes.size()), u->bytes.data(),
                                     uint16_t(u->bytes.size()), buffer.data(), &length, nullptr);
         },
         0x08, true, R"({"type":"BitCoin1",@,"userData":"11LiA","publicIDSize":"512"})", {{"password", "ascii"}}},
        {"generation: extra fields re-emitted compact, no user data",
         [=](TestModuleHW& m) {
             length = 64;
             const auto* p = pw("utf8");
             return m.GenerateWallet(WT_ethereum, p->bytes.data(), uint16_t(p->bytes.size()), nullptr, 0,
                                     buffer.data(), &length, " {\n \"a\" : [1, 2] ,\"b\":\"x y\" } ");
         },
         0x08, true, R"({"type":"Ethereum",@,"userData":"","publicIDSize":"64","extraFields":{"a":[1,2],"b":"x y"}})",
         {{"password", "utf8"}}},
        {"generation: empty extra fields carry no member",
         [=](TestModuleHW& m) {
             length = 100;
             return m.GenerateWallet(WT_bitCoin, nullptr, 0, nullptr, 0, buffer.data(), &length, "");
         },
         0x08, true, R"({"type":"BitCoin1",@,"userData":"","publicIDSize":"100"})", {{"password", "empty"}}},
        {"import with key and extra fields",
         [=](TestModuleHW& m) {
             length = 100;
             const auto* p = pw("high_bytes");
             const auto* u = pw("single_zero");
             const auto* k = pw("private_key");
             return m.ImportWallet(WT_ethereum, p->bytes.data(), uint16_t(p->bytes.size()), u->bytes.data(),
                                   uint16_t(u->bytes.size()), k->bytes.data(), uint16_t(k->bytes.size()),
                                   buffer.data(), &length, R"({"k":true})");
         },
         0x30, true,
         R"({"type":"Ethereum",@,"userData":"1","privateKey":"pU9CZmxPZKqcp9Y4d1kaThFkPCdTqgaXEYgJwDnnYQt","publicIDSize":"100","extraFields":{"k":true}})",
         {{"password", "high_bytes"}}},
        {"removal",
         [=](TestModuleHW& m) {
             const auto* p = pw("ascii");
             return m.RemoveWallet(WT_bitCoin, kBitcoinId.c_str(), p->bytes.data(), uint16_t(p->bytes.size()));
         },
         0x09, false, R"({"type":"BitCoin1","wallet":"1BoatSLRHtKNngkdXEeobR76b53LETtpyT",@})",
         {{"password", "ascii"}}},
        {"password change without an address sends an empty wallet",
         [=](TestModuleHW& m) {
             const auto* o = pw("ascii");
             const auto* n = pw("utf8");
             return m.ChangeWalletPassword(WT_bitCoin, nullptr, o->bytes.data(), uint16_t(o->bytes.size()),
                                           n->bytes.data(), uint16_t(n->bytes.size()));
         },
         0x0A, false, R"({"type":"BitCoin1","wallet":"",@,@})", {{"oldPassword", "ascii"}, {"newPassword", "utf8"}}},
        {"password change of one wallet",
         [=](TestModuleHW& m) {
             const auto* n = pw("leading_zeros");
             return m.ChangeWalletPassword(WT_bitCoin, kBitcoinId.c_str(), nullptr, 0, n->bytes.data(),
                                           uint16_t(n->bytes.size()));
         },
         0x0A, false, R"({"type":"BitCoin1","wallet":"1BoatSLRHtKNngkdXEeobR76b53LETtpyT",@,@})",
         {{"oldPassword", "empty"}, {"newPassword", "leading_zeros"}}},
        {"password check without an address",
         [=](TestModuleHW& m) {
             const auto* p = pw("ascii");
             return m.CheckWalletPassword(WT_bitCoin, nullptr, p->bytes.data(), uint16_t(p->bytes.size()));
         },
         0x35, false, R"({"type":"BitCoin1","wallet":"",@})", {{"password", "ascii"}}},
        {"password check of one wallet",
         [=](TestModuleHW& m) {
             const auto* p = pw("single_zero");
             return m.CheckWalletPassword(WT_ethereum, kId42.c_str(), p->bytes.data(), uint16_t(p->bytes.size()));
         },
         0x35, false, R"({"type":"Ethereum","wallet":"0x52908400098527886E0F7030069857D2E4169EE7",@})",
         {{"password", "single_zero"}}},
        {"copy to another type",
         [=](TestModuleHW& m) {
             length = 100;
             const auto* p = pw("ascii");
             return m.CopyWalletToType(WT_bitCoin, WT_ethereum, kBitcoinId.c_str(), p->bytes.data(),
                                       uint16_t(p->bytes.size()), buffer.data(), &length);
         },
         0x31, true,
         R"({"type":"BitCoin1","newType":"Ethereum","wallet":"1BoatSLRHtKNngkdXEeobR76b53LETtpyT",@})",
         {{"password", "ascii"}}},
    };
}

TEST_F(Wallets, RequestsAreSpelledByteForByte)
{
    Ready();
    for (const uint8_t ins : {0x08, 0x30, 0x31})
        device->SetReply(ins, SimReply::Ok(R"({"wallet":"0x52908400098527886E0F7030069857D2E4169EE7"})"));
    for (const uint8_t ins : {0x09, 0x0A, 0x35})
        device->SetReply(ins, SimReply::Ok());

    for (const auto& row : RequestRows()) {
        for (const int32_t protocol : {100, 101}) {
            SCOPED_TRACE(std::string(row.why) + " at protocol " + std::to_string(protocol));
            auto& m = Ready(protocol);
            EXPECT_EQ(row.call(m), 0x9000);
            const auto sent = Sent();
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].ins, row.ins);
            EXPECT_EQ(sent[0].marker, row.marker);
            EXPECT_TRUE(sent[0].encrypted);
            EXPECT_EQ(sent[0].p1, std::vector<uint8_t>{0}) << "one message, no attachments";
            EXPECT_EQ(sent[0].Text(), Expand(row, protocol));
            if (protocol > 100) {
                // Newer firmware sees neither the password nor its Base58 text.
                for (const auto& [name, label] : row.members) {
                    const auto& c = Case(label);
                    if (c.bytes.size() < 4)
                        continue; // too short to be told apart from other text
                    const std::string raw(c.bytes.begin(), c.bytes.end());
                    const std::string data(sent[0].data.begin(), sent[0].data.end());
                    EXPECT_EQ(data.find(raw), std::string::npos) << label;
                    EXPECT_EQ(data.find(c.base58), std::string::npos) << label;
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Checks before the exchange
// ---------------------------------------------------------------------------

TEST_F(Wallets, RefusedBeforeAnythingIsSent)
{
    char out[100];
    uint16_t length = sizeof out;
    const uint8_t pw[] = {'p', 'w'};
    const uint8_t key[32] = {1};
    struct Row {
        const char* why;
        std::function<uint16_t(TestModuleHW&)> call;
    } rows[] = {
        // No duplicate wallets: the device would make the key first, and the
        // caller, told to bring a buffer, would make another on the retry.
        {"generation without a result buffer",
         [&](TestModuleHW& m) { return m.GenerateWallet(WT_bitCoin, pw, 2, nullptr, 0, nullptr, &length, nullptr); }},
        {"generation without a length",
         [&](TestModuleHW& m) { return m.GenerateWallet(WT_bitCoin, pw, 2, nullptr, 0, out, nullptr, nullptr); }},
        {"generation of a type without a device name",
         [&](TestModuleHW& m) { return m.GenerateWallet(kUnknownType, pw, 2, nullptr, 0, out, &length, nullptr); }},
        {"generation with a password length but no bytes",
         [&](TestModuleHW& m) { return m.GenerateWallet(WT_bitCoin, nullptr, 2, nullptr, 0, out, &length, nullptr); }},
        {"import without a key",
         [&](TestModuleHW& m) {
             return m.ImportWallet(WT_bitCoin, pw, 2, nullptr, 0, nullptr, 32, out, &length, nullptr);
         }},
        {"import of an empty key",
         [&](TestModuleHW& m) { return m.ImportWallet(WT_bitCoin, pw, 2, nullptr, 0, key, 0, out, &length, nullptr); }},
        {"import without a result buffer",
         [&](TestModuleHW& m) {
             return m.ImportWallet(WT_bitCoin, pw, 2, nullptr, 0, key, 32, nullptr, &length, nullptr);
         }},
        {"import without a length",
         [&](TestModuleHW& m) { return m.ImportWallet(WT_bitCoin, pw, 2, nullptr, 0, key, 32, out, nullptr, nullptr); }},
        {"import of a type without a device name",
         [&](TestModuleHW& m) {
             return m.ImportWallet(kUnknownType, pw, 2, nullptr, 0, key, 32, out, &length, nullptr);
         }},
        {"removal without an address",
         [&](TestModuleHW& m) { return m.RemoveWallet(WT_bitCoin, nullptr, pw, 2); }},
        {"removal with an empty address", [&](TestModuleHW& m) { return m.RemoveWallet(WT_bitCoin, "", pw, 2); }},
        {"removal of a type without a device name",
         [&](TestModuleHW& m) { return m.RemoveWallet(kUnknownType, kBitcoinId.c_str(), pw, 2); }},
        {"password change of a type without a device name",
         [&](TestModuleHW& m) { return m.ChangeWalletPassword(kUnknownType, nullptr, pw, 2, pw, 2); }},
        {"password change with a new length but no bytes",
         [&](TestModuleHW& m) { return m.ChangeWalletPassword(WT_bitCoin, nullptr, pw, 2, nullptr, 5); }},
        {"password check of a type without a device name",
         [&](TestModuleHW& m) { return m.CheckWalletPassword(kUnknownType, nullptr, pw, 2); }},
        {"copy without an address",
         [&](TestModuleHW& m) { return m.CopyWalletToType(WT_bitCoin, WT_ethereum, nullptr, pw, 2, out, &length); }},
        {"copy with an empty address",
         [&](TestModuleHW& m) { return m.CopyWalletToType(WT_bitCoin, WT_ethereum, "", pw, 2, out, &length); }},
        {"copy from a type without a device name",
         [&](TestModuleHW& m) {
             return m.CopyWalletToType(kUnknownType, WT_ethereum, kBitcoinId.c_str(), pw, 2, out, &length);
         }},
        {"copy to a type without a device name",
         [&](TestModuleHW& m) {
             return m.CopyWalletToType(WT_bitCoin, kUnknownType, kBitcoinId.c_str(), pw, 2, out, &length);
         }},
        // The copy is a new wallet too: the caller must be able to see it.
        {"copy without a result buffer",
         [&](TestModuleHW& m) {
             return m.CopyWalletToType(WT_bitCoin, WT_ethereum, kBitcoinId.c_str(), pw, 2, nullptr, &length);
         }},
        {"copy without a length",
         [&](TestModuleHW& m) {
             return m.CopyWalletToType(WT_bitCoin, WT_ethereum, kBitcoinId.c_str(), pw, 2, out, nullptr);
         }},
    };
    auto& m = Ready();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        device->ClearRequests();
        length = sizeof out;
        EXPECT_EQ(row.call(m), 0x6AF0);
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(length, sizeof out) << "the length is left alone";
    }
}

// Caller JSON must be exactly one object; anything else could end the
// request's own object or add members to it, so it is refused unsent.
TEST_F(Wallets, ExtraFieldsThatAreNotOneObjectAreRefused)
{
    const char* refused[] = {
        "[1]",    "1",       "\"text\"", "null", " ",   "{",       "}", R"({"a":1} {"b":2})", R"({"a":1},"type":"X")",
        R"({"a":1}})", R"({"a":})", "{'a':1}",
    };
    char out[100];
    const uint8_t key[32] = {7};
    auto& m = Ready();
    for (const char* extra : refused) {
        SCOPED_TRACE(extra);
        device->ClearRequests();
        uint16_t length = sizeof out;
        EXPECT_EQ(m.GenerateWallet(WT_bitCoin, nullptr, 0, nullptr, 0, out, &length, extra), 0x6AF0);
        EXPECT_EQ(m.ImportWallet(WT_bitCoin, nullptr, 0, nullptr, 0, key, 32, out, &length, extra), 0x6AF0);
        EXPECT_TRUE(Sent().empty());
    }
}

// ---------------------------------------------------------------------------
// Replies of creation and import
// ---------------------------------------------------------------------------

TEST_F(Wallets, CreationAndImportReadTheirReply)
{
    struct Row {
        const char* why;
        SimReply reply;
        uint16_t capacity;
        uint16_t status;
        uint16_t length;      // outLength afterwards
        const char* id;       // the text copied, nullptr when nothing is
    } rows[] = {
        {"a 42-character id with a capacity of 512", SimReply::Ok(R"({"wallet":")" + kId42 + "\"}"), 512, 0x9000,
         43, kId42.c_str()},
        {"an id that fits exactly", SimReply::Ok(R"({"wallet":")" + kId42 + "\"}"), 43, 0x9000, 43, kId42.c_str()},
        // The device made the wallet but the library's own check finds the
        // buffer one byte short: the caller learns the size.
        {"an id one byte too long", SimReply::Ok(R"({"wallet":")" + kId42 + "\"}"), 42, 0x6700, 43, nullptr},
        {"a byte-order mark before the reply", SimReply::Ok("\xEF\xBB\xBF{\"wallet\":\"" + kBitcoinId + "\"}"), 100,
         0x9000, 35, kBitcoinId.c_str()},
        {"the device's own length answer", SimReply::Status(0x6700, R"({"neededSize":600})"), 512, 0x6700, 600,
         nullptr},
        {"only the low 16 bits of the size needed", SimReply::Status(0x6700, R"({"neededSize":65543})"), 512,
         0x6700, 7, nullptr},
        {"a length answer without the size", SimReply::Status(0x6700, R"({"size":600})"), 512, 0x6A80, 512, nullptr},
        {"a length answer whose size is text", SimReply::Status(0x6700, R"({"neededSize":"600"})"), 512, 0x6A80, 512,
         nullptr},
        {"a length answer with no data", SimReply::Status(0x6700), 512, 0x6602, 512, nullptr},
        {"a reply without the wallet", SimReply::Ok(R"({"publicId":"x"})"), 512, 0x6A80, 512, nullptr},
        {"a wallet that is not text", SimReply::Ok(R"({"wallet":42})"), 512, 0x6A80, 512, nullptr},
        {"a reply that is an array", SimReply::Ok(R"(["wallet"])"), 512, 0x6A80, 512, nullptr},
        {"a reply that is not JSON", SimReply::Ok("wallet=1Boat"), 512, 0x6602, 512, nullptr},
        {"a success with no data", SimReply::Ok(), 512, 0x6602, 512, nullptr},
        {"a wallet text with a zero byte in it", SimReply::Ok(R"({"wallet":"1Bo\u0000at"})"), 512, 0x6A80, 512,
         nullptr},
        {"a refusal on the device", SimReply::Status(0x6985), 512, 0x6985, 512, nullptr},
        {"a refusal with data", SimReply::Status(0x6A88, R"({"wallet":"x"})"), 512, 0x6A88, 512, nullptr},
        {"the final reply after the user confirmed",
         SimReply::Pending(2, SimReply::Ok(R"({"wallet":")" + kBitcoinId + "\"}")), 100, 0x9000, 35,
         kBitcoinId.c_str()},
    };
    const uint8_t key[32] = {1, 2, 3};
    auto& m = Ready();
    for (const auto& row : rows) {
        for (const bool import : {false, true}) {
            SCOPED_TRACE(std::string(row.why) + (import ? " (import)" : " (generation)"));
            device->SetReply(import ? 0x30 : 0x08, row.reply);
            std::array<char, 700> out;
            out.fill('X');
            uint16_t length = row.capacity;
            const uint16_t status =
                import ? m.ImportWallet(WT_ethereum, nullptr, 0, nullptr, 0, key, 32, out.data(), &length, nullptr)
                       : m.GenerateWallet(WT_ethereum, nullptr, 0, nullptr, 0, out.data(), &length, nullptr);
            EXPECT_EQ(status, row.status);
            EXPECT_EQ(length, row.length);
            if (row.id) {
                const size_t n = std::strlen(row.id);
                EXPECT_EQ(std::string(out.data(), n), row.id);
                EXPECT_EQ(out[n], '\0') << "the zero byte after the text";
                EXPECT_EQ(out[n + 1], 'X') << "nothing written after it";
            } else {
                EXPECT_EQ(out[0], 'X') << "nothing copied";
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Replies of the copy
// ---------------------------------------------------------------------------

TEST_F(Wallets, CopyReadsItsReply)
{
    struct Row {
        const char* why;
        SimReply reply;
        uint16_t capacity;
        uint16_t status;
        uint16_t length;
        bool copied;
    } rows[] = {
        {"the id fits exactly, without a zero byte", SimReply::Ok(R"({"wallet":")" + kId42 + "\"}"), 42, 0x9000, 42,
         true},
        {"a larger buffer", SimReply::Ok(R"({"wallet":")" + kId42 + "\"}"), 512, 0x9000, 42, true},
        {"one byte short", SimReply::Ok(R"({"wallet":")" + kId42 + "\"}"), 41, 0x6700, 42, false},
        {"no wallet", SimReply::Ok("{}"), 100, 0x6A80, 100, false},
        {"not JSON", SimReply::Ok("}{"), 100, 0x6602, 100, false},
        // Only creation and import read a length answer; here it is the
        // device's status like any other.
        {"the device's length answer", SimReply::Status(0x6700, R"({"neededSize":5})"), 100, 0x6700, 100, false},
        {"a refusal", SimReply::Status(0x6982), 100, 0x6982, 100, false},
    };
    const uint8_t pw[] = {'x'};
    auto& m = Ready();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        device->SetReply(0x31, row.reply);
        std::array<char, 600> out;
        out.fill('X');
        uint16_t length = row.capacity;
        EXPECT_EQ(m.CopyWalletToType(WT_bitCoin, WT_ethereum, kBitcoinId.c_str(), pw, 1, out.data(), &length),
                  row.status);
        EXPECT_EQ(length, row.length);
        if (row.copied) {
            EXPECT_EQ(std::string(out.data(), 42), kId42);
            EXPECT_EQ(out[42], 'X') << "no zero byte after a copied id";
        } else {
            EXPECT_EQ(out[0], 'X');
        }
    }
}

// ---------------------------------------------------------------------------
// Removal, password change and check: the device's status, data unread
// ---------------------------------------------------------------------------

TEST_F(Wallets, StatusOnlyOperationsPassTheDeviceStatus)
{
    const uint8_t pw[] = {'x'};
    const std::pair<uint8_t, std::function<uint16_t(TestModuleHW&)>> ops[] = {
        {0x09, [&](TestModuleHW& m) { return m.RemoveWallet(WT_bitCoin, kBitcoinId.c_str(), pw, 1); }},
        {0x0A, [&](TestModuleHW& m) { return m.ChangeWalletPassword(WT_bitCoin, nullptr, pw, 1, pw, 1); }},
        {0x35, [&](TestModuleHW& m) { return m.CheckWalletPassword(WT_bitCoin, kBitcoinId.c_str(), pw, 1); }},
    };
    const SimReply replies[] = {
        SimReply::Ok(), SimReply::Ok("not JSON at all"), SimReply::Status(0x6982), SimReply::Status(0x6A88, "{}"),
        SimReply::Status(0x6700), SimReply::Pending(2, SimReply::Status(0x6985)),
    };
    auto& m = Ready();
    for (const auto& [ins, call] : ops) {
        for (const auto& reply : replies) {
            SCOPED_TRACE(testing::Message() << "INS " << int(ins) << " status " << std::hex << reply.status);
            device->SetReply(ins, reply);
            EXPECT_EQ(call(m), reply.status);
        }
    }
}

// A read time-out is the channel's 0x6700 with no data: creation and import
// have no JSON to read (0x6602); the others pass the status on.
TEST_F(Wallets, ReadTimeOut)
{
    char out[100];
    const uint8_t pw[] = {'x'};
    const uint8_t key[32] = {1};
    struct Row {
        uint8_t ins;
        std::function<uint16_t(TestModuleHW&, uint16_t*)> call;
        uint16_t status;
    } rows[] = {
        {0x08, [&](TestModuleHW& m, uint16_t* l) { return m.GenerateWallet(WT_bitCoin, pw, 1, nullptr, 0, out, l, nullptr); },
         0x6602},
        {0x30,
         [&](TestModuleHW& m, uint16_t* l) {
             return m.ImportWallet(WT_bitCoin, pw, 1, nullptr, 0, key, 32, out, l, nullptr);
         },
         0x6602},
        {0x09, [&](TestModuleHW& m, uint16_t*) { return m.RemoveWallet(WT_bitCoin, kBitcoinId.c_str(), pw, 1); },
         0x6700},
        {0x0A, [&](TestModuleHW& m, uint16_t*) { return m.ChangeWalletPassword(WT_bitCoin, nullptr, pw, 1, pw, 1); },
         0x6700},
        {0x35, [&](TestModuleHW& m, uint16_t*) { return m.CheckWalletPassword(WT_bitCoin, nullptr, pw, 1); }, 0x6700},
        {0x31,
         [&](TestModuleHW& m, uint16_t* l) {
             return m.CopyWalletToType(WT_bitCoin, WT_ethereum, kBitcoinId.c_str(), pw, 1, out, l);
         },
         0x6700},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "INS " << int(row.ins));
        auto& m = Restart();
        m.SetProtocolNumber(100);
        device->SetReply(row.ins, SimReply::Ok(R"({"wallet":"1BoatSLRHtKNngkdXEeobR76b53LETtpyT"})"));
        device->InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = row.ins});
        uint16_t length = sizeof out;
        EXPECT_EQ(row.call(m, &length), row.status);
        EXPECT_EQ(length, sizeof out);
        EXPECT_EQ(device->RequestsFor(row.ins).size(), 1u);
    }
}

// ---------------------------------------------------------------------------
// Velas ids: form 23 on the device, the caller's form outside
// ---------------------------------------------------------------------------

TEST_F(Wallets, VelasIdsAreConvertedBothWays)
{
    auto& m = Ready();
    const std::string legacy = owner.velas.AddressToType(kId42, AT_VelasLegacy, "");
    const std::string host = owner.velas.AddressToType(legacy, AT_PKH, "");
    ASSERT_FALSE(legacy.empty());
    ASSERT_FALSE(host.empty());
    ASSERT_NE(legacy, host);
    const uint8_t pw[] = {'v'}; // 118 = 2 x 58 + 2: Base58 "33"
    std::array<char, 200> out;

    // Generation: the device names the new wallet in its form.
    device->SetReply(0x08, SimReply::Ok(R"({"wallet":")" + legacy + "\"}"));
    uint16_t length = 200;
    EXPECT_EQ(m.GenerateWallet(WT_velas, pw, 1, nullptr, 0, out.data(), &length, nullptr), 0x9000);
    EXPECT_EQ(std::string(out.data()), host);
    EXPECT_EQ(length, host.size() + 1);
    EXPECT_EQ(device->RequestsFor(0x08).at(0).Text(),
              R"({"type":"Velas__1","password":"33","userData":"","publicIDSize":"200"})");

    // Copy from Velas: the source goes to the device in its form.
    device->SetReply(0x31, SimReply::Ok(R"({"wallet":")" + kId42 + "\"}"));
    length = 200;
    EXPECT_EQ(m.CopyWalletToType(WT_velas, WT_ethereum, host.c_str(), pw, 1, out.data(), &length), 0x9000);
    EXPECT_EQ(std::string(out.data(), length), kId42);
    EXPECT_EQ(device->RequestsFor(0x31).at(0).Text(),
              R"({"type":"Velas__1","newType":"Ethereum","wallet":")" + legacy + R"(","password":"33"})");

    // Copy to Velas: the new id comes back in the caller's form.
    device->ClearRequests();
    device->SetReply(0x31, SimReply::Ok(R"({"wallet":")" + legacy + "\"}"));
    length = 200;
    EXPECT_EQ(m.CopyWalletToType(WT_ethereum, WT_velas, kId42.c_str(), pw, 1, out.data(), &length), 0x9000);
    EXPECT_EQ(std::string(out.data(), length), host);
    EXPECT_EQ(device->RequestsFor(0x31).at(0).Text(),
              R"({"type":"Ethereum","newType":"Velas__1","wallet":")" + kId42 + R"(","password":"33"})");

    // Removal names the wallet in the device's form.
    device->SetReply(0x09, SimReply::Ok());
    EXPECT_EQ(m.RemoveWallet(WT_velas, host.c_str(), pw, 1), 0x9000);
    EXPECT_EQ(device->RequestsFor(0x09).at(0).Text(),
              R"({"type":"Velas__1","wallet":")" + legacy + R"(","password":"33"})");
}

// An address that does not convert is not sent as an empty "wallet" (which
// names no wallet, or all of a type), and a device id that does not convert
// is no public id.
TEST_F(Wallets, VelasIdsThatDoNotConvert)
{
    auto& m = Ready();
    const uint8_t pw[] = {'v'};
    std::array<char, 200> out;
    uint16_t length = 200;
    ASSERT_TRUE(m.PublicIdForDevice(WT_velas, "not an address").empty());

    EXPECT_EQ(m.RemoveWallet(WT_velas, "not an address", pw, 1), 0x6AF0);
    EXPECT_EQ(m.ChangeWalletPassword(WT_velas, "not an address", pw, 1, pw, 1), 0x6AF0);
    EXPECT_EQ(m.CheckWalletPassword(WT_velas, "not an address", pw, 1), 0x6AF0);
    EXPECT_EQ(m.CopyWalletToType(WT_velas, WT_ethereum, "not an address", pw, 1, out.data(), &length), 0x6AF0);
    EXPECT_TRUE(Sent().empty());

    device->SetReply(0x08, SimReply::Ok(R"({"wallet":"not an address"})"));
    out.fill('X');
    EXPECT_EQ(m.GenerateWallet(WT_velas, pw, 1, nullptr, 0, out.data(), &length, nullptr), 0x6A80);
    EXPECT_EQ(length, 200);
    EXPECT_EQ(out[0], 'X');
}

// ---------------------------------------------------------------------------
// Secrets
// ---------------------------------------------------------------------------

// Neither the password, nor its Base58 text, nor its digest, nor an imported
// key reaches the module's log, whichever way the operations end.
TEST_F(Wallets, SecretsNeverReachTheLog)
{
    const auto& p = Case("ascii");
    const auto& n = Case("utf8");
    const auto& k = Case("private_key");
    const std::string rawPassword(p.bytes.begin(), p.bytes.end());
    const std::string rawKey(k.bytes.begin(), k.bytes.end());
    const SimReply replies[] = {
        SimReply::Ok("not JSON"), SimReply::Ok("{}"), SimReply::Status(0x6700, "{}"), SimReply::Status(0x6982),
        SimReply::Ok(R"({"wallet":"1BoatSLRHtKNngkdXEeobR76b53LETtpyT"})"),
    };
    auto& m = Ready();
    for (const int32_t protocol : {100, 101}) {
        m.SetProtocolNumber(protocol);
        for (const auto& reply : replies) {
            for (const uint8_t ins : {0x08, 0x30, 0x09, 0x0A, 0x35, 0x31})
                device->SetReply(ins, reply);
            char out[10];
            uint16_t length = sizeof out;
            const auto pl = static_cast<uint16_t>(p.bytes.size());
            m.GenerateWallet(WT_bitCoin, p.bytes.data(), pl, nullptr, 0, out, &length, nullptr);
            length = sizeof out;
            m.ImportWallet(WT_bitCoin, p.bytes.data(), pl, nullptr, 0, k.bytes.data(), 32, out, &length, nullptr);
            m.RemoveWallet(WT_bitCoin, kBitcoinId.c_str(), p.bytes.data(), pl);
            m.ChangeWalletPassword(WT_bitCoin, nullptr, p.bytes.data(), pl, n.bytes.data(),
                                   static_cast<uint16_t>(n.bytes.size()));
            m.CheckWalletPassword(WT_bitCoin, nullptr, p.bytes.data(), pl);
            length = sizeof out;
            m.CopyWalletToType(WT_bitCoin, WT_ethereum, kBitcoinId.c_str(), p.bytes.data(), pl, out, &length);
        }
    }
    const std::string all = log.All();
    EXPECT_NE(all.find("the reply is not JSON"), std::string::npos) << "the failures were logged";
    for (const std::string& secret : {rawPassword, p.base58, p.hashBase58, std::string(n.bytes.begin(), n.bytes.end()),
                                      n.base58, n.hashBase58, rawKey, k.base58}) {
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
    }
}

} // namespace

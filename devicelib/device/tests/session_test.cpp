// The encrypted session: the key agreement and the cipher against values
// computed independently (tests/data/make_session_vectors.py, with
// python3-cryptography and hashlib), then the set-up driven through the real
// channel and transport against the simulated device.

#include "devicelib/device/DevSession.h"
#include "devicelib/device/DeviceModuleHW.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/device/simulator/SimTestKeys.h"
#include "devicelib/device/tests/DeviceModuleTestSupport.h"
#include "shared/tools/TSTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using namespace std::chrono_literals;
using devtest::Bytes;
using devtest::FromHex;

// One case of session_vectors.txt.
struct SessionVector {
    std::string name;
    std::vector<uint8_t> devicePrivate, devicePubkey, secret, hostPubkey, sessionKey;
    std::vector<uint8_t> challengeEncrypted, answerEncrypted;
    std::vector<std::pair<std::vector<uint8_t>, std::vector<uint8_t>>> ciphers; // plain, encrypted
};

std::vector<SessionVector> LoadVectors()
{
    std::ifstream in("data/session_vectors.txt");
    std::vector<SessionVector> cases;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key, a, b;
        words >> key >> a >> b;
        if (key == "case") {
            cases.emplace_back();
            cases.back().name = a;
            continue;
        }
        if (key.empty() || cases.empty())
            continue;
        SessionVector& v = cases.back();
        if (key == "device_private") v.devicePrivate = FromHex(a);
        else if (key == "device_pubkey") v.devicePubkey = FromHex(a);
        else if (key == "secret") v.secret = FromHex(a);
        else if (key == "host_pubkey") v.hostPubkey = FromHex(a);
        else if (key == "session_key") v.sessionKey = FromHex(a);
        else if (key == "challenge_encrypted") v.challengeEncrypted = FromHex(a);
        else if (key == "answer_encrypted") v.answerEncrypted = FromHex(a);
        else if (key == "cipher") v.ciphers.emplace_back(FromHex(a), FromHex(b));
    }
    return cases;
}

std::span<const uint8_t, kSessionPubkeySize> Pubkey(const std::vector<uint8_t>& bytes)
{
    return std::span<const uint8_t, kSessionPubkeySize>(bytes.data(), kSessionPubkeySize);
}

// ---------------------------------------------------------------------------
// Key agreement and cipher against the independent reference
// ---------------------------------------------------------------------------

TEST(SessionAgreement, MatchesIndependentComputation)
{
    const auto cases = LoadVectors();
    ASSERT_EQ(cases.size(), 4u) << "tests/data/session_vectors.txt";
    for (const auto& v : cases) {
        SCOPED_TRACE(v.name);
        uint8_t key[kSessionKeySize];
        uint8_t host[kSessionPubkeySize];
        ASSERT_TRUE(SessionAgree(v.secret.data(), Pubkey(v.devicePubkey), key, host));
        EXPECT_EQ(std::vector<uint8_t>(host, host + sizeof host), v.hostPubkey);
        EXPECT_EQ(std::vector<uint8_t>(key, key + sizeof key), v.sessionKey);

        // The device side: the same agreement from its private key and the
        // host's public key gives the same session key (ECDH is symmetric).
        uint8_t deviceKey[kSessionKeySize];
        uint8_t unused[kSessionPubkeySize];
        ASSERT_TRUE(SessionAgree(v.devicePrivate.data(), Pubkey(v.hostPubkey), deviceKey, unused));
        EXPECT_EQ(std::vector<uint8_t>(deviceKey, deviceKey + sizeof deviceKey), v.sessionKey);
    }
}

TEST(SessionAgreement, BuildConfigurationIsTheSimulatedDevicesFamily)
{
    const auto cases = LoadVectors();
    ASSERT_FALSE(cases.empty());
    const auto family = DeviceFamilyPubkey();
    EXPECT_EQ(std::vector<uint8_t>(family.begin(), family.end()), cases[0].devicePubkey);
    EXPECT_TRUE(std::equal(family.begin(), family.end(), std::begin(sim::kTestDevicePublicKey)));
    const auto challenge = SessionChallengeText();
    const auto answer = SessionAnswerText();
    EXPECT_EQ(std::string(challenge.begin(), challenge.end()), "TessaroChallenge");
    EXPECT_EQ(std::string(answer.begin(), answer.end()), "TessaroResponse!");
}

TEST(SessionAgreement, RefusesUnusableKeysAndSecrets)
{
    const auto family = FromHex("035c0021debe5eb72f6acfebb1235322a51ac7da462071e5a64766995d6c5b8f7d");
    const auto goodSecret = FromHex("7f892e1fcc7f5bdf97ef4fadd871db4ad823672d46d74cc18ea0777075386ee7");
    struct Row {
        const char* why;
        std::vector<uint8_t> device;
        std::vector<uint8_t> secret;
    } rows[] = {
        // The placeholder of config/maker.cmake: not a point, so no session.
        {"all-zero device key", std::vector<uint8_t>(33, 0), goodSecret},
        // x = 5: 5^3 + 7 = 132 has no square root modulo p.
        {"x not on the curve", FromHex("020000000000000000000000000000000000000000000000000000000000000005"),
         goodSecret},
        {"uncompressed prefix in 33 bytes", FromHex("045c0021debe5eb72f6acfebb1235322a51ac7da462071e5a64766995d6c5b8f7d"),
         goodSecret},
        {"secret zero", family, std::vector<uint8_t>(32, 0)},
        {"secret equal to the group order",
         family, FromHex("fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141")},
        {"secret above the group order", family, std::vector<uint8_t>(32, 0xFF)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        uint8_t key[kSessionKeySize];
        uint8_t host[kSessionPubkeySize];
        std::fill(std::begin(key), std::end(key), 0xAA);
        std::fill(std::begin(host), std::end(host), 0xAA);
        EXPECT_FALSE(SessionAgree(row.secret.data(), Pubkey(row.device), key, host));
        EXPECT_TRUE(std::all_of(std::begin(key), std::end(key), [](uint8_t b) { return b == 0; }));
        EXPECT_TRUE(std::all_of(std::begin(host), std::end(host), [](uint8_t b) { return b == 0; }));
    }
}

TEST(SessionCipher, MatchesIndependentComputation)
{
    for (const auto& v : LoadVectors()) {
        SCOPED_TRACE(v.name);
        std::vector<uint8_t> challenge = Bytes("TessaroChallenge");
        SessionEncrypt(v.sessionKey.data(), challenge);
        EXPECT_EQ(challenge, v.challengeEncrypted);
        std::vector<uint8_t> answer = v.answerEncrypted;
        ASSERT_TRUE(SessionDecrypt(v.sessionKey.data(), answer));
        EXPECT_EQ(answer, Bytes("TessaroResponse!"));
        for (const auto& [plain, encrypted] : v.ciphers) {
            std::vector<uint8_t> data = plain;
            SessionEncrypt(v.sessionKey.data(), data);
            EXPECT_EQ(data, encrypted);
            ASSERT_TRUE(SessionDecrypt(v.sessionKey.data(), data));
            // The padding stays: the plain text followed by spaces.
            ASSERT_EQ(data.size(), encrypted.size());
            EXPECT_TRUE(std::equal(plain.begin(), plain.end(), data.begin()));
            EXPECT_TRUE(std::all_of(data.begin() + plain.size(), data.end(), [](uint8_t b) { return b == 0x20; }));
        }
    }
}

TEST(SessionCipher, PaddingAndLengths)
{
    const auto key = FromHex("a5269ca893c8323ed1811506f2d1b448cdd1a536909d14fba7f2cd5cb39c4f9d");
    struct Row {
        size_t plain;
        size_t encrypted;
    } rows[] = {{0, 0}, {1, 16}, {15, 16}, {16, 16}, {17, 32}, {7424, 7424}, {7425, 7440}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.plain);
        std::vector<uint8_t> data(row.plain, 0x41);
        SessionEncrypt(key.data(), data);
        EXPECT_EQ(data.size(), row.encrypted);
    }

    // Decryption refuses a length that is not whole blocks and leaves the
    // data as it was.
    std::vector<uint8_t> odd(15, 0x11);
    EXPECT_FALSE(SessionDecrypt(key.data(), odd));
    EXPECT_EQ(odd, std::vector<uint8_t>(15, 0x11));
    std::vector<uint8_t> empty;
    EXPECT_TRUE(SessionDecrypt(key.data(), empty));
    EXPECT_TRUE(empty.empty());

    // Every message starts from the zero IV: equal plain blocks give equal
    // cipher blocks in two separate encryptions.
    std::vector<uint8_t> first(16, 0x42), second(16, 0x42);
    second.push_back(0x43);
    SessionEncrypt(key.data(), first);
    SessionEncrypt(key.data(), second);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), second.begin()));
}

TEST(SessionRandom, FillsEveryLengthWithFreshBytes)
{
    for (size_t length : {1u, 3u, 4u, 32u, 33u}) {
        SCOPED_TRACE(length);
        std::vector<uint8_t> a(length + 1, 0), b(length + 1, 0);
        ASSERT_TRUE(SessionRandomBytes(a.data(), length));
        ASSERT_TRUE(SessionRandomBytes(b.data(), length));
        EXPECT_EQ(a[length], 0) << "wrote past the end";
        if (length >= 4) {
            EXPECT_NE(a, b);
        }
    }
    std::array<uint8_t, 32> key1, key2;
    std::array<uint8_t, 33> host1, host2;
    ASSERT_TRUE(DeviceModuleHW::AgreeSessionKey(key1, host1));
    ASSERT_TRUE(DeviceModuleHW::AgreeSessionKey(key2, host2));
    EXPECT_NE(key1, key2) << "each agreement uses a fresh ephemeral key";
    EXPECT_NE(host1, host2);
    EXPECT_TRUE(host1[0] == 0x02 || host1[0] == 0x03);
}

// ---------------------------------------------------------------------------
// The set-up through the real channel and transport
// ---------------------------------------------------------------------------

class SessionOnDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::SimDevices::SetReadWaitLimit(50ms);
        device = sim::SimDevices::Plug();
        channel = std::make_unique<DeviceChannel>(log.Function());
        ASSERT_TRUE(channel->Open(device->Path()));
        device->ClearReports();
    }
    void TearDown() override
    {
        channel.reset();
        sim::SimDevices::Reset();
        sim::SimDevices::SetReadWaitLimit(0ms);
    }

    // The plain session key the device derived on this channel.
    std::array<uint8_t, 32> DeviceSessionKey() const
    {
        const auto key = device->SessionKey(channel->ChannelId());
        return key ? *key : std::array<uint8_t, 32>{};
    }

    // The MSG messages the host wrote, reassembled from its reports: the
    // payload after the leading zero byte.
    std::vector<std::vector<uint8_t>> HostMessages() const
    {
        std::vector<std::vector<uint8_t>> messages;
        size_t expected = 0;
        for (const auto& r : device->HostReports()) {
            if (r.size() < 7)
                continue;
            if (r[4] == 0x83) {
                expected = (size_t(r[5]) << 8) | r[6];
                messages.emplace_back(r.begin() + 7, r.begin() + 7 + std::min<size_t>(57, expected));
            } else if (r[4] < 0x80 && !messages.empty() && messages.back().size() < expected) {
                const size_t take = std::min<size_t>(59, expected - messages.back().size());
                messages.back().insert(messages.back().end(), r.begin() + 5, r.begin() + 5 + take);
            }
        }
        for (auto& m : messages)
            if (!m.empty())
                m.erase(m.begin()); // the leading zero
        return messages;
    }

    devtest::LogRecorder log;
    std::shared_ptr<sim::SimDevice> device;
    std::unique_ptr<DeviceChannel> channel;
};

TEST_F(SessionOnDevice, SetUpProvesTheDeviceAndKeysTheChannel)
{
    ASSERT_TRUE(DeviceModuleHW::SetUpSecureChannel(*channel));
    EXPECT_TRUE(device->SessionEstablished(channel->ChannelId()));

    // The request: 69 60 00 00 00 32 1D B9 and 50 data bytes in clear.
    const auto messages = HostMessages();
    ASSERT_EQ(messages.size(), 1u);
    const auto& m = messages[0];
    ASSERT_EQ(m.size(), 58u);
    EXPECT_EQ(std::vector<uint8_t>(m.begin(), m.begin() + 8),
              (std::vector<uint8_t>{0x69, 0x60, 0x00, 0x00, 0x00, 0x32, 0x1D, 0xB9}));
    EXPECT_EQ(m[8], 0x01);

    // The host key in the request and the device's private key give, by the
    // independent agreement, the key the device uses; the challenge in the
    // request is the challenge text under it.
    uint8_t key[kSessionKeySize];
    uint8_t unused[kSessionPubkeySize];
    ASSERT_TRUE(SessionAgree(sim::kTestDevicePrivateKey,
                             std::span<const uint8_t, kSessionPubkeySize>(m.data() + 9, kSessionPubkeySize), key,
                             unused));
    const auto deviceKey = DeviceSessionKey();
    EXPECT_TRUE(std::equal(deviceKey.begin(), deviceKey.end(), key));
    std::vector<uint8_t> challenge = Bytes("TessaroChallenge");
    SessionEncrypt(key, challenge);
    EXPECT_EQ(std::vector<uint8_t>(m.begin() + 42, m.end()), challenge);

    // Nothing of the key reaches the log.
    const std::string hexKey = TSTools::MakeHex(std::vector<uint8_t>(key, key + 32), true);
    EXPECT_EQ(log.All().find(hexKey), std::string::npos);
}

TEST_F(SessionOnDevice, ChunksAreEncryptedFromTheZeroIvAfterSetUp)
{
    ASSERT_TRUE(DeviceModuleHW::SetUpSecureChannel(*channel));
    device->SetReply(0x05, sim::SimReply::Ok());
    const auto key = DeviceSessionKey();
    struct Row {
        const char* why;
        size_t length;
        std::vector<size_t> encrypted; // data length of each message
    } rows[] = {
        {"1 byte becomes one block", 1, {16}},
        {"16 bytes need no padding", 16, {16}},
        {"17 bytes become two blocks", 17, {32}},
        {"7425 bytes: a full chunk, then 1 byte as one block", 7425, {7424, 16}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        device->ClearReports();
        device->ClearRequests();
        // The same 16 bytes open each chunk.
        std::vector<uint8_t> data(row.length);
        for (size_t i = 0; i < data.size(); ++i)
            data[i] = static_cast<uint8_t>('a' + (i % DeviceChannel::kMaxChunk) % 16);
        channel->LockCommands();
        ASSERT_TRUE(channel->SendCommand(0x69, 0x05, data, false, -1));
        EXPECT_EQ(channel->Receive(false, 2000).status, 0x9000);
        channel->UnlockCommands();

        const auto messages = HostMessages();
        ASSERT_EQ(messages.size(), row.encrypted.size());
        std::vector<uint8_t> firstBlock;
        for (size_t i = 0; i < messages.size(); ++i) {
            const auto& m = messages[i];
            ASSERT_GE(m.size(), 6u);
            const size_t length = (size_t(m[4]) << 8) | m[5];
            EXPECT_EQ(length, row.encrypted[i]);
            ASSERT_EQ(m.size(), 6 + length);
            if (i == 0) {
                firstBlock.assign(m.begin() + 6, m.begin() + 6 + 16);
            } else if (row.length - DeviceChannel::kMaxChunk * i >= 16) {
                EXPECT_EQ(std::vector<uint8_t>(m.begin() + 6, m.begin() + 6 + 16), firstBlock);
            }
        }
        // The device reads back the plain bytes with the space padding.
        const auto requests = device->RequestsFor(0x05);
        ASSERT_EQ(requests.size(), 1u);
        std::vector<uint8_t> expected = data;
        SessionEncrypt(key.data(), expected);
        ASSERT_TRUE(SessionDecrypt(key.data(), expected));
        EXPECT_EQ(requests[0].data, expected);
    }
    // The last message of the 7425-byte request: one byte and fifteen spaces,
    // encrypted from the zero IV on its own.
    const auto messages = HostMessages();
    std::vector<uint8_t> last = {'a'};
    SessionEncrypt(key.data(), last);
    EXPECT_EQ(std::vector<uint8_t>(messages[1].begin() + 6, messages[1].end()), last);
}

TEST_F(SessionOnDevice, SetUpFailsUnlessTheDeviceProvesItsKey)
{
    struct Row {
        const char* why;
        std::function<void(sim::SimDevice&)> script;
    } rows[] = {
        {"a device of another family", [](sim::SimDevice& d) {
             std::array<uint8_t, 32> other{};
             other[31] = 7;
             d.SetDeviceKey(other);
         }},
        {"the device answers another text", [](sim::SimDevice& d) {
             d.SetSessionTexts("TessaroChallenge", "TessaroResponse?");
         }},
        {"32 data bytes whose first block is the answer", [](sim::SimDevice& d) {
             d.SetSessionTexts("TessaroChallenge", "TessaroResponse!TessaroResponse!");
         }},
        {"the device expects another challenge", [](sim::SimDevice& d) {
             d.SetSessionTexts("AnotherChallenge", "TessaroResponse!");
         }},
        {"a status other than 0x9000", [](sim::SimDevice& d) {
             d.InjectFault({.kind = sim::SimFaultKind::ReplaceStatus, .ins = 0x60, .status = 0x6982});
         }},
        {"no reply", [](sim::SimDevice& d) {
             d.InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = 0x60});
         }},
        {"the device is gone", [](sim::SimDevice& d) { d.Unplug(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        TearDown();
        SetUp();
        row.script(*device);
        EXPECT_FALSE(DeviceModuleHW::SetUpSecureChannel(*channel));
    }
}

TEST_F(SessionOnDevice, ReplyOfPartialBlockIsRefused)
{
    // The device's reply carries 15 data bytes: not whole cipher blocks.
    device->InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = 0x60});
    std::vector<uint8_t> report(64, 0);
    const uint32_t id = channel->ChannelId();
    for (int i = 0; i < 4; ++i)
        report[i] = static_cast<uint8_t>(id >> (8 * i));
    report[4] = 0x83;
    report[6] = 17;
    std::fill(report.begin() + 7, report.begin() + 22, 0x33);
    report[22] = 0x90;
    report[23] = 0x00;
    device->InjectReport(report);
    EXPECT_FALSE(DeviceModuleHW::SetUpSecureChannel(*channel));

    // The key stays set after the failed set-up, so the same reply read on
    // the channel is the refused cipher length.
    device->InjectReport(report);
    EXPECT_EQ(channel->Receive(true, 2000).status, DeviceChannel::kStatusBadCipherLength);
}

TEST_F(SessionOnDevice, NothingIsSentOnAClosedChannel)
{
    channel->Close();
    device->ClearRequests();
    EXPECT_FALSE(DeviceModuleHW::SetUpSecureChannel(*channel));
    EXPECT_TRUE(device->RequestsFor(0x60).empty());
}

} // namespace

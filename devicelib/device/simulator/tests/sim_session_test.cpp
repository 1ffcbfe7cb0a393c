// The simulated device's session against values computed independently in
// python3-cryptography and hashlib (data/session_fixture.py, committed output
// data/session_fixture.txt): key agreement, the set-up exchange over reports,
// encrypted requests, replies and polls, and the refusals.

#include "devicelib/device/simulator/SimCrypto.h"
#include "devicelib/device/simulator/SimTestKeys.h"
#include "devicelib/device/simulator/tests/SimRawHost.h"

#include "config/MakerConfig.h"

#include <gtest/gtest.h>
#include <mbedtls/aes.h>

#include <fstream>
#include <map>

using namespace simtest;

namespace {

std::map<std::string, Bytes> LoadFixture()
{
    std::map<std::string, Bytes> values;
    std::ifstream in("data/session_fixture.txt");
    std::string line;
    while (std::getline(in, line)) {
        auto eq = line.find('=');
        if (eq != std::string::npos)
            values[line.substr(0, eq)] = FromHex(line.substr(eq + 1));
    }
    return values;
}

// The host side of the cipher for the poll test, straight from mbedtls.
Bytes HostEncrypt(const Bytes& key, Bytes plain)
{
    plain.resize((plain.size() + 15) / 16 * 16, 0x20);
    mbedtls_aes_context aes;
    mbedtls_aes_init(&aes);
    mbedtls_aes_setkey_enc(&aes, key.data(), 256);
    uint8_t iv[16] = {};
    Bytes out(plain.size());
    mbedtls_aes_crypt_cbc(&aes, MBEDTLS_AES_ENCRYPT, plain.size(), iv, plain.data(), out.data());
    mbedtls_aes_free(&aes);
    return out;
}

class SimSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        fx = LoadFixture();
        ASSERT_EQ(fx.size(), 16u) << "data/session_fixture.txt not read";
        sim::SimDevices::Reset();
        dev = sim::SimDevices::Plug();
        host = std::make_unique<RawHost>(dev->Path());
        cid = host->Init();
        ASSERT_NE(cid, 0u);
    }
    void TearDown() override
    {
        host.reset();
        sim::SimDevices::Reset();
    }

    Reply SetUpSession(const Bytes& request) { return host->Exchange(cid, 0x60, request, true); }

    std::map<std::string, Bytes> fx;
    std::shared_ptr<sim::SimDevice> dev;
    std::unique_ptr<RawHost> host;
    uint32_t cid = 0;
};

TEST_F(SimSession, TestKeysAndTextsAgreeWithConfigurationAndFixture)
{
    const uint8_t configured[] = {MAKER_DEVICE_FAMILY_PUBKEY_BYTES};
    EXPECT_EQ(Bytes(std::begin(configured), std::end(configured)), fx["device_public"]);
    EXPECT_EQ(Bytes(std::begin(sim::kTestDevicePublicKey), std::end(sim::kTestDevicePublicKey)), fx["device_public"]);
    EXPECT_EQ(Bytes(std::begin(sim::kTestDevicePrivateKey), std::end(sim::kTestDevicePrivateKey)),
              fx["device_private"]);
    EXPECT_EQ(ToBytes(MAKER_DEVICE_SESSION_CHALLENGE), fx["challenge"]);
    EXPECT_EQ(ToBytes(MAKER_DEVICE_SESSION_ANSWER), fx["answer"]);
}

TEST_F(SimSession, DeviceCryptographyMatchesIndependentComputation)
{
    sim::SimKey priv;
    std::copy(fx["device_private"].begin(), fx["device_private"].end(), priv.begin());
    auto pub = sim::SimPublicKey(priv);
    ASSERT_TRUE(pub);
    EXPECT_EQ(Bytes(pub->begin(), pub->end()), fx["device_public"]);
    auto secret = sim::SimSha256(fx["shared_point"]);
    EXPECT_EQ(Bytes(secret.begin(), secret.end()), fx["ecdh_secret"]);
    auto key = sim::SimSessionKey(priv, fx["host_public"]);
    ASSERT_TRUE(key);
    EXPECT_EQ(Bytes(key->begin(), key->end()), fx["session_key"]);
    EXPECT_EQ(sim::SimEncrypt(*key, fx["request_plain"]), fx["request_encrypted"]);
    Bytes back = fx["reply_encrypted"];
    ASSERT_TRUE(sim::SimDecrypt(*key, back));
    Bytes padded = fx["reply_plain"];
    padded.resize(back.size(), 0x20);
    EXPECT_EQ(back, padded);
    Bytes odd(17);
    EXPECT_FALSE(sim::SimDecrypt(*key, odd));
    EXPECT_TRUE(sim::SimEncrypt(*key, {}).empty());
}

TEST_F(SimSession, HandshakeOverReportsThenEncryptedTraffic)
{
    // The whole set-up message: 69 60 00 00 00 32 1D B9 and 50 data bytes.
    Bytes message = Message(0x60, 0, fx["setup_request"], true);
    ASSERT_EQ(message.size(), 1u + 58u);
    EXPECT_EQ(Bytes(message.begin() + 1, message.begin() + 9), (Bytes{0x69, 0x60, 0x00, 0x00, 0x00, 0x32, 0x1D, 0xB9}));
    auto reply = SetUpSession(fx["setup_request"]);
    EXPECT_EQ(reply.sw, 0x9000);
    EXPECT_EQ(reply.data, fx["answer_encrypted"]);
    ASSERT_TRUE(dev->SessionEstablished(cid));
    auto key = dev->SessionKey(cid);
    ASSERT_TRUE(key);
    EXPECT_EQ(Bytes(key->begin(), key->end()), fx["session_key"]);
    auto setUp = dev->RequestsFor(0x60);
    ASSERT_EQ(setUp.size(), 1u);
    EXPECT_FALSE(setUp[0].encrypted); // the set-up travels in clear
    EXPECT_EQ(setUp[0].data, fx["setup_request"]);

    EXPECT_EQ(host->Exchange(cid, 0x50, fx["request_encrypted"]).sw, 0x9000);
    auto date = dev->RequestsFor(0x50);
    ASSERT_EQ(date.size(), 1u);
    EXPECT_TRUE(date[0].encrypted);
    EXPECT_EQ(ToBytes(date[0].Text()), fx["request_plain"]);

    dev->SetReply(0x01, sim::SimReply::Ok(std::string(fx["reply_plain"].begin(), fx["reply_plain"].end())));
    auto space = host->Exchange(cid, 0x01, {}, true);
    EXPECT_EQ(space.sw, 0x9000);
    EXPECT_EQ(space.data, fx["reply_encrypted"]);
}

// Each reply message starts again from the zero IV: two 0x6100 parts with the
// same 16 plain bytes carry the same cipher block.
TEST_F(SimSession, EveryReplyMessageStartsFromZeroIv)
{
    ASSERT_EQ(SetUpSession(fx["setup_request"]).sw, 0x9000);
    dev->SetReplyChunkSize(16);
    dev->SetReply(0x05, sim::SimReply::Ok(std::string(32, 'q')));
    auto first = host->Exchange(cid, 0x05, {}, true);
    auto second = host->ReadReply(cid);
    EXPECT_EQ(first.sw, 0x6100);
    EXPECT_EQ(second.sw, 0x9000);
    EXPECT_EQ(first.data, HostEncrypt(fx["session_key"], Bytes(16, 'q')));
    EXPECT_EQ(second.data, first.data);
}

TEST_F(SimSession, EncryptedPendingOperationIsPolledByItsWireId)
{
    ASSERT_EQ(SetUpSession(fx["setup_request"]).sw, 0x9000);
    dev->SetReply(0x01, sim::SimReply::Pending(1, sim::SimReply::Ok(std::string(fx["reply_plain"].begin(),
                                                                                   fx["reply_plain"].end()))));
    auto pending = host->Exchange(cid, 0x01, {}, true);
    ASSERT_EQ(pending.sw, 0x91CA);
    ASSERT_EQ(pending.data.size(), 16u);
    // The host keeps the first four bytes as they arrived and sends them
    // back encrypted as one block.
    Bytes id(pending.data.begin(), pending.data.begin() + 4);
    auto polled = host->Exchange(cid, 0x40, HostEncrypt(fx["session_key"], id), true);
    EXPECT_EQ(polled.sw, 0x9000);
    EXPECT_EQ(polled.data, fx["reply_encrypted"]);
    auto poll = dev->RequestsFor(0x40);
    ASSERT_EQ(poll.size(), 1u);
    EXPECT_EQ(poll[0].data.size(), 16u);
    EXPECT_EQ(ToBytes(poll[0].Text()), id);
}

TEST_F(SimSession, EncryptedDataOfPartialBlocksIsRefused)
{
    ASSERT_EQ(SetUpSession(fx["setup_request"]).sw, 0x9000);
    EXPECT_EQ(host->Exchange(cid, 0x50, Bytes(17, 1)).sw, 0x6700);
    EXPECT_EQ(dev->Violations().size(), 1u);
}

TEST_F(SimSession, SetUpRefusals)
{
    Bytes wrongChallenge = fx["setup_request"];
    wrongChallenge[40] ^= 1;
    Bytes notAPoint = fx["setup_request"];
    std::fill(notAPoint.begin() + 2, notAPoint.begin() + 34, 0xFF); // x beyond the field prime
    Bytes mode2 = fx["setup_request"];
    mode2[0] = 0x02;
    Bytes shortRequest(fx["setup_request"].begin(), fx["setup_request"].end() - 1);
    std::array<uint8_t, 32> otherKey{};
    otherKey[31] = 7;
    struct Case {
        const char* what;
        Bytes request;
        bool wrongDeviceKey;
        uint16_t sw;
    } cases[] = {
        {"device holds another family key", fx["setup_request"], true, 0x6982},
        {"challenge does not decrypt", wrongChallenge, false, 0x6982},
        {"host key not a point", notAPoint, false, 0x6A80},
        {"mode other than 1", mode2, false, 0x6A80},
        {"49 bytes", shortRequest, false, 0x6A80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim::SimDevices::Reset();
        dev = sim::SimDevices::Plug();
        if (c.wrongDeviceKey)
            dev->SetDeviceKey(otherKey);
        RawHost h(dev->Path());
        uint32_t id = h.Init();
        auto reply = h.Exchange(id, 0x60, c.request, true);
        EXPECT_EQ(reply.sw, c.sw);
        EXPECT_TRUE(reply.data.empty());
        EXPECT_FALSE(dev->SessionEstablished(id));
        EXPECT_EQ(h.Exchange(id, 0x00, {}, true).sw, 0x6982); // commands wait for a session
    }
}

TEST_F(SimSession, ConfiguredTextsCanBeReplaced)
{
    dev->SetSessionTexts("AnotherChallenge", "AnotherAnswer!!!");
    EXPECT_EQ(SetUpSession(fx["setup_request"]).sw, 0x6982);
    dev->SetSessionTexts(MAKER_DEVICE_SESSION_CHALLENGE, MAKER_DEVICE_SESSION_ANSWER);
    EXPECT_EQ(SetUpSession(fx["setup_request"]).sw, 0x9000);
}

} // namespace

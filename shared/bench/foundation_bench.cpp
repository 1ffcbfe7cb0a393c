// Our primitives beside the same operations of OpenSSL's libcrypto and
// libsodium, per byte; at the end a table of ratios (our time over the
// fastest reference's), where 1.0 means as fast as the reference.
#include <benchmark/benchmark.h>

#include <openssl/evp.h>
#include <sodium.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "shared/appcrypto/ChaCha20Poly1305.h"
#include "shared/appcrypto/Sha2Hmac.h"
#include "shared/crypto/Aes256.h"
#include "shared/hash/Hashes.h"

namespace {

constexpr size_t kMessage = 16 * 1024;

std::vector<uint8_t> Message() {
    std::vector<uint8_t> m(kMessage);
    for (size_t i = 0; i < m.size(); ++i)
        m[i] = static_cast<uint8_t>(i * 131 + 7);
    return m;
}

const uint8_t kKey[32] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                          17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
const uint8_t kIv[16] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};

void PerByte(benchmark::State& state) { state.SetBytesProcessed(int64_t(state.iterations()) * kMessage); }

void EvpDigest(benchmark::State& state, const EVP_MD* md) {
    auto m = Message();
    uint8_t out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    for (auto _ : state) {
        EVP_Digest(m.data(), m.size(), out, &n, md, nullptr);
        benchmark::DoNotOptimize(out);
    }
    PerByte(state);
}

// --- SHA-256
void sha256_ours(benchmark::State& state) {
    auto m = Message();
    uint8_t out[32];
    for (auto _ : state) {
        TSHash::Sha256(m.data(), m.size(), out);
        benchmark::DoNotOptimize(out);
    }
    PerByte(state);
}
void sha256_ours_rfc6234(benchmark::State& state) {
    auto m = Message();
    uint8_t out[32];
    for (auto _ : state) {
        SHA256Context ctx;
        SHA256Reset(&ctx);
        SHA256Input(&ctx, m.data(), static_cast<unsigned>(m.size()));
        SHA256Result(&ctx, out);
        benchmark::DoNotOptimize(out);
    }
    PerByte(state);
}
void sha256_openssl(benchmark::State& state) { EvpDigest(state, EVP_sha256()); }
void sha256_libsodium(benchmark::State& state) {
    auto m = Message();
    uint8_t out[32];
    for (auto _ : state) {
        crypto_hash_sha256(out, m.data(), m.size());
        benchmark::DoNotOptimize(out);
    }
    PerByte(state);
}

// --- SHA-512
void sha512_ours(benchmark::State& state) {
    auto m = Message();
    uint8_t out[64];
    for (auto _ : state) {
        TSHash::Sha512(m.data(), m.size(), out);
        benchmark::DoNotOptimize(out);
    }
    PerByte(state);
}
void sha512_openssl(benchmark::State& state) { EvpDigest(state, EVP_sha512()); }
void sha512_libsodium(benchmark::State& state) {
    auto m = Message();
    uint8_t out[64];
    for (auto _ : state) {
        crypto_hash_sha512(out, m.data(), m.size());
        benchmark::DoNotOptimize(out);
    }
    PerByte(state);
}

// --- Keccak-256: OpenSSL 3.0 has no Keccak-256; its SHA3-256 runs the same
// permutation at the same rate, so it is the fair reference.
void keccak256_ours(benchmark::State& state) {
    auto m = Message();
    uint8_t out[32];
    for (auto _ : state) {
        TSHash::Keccak256(m.data(), m.size(), out);
        benchmark::DoNotOptimize(out);
    }
    PerByte(state);
}
void keccak256_openssl(benchmark::State& state) { EvpDigest(state, EVP_sha3_256()); }

// --- AES-256-CBC
void aes256cbc_ours(benchmark::State& state) {
    auto m = Message();
    AES_ctx ctx;
    AES_init_ctx(&ctx, kKey);
    for (auto _ : state) {
        AES_ctx_set_iv(&ctx, kIv);
        AES_CBC_encrypt_buffer(&ctx, m.data(), static_cast<uint32_t>(m.size()));
        benchmark::DoNotOptimize(m.data());
    }
    PerByte(state);
}
void aes256cbc_openssl(benchmark::State& state) {
    auto m = Message();
    std::vector<uint8_t> out(m.size() + 16);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    for (auto _ : state) {
        int n = 0;
        EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, kKey, kIv);
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        EVP_EncryptUpdate(ctx, out.data(), &n, m.data(), static_cast<int>(m.size()));
        benchmark::DoNotOptimize(out.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    PerByte(state);
}

// --- ChaCha20-Poly1305 (IETF, 12-byte nonce)
void chacha20poly1305_ours(benchmark::State& state) {
    auto m = Message();
    std::vector<uint8_t> out(m.size() + 16);
    for (auto _ : state) {
        portable_chacha20_poly1305_encrypt(out.data(), kKey, kIv, nullptr, 0, m.data(), m.size());
        benchmark::DoNotOptimize(out.data());
    }
    PerByte(state);
}
void chacha20poly1305_libsodium(benchmark::State& state) {
    auto m = Message();
    std::vector<uint8_t> out(m.size() + 16);
    unsigned long long n = 0;
    for (auto _ : state) {
        crypto_aead_chacha20poly1305_ietf_encrypt(out.data(), &n, m.data(), m.size(), nullptr, 0, nullptr, kIv, kKey);
        benchmark::DoNotOptimize(out.data());
    }
    PerByte(state);
}
void chacha20poly1305_openssl(benchmark::State& state) {
    auto m = Message();
    std::vector<uint8_t> out(m.size() + 16);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    for (auto _ : state) {
        int n = 0;
        EVP_EncryptInit_ex(ctx, EVP_chacha20_poly1305(), nullptr, kKey, kIv);
        EVP_EncryptUpdate(ctx, out.data(), &n, m.data(), static_cast<int>(m.size()));
        EVP_EncryptFinal_ex(ctx, out.data() + n, &n);
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_GET_TAG, 16, out.data() + m.size());
        benchmark::DoNotOptimize(out.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    PerByte(state);
}

BENCHMARK(sha256_ours);
BENCHMARK(sha256_ours_rfc6234);
BENCHMARK(sha256_openssl);
BENCHMARK(sha256_libsodium);
BENCHMARK(sha512_ours);
BENCHMARK(sha512_openssl);
BENCHMARK(sha512_libsodium);
BENCHMARK(keccak256_ours);
BENCHMARK(keccak256_openssl);
BENCHMARK(aes256cbc_ours);
BENCHMARK(aes256cbc_openssl);
BENCHMARK(chacha20poly1305_ours);
BENCHMARK(chacha20poly1305_libsodium);
BENCHMARK(chacha20poly1305_openssl);

// Collects each run's time per iteration while the console reporter prints.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // "op_ours..." against the fastest "op_<reference>" of the same op.
    void PrintRatios() const {
        std::printf("\n%-28s %10s  %s\n", "operation", "ours/ref", "fastest reference");
        for (const auto& [name, time] : times_) {
            const auto cut = name.find("_ours");
            if (cut == std::string::npos)
                continue;
            const std::string op = name.substr(0, cut);
            double best = 0;
            std::string bestName;
            for (const auto& [other, otherTime] : times_) {
                if (other.rfind(op + "_", 0) == 0 && other.find("_ours") == std::string::npos &&
                    (best == 0 || otherTime < best)) {
                    best = otherTime;
                    bestName = other.substr(op.size() + 1);
                }
            }
            if (best > 0)
                std::printf("%-28s %10.2f  %s\n", name.c_str(), time / best, bestName.c_str());
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    if (sodium_init() < 0)
        return 1;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}

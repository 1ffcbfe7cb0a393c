// Our primitives beside the same operations of OpenSSL's libcrypto, libsodium
// and libb2 (hashes and ciphers per byte, curve operations per call); at the end a table of ratios (our time over the
// fastest reference's), where 1.0 means as fast as the reference. Run with
// --benchmark_repetitions=N (scripts/bench.sh gives it), each operation is
// given as its minimum, median and maximum over the N runs beside Google
// Benchmark's mean, and the ratios are of the medians.
#include <benchmark/benchmark.h>

#include <blake2.h>
#include <openssl/evp.h>
#include <sodium.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "devicelib/currency/primitives/Blake2b.h"
#include "shared/ed25519/Ed25519Verify.h"
#include "shared/appcrypto/ChaCha20Poly1305.h"
#include "shared/appcrypto/Ed25519Keys.h"
#include "shared/appcrypto/X25519.h"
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

double Minimum(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
double Maximum(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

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

// --- BLAKE2b-256 (as Cardano hashes its bodies)
void blake2b_ours(benchmark::State& state) {
    auto m = Message();
    uint8_t out[32];
    for (auto _ : state) {
        Blake2b(m.data(), static_cast<uint32_t>(m.size()), out, sizeof out);
        benchmark::DoNotOptimize(out);
    }
    PerByte(state);
}
void blake2b_libsodium(benchmark::State& state) {
    auto m = Message();
    uint8_t out[32];
    for (auto _ : state) {
        crypto_generichash(out, sizeof out, m.data(), m.size(), nullptr, 0);
        benchmark::DoNotOptimize(out);
    }
    PerByte(state);
}
void blake2b_libb2(benchmark::State& state) {
    auto m = Message();
    uint8_t out[32];
    for (auto _ : state) {
        blake2b(out, m.data(), nullptr, sizeof out, m.size(), 0);
        benchmark::DoNotOptimize(out);
    }
    PerByte(state);
}

// --- Ed25519 over a short message (one signature or check per iteration)
struct SigningKey {
    uint8_t seed[32];
    uint8_t publicKey[32];
    uint8_t privateKey[64];
    uint8_t sodiumSecret[64];
    uint8_t message[64];
    uint8_t signature[64];
    SigningKey() {
        for (int i = 0; i < 32; ++i)
            seed[i] = static_cast<uint8_t>(i * 7 + 1);
        for (int i = 0; i < 64; ++i)
            message[i] = static_cast<uint8_t>(i);
        ed25519_create_keypair(publicKey, privateKey, seed);
        uint8_t pk[32];
        crypto_sign_seed_keypair(pk, sodiumSecret, seed);
        ed25519_sign(signature, message, sizeof message, publicKey, privateKey);
    }
};

void ed25519sign_ours(benchmark::State& state) {
    SigningKey k;
    uint8_t sig[64];
    for (auto _ : state) {
        ed25519_sign(sig, k.message, sizeof k.message, k.publicKey, k.privateKey);
        benchmark::DoNotOptimize(sig);
    }
}
void ed25519sign_libsodium(benchmark::State& state) {
    SigningKey k;
    uint8_t sig[64];
    for (auto _ : state) {
        crypto_sign_detached(sig, nullptr, k.message, sizeof k.message, k.sodiumSecret);
        benchmark::DoNotOptimize(sig);
    }
}
void ed25519verify_ours(benchmark::State& state) {
    SigningKey k;
    for (auto _ : state)
        benchmark::DoNotOptimize(Ed25519Verify(k.signature, k.message, sizeof k.message, k.publicKey));
}
void ed25519verify_libsodium(benchmark::State& state) {
    SigningKey k;
    for (auto _ : state)
        benchmark::DoNotOptimize(crypto_sign_verify_detached(k.signature, k.message, sizeof k.message, k.publicKey));
}

// --- X25519 shared secret
void x25519_ours(benchmark::State& state) {
    uint8_t priv[32], pub[32], peer[32], out[32];
    for (int i = 0; i < 32; ++i) {
        priv[i] = static_cast<uint8_t>(i + 3);
        peer[i] = static_cast<uint8_t>(100 - i);
    }
    x25519_keygen(priv, pub, priv);
    crypto_scalarmult_base(peer, peer);
    for (auto _ : state) {
        x25519_shared(out, priv, peer);
        benchmark::DoNotOptimize(out);
    }
}
void x25519_libsodium(benchmark::State& state) {
    uint8_t priv[32], peer[32], out[32];
    for (int i = 0; i < 32; ++i) {
        priv[i] = static_cast<uint8_t>(i + 3);
        peer[i] = static_cast<uint8_t>(100 - i);
    }
    crypto_scalarmult_base(peer, peer);
    for (auto _ : state) {
        benchmark::DoNotOptimize(crypto_scalarmult(out, priv, peer));
    }
}

// A single run's figure moves with whatever else the machine does: with
// repetitions, the spread is given beside the mean and the median.
#define TS_BENCHMARK(fn) \
    BENCHMARK(fn)->ComputeStatistics("min", Minimum)->ComputeStatistics("max", Maximum)

TS_BENCHMARK(blake2b_ours);
TS_BENCHMARK(blake2b_libsodium);
TS_BENCHMARK(blake2b_libb2);
TS_BENCHMARK(ed25519sign_ours);
TS_BENCHMARK(ed25519sign_libsodium);
TS_BENCHMARK(ed25519verify_ours);
TS_BENCHMARK(ed25519verify_libsodium);
TS_BENCHMARK(x25519_ours);
TS_BENCHMARK(x25519_libsodium);
TS_BENCHMARK(sha256_ours);
TS_BENCHMARK(sha256_ours_rfc6234);
TS_BENCHMARK(sha256_openssl);
TS_BENCHMARK(sha256_libsodium);
TS_BENCHMARK(sha512_ours);
TS_BENCHMARK(sha512_openssl);
TS_BENCHMARK(sha512_libsodium);
TS_BENCHMARK(keccak256_ours);
TS_BENCHMARK(keccak256_openssl);
TS_BENCHMARK(aes256cbc_ours);
TS_BENCHMARK(aes256cbc_openssl);
TS_BENCHMARK(chacha20poly1305_ours);
TS_BENCHMARK(chacha20poly1305_libsodium);
TS_BENCHMARK(chacha20poly1305_openssl);

// Collects each run's time per iteration while the console reporter prints.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // A single run's own time, or with repetitions their median.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !times_.count(run.run_name.str())))
                times_[run.run_name.str()] = run.GetAdjustedRealTime();
        }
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

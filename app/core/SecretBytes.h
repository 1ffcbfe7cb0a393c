#pragma once
// A password, PIN or key as the bytes handed to the library: one buffer that
// nothing shares, so that wiping it wipes the only copy. An implicitly shared
// QByteArray would not do: writing zeros into one copy detaches it, and the
// bytes stay in the buffer the other copies still hold.
//
// Move-only. wipe() overwrites the bytes with zeros and keeps the length (the
// buffer stays where the library saw it); the destructor wipes as well.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <mbedtls/platform_util.h>

class SecretBytes {
public:
    SecretBytes() = default;
    explicit SecretBytes(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

    // The text's UTF-8 bytes; the conversion's own buffer is wiped too.
    static SecretBytes fromUtf8(const QString& text)
    {
        QByteArray utf8 = text.toUtf8();
        SecretBytes secret(std::vector<uint8_t>(utf8.cbegin(), utf8.cend()));
        if (!utf8.isEmpty())
            mbedtls_platform_zeroize(utf8.data(), static_cast<size_t>(utf8.size()));
        return secret;
    }

    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;
    SecretBytes(SecretBytes&& other) noexcept : bytes_(std::exchange(other.bytes_, {})) {}
    SecretBytes& operator=(SecretBytes&& other) noexcept
    {
        if (this != &other) {
            wipe();
            bytes_ = std::exchange(other.bytes_, {});
        }
        return *this;
    }
    ~SecretBytes() { wipe(); }

    void wipe()
    {
        if (!bytes_.empty())
            mbedtls_platform_zeroize(bytes_.data(), bytes_.size());
    }

    const uint8_t* data() const { return bytes_.data(); }
    size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    // For the exports that take the bytes as a vector.
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

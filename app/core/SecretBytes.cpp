#include "app/core/SecretBytes.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include <mbedtls/platform_util.h>

namespace {

// What data() answers for a secret that holds no buffer (moved from).
constexpr uint8_t kEmpty[1] = {0};

// Takes the bytes of a conversion the caller made and wipes them there: a
// QByteArray fresh from a conversion is not shared, so its data() is the
// one buffer.
SecretBytes TakeConverted(QByteArray bytes)
{
    SecretBytes secret(bytes.constData(), static_cast<size_t>(bytes.size()));
    if (!bytes.isEmpty())
        mbedtls_platform_zeroize(bytes.data(), static_cast<size_t>(bytes.size()));
    return secret;
}

}  // namespace

SecretBytes::SecretBytes(const void* data, size_t size)
    : bytes_(std::make_unique<uint8_t[]>(size + 1)), size_(data != nullptr ? size : 0)
{
    if (size_ != 0)
        std::memcpy(bytes_.get(), data, size_);
    bytes_[size_] = 0;
}

SecretBytes SecretBytes::fromUtf8(const QString& text) { return TakeConverted(text.toUtf8()); }

SecretBytes SecretBytes::fromLatin1(const QString& text) { return TakeConverted(text.toLatin1()); }

SecretBytes::SecretBytes(SecretBytes&& other) noexcept
    : bytes_(std::move(other.bytes_)), size_(std::exchange(other.size_, 0))
{
}

SecretBytes& SecretBytes::operator=(SecretBytes&& other) noexcept
{
    if (this != &other) {
        wipe();
        bytes_ = std::move(other.bytes_);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

SecretBytes::~SecretBytes() { wipe(); }

void SecretBytes::wipe()
{
    if (bytes_)
        mbedtls_platform_zeroize(bytes_.get(), size_);
}

const uint8_t* SecretBytes::data() const { return bytes_ ? bytes_.get() : kEmpty; }

uint16_t SecretBytes::length16() const
{
    return static_cast<uint16_t>(std::min<size_t>(size_, std::numeric_limits<uint16_t>::max()));
}

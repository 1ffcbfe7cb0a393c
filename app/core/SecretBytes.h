#pragma once
// A password, PIN or private key on its way to the library, in a buffer of
// its own: never shared, never copied (only moved), overwritten with zeros
// as soon as the library call returns and again when it goes. A QByteArray
// would not do: its copies share one buffer implicitly, and writing zeros
// into one of them detaches it, so the bytes the library read stay where
// they were for as long as any other copy lives.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

class SecretBytes {
public:
    SecretBytes() = default;
    // Copies `size` bytes; wiping the source is the caller's part.
    SecretBytes(const void* data, size_t size);
    // The text's UTF-8 or Latin-1 bytes. The conversion's own buffer is
    // wiped before these return; the QString is the caller's.
    static SecretBytes fromUtf8(const QString& text);
    static SecretBytes fromLatin1(const QString& text);

    SecretBytes(SecretBytes&& other) noexcept;
    SecretBytes& operator=(SecretBytes&& other) noexcept;
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;
    ~SecretBytes();

    // Zeros over every byte; the length stays.
    void wipe();

    // Never null, and followed by a zero byte, so that the bytes also read as
    // a zero-terminated text; an empty secret is an empty text.
    const uint8_t* data() const;
    const char* text() const { return reinterpret_cast<const char*>(data()); }
    size_t size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    // The length as the library's 16-bit length arguments take it.
    uint16_t length16() const;

private:
    std::unique_ptr<uint8_t[]> bytes_;
    size_t size_ = 0;
};

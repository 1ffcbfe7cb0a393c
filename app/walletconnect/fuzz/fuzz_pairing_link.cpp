// A pairing link as it comes from a scanned code, the clipboard or a
// desktop link, whatever its text: the reader ends, and a link it takes is
// "wc:" with a topic, a version and, for version 2, the relay protocol
// "irn" and a key of exactly 64 hexadecimal digits.

#include <QRegularExpression>

#include <cstddef>
#include <cstdint>

#include "app/walletconnect/TSWalletConnect.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TSWalletConnect walletConnect(nullptr, nullptr, nullptr, nullptr);
    const QString link = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!walletConnect.addressValid(link))
        return 0;
    // The version runs from the first "@" to the first "?" after it; the
    // query follows that "?".
    const qsizetype at = link.indexOf(QLatin1Char('@'));
    const qsizetype question = link.indexOf(QLatin1Char('?'), at + 1);
    if (!link.startsWith(QStringLiteral("wc:")) || at <= 3 || question < 0)
        __builtin_trap();
    if (link.mid(at + 1, question - at - 1).toInt() == 2) {
        static const QRegularExpression key(QStringLiteral("(^|&)symKey=[0-9A-Fa-f]{64}(&|$)"));
        static const QRegularExpression relay(QStringLiteral("(^|&)relay-protocol=irn(&|$)"));
        const QString query = link.mid(question + 1);
        if (!key.match(query).hasMatch() || !relay.match(query).hasMatch())
            __builtin_trap();
    }
    return 0;
}

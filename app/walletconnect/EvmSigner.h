#pragma once
// Who signed what the device hands back for an EVM chain or Tron: the
// account a site or the chain will take a signature or a signed
// transaction for, recovered from the signature alone, as they recover it.
// The program compares it with the wallet the request named before
// anything leaves (WalletConnectBase::answerSignature and the answers
// beside it).

#include <QByteArray>
#include <QString>

#include <optional>

namespace evmsigner {

// The 40 lower-case hexadecimal digits of the account whose key made the
// signature r || s || v (65 bytes, v 0, 1, 27 or 28) over the 32-byte
// digest; empty when the signature is of no key.
QString recoverSigner(const QByteArray& digest, const QByteArray& signature);

// The digest a personal message is signed under (EIP-191, version 0x45):
// Keccak-256 of "\x19Ethereum Signed Message:\n", the length in decimal
// and the message.
QByteArray personalMessageDigest(const QByteArray& message);

// The digest of typed data (EIP-712): Keccak-256 of 0x19 0x01, the domain
// separator and the message hash (the 64 bytes the device is handed).
QByteArray typedDataDigest(const QByteArray& separatorAndHash);

// The sender of a signed transaction: a legacy one (with EIP-155's chain
// id in v, or without), or a typed one of EIP-2930 (0x01) or EIP-1559
// (0x02). Bytes after the transaction are not read. Empty when the bytes
// are no signed transaction or its signature is of no key.
QString transactionSigner(const QByteArray& signedTransaction);

// What a signed transaction does, as the chain reads it.
struct TransactionSummary {
    // The chain it is signed for; none for a legacy one signed without
    // EIP-155's chain id, which every chain takes.
    std::optional<quint64> chainId;
    // The sender, as recoverSigner writes it.
    QString signer;
    // The recipient in 40 lower-case hexadecimal digits; empty when the
    // transaction creates a contract.
    QString to;
    // The amount sent: "0x" and its bytes in lower-case hexadecimal.
    QString value;
    // The bytes of its call data.
    qsizetype dataSize = 0;
    // Its hash, Keccak-256 of the bytes: "0x" and 64 lower-case digits.
    QString hash;
};
// A legacy, EIP-2930 or EIP-1559 signed transaction, read whole and as a
// node reads it; none when the bytes are no such transaction, hold more
// after it, are not RLP's one encoding of it (an integer field wider than
// a node takes, 32 bytes for the amount and the fees, 8 for the nonce and
// the gas limit, or with leading zero bytes; a length told otherwise than
// in its shortest form), or its signature is of no key.
std::optional<TransactionSummary> readTransaction(const QByteArray& signedTransaction);

// An address as recoverSigner writes it: "0x" dropped, lower case.
QString normalizedAddress(const QString& address);

// Tron's keys and signatures are those of EVM chains; only the digests and
// the address form differ.
//
// The digest a Tron message is signed under (TIP-191): Keccak-256 of
// "\x19TRON Signed Message:\n", the length in decimal and the message.
QByteArray tronMessageDigest(const QByteArray& message);
// The Tron address of an account as recoverSigner writes it: Base58Check
// (Bitcoin alphabet, the first 4 bytes of SHA-256 twice) of 0x41 and the
// 20 bytes; empty for anything but 40 hexadecimal digits.
QString tronAddress(const QString& signer);

}  // namespace evmsigner

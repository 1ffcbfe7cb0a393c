// The Solana transaction reader over arbitrary bytes, as unsigned data with
// the wallet's records and as the device's signed answer, through every slot
// that reads it (signing check, transaction id, decoding for display).
// Whatever reads must stay inside the input, and must survive being written
// again: the message writer's output reads back to the same transaction.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "devicelib/currency/CurrencySolana.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool SameTransaction(const SolanaTransaction& a, const SolanaTransaction& b)
{
    if (a.instructions.size() != b.instructions.size())
        return false;
    for (size_t i = 0; i < a.instructions.size(); ++i) {
        const SolanaInstruction& x = a.instructions[i];
        const SolanaInstruction& y = b.instructions[i];
        if (x.data != y.data || x.accounts.size() != y.accounts.size())
            return false;
        for (size_t m = 0; m < x.accounts.size(); ++m)
            if (x.accounts[m].key != y.accounts[m].key || x.accounts[m].privilege != y.accounts[m].privilege)
                return false;
    }
    return a.kind == b.kind && a.amount == b.amount && a.recentBlockhash == b.recentBlockhash
        && a.signatures == b.signatures && a.createAccount == b.createAccount && a.mint == b.mint
        && a.destination == b.destination && a.instructionDestination == b.instructionDestination
        && a.tokenInfo == b.tokenInfo && a.accountKeys == b.accountKeys && a.header[0] == b.header[0]
        && a.header[1] == b.header[1] && a.header[2] == b.header[2] && a.version == b.version
        && a.lookups == b.lookups;
}

void Read(CurrencySolana& sol, const uint8_t* data, uint32_t size, bool isSigned)
{
    SolanaTransaction tx;
    if (CurrencySolana::ParseSolanaTransaction(data, size, &tx, isSigned)) {
        Check(tx.messageLength <= tx.totalLength && tx.totalLength <= size);
        Check(tx.recentBlockhash.size() == 32 && !tx.accountKeys.empty() && tx.accountKeys.size() <= 255);
        for (const auto& s : tx.signatures)
            Check(s.size() == 64);
        for (const auto& instruction : tx.instructions)
            Check(!instruction.accounts.empty());

        std::vector<uint8_t> again = CurrencySolana::EncodeSolanaMessage(tx);
        if (!again.empty()) {
            // As the builder leaves it: the room for the signature behind, so
            // that a message without instructions still has its last count
            // inside the data.
            again.insert(again.end(), 65, 0);
            SolanaTransaction back;
            Check(CurrencySolana::ParseSolanaTransaction(again.data(), static_cast<uint32_t>(again.size()), &back,
                                                         !tx.signatures.empty()));
            Check(SameTransaction(tx, back));
        }
    }

    parsedTransactionS parsed;
    const uint32_t answer = sol.ParseTransaction(data, size, &parsed, isSigned, nullptr, uint256_t(1000000u), "T");
    Check(answer == 0 || parsed.valid == 1);
    transactionDataS decoded;
    sol.DecodeTransaction(data, size, isSigned, &decoded);
    if (isSigned) {
        char text[128];
        uint32_t length = sizeof text;
        sol.TransactionIdFromData(data, size, text, &length);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CurrencySolana sol(false);
    const uint32_t length = static_cast<uint32_t>(size);
    // A copy of exactly the input's size, so that any read past it is seen.
    const std::vector<uint8_t> bytes(data, data + length);
    Read(sol, bytes.data(), length, false);
    Read(sol, bytes.data(), length, true);
    return 0;
}

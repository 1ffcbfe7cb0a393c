#pragma once
// The controls of the fake's building, signing and broadcast exports
// (FakeSendExports.cpp), beside those of FakeLibrary.h, which still give each
// call its status, gate and hook: what each call was handed, copied when it
// was made, and what the calls write back.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "devicelib/api/TLRecords.h"

namespace fakelib::send {

// One call as the library saw it. Only the fields of its export are filled.
struct Seen {
    std::string name;
    uint8_t device = 0;
    uint32_t walletType = 0;
    std::string text;               // sourcePublicID, or the addresses
    bool textNull = false;
    std::vector<uint8_t> data;      // the transaction or data handed in
    bool flag = false;              // testOnly, isSigned, includeUnconfirmed
    uint32_t number = 0;            // the data type of tl_SignData
    uint16_t passwordLength = 0;
    size_t capacity = 0;            // of the output vector, on entry
    bool outputWasEmpty = true;     // the output vector held nothing on entry
    uint64_t exchangeId = 0;
    // The exchange record: present, and its bytes.
    bool hasExchange = false;
    exchangeSigInfoS exchange{};
    // Signing: the unit words and the ticker (none: null).
    std::array<uint64_t, 4> multiplier{};
    std::string ticker;
    bool tickerNull = false;
    // Builds: the request as handed in, and its output where it has one.
    generateTransactionParameters request{};
    transactionOutputS output{};
    bool hasOutput = false;
    // Size estimates: the record, the kinds its arrays held, the pointers.
    transactionSizeParameters size{};
    std::vector<uint8_t> inputTypes, outputTypes;
    const void* sizeResult = nullptr;
    const void* signedSize = nullptr;
    // Where the length argument of tl_TransactionIdFromData pointed.
    uint16_t lengthIn = 0;
};

void reset();
std::vector<Seen> seen();
std::vector<Seen> seen(const std::string& name);

// What a successful build or signing writes into its output vector.
void setTransaction(std::vector<uint8_t> bytes);
// What a successful build writes into its request (the library's values).
void setWriteBack(std::function<void(generateTransactionParameters&)> change);
// What a successful tl_DecodeTransaction writes.
void setDecoded(transactionDataS decoded);
// The id text of tl_TransactionIdFromData (its 0x6700 answer writes the
// size of FakeLibrary's setNeededSize).
void setTransactionId(std::string id);
// tl_SignData's signature and public key.
void setSignature(std::vector<uint8_t> signature, std::vector<uint8_t> publicKey);
// tl_UnspentTransactions' outputs and source text.
void setUnspent(std::vector<unspentOutputS> outputs, std::string sourceInfo);
// tl_TransactionSize's two answers.
void setSizes(uint32_t feeSize, uint32_t signedSize);

}  // namespace fakelib::send

// CurrencyEthereum: the unsigned transaction handed to the device (RLP of a
// legacy EIP-155 payload or of an EIP-1559 type-2 payload, then the trailer
// records and room for the signature) and the ABI call data of token calls.

#include <algorithm>
#include <cstring>

#include "devicelib/currency/CurrencyEthereum.h"
#include "shared/hash/Hashes.h"

namespace {

constexpr size_t kWordLength = 32;
constexpr size_t kAddressBytes = 20;
constexpr size_t kAddressDigits = 40;
constexpr uint8_t kTypeFeeMarket = 0x02; // EIP-2718 type of an EIP-1559 transaction
constexpr uint8_t kRlpStringBase = 0x80;
constexpr uint8_t kRlpListBase = 0xC0;
constexpr uint8_t kRlpShortLimit = 55;
constexpr uint64_t kTransferOutLifetime = 3600; // seconds the BSC token hub accepts the transfer

// --- RLP (Ethereum Yellow Paper, appendix B) --------------------------------

void AppendRlpHeader(std::vector<uint8_t>& out, uint8_t base, size_t length)
{
    if (length <= kRlpShortLimit) {
        out.push_back(static_cast<uint8_t>(base + length));
        return;
    }
    uint8_t lengthBytes[8];
    size_t count = 0;
    for (size_t rest = length; rest != 0; rest >>= 8)
        lengthBytes[count++] = static_cast<uint8_t>(rest & 0xFF);
    out.push_back(static_cast<uint8_t>(base + kRlpShortLimit + count));
    while (count != 0)
        out.push_back(lengthBytes[--count]);
}

void AppendRlpString(std::vector<uint8_t>& out, const uint8_t* bytes, size_t length)
{
    if (length == 1 && bytes[0] < kRlpStringBase) {
        out.push_back(bytes[0]);
        return;
    }
    AppendRlpHeader(out, kRlpStringBase, length);
    if (length != 0)
        out.insert(out.end(), bytes, bytes + length);
}

// Minimal big-endian bytes; zero is the empty string.
void AppendRlpNumber(std::vector<uint8_t>& out, const uint256_t& value)
{
    uint8_t bytes[32];
    size_t count = 0;
    for (uint256_t rest = value; rest; rest >>= 8)
        bytes[count++] = static_cast<uint8_t>(static_cast<uint64_t>(rest & 0xFF));
    uint8_t bigEndian[32];
    for (size_t i = 0; i < count; ++i)
        bigEndian[i] = bytes[count - 1 - i];
    AppendRlpString(out, bigEndian, count);
}

void AppendRlpNumber(std::vector<uint8_t>& out, uint64_t value) { AppendRlpNumber(out, uint256_t(value)); }

// --- ABI words (Solidity documentation, "Contract ABI", the formal encoding)

void PutNumberWord(uint8_t* word, const uint256_t& value)
{
    uint256_t rest = value;
    for (size_t i = kWordLength; i-- > 0;) {
        word[i] = static_cast<uint8_t>(static_cast<uint64_t>(rest & 0xFF));
        rest >>= 8;
    }
}

void PutAddressWord(uint8_t* word, const std::vector<uint8_t>& address)
{
    std::memcpy(word + kWordLength - kAddressBytes, address.data(), kAddressBytes);
}

void PutSelector(uint8_t* out, uint32_t selector)
{
    out[0] = static_cast<uint8_t>(selector >> 24);
    out[1] = static_cast<uint8_t>(selector >> 16);
    out[2] = static_cast<uint8_t>(selector >> 8);
    out[3] = static_cast<uint8_t>(selector);
}

// The 20 bytes of an address text (an optional lower-case "0x" allowed).
// Anything else, an odd digit count included, is no address: encoding it as
// a shorter or zero word would send tokens to the zero address.
bool AddressFromText(const std::string& text, std::vector<uint8_t>* address)
{
    if (text.size() != kAddressDigits && text.size() != kAddressDigits + 2)
        return false;
    std::vector<uint8_t> bytes = TSTools::DecodeHex(text);
    if (bytes.size() != kAddressBytes)
        return false;
    *address = std::move(bytes);
    return true;
}

// Tron contracts reach this encoder too (TRC-20 calls are EVM calls): 0x41
// and the 20 account bytes, as 42 hexadecimal digits or as Base58Check
// (version 0x41, double SHA-256 checksum) text.
constexpr uint8_t kTronPrefix = 0x41;

bool TronContractAccount(const std::string& text, std::vector<uint8_t>* account)
{
    std::vector<uint8_t> bytes;
    if (text.size() == kAddressDigits + 2) {
        bytes = TSTools::DecodeHex(text);
        if (bytes.size() != kAddressBytes + 1 || bytes[0] != kTronPrefix)
            return false;
    } else {
        std::vector<uint8_t> decoded;
        if (!TSTools::DecodeBase58(text, &decoded, B58_bitcoin) || decoded.size() != kAddressBytes + 5
            || decoded[0] != kTronPrefix)
            return false;
        uint8_t first[32], second[32];
        TSHash::Sha256(decoded.data(), kAddressBytes + 1, first);
        TSHash::Sha256(first, sizeof first, second);
        if (std::memcmp(second, decoded.data() + kAddressBytes + 1, 4) != 0)
            return false;
        bytes.assign(decoded.begin(), decoded.begin() + kAddressBytes + 1);
    }
    account->assign(bytes.begin() + 1, bytes.end());
    return true;
}

// The contract text of the request (up to its NUL or its length) without a
// leading "0x" or "0X", when it names a 20-byte account: 40 hexadecimal
// digits, or (allowTron) a Tron contract. Anything else would become an
// empty or wrong `to`; the length is checked before anything is copied.
bool ContractFromRequest(const ContractCallRequest& request, size_t minimumLength, bool allowTron, std::string* text,
                         std::vector<uint8_t>* account)
{
    const uint8_t* raw = *request.callData;
    const uint32_t rawLength = *request.callDataLength;
    if (!raw)
        return false;
    const void* nul = std::memchr(raw, 0, rawLength);
    const size_t length = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - raw) : rawLength;
    if (length < minimumLength || length > kAddressDigits + 2)
        return false;
    std::string contract(reinterpret_cast<const char*>(raw), length);
    if (contract.size() >= 2 && contract[0] == '0' && (contract[1] == 'x' || contract[1] == 'X'))
        contract.erase(0, 2);
    const bool evm = contract.size() == kAddressDigits && AddressFromText(contract, account);
    if (!evm && !(allowTron && TronContractAccount(contract, account)))
        return false;
    *text = std::move(contract);
    return true;
}

void SetDestination(generateTransactionParameters* parameters, const std::string& text)
{
    char* destination = parameters->evm.destination.address;
    const size_t length = std::min(text.size(), sizeof parameters->evm.destination.address - 1);
    std::memcpy(destination, text.data(), length);
    destination[length] = '\0';
}

} // namespace

uint16_t CurrencyEthereum::EncodeContractCall(const ContractCallRequest& request, std::vector<uint8_t>* callData,
                                              std::string* contract)
{
    const int32_t call = request.call;
    const bool tokenCall = call == static_cast<int32_t>(ETHC_Transfer) || call == static_cast<int32_t>(ETHC_Approve)
        || call == static_cast<int32_t>(ETHC_SafeTransferFrom);
    const bool transferOut = call == static_cast<int32_t>(ETHC_TransferOut);
    if (!tokenCall && !transferOut)
        return EC_NO_ERROR;
    if (!request.parameters || !request.callData || !request.callDataLength || !callData || !contract)
        return EC_WRONG_PARAMETER_VALUE;

    generateTransactionParameters* parameters = request.parameters;
    const uint256_t amount = AmountFromWords(parameters->evm.destination.amount);
    std::string contractText;
    std::vector<uint8_t> contractBytes;
    std::vector<uint8_t> destination;
    std::vector<uint8_t> data;

    if (tokenCall) {
        if (!ContractFromRequest(request, 3, true, &contractText, &contractBytes)
            || !AddressFromText(request.destination, &destination))
            return EC_WRONG_PARAMETER_VALUE;
        if (call == static_cast<int32_t>(ETHC_SafeTransferFrom)) {
            std::vector<uint8_t> source;
            if (!AddressFromText(request.source, &source))
                return EC_WRONG_PARAMETER_VALUE;
            data.assign(4 + 3 * kWordLength, 0);
            PutAddressWord(&data[4], source);
            PutAddressWord(&data[4 + kWordLength], destination);
            PutNumberWord(&data[4 + 2 * kWordLength], amount);
        } else {
            data.assign(4 + 2 * kWordLength, 0);
            PutAddressWord(&data[4], destination);
            PutNumberWord(&data[4 + kWordLength], amount);
        }
        PutSelector(data.data(), static_cast<uint32_t>(call));

        *callData = std::move(data);
        SetDestination(parameters, contractText);
        AmountToWords(uint256_t(0), parameters->evm.destination.amount);
    } else {
        // BNB Smart Chain token hub: transferOut(contract, recipient, amount, expireTime).
        std::vector<uint8_t> recipient;
        std::vector<uint8_t> bridge;
        if (!ContractFromRequest(request, 2, false, &contractText, &contractBytes) || request.bridgeRecipient.empty()
            || !AddressFromText(request.bridgeRecipient, &recipient) || !request.chainState
            || request.bridgeContract.size() != kAddressDigits || !AddressFromText(request.bridgeContract, &bridge))
            return EC_WRONG_PARAMETER_VALUE;

        const bool coin = std::all_of(contractBytes.begin(), contractBytes.end(), [](uint8_t b) { return b == 0; });
        const uint256_t relayFee(request.chainState->evm.relayFee);
        const uint256_t value = coin ? amount + relayFee : relayFee;
        if (value < relayFee) // the sum passed 2^256
            return EC_WRONG_PARAMETER_VALUE;
        const uint64_t expiry = static_cast<uint64_t>(request.chainState->headBlockTime) + kTransferOutLifetime;

        data.assign(4 + 4 * kWordLength, 0);
        PutSelector(data.data(), ETHC_TransferOut);
        PutAddressWord(&data[4], contractBytes);
        PutAddressWord(&data[4 + kWordLength], recipient);
        PutNumberWord(&data[4 + 2 * kWordLength], amount);
        PutNumberWord(&data[4 + 3 * kWordLength], uint256_t(expiry));

        *callData = std::move(data);
        AmountToWords(value, parameters->evm.destination.amount);
        SetDestination(parameters, request.bridgeContract);
        parameters->evm.destination.addressType = AT_PKH;
    }

    *request.callData = callData->data();
    *request.callDataLength = static_cast<uint32_t>(callData->size());
    *contract = contractText;
    return EC_NO_ERROR;
}

uint16_t CurrencyEthereum::GenerateUnsignedTransaction(const char*, std::vector<uint8_t>* output,
                                                       generateTransactionParameters* parameters,
                                                       const std::vector<uint8_t>& tokenData)
{
    if (!output || !parameters)
        return EC_WRONG_PARAMETER_VALUE;
    const evmParametersS& evm = parameters->evm;
    const bool ownChainId = evm.chainId == kEvmOwnChainId || evm.chainId == kEvmOwnChainId32;
    if (!UsesChainIdSigning() && !ownChainId)
        return EC_COMMAND_NOT_ALLOWED;
    const uint64_t chainId = ownChainId ? chainId_ : evm.chainId;

    const size_t destinationLength = strnlen(evm.destination.address, sizeof evm.destination.address);
    if (destinationLength == 0)
        return EC_WRONG_PARAMETER_VALUE;
    // A destination that does not decode would leave `to` empty, which is a
    // contract creation; one of another length is no account. Both are
    // refused like an empty destination.
    const std::vector<uint8_t> to = TSTools::DecodeHex(std::string(evm.destination.address, destinationLength));
    if (to.size() != kAddressBytes)
        return EC_WRONG_PARAMETER_VALUE;
    if (!evm.data && evm.dataLength != 0)
        return EC_WRONG_PARAMETER_VALUE;
    output->clear();

    const bool feeMarket = evm.maxPriorityFee != UINT64_MAX;
    std::vector<uint8_t> items;
    if (feeMarket) {
        AppendRlpNumber(items, chainId);
        AppendRlpNumber(items, evm.nonce);
        AppendRlpNumber(items, evm.maxPriorityFee);
        AppendRlpNumber(items, evm.gasPrice);
        AppendRlpNumber(items, evm.gasLimit);
    } else {
        AppendRlpNumber(items, evm.nonce);
        AppendRlpNumber(items, evm.gasPrice);
        AppendRlpNumber(items, evm.gasLimit);
    }
    AppendRlpString(items, to.data(), to.size());
    AppendRlpNumber(items, AmountFromWords(evm.destination.amount));
    AppendRlpString(items, evm.data, evm.dataLength);
    if (feeMarket) {
        items.push_back(kRlpListBase); // empty access list
    } else if (UsesChainIdSigning()) {
        // EIP-155 signing payload: chain id, then empty r and s.
        AppendRlpNumber(items, chainId);
        items.push_back(kRlpStringBase);
        items.push_back(kRlpStringBase);
    }

    if (feeMarket)
        output->push_back(kTypeFeeMarket);
    AppendRlpHeader(*output, kRlpListBase, items.size());
    output->insert(output->end(), items.begin(), items.end());

    TSTools::AppendBlob(tokenData, *output, kEvmTagTokenInfo);
    TSTools::AppendBlob({evm.destination.addressType}, *output, kEvmTagAddressType);
    const std::string name = Name();
    TSTools::AppendBlob(std::vector<uint8_t>(name.begin(), name.end()), *output, kEvmTagCurrencyName);
    output->insert(output->end(), kEvmSignatureRoom, 0);
    return EC_NO_ERROR;
}

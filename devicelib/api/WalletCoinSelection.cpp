// Coin selection for the Bitcoin family and Cardano: the two coin-spending
// branches of transaction assembly. Each finds the addresses that may hold
// the wallet's coins, takes the candidate coins from the caller or from the
// web service, orders them by their key text, takes coins until the outputs
// and the fee are covered, turns the rest into change or adds it to the fee,
// and hands the output and input lists to the chain's builder.
//
// Amounts: the caller's outputs are 256-bit, coins and fees 64-bit. Every
// output and every coin must fit the chains' 64-bit amount fields, so the
// totals, kept in 256 bits, cannot wrap; the fee is grown only when the sum
// fits its 64 bits.
//
// Determinism: a coin is known by its transaction id and output index; the
// candidates are ordered by the key text (id, then the index in decimal, no
// separator), ties by id and index, so the same coins always give the same
// choice. A coin that arrives twice (the caller's list, or a service that
// lists it under two addresses) counts once.

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devicelib/api/Wallet.h"
#include "devicelib/currency/CurrencyBitCoin.h"
#include "devicelib/currency/CurrencyCardano.h"
#include "shared/tools/TSTools.h"

namespace {

// A Bitcoin-family change of at most this many base units is not worth an
// output (it would be dust): it goes to the fee.
constexpr uint64_t kDustLimit = 546;
// Cardano: a change below this many lovelace goes to the fee.
constexpr uint64_t kMinimumAdaChange = 1000000;
// The lovelace that ride beside a native token in its output.
constexpr uint64_t kTokenOutputLovelace = 1600000;
// Validity of a Cardano transaction, in slots, when the caller leaves it open.
constexpr uint64_t kDefaultTtl = 3600;
constexpr uint64_t kAllOnes = 0xFFFFFFFFFFFFFFFFULL;
// TSInfo::DelegationTaskE: spend every coin to the Shelley address.
constexpr uint32_t kFixByron = 0x10000;
// The address kind of a Cardano asset entry: its `address` is the asset id.
constexpr uint32_t kCardanoTokenEntry = 19;
// The first capacity offered to the device's address-kind list.
constexpr uint16_t kAddressKindsFirstCapacity = 32;

const uint256_t kMax64(kAllOnes);

bool Fits64(const uint256_t& value) { return value <= kMax64; }

// A text held in a fixed character array of the caller's record; empty when
// the array carries no terminator within its size.
template <size_t N>
std::string FieldText(const char (&field)[N])
{
    const size_t length = strnlen(field, N);
    return length < N ? std::string(field, length) : std::string();
}

bool Given(const char* text) { return text != nullptr && text[0] != '\0'; }

std::string No0x(const std::string& text)
{
    return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') ? text.substr(2) : text;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool IsBitcoinCash(walletTypeE walletType)
{
    return (static_cast<uint32_t>(walletType) & ~WalletTypeMask::Test) == WT_bitCoinCash;
}

// One record of a coin as the caller or the service delivers it (on Cardano
// one record per asset of the coin).
struct CoinRecord {
    std::string txId;
    uint32_t outputIndex = 0;
    uint256_t amount;
    std::string address;
    uint32_t addressType = 0;
};

using CoinId = std::pair<std::string, uint32_t>; // id as given, output index

// The ordering key of a coin: its id text followed by the decimal index.
std::string KeyText(const CoinId& id) { return id.first + std::to_string(id.second); }

// Byte-wise comparison of the key texts (a prefix sorts first); two coins
// whose key texts agree ("ab1" + "23", "ab12" + "3") fall back on id and
// index, so the order is total.
bool KeyBefore(const CoinId& a, const CoinId& b)
{
    const std::string ka = KeyText(a);
    const std::string kb = KeyText(b);
    if (ka != kb)
        return ka < kb;
    return a < b;
}

// The identity under which duplicates are recognised: hexadecimal ids in
// either letter case name the same transaction.
CoinId Identity(const CoinRecord& record) { return {TSTools::AsciiLower(record.txId), record.outputIndex}; }

std::vector<CoinRecord> FromInputs(const transactionInputS* inputs, uint64_t count)
{
    std::vector<CoinRecord> records;
    for (uint64_t i = 0; i < count; ++i) {
        CoinRecord record;
        record.txId = FieldText(inputs[i].txId);
        record.outputIndex = inputs[i].outputIndex;
        record.amount = uint256_t(inputs[i].amount);
        record.address = FieldText(inputs[i].address);
        record.addressType = inputs[i].addressType;
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<CoinRecord> FromUnspent(const std::vector<unspentOutputS>& outputs)
{
    std::vector<CoinRecord> records;
    records.reserve(outputs.size());
    for (const unspentOutputS& output : outputs)
        records.push_back({output.txId, output.outputIndex, output.amount, output.address, output.addressType});
    return records;
}

unspentOutputS AsInput(const CoinRecord& record)
{
    unspentOutputS input;
    input.txId = record.txId;
    input.outputIndex = record.outputIndex;
    input.amount = record.amount;
    input.address = record.address;
    input.addressType = record.addressType;
    return input;
}

// Addresses of the map in kind order, each once.
std::vector<std::string> DistinctAddresses(const std::map<uint8_t, std::string>& addressMap)
{
    std::vector<std::string> addresses;
    for (const auto& [kind, address] : addressMap)
        if (std::find(addresses.begin(), addresses.end(), address) == addresses.end())
            addresses.push_back(address);
    return addresses;
}

// Asset ids compare without a "0x" and without regard to letter case.
bool SameAsset(const std::string& a, const std::string& b)
{
    return TSTools::CaseInsensitiveEquals(No0x(a), No0x(b));
}

// One Cardano coin: its asset entries, the ADA entry among them.
struct CardanoCoin {
    CoinId id;
    std::vector<CoinRecord> entries;
    int adaEntry = -1;
};

bool HoldsToken(const CardanoCoin& coin, const std::string& tokenId)
{
    return std::any_of(coin.entries.begin(), coin.entries.end(), [&](const CoinRecord& entry) {
        return entry.addressType == kCardanoTokenEntry && SameAsset(entry.address, tokenId);
    });
}

transactionEntryS AdaOrTokenOutput(const std::string& address, const uint256_t& amount, const std::string& tokenId)
{
    transactionEntryS output;
    output.address = address;
    output.amount = amount;
    output.operation = tokenId;
    return output;
}

// The source converted to every address kind the device offers for the
// wallet type. The device's list is asked with room for 32 kinds, and once
// more with the room it asks for when it answers 0x6700; any other failure
// leaves the map empty.
std::map<uint8_t, std::string> AddressMap(Wallet& wallet, DeviceModule& device, walletTypeE walletType,
                                          const Currency& currency, const std::string& source)
{
    std::vector<uint8_t> kinds(kAddressKindsFirstCapacity);
    uint16_t count = kAddressKindsFirstCapacity;
    uint16_t status = 0;
    {
        auto serial = wallet.SerialiseViewOnly(device);
        status = device.WalletAddressTypes(walletType, kinds.data(), &count);
        if (status == EC_WRONG_LENGTH && count > kinds.size()) {
            kinds.resize(count);
            status = device.WalletAddressTypes(walletType, kinds.data(), &count);
        }
    }
    std::map<uint8_t, std::string> addressMap;
    if (status != EC_NO_ERROR)
        return addressMap;
    // Bitcoin Cash keeps no script-hash forms of the wallet's own key.
    const bool cash = IsBitcoinCash(walletType);
    for (size_t i = 0; i < std::min<size_t>(count, kinds.size()); ++i) {
        const uint8_t kind = kinds[i];
        if (cash && (kind == AT_PSH || kind == AT_BCHPSH))
            continue;
        std::string address = currency.AddressToType(source, kind, {});
        if (!address.empty())
            addressMap.emplace(kind, std::move(address));
    }
    return addressMap;
}

// The candidates in key order, each coin once (the first record of a coin
// wins).
std::vector<CoinRecord> OrderedDistinct(std::vector<CoinRecord> records)
{
    std::vector<CoinRecord> distinct;
    std::set<CoinId> seen;
    for (CoinRecord& record : records)
        if (seen.insert(Identity(record)).second)
            distinct.push_back(std::move(record));
    std::stable_sort(distinct.begin(), distinct.end(), [](const CoinRecord& a, const CoinRecord& b) {
        return KeyBefore({a.txId, a.outputIndex}, {b.txId, b.outputIndex});
    });
    return distinct;
}

// The raw previous transactions of the chosen coins, matched by position:
// one item per requested id, each a list of exactly the id bytes and the
// raw transaction.
uint16_t AttachPreviousTransactions(WebService& service, walletTypeE walletType, std::vector<unspentOutputS>* inputs)
{
    std::vector<std::string> ids;
    ids.reserve(inputs->size());
    for (const unspentOutputS& input : *inputs)
        ids.push_back(input.txId);
    std::vector<uint8_t> raw;
    const uint16_t status = service.RawTransaction(walletType, ids, &raw, nullptr);
    if (status != EC_NO_ERROR)
        return status;
    const std::vector<std::vector<uint8_t>> items = TSTools::RLPDecode(raw);
    if (items.size() != inputs->size())
        return EC_REFERENCED_DATA_NOT_FOUND;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::vector<std::vector<uint8_t>> pair = TSTools::RLPDecode(items[i]);
        if (pair.size() != 2 || pair[1].empty()
            || !TSTools::CaseInsensitiveEquals(TSTools::MakeHex(pair[0], true), ids[i]))
            return EC_WRONG_DATA;
        (*inputs)[i].script.assign(pair[1].begin(), pair[1].end());
    }
    return EC_NO_ERROR;
}

} // namespace

uint16_t Wallet::GenerateBitcoinFamilyTransaction(uint8_t deviceId, walletTypeE walletType, const std::string& source,
                                                  generateTransactionParameters* parameters,
                                                  std::vector<uint8_t>* transaction, WebService* service)
{
    if (parameters == nullptr || transaction == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const std::shared_ptr<DeviceModule> device = Device(deviceId);
    const std::shared_ptr<Currency> held = CurrencyFor(walletType);
    auto* currency = dynamic_cast<CurrencyBitCoin*>(held.get());
    if (device == nullptr || currency == nullptr || source.empty())
        return EC_WRONG_PARAMETER_VALUE;
    bitcoinParametersS& request = parameters->bitcoin;

    // 1. Where the wallet's coins may be.
    const std::map<uint8_t, std::string> addressMap = AddressMap(*this, *device, walletType, *currency, source);

    // 2. Change address.
    std::string change;
    if (Given(request.changeAddress)) {
        change = currency->ValidatedAddress(request.changeAddress);
        if (change.empty())
            return EC_WRONG_PARAMETER_VALUE;
    } else {
        const auto scriptHash = addressMap.find(AT_PSH);
        change = scriptHash != addressMap.end() && !IsBitcoinCash(walletType) ? scriptHash->second : source;
    }

    // 3. Outputs and the amount to send.
    std::vector<destinationS> outputs;
    uint256_t toSend = uint256_0;
    if (request.outputs != nullptr) {
        for (uint64_t i = 0; i < request.outputCount; ++i) {
            const transactionOutputS& given = request.outputs[i];
            const std::string text = FieldText(given.address);
            const std::string address = currency->ValidatedAddress(text.c_str());
            const uint256_t amount = AmountFromWords(given.amount);
            // An output holds at most 64 bits; a larger amount could only be
            // cut down by the builder.
            if (address.empty() || !Fits64(amount))
                return EC_WRONG_PARAMETER_VALUE;
            outputs.push_back({address, amount});
            toSend += amount; // at most 2^64 outputs below 2^64 each: no wrap
        }
    }

    // 4. Candidate coins.
    std::vector<CoinRecord> records;
    if (request.inputs != nullptr && request.inputCount != 0) {
        records = FromInputs(request.inputs, request.inputCount);
    } else {
        if (addressMap.empty())
            return EC_WRONG_PARAMETER_VALUE;
        if (service == nullptr)
            return EC_REFERENCED_DATA_NOT_FOUND;
        std::vector<unspentOutputS> unspent;
        const uint16_t status =
            service->UnspentTransactions(walletType, DistinctAddresses(addressMap), &unspent, false, nullptr);
        if (status != EC_NO_ERROR)
            return status;
        records = FromUnspent(unspent);
    }
    for (const CoinRecord& record : records)
        if (!Fits64(record.amount))
            return EC_WRONG_DATA; // no coin of these chains holds more
    // 5. Key order.
    const std::vector<CoinRecord> candidates = OrderedDistinct(std::move(records));

    // 6. Selection: coins in key order until amount and fee are covered;
    // a transaction spends at least one coin.
    const uint256_t needed = toSend + uint256_t(request.fee);
    uint256_t totalIn = uint256_0;
    std::vector<unspentOutputS> inputs;
    for (const CoinRecord& coin : candidates) {
        if (!inputs.empty() && totalIn >= needed)
            break;
        unspentOutputS input = AsInput(coin);
        input.txId = TSTools::AsciiLower(input.txId);
        inputs.push_back(std::move(input));
        totalIn += coin.amount;
    }
    if (inputs.empty() || totalIn < needed)
        return EC_CANDIDATE_AMOUNT_TOO_LOW;

    // 7. Change, or the fee grows by it.
    const uint256_t rest = totalIn - needed;
    if (rest > uint256_t(kDustLimit)) {
        if (!Fits64(rest))
            return EC_WRONG_DATA;
        outputs.push_back({change, rest});
    } else {
        const uint64_t dust = static_cast<uint64_t>(rest);
        if (request.fee > kAllOnes - dust)
            return EC_WRONG_PARAMETER_VALUE;
        request.fee += dust;
    }

    // 8. The previous transactions, when the caller wants them carried.
    if (request.fetchPreviousTransactions == 1) {
        if (service == nullptr)
            return EC_REFERENCED_DATA_NOT_FOUND;
        const uint16_t status = AttachPreviousTransactions(*service, walletType, &inputs);
        if (status != EC_NO_ERROR)
            return status;
    }

    // 9. The builder.
    return currency->GenerateUtxoTransaction(source.c_str(), transaction, outputs, inputs);
}

uint16_t Wallet::GenerateCardanoTransaction(uint8_t deviceId, walletTypeE walletType, const std::string& source,
                                            generateTransactionParameters* parameters,
                                            std::vector<uint8_t>* transaction, WebService* service)
{
    if (parameters == nullptr || transaction == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const std::shared_ptr<DeviceModule> device = Device(deviceId);
    const std::shared_ptr<Currency> held = CurrencyFor(walletType);
    auto* currency = dynamic_cast<CurrencyCardano*>(held.get());
    if (device == nullptr || currency == nullptr || source.empty())
        return EC_WRONG_PARAMETER_VALUE;
    cardanoParametersS& request = parameters->cardano;

    // 1. Shelley address and the token sent (empty: ADA).
    const std::string shelley = currency->AddressToType(source, AT_CardanoShelley, {});
    std::string tokenId = FieldText(request.currencyAddress);
    if (tokenId.size() % 2 != 0
        || !std::all_of(tokenId.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(2, tokenId.size())),
                        tokenId.end(), IsHexDigit))
        tokenId.clear();
    const bool tokenTransfer = !tokenId.empty();

    // 2. Change address.
    std::string change;
    if (Given(request.changeAddress)) {
        change = currency->ValidatedAddress(request.changeAddress);
        if (change.empty())
            return EC_WRONG_PARAMETER_VALUE;
    } else {
        change = shelley;
    }

    // 3. Something to do.
    const uint64_t outputCount = request.outputs != nullptr ? request.outputCount : 0;
    if (outputCount == 0 && request.delegation == 0)
        return EC_WRONG_PARAMETER_VALUE;

    // 4. Outputs; what they require.
    std::vector<transactionEntryS> outputs;
    uint256_t adaRequired = uint256_0;
    uint256_t tokensRequired = uint256_0;
    for (uint64_t i = 0; i < outputCount; ++i) {
        const transactionOutputS& given = request.outputs[i];
        const uint256_t amount = AmountFromWords(given.amount);
        if (!amount)
            continue;
        const std::string text = FieldText(given.address);
        const std::string address = currency->ValidatedAddress(text.c_str());
        if (address.empty() || !Fits64(amount))
            return EC_WRONG_PARAMETER_VALUE;
        if (tokenTransfer) {
            tokensRequired += amount;
            adaRequired += uint256_t(kTokenOutputLovelace);
        } else {
            adaRequired += amount;
        }
        outputs.push_back(AdaOrTokenOutput(address, amount, tokenId));
    }

    // 5. The stake-key deposit and the current slot.
    currencyExtraInfoS info;
    std::memset(&info, 0, sizeof info);
    uint16_t status = awaitedCurrencyInfo(TSTools::ParentType(walletType), &info);
    if (status != EC_NO_ERROR)
        return status;
    const uint64_t keyDeposit = info.cardano.keyDeposit;
    const uint64_t slot = info.headBlockNumber;

    // 6. Delegation tasks.
    uint256_t adaIn = uint256_0;
    request.deposit = 0;
    if (request.delegation & CurrencyCardano::DT_Register) {
        adaRequired += uint256_t(keyDeposit);
        request.deposit = keyDeposit;
    }
    if (request.delegation & CurrencyCardano::DT_Unregister) {
        adaIn += uint256_t(keyDeposit);
        request.deposit = keyDeposit;
    }
    if (request.delegation & CurrencyCardano::DT_Withdraw)
        adaIn += uint256_t(request.withdrawAmount);

    // 7. Candidate coins, gathered by coin.
    std::vector<CoinRecord> records;
    if (request.inputs != nullptr && request.inputCount != 0) {
        records = FromInputs(request.inputs, request.inputCount);
    } else {
        std::vector<std::string> addresses;
        if ((request.delegation & ~kFixByron) != 0) {
            if (!shelley.empty())
                addresses.push_back(shelley);
        } else {
            addresses = DistinctAddresses(AddressMap(*this, *device, walletType, *currency, source));
        }
        if (addresses.empty())
            return EC_WRONG_PARAMETER_VALUE;
        if (service == nullptr)
            return EC_REFERENCED_DATA_NOT_FOUND;
        std::vector<unspentOutputS> unspent;
        status = service->UnspentTransactions(walletType, addresses, &unspent, false, nullptr);
        if (status != EC_NO_ERROR)
            return status;
        records = FromUnspent(unspent);
    }
    std::vector<CardanoCoin> coins;
    std::map<CoinId, size_t> coinAt;
    for (CoinRecord& record : records) {
        if (!Fits64(record.amount))
            return EC_WRONG_DATA;
        const auto [at, added] = coinAt.emplace(Identity(record), coins.size());
        if (added)
            coins.push_back({{record.txId, record.outputIndex}, {}, -1});
        CardanoCoin* coin = &coins[at->second];
        // A coin holds one ADA amount and at most one amount of each asset;
        // a record that repeats one is the same record again.
        const bool token = record.addressType == kCardanoTokenEntry;
        const bool repeated = std::any_of(coin->entries.begin(), coin->entries.end(), [&](const CoinRecord& entry) {
            return token ? entry.addressType == kCardanoTokenEntry && SameAsset(entry.address, record.address)
                         : entry.addressType != kCardanoTokenEntry;
        });
        if (repeated)
            continue;
        if (!token)
            coin->adaEntry = static_cast<int>(coin->entries.size());
        coin->entries.push_back(std::move(record));
    }
    // Every output on the chain carries ADA: a coin given without its ADA
    // entry cannot be spent as described.
    for (const CardanoCoin& coin : coins)
        if (coin.adaEntry < 0)
            return EC_WRONG_DATA;

    // 8. Pure-ADA coins and token-carrying coins, each in key order.
    std::vector<CardanoCoin> adaCoins;
    std::vector<CardanoCoin> tokenCoins;
    for (CardanoCoin& coin : coins)
        (coin.entries.size() <= 1 ? adaCoins : tokenCoins).push_back(std::move(coin));
    const auto byKey = [](const CardanoCoin& a, const CardanoCoin& b) { return KeyBefore(a.id, b.id); };
    std::stable_sort(adaCoins.begin(), adaCoins.end(), byKey);
    std::stable_sort(tokenCoins.begin(), tokenCoins.end(), byKey);

    std::vector<unspentOutputS> inputs;
    uint256_t tokensSelected = uint256_0;
    // Takes a coin: its ADA entry is the input; its ADA is brought in; its
    // tokens go back to the change address (each with the lovelace that must
    // ride along), except the wanted token when `keepWanted` is set.
    const auto take = [&](const CardanoCoin& coin, bool keepWanted) {
        inputs.push_back(AsInput(coin.entries[static_cast<size_t>(coin.adaEntry)]));
        for (const CoinRecord& entry : coin.entries) {
            if (entry.addressType != kCardanoTokenEntry) {
                adaIn += entry.amount;
            } else if (keepWanted && SameAsset(entry.address, tokenId)) {
                tokensSelected += entry.amount;
            } else {
                outputs.push_back(AdaOrTokenOutput(change, entry.amount, entry.address));
                adaRequired += uint256_t(kTokenOutputLovelace);
            }
        }
    };

    // 9. Token phase: coins that hold the wanted token, until it is covered.
    for (auto coin = tokenCoins.begin(); coin != tokenCoins.end() && tokensSelected < tokensRequired;) {
        if (!HoldsToken(*coin, tokenId)) {
            ++coin;
            continue;
        }
        take(*coin, true);
        coin = tokenCoins.erase(coin);
    }
    // 10. More of the token than sent goes back to the change address.
    if (tokensSelected > tokensRequired) {
        outputs.push_back(AdaOrTokenOutput(change, tokensSelected - tokensRequired, tokenId));
        adaRequired += uint256_t(kTokenOutputLovelace);
    }

    // 11. ADA phase: pure-ADA coins first, then the token-carrying ones not
    // taken; at least one coin; with DT_FixByron every coin.
    const uint256_t fee(request.fee);
    const bool sweep = (request.delegation & kFixByron) != 0;
    bool tookOne = false;
    for (auto* list : {&adaCoins, &tokenCoins}) {
        for (const CardanoCoin& coin : *list) {
            if (tookOne && !sweep && adaIn >= adaRequired + fee)
                break;
            take(coin, false);
            tookOne = true;
        }
    }

    // 12. Enough ADA and enough of the token.
    if (inputs.empty() || adaIn < adaRequired + fee || tokensSelected < tokensRequired)
        return EC_CANDIDATE_AMOUNT_TOO_LOW;
    for (const transactionEntryS& output : outputs)
        if (!Fits64(output.amount))
            return EC_WRONG_DATA;

    // 13. Change, or the fee grows by it.
    const uint256_t rest = adaIn - (adaRequired + fee);
    if (rest >= uint256_t(kMinimumAdaChange)) {
        if (!Fits64(rest))
            return EC_WRONG_DATA;
        outputs.push_back(AdaOrTokenOutput(change, rest, {}));
    } else {
        const uint64_t small = static_cast<uint64_t>(rest);
        if (request.fee > kAllOnes - small)
            return EC_WRONG_PARAMETER_VALUE;
        request.fee += small;
    }

    // 14. The token's descriptor, the validity window, the builder. The
    // builder sees the absolute slot and the task bits without DT_FixByron;
    // the caller's record keeps the window relative and its task bits.
    std::vector<uint8_t> descriptor;
    if (tokenTransfer) {
        status = TokenDescriptor(walletType, tokenId, &descriptor);
        if (status != EC_NO_ERROR)
            return status;
    }
    const uint64_t ttl = request.ttl == kAllOnes ? kDefaultTtl : request.ttl;
    if (ttl > kAllOnes - slot)
        return EC_WRONG_PARAMETER_VALUE;
    request.ttl = ttl;
    cardanoParametersS build = request;
    build.ttl = ttl + slot;
    build.delegation &= ~kFixByron;
    return currency->GenerateCardanoTransaction(source, transaction, outputs, inputs, build, descriptor);
}

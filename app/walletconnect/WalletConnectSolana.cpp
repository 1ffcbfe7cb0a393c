// Solana requests: solana_signMessage and solana_signTransaction. A site
// hands a transaction over either serialised (Base64 of the wire format,
// legacy or version 0), which the library decodes into texts, or as a JSON
// description of its instructions; either way it becomes the custom
// instructions of TPSolana, from which the library rebuilds the message
// that the device signs. Every check comes before TPSolana is touched, so a
// refused request leaves the parameter set as it was.
//
// What the user reviews is read from the same instructions, never put in
// their place: the fee the chain charges for the transaction, and, for a
// transaction that only pays from the wallet (beside compute-budget
// settings and a memo, whose text is shown), each recipient and amount:
// System Program transfers, their sum the amount, or one SPL Token transfer
// of a token the program lists, in that token's units. A transaction with
// anything else in it shows none of them: a part of what it does would
// read as the whole.

#include "app/walletconnect/WalletConnectBase.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/core/TSLib.h"
#include "app/core/TSTransactionParameters.h"
#include "app/models/TSCurrencies.h"
#include "shared/tools/TSTools.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Ed25519 signatures are 64 bytes; the library's Solana builder refuses a
// signature list with an entry of any other length, and the site hears of
// one before any prompt.
constexpr qsizetype kSignatureLength = 64;
// Every account of a site's instruction is handed over as read-only; the
// library derives the message's own account order and roles.
constexpr uint8_t kAccountRole = 2;

std::optional<Bytes> FromBase58(const QString& text)
{
    Bytes bytes;
    if (!TSTools::DecodeBase58(text.toUtf8().toStdString(), &bytes, B58_bitcoin))
        return std::nullopt;
    return bytes;
}

// The comma-separated hexadecimal texts of the library's decoding.
std::vector<Bytes> HexList(const std::string& text)
{
    std::vector<Bytes> list;
    for (const std::string& part : TSTools::SplitWithSeparator(text, ',', false))
        list.push_back(TSTools::DecodeHex(part));
    return list;
}

// A JSON value as the site wrote it, for a refusal to name.
QString JsonText(const QJsonValue& value)
{
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(text.mid(1, text.size() - 2));
}

// A JSON array of whole numbers from 0 to 255 as those bytes; nullopt,
// with the first element that is none in `offending`, otherwise. A number
// cut to a byte would have the device sign other data than the site's.
std::optional<Bytes> JsonBytes(const QJsonArray& numbers, QString* offending)
{
    Bytes bytes;
    bytes.reserve(static_cast<size_t>(numbers.size()));
    for (const QJsonValue& number : numbers) {
        const double value = number.toDouble(-1);
        if (!number.isDouble() || value < 0 || value > 255 || value != std::floor(value)) {
            *offending = JsonText(number);
            return std::nullopt;
        }
        bytes.push_back(static_cast<uint8_t>(value));
    }
    return bytes;
}

// What both forms hand over to TPSolana.
struct SolanaRequest {
    QString feePayer;
    QString recentBlockhash;
    TPSolana::InstructionList instructions;
    TPSolana::ByteLists signatures;
    TPSolana::ByteLists accountKeys;
    std::array<uint8_t, 3> header{1, 0, 1};
    Bytes lookups;
    // A version-0 message: each instruction's accounts are the index bytes
    // of its accounts, then its program's index byte.
    bool compiled = false;
    // The JSON form: the header is the builder's default, the signers are
    // the signature entries.
    bool json = false;
};

// Why a JSON form was refused beyond its shape: the data or signature
// bytes that are none, for the site and the user to read.
struct JsonRefusal {
    QString site;
    QString user;
};

// The JSON form: fee payer, blockhash, instructions (each program id last
// among its accounts) and the optional signature entries. False for any
// shape or key that does not read.
bool ReadJsonForm(const QJsonObject& params, SolanaRequest& request, JsonRefusal& refusal)
{
    request.json = true;
    int number = 0;
    const QJsonValue feePayer = params.value(QLatin1StringView("feePayer"));
    const QJsonValue blockhash = params.value(QLatin1StringView("recentBlockhash"));
    const QJsonValue instructions = params.value(QLatin1StringView("instructions"));
    if (!feePayer.isString() || !blockhash.isString() || !instructions.isArray())
        return false;
    request.feePayer = feePayer.toString();
    request.recentBlockhash = blockhash.toString();

    for (const QJsonValue& element : instructions.toArray()) {
        if (!element.isObject())
            return false;
        const QJsonObject instruction = element.toObject();
        const QJsonValue programId = instruction.value(QLatin1StringView("programId"));
        const QJsonValue keys = instruction.value(QLatin1StringView("keys"));
        if (!programId.isString() || !keys.isArray())
            return false;
        SolanaInstruction record;
        for (const QJsonValue& key : keys.toArray()) {
            const QJsonValue pubkey = key.toObject().value(QLatin1StringView("pubkey"));
            if (!key.isObject() || !pubkey.isString())
                return false;
            const std::optional<Bytes> bytes = FromBase58(pubkey.toString());
            if (!bytes)
                return false;
            record.accounts.push_back({*bytes, kAccountRole});
        }
        const std::optional<Bytes> program = FromBase58(programId.toString());
        if (!program)
            return false;
        record.accounts.push_back({*program, kAccountRole});
        ++number;
        // No data is none; data in any other form than a list of bytes
        // (a text, an object) is not what the device would sign.
        const QJsonValue data = instruction.value(QLatin1StringView("data"));
        if (!data.isUndefined() && !data.isNull()) {
            QString offending;
            const std::optional<Bytes> bytes =
                data.isArray() ? JsonBytes(data.toArray(), &offending) : std::optional<Bytes>();
            if (!bytes) {
                const QString what = data.isArray() ? offending : JsonText(data);
                refusal.site = QStringLiteral("The data of instruction %1 holds %2, which is not a byte.")
                                   .arg(number)
                                   .arg(what);
                refusal.user = QCoreApplication::translate(
                                   "WalletConnectBase",
                                   "It asked to sign a Solana transaction whose instruction %1 has %2 in its data, "
                                   "which is not a byte. The site was told so.")
                                   .arg(number)
                                   .arg(what);
                return false;
            }
            record.data = *bytes;
        }
        request.instructions.push_back(std::move(record));
    }

    const QJsonValue signatures = params.value(QLatin1StringView("signatures"));
    if (signatures.isArray()) {
        for (const QJsonValue& element : signatures.toArray()) {
            const QJsonValue signature = element.toObject().value(QLatin1StringView("signature"));
            if (signature.isNull()) {
                // A signer that has not signed yet: a place of zero bytes.
                request.signatures.emplace_back(kSignatureLength, uint8_t{0});
            } else if (signature.isObject()) {
                const QJsonValue data = signature.toObject().value(QLatin1StringView("data"));
                // A signature of another length is none; dropped, the
                // transaction would have one signer fewer than the site's.
                if (!data.isArray() || data.toArray().size() != kSignatureLength) {
                    const qsizetype length = data.isArray() ? data.toArray().size() : 0;
                    refusal.site = QStringLiteral("A signature holds %1 bytes, where a signature is %2.")
                                       .arg(length)
                                       .arg(kSignatureLength);
                    refusal.user = QCoreApplication::translate(
                                       "WalletConnectBase",
                                       "It asked to sign a Solana transaction with a signature of %1 bytes, where "
                                       "a signature is %2. The site was told so.")
                                       .arg(length)
                                       .arg(kSignatureLength);
                    return false;
                }
                QString offending;
                const std::optional<Bytes> bytes = JsonBytes(data.toArray(), &offending);
                if (!bytes) {
                    refusal.site = QStringLiteral("A signature holds %1, which is not a byte.").arg(offending);
                    refusal.user = QCoreApplication::translate(
                                       "WalletConnectBase",
                                       "It asked to sign a Solana transaction with a signature that has %1 in it, "
                                       "which is not a byte. The site was told so.")
                                       .arg(offending);
                    return false;
                }
                request.signatures.push_back(*bytes);
            }
        }
    }
    return true;
}

// --- what the user reviews

// The chain's fee: 5000 lamports a signature, and the priority fee a
// compute-budget price sets: micro-lamports a compute unit over the
// units the transaction may use (the limit it sets, or 200,000 for each
// other instruction up to 1,400,000), rounded up.
constexpr uint64_t kLamportsPerSignature = 5000;
constexpr uint64_t kDefaultUnitsPerInstruction = 200000;
constexpr uint64_t kMaxUnits = 1400000;
constexpr uint64_t kMicroLamports = 1000000;
// The compute-budget instructions: SetComputeUnitLimit (u32) and
// SetComputeUnitPrice (u64), each after its one-byte index, and the two
// that change no fee, RequestHeapFrame and SetLoadedAccountsDataSizeLimit.
constexpr uint8_t kRequestHeapFrame = 1;
constexpr uint8_t kSetUnitLimit = 2;
constexpr uint8_t kSetUnitPrice = 3;
constexpr uint8_t kSetDataSizeLimit = 4;
// System Program Transfer: index 2 (u32), then the lamports (u64); its
// accounts the sender and the recipient.
constexpr uint32_t kSystemTransfer = 2;
constexpr size_t kSystemTransferData = 12;
constexpr size_t kKeyLength = 32;
// SPL Token Transfer: index 3, then the amount (u64); its accounts the
// source token account, the destination token account and the owner.
// TransferChecked: index 12, the amount (u64) and the mint's decimals (u8);
// its accounts source, mint, destination and owner. A multisignature owner
// brings its signers as further accounts: not the wallet's own transfer.
constexpr uint8_t kTokenTransfer = 3;
constexpr size_t kTokenTransferData = 9;
constexpr size_t kTokenTransferKeys = 4;
constexpr uint8_t kTokenTransferChecked = 12;
constexpr size_t kTokenTransferCheckedData = 10;
constexpr size_t kTokenTransferCheckedKeys = 5;

uint64_t LittleEndian(const Bytes& data, size_t at, size_t length)
{
    uint64_t value = 0;
    for (size_t i = length; i > 0; --i)
        value = (value << 8) | data[at + i - 1];
    return value;
}

const Bytes& ComputeBudgetProgram()
{
    static const Bytes key = *FromBase58(QStringLiteral("ComputeBudget111111111111111111111111111111"));
    return key;
}

// The memo programs (the current one and its first version): an
// instruction's data is the memo's text, which must be UTF-8.
bool IsMemoProgram(const Bytes& key)
{
    static const Bytes memo = *FromBase58(QStringLiteral("MemoSq4gqABAXKb96qnH8TysNcWxMyWCqXgDLGmfcHr"));
    static const Bytes first = *FromBase58(QStringLiteral("Memo1UhkJRfHyvLMcVucJwxXeuD728EqVDDwQDxFMNo"));
    return key == memo || key == first;
}

// The token program the program's own token sends use. Token-2022
// (Tokenz...) is none of them: its transfers stay custom instructions.
const Bytes& TokenProgram()
{
    static const Bytes key = *FromBase58(QStringLiteral("TokenkegQfeZyiNwAJbNbGKPFXCWuBvf9Ss623VQ5DA"));
    return key;
}

// The keys of an instruction's accounts, its program last; nullopt where a
// version-0 index names no key of the message (a lookup table's).
std::optional<std::vector<Bytes>> InstructionKeys(const SolanaInstruction& instruction, const SolanaRequest& request)
{
    std::vector<Bytes> keys;
    if (!request.compiled) {
        for (const SolanaAccountMeta& meta : instruction.accounts)
            keys.push_back(meta.key);
        if (keys.empty())
            return std::nullopt;
        return keys;
    }
    if (instruction.accounts.size() != 2 || instruction.accounts[1].key.size() != 1)
        return std::nullopt;
    Bytes indexes = instruction.accounts[0].key;
    indexes.push_back(instruction.accounts[1].key[0]);
    for (uint8_t index : indexes) {
        if (index >= request.accountKeys.size())
            return std::nullopt;
        keys.push_back(request.accountKeys[index]);
    }
    return keys;
}

// An SPL Token transfer as its instruction states it; the mint and the
// decimals only in the checked form.
struct TokenTransfer {
    Bytes source;
    Bytes mint;
    std::optional<uint8_t> decimals;
};

// One payment from the wallet: its recipient (a token transfer's
// destination account) and amount in lamports or the token's base units.
struct Payment {
    Bytes recipient;
    uint64_t amount = 0;
};

struct SolanaReview {
    uint256_t fee;
    bool transfer = false;  // only payments of the wallet's, and a memo beside them
    std::vector<Payment> payments;
    std::optional<TokenTransfer> token;
    std::optional<QString> memo;
};

// A memo's text: its data as UTF-8, nullopt for bytes that are none (the
// memo program refuses them).
std::optional<QString> MemoText(const Bytes& data)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text =
        decoder(QByteArrayView(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size())));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

SolanaReview Review(const SolanaRequest& request, const Bytes& wallet)
{
    SolanaReview review;
    uint64_t signers = request.header[0];
    if (request.json)
        signers = std::max<uint64_t>(signers, request.signatures.size());
    std::optional<uint64_t> unitLimit;
    uint64_t unitPrice = 0;
    uint64_t counted = 0;
    int tokenTransfers = 0;
    bool other = false;
    for (const SolanaInstruction& instruction : request.instructions) {
        const std::optional<std::vector<Bytes>> keys = InstructionKeys(instruction, request);
        const Bytes& data = instruction.data;
        if (keys && keys->back() == ComputeBudgetProgram() && !data.empty()) {
            if (data[0] == kSetUnitLimit && data.size() == 5)
                unitLimit = LittleEndian(data, 1, 4);
            else if (data[0] == kSetUnitPrice && data.size() == 9)
                unitPrice = LittleEndian(data, 1, 8);
            else if (data[0] != kRequestHeapFrame && data[0] != kSetDataSizeLimit)
                other = true;
            continue;
        }
        ++counted;
        const bool system = keys && keys->back() == Bytes(kKeyLength, 0);
        const bool token = keys && keys->back() == TokenProgram() && !data.empty();
        if (system && keys->size() == 3 && data.size() == kSystemTransferData
            && LittleEndian(data, 0, 4) == kSystemTransfer && (*keys)[0] == wallet) {
            review.payments.push_back({(*keys)[1], LittleEndian(data, 4, 8)});
        } else if (token && data[0] == kTokenTransfer && data.size() == kTokenTransferData
                   && keys->size() == kTokenTransferKeys && (*keys)[2] == wallet) {
            ++tokenTransfers;
            review.payments.push_back({(*keys)[1], LittleEndian(data, 1, 8)});
            review.token = TokenTransfer{(*keys)[0], Bytes(), std::nullopt};
        } else if (token && data[0] == kTokenTransferChecked && data.size() == kTokenTransferCheckedData
                   && keys->size() == kTokenTransferCheckedKeys && (*keys)[3] == wallet) {
            ++tokenTransfers;
            review.payments.push_back({(*keys)[2], LittleEndian(data, 1, 8)});
            review.token = TokenTransfer{(*keys)[0], (*keys)[1], data[9]};
        } else if (keys && IsMemoProgram(keys->back()) && !review.memo && MemoText(data)) {
            review.memo = MemoText(data);
        } else {
            other = true;
        }
    }
    // A token transfer is shown alone: beside lamports or another token its
    // amount would be added to what is no amount of its unit.
    review.transfer = !other && !review.payments.empty()
                      && (tokenTransfers == 0 || (tokenTransfers == 1 && review.payments.size() == 1));
    const uint64_t units = unitLimit ? *unitLimit : std::min(counted * kDefaultUnitsPerInstruction, kMaxUnits);
    const uint256_t micro = uint256_t(unitPrice) * uint256_t(units);
    const uint256_t priority = (micro + uint256_t(kMicroLamports - 1)) / uint256_t(kMicroLamports);
    review.fee = uint256_t(signers) * uint256_t(kLamportsPerSignature) + priority;
    return review;
}

// A token the program lists on the request's chain, as its own token sends
// know it.
struct KnownToken {
    QString ticker;
    uint256_t multiplier;
};

// The decimals of a multiplier that is 10 to their power; nullopt for any
// other, which no token's decimals make.
std::optional<uint8_t> DecimalsOf(const uint256_t& multiplier)
{
    const unsigned long long decimals = TSTools::MultiplierToDecimalPlaces(multiplier);
    if (TSTools::DecimalPlacesToMultiplier(decimals) != multiplier)
        return std::nullopt;
    return static_cast<uint8_t>(decimals);
}

// The listed token that an SPL transfer of `wallet` moves, or nullopt. A
// checked transfer names its mint, and its decimals must be the token's (the
// chain refuses others, and the amount would read wrong); a plain transfer
// names none, and its source must be the wallet's associated token account
// of the token's mint, the account the program's own sends spend from. A
// mint is Base58, whose letter case counts.
std::optional<KnownToken> FindKnownToken(const TokenTransfer& transfer, const QString& wallet,
                                         TSInfo::WalletTypeE chain, TSCurrencies* currencies, TSLib* lib)
{
    if (currencies == nullptr || lib == nullptr)
        return std::nullopt;
    const QString mint = transfer.mint.empty()
                             ? QString()
                             : QString::fromStdString(TSTools::EncodeBase58(transfer.mint, B58_bitcoin));
    for (const int row : currencies->allOfParentType(chain)) {
        const auto type = static_cast<TSInfo::WalletTypeE>(
            currencies->data(currencies->index(row, 0), TSCurrencies::TypeRole).toUInt());
        if ((static_cast<quint32>(type) & static_cast<quint32>(TSInfo::CCT_ANY))
            != static_cast<quint32>(TSInfo::CCT_Spl))
            continue;
        const TSCurrencyDetails* details = currencies->currencyObject(type);
        if (details == nullptr || details->currencyAddress().isEmpty())
            continue;
        const QString address = details->currencyAddress();
        const std::optional<uint8_t> decimals = DecimalsOf(details->multiplier().value());
        if (!decimals)
            continue;
        if (transfer.decimals) {
            if (address != mint)
                continue;
            if (*transfer.decimals != *decimals)
                return std::nullopt;
        } else {
            const QString source = QString::fromStdString(TSTools::EncodeBase58(transfer.source, B58_bitcoin));
            if (lib->AddressToType(lib->currentDevice(), chain, wallet, TSInfo::AT_SolanaToken, address) != source)
                continue;
        }
        return KnownToken{details->shortName(), details->multiplier().value()};
    }
    return std::nullopt;
}

}  // namespace

bool WalletConnectBase::signBase58Message(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                                          const QJsonValue& params, QLatin1StringView addressMember)
{
    if (!params.isObject())
        return false;
    const QJsonObject object = params.toObject();
    const QJsonValue message = object.value(QLatin1StringView("message"));
    const QJsonValue address = object.value(addressMember);
    if (!message.isString() || !address.isString())
        return false;
    const std::optional<Bytes> bytes = FromBase58(message.toString());
    if (!bytes)
        return false;
    const QString walletId = permittedWallet(walletType, address.toString());
    if (walletId.isEmpty())
        return false;
    const QByteArray data(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
    const TSInfo::WalletConnectMessageStatusE status = checkMessage(data);
    emit signDataRequest(id, topic, walletType, walletId, data, TSInfo::SDT_Default, status,
                         shownMessage(data, status));
    return true;
}

bool WalletConnectBase::solana_signMessage(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                                           const QJsonValue& params)
{
    return signBase58Message(id, topic, walletType, params, QLatin1StringView("pubkey"));
}

bool WalletConnectBase::solana_signTransaction(const QVariant& id, const QString& topic,
                                               TSInfo::WalletTypeE walletType, const QJsonValue& params)
{
    if (!params.isObject())
        return false;
    const QJsonObject object = params.toObject();
    const QJsonValue transaction = object.value(QLatin1StringView("transaction"));
    SolanaRequest request;

    if (transaction.isString()) {
        const Bytes bytes = TSTools::Base64Decode(transaction.toString().toUtf8().toStdString());
        if (bytes.empty())
            return false;
        const QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
        const auto decodingError = [this] {
            emit sessionError(tr("Error decoding transaction data"));
            return false;
        };
        transactionDataS decoded;
        if (lib->DecodeTransaction(lib->currentDevice(), walletType, data, false, &decoded) != TSInfo::EC_NO_ERROR) {
            decoded = transactionDataS();
            if (lib->DecodeTransaction(lib->currentDevice(), walletType, data, true, &decoded) != TSInfo::EC_NO_ERROR)
                return decodingError();
        }
        if (decoded.inputs.empty())
            return decodingError();
        if (decoded.inputs.size() > 1) {
            // Only a version 0 message has a second input: its lookups.
            if (decoded.inputs[1].address != "v0")
                return decodingError();
            request.lookups = TSTools::DecodeHex(decoded.inputs[1].memo);
        }
        request.recentBlockhash = QString::fromStdString(decoded.extraInfo);
        for (const transactionEntryS& output : decoded.outputs) {
            SolanaInstruction record;
            for (Bytes& key : HexList(output.address))
                record.accounts.push_back({std::move(key), kAccountRole});
            record.data = TSTools::DecodeHex(output.memo);
            request.instructions.push_back(std::move(record));
        }
        request.signatures = HexList(decoded.txId);
        request.accountKeys = HexList(decoded.inputs[0].address);
        if (!request.accountKeys.empty())
            request.feePayer = QString::fromStdString(TSTools::EncodeBase58(request.accountKeys.front(), B58_bitcoin));
        request.header = {static_cast<uint8_t>(decoded.feeUnits), static_cast<uint8_t>(decoded.feePrice),
                          static_cast<uint8_t>(decoded.confirmations)};
        request.compiled = decoded.inputs.size() > 1;
    } else {
        JsonRefusal refusal;
        if (!ReadJsonForm(object, request, refusal)) {
            if (refusal.site.isEmpty())
                return false;
            emit requestRefused(id, topic, refusal.user);
            return refuseWith(RF_TransactionError, refusal.site);
        }
    }

    const QString walletId = permittedWallet(walletType, request.feePayer);
    if (walletId.isEmpty())
        return false;
    const SolanaReview review = Review(request, FromBase58(request.feePayer).value_or(Bytes()));
    std::optional<KnownToken> token;
    if (review.transfer && review.token)
        token = FindKnownToken(*review.token, request.feePayer, walletType, currencies, lib);
    const bool shown = review.transfer && (!review.token || token);

    TPSolana* solana = parameters->solana();
    solana->reset();
    solana->setRefBlockHash(request.recentBlockhash);
    solana->setType(TSInfo::SF_CustomInstructions);
    solana->setInstructionList(request.instructions);
    solana->setSignatureEntries(request.signatures);
    solana->setMessageAccountKeys(request.accountKeys);
    solana->setHeaderBytes(request.header);
    solana->setAdditionalData(request.lookups);
    // The amount's unit and ticker: a token transfer's are the token's (the
    // fee stays in lamports); the chain's own show no ticker of a token.
    solana->setMultiplier(TSAmount(token ? token->multiplier : currencies->walletMultiplier(walletType)));
    solana->setCurrencyTicker(token ? token->ticker : QString());
    solana->setFee(TSAmount(review.fee));
    if (shown) {
        // Several recipients have no one destination: each is listed with
        // its amount, and the amount is their sum (a u64 each, which 256
        // bits hold whatever their number).
        QVariantList transfers;
        uint256_t total = 0;
        for (const Payment& payment : review.payments) {
            transfers.append(QVariantMap{
                {QStringLiteral("recipient"),
                 QString::fromStdString(TSTools::EncodeBase58(payment.recipient, B58_bitcoin))},
                {QStringLiteral("amount"), QVariant::fromValue(TSAmount(uint256_t(payment.amount)))}});
            total += uint256_t(payment.amount);
        }
        if (transfers.size() == 1)
            solana->setDestination(transfers.front().toMap().value(QStringLiteral("recipient")).toString());
        solana->setAmount(TSAmount(total));
        solana->setSiteTransfers(transfers);
        solana->setSiteMemo(review.memo.value_or(QString()));
        solana->setSiteTransfer(true);
    }
    emit generateTransactionRequest(id, topic, walletType, walletId, false);
    return true;
}

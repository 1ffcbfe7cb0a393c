// Solana requests: solana_signMessage and solana_signTransaction. A site
// hands a transaction over either serialised (Base64 of the wire format,
// legacy or version 0), which the library decodes into texts, or as a JSON
// description of its instructions; either way it becomes the custom
// instructions of TPSolana, from which the library rebuilds the message
// that the device signs. Every check comes before TPSolana is touched, so a
// refused request leaves the parameter set as it was.

#include "app/walletconnect/WalletConnectBase.h"

#include <QJsonArray>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/core/TSLib.h"
#include "app/core/TSTransactionParameters.h"
#include "shared/tools/TSTools.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Ed25519 signatures are 64 bytes; the library's Solana builder refuses a
// signature list with an entry of any other length.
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

// A JSON array of numbers as bytes, each number cut to its low 8 bits.
Bytes LowBytes(const QJsonArray& numbers)
{
    Bytes bytes;
    bytes.reserve(static_cast<size_t>(numbers.size()));
    for (const QJsonValue& number : numbers)
        bytes.push_back(static_cast<uint8_t>(number.toInteger() & 0xFF));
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
};

// The JSON form: fee payer, blockhash, instructions (each program id last
// among its accounts) and the optional signature entries. False for any
// shape or key that does not read.
bool ReadJsonForm(const QJsonObject& params, SolanaRequest& request)
{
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
        const QJsonValue data = instruction.value(QLatin1StringView("data"));
        if (data.isArray())
            record.data = LowBytes(data.toArray());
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
                if (data.isArray() && data.toArray().size() == kSignatureLength)
                    request.signatures.push_back(LowBytes(data.toArray()));
            }
        }
    }
    return true;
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
    } else if (!ReadJsonForm(object, request)) {
        return false;
    }

    const QString walletId = permittedWallet(walletType, request.feePayer);
    if (walletId.isEmpty())
        return false;

    TPSolana* solana = parameters->solana();
    solana->reset();
    solana->setRefBlockHash(request.recentBlockhash);
    solana->setType(TSInfo::SF_CustomInstructions);
    solana->setInstructionList(request.instructions);
    solana->setSignatureEntries(request.signatures);
    solana->setMessageAccountKeys(request.accountKeys);
    solana->setHeaderBytes(request.header);
    solana->setAdditionalData(request.lookups);
    emit generateTransactionRequest(id, topic, walletType, walletId, false);
    return true;
}

// EVM transaction requests: eth_sendTransaction and eth_signTransaction fill
// TPEthereum from the site's request (token calls recognised by the library's
// decoder, the token looked up with tl_TokenSearch) and emit
// generateTransactionRequest; eth_sendRawTransaction hands signed bytes to
// sendTransactionRequest.

#include "app/walletconnect/WalletConnectBase.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/core/ExpandedNames.h"
#include "app/core/TSLib.h"
#include "app/core/TSTransactionParameters.h"
#include "app/core/TSWorkers.h"
#include "app/models/TSCurrencies.h"
#include "app/walletconnect/EvmSigner.h"
#include "devicelib/api/tarvolib.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

struct WalletConnectBase::EvmTokenAnswer {
    uint16_t status = 0;
    bool found = false;
    QString shortName;
    int32_t decimals = 0;
    int32_t kind = 0;
};

namespace {

// Tells the EVM decoder that the bytes after it are call data alone: the
// marker 0xFEED0002, little-endian.
const QByteArray kBareCallData("\x02\x00\xED\xFE", 4);

// 10^77 is the largest power of ten that 256 bits hold.
constexpr int32_t kMaxDecimals = 77;

bool IsHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

QString WithoutPrefix(const QString& text)
{
    return text.startsWith(QLatin1StringView("0x")) ? text.mid(2) : text;
}

// A member of the site's transaction as it was read: absent (or null, as
// some libraries write an unset member), a value, or something the wallet
// cannot read, which refuses the request rather than be signed as a guess.
struct Member {
    bool present = false;
    bool valid = true;
    uint256_t value;
};

// A JSON-RPC quantity: a text of a lower-case "0x" and hexadecimal digits
// (of either case), no larger than `max`. Leading zeros, which the strict
// form leaves out, are taken: some sites' libraries write them, and they
// change no value. A JSON number is not read (a double holds no wei amount
// exactly), nor a sign, a fraction, decimal digits without "0x" (is "10"
// ten or sixteen?), "0x" alone or an empty text.
Member Quantity(const QJsonObject& request, QLatin1StringView key, const uint256_t& max)
{
    const QJsonValue value = request.value(key);
    Member read;
    if (value.isUndefined() || value.isNull())
        return read;
    read.present = true;
    const QString text = value.toString();
    read.valid = value.isString() && text.startsWith(QLatin1StringView("0x")) && text.size() > 2
                 && ReadNumberText(text.toStdString(), max, &read.value) == NumberTextE::ok;
    return read;
}

// The most a 64-bit field of the library holds: gas and fees.
const uint256_t kMax64(UINT64_MAX);
// Below the library's mark of all ones: for a nonce (EIP-2681 keeps it
// below 2^64 - 1 too) the mark is one the program looks up itself, for a
// priority fee a legacy transaction.
const uint256_t kBelowMark(UINT64_MAX - 1);

// JSON-RPC data: a lower-case "0x" and whole bytes of hexadecimal digits.
std::optional<QByteArray> Bytes(const QJsonValue& value)
{
    const QString text = value.toString();
    if (!value.isString() || !text.startsWith(QLatin1StringView("0x")))
        return std::nullopt;
    const QStringView digits = QStringView(text).mid(2);
    if (digits.size() % 2 != 0 || !std::all_of(digits.begin(), digits.end(), IsHexDigit))
        return std::nullopt;
    return QByteArray::fromHex(digits.toLatin1());
}

// An address's letter case (EIP-55): all lower or all upper case says
// nothing, mixed case is a checksum, each letter upper case exactly where
// its nibble of Keccak-256 over the lower-case digits is 8 or more. A
// checksum that fails is an address mistyped or altered on its way: the
// funds would go to an account nobody holds.
bool CaseHolds(QStringView digits)
{
    const bool upper = std::any_of(digits.begin(), digits.end(), [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('F'); });
    const bool lower = std::any_of(digits.begin(), digits.end(), [](QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('f'); });
    if (!upper || !lower)
        return true;
    const QByteArray folded = digits.toLatin1().toLower();
    uint8_t hash[32];
    TSHash::Keccak256(reinterpret_cast<const uint8_t*>(folded.constData()), size_t(folded.size()), hash);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const QChar c = digits.at(i);
        if (c < QLatin1Char('A'))
            continue;  // a decimal digit has no case
        const int nibble = (i % 2 == 0 ? hash[i / 2] >> 4 : hash[i / 2]) & 0x0F;
        const bool isUpper = c <= QLatin1Char('F');
        if (isUpper != (nibble >= 8))
            return false;
    }
    return true;
}

// The call kind's value and what it needs of the decoded lists.
struct CallKind {
    TSInfo::EthCallE call = TSInfo::ETHC_None;
    bool moves = false;        // destination and amount from the first output
    bool secondInput = false;  // the second input is read
    bool tokenContract = false;
};

CallKind KindOf(const transactionDataS& decoded)
{
    if (decoded.inputs.empty())
        return {};
    // The library's decoder names the call in the operation field of its
    // first input.
    const std::string& name = decoded.inputs.front().operation;
    if (name == "ethcUnknown")
        return {TSInfo::ETHC_Unknown, false, false, false};
    if (name == "err_ethCall")
        return {TSInfo::ETHC_errCall, false, false, false};
    if (name == "ethcApprove")
        return {TSInfo::ETHC_Approve, true, false, true};
    if (name == "ethcTransfer")
        return {TSInfo::ETHC_Transfer, true, true, true};
    if (name == "ethcTransferFrom")
        return {TSInfo::ETHC_TransferFrom, true, true, true};
    if (name == "ethcSafeTransferFrom")
        return {TSInfo::ETHC_SafeTransferFrom, true, true, true};
    if (name == "ethcTransferOut")
        return {TSInfo::ETHC_TransferOut, true, true, false};
    return {};
}

}  // namespace

bool WalletConnectBase::onRequestChain(TSInfo::WalletTypeE walletType, const QJsonValue& chainId)
{
    bool read = false;
    quint64 named = 0;
    if (chainId.isDouble()) {
        const double number = chainId.toDouble();
        read = number >= 0 && number <= 9007199254740991.0 && std::trunc(number) == number;
        named = read ? static_cast<quint64>(number) : 0;
    } else if (chainId.isString()) {
        const QString text = chainId.toString();
        named = text.startsWith(QLatin1StringView("0x")) ? text.mid(2).toULongLong(&read, 16)
                                                         : text.toULongLong(&read, 10);
    }
    // A protocol made without the currencies (a reader of requests alone)
    // has no chain of its own to sign for.
    const qint64 own = currencies != nullptr ? currencies->chainId(walletType) : -1;
    if (read && own > 0 && named == static_cast<quint64>(own))
        return true;
    refusal_ = RF_UnsupportedChain;
    return false;
}

bool WalletConnectBase::eth_sendTransaction(const QVariant& id, const QString& topic, TSInfo::WalletTypeE walletType,
                                            const QJsonValue& params, bool sendAfter)
{
    if (!params.isArray())
        return false;
    const uint32_t base = static_cast<uint32_t>(
        TSTools::BaseType(static_cast<walletTypeE>(static_cast<uint32_t>(walletType))));
    if (base != static_cast<uint32_t>(TSInfo::BT_ethereum) && base != static_cast<uint32_t>(TSInfo::BT_ethereumCustom))
        return false;
    const QJsonArray list = params.toArray();
    if (list.size() != 1 || !list.at(0).isObject())
        return false;
    const QJsonObject request = list.at(0).toObject();
    if (!request.value(QLatin1StringView("from")).isString())
        return false;
    TPEthereum* eth = parameters->ethereum();

    // A refused request still leaves a reset parameter set behind.
    const QString walletId = permittedWallet(walletType, request.value(QLatin1StringView("from")).toString());
    if (walletId.isEmpty()) {
        evmInOrder([eth] { eth->reset(); });
        return false;
    }

    // A member the wallet cannot read is refused at once, before any
    // prompt, and named to the site: a guess at it (a 0, the program's own
    // fee) would have the device sign another transaction than the site's.
    // The user reads which site sent it and which member.
    const auto unreadable = [this, &id, &topic, eth](const char* member) {
        evmInOrder([eth] { eth->reset(); });
        const QString name = QString::fromLatin1(member);
        emit requestRefused(id, topic,
                            tr("It sent a transaction whose \"%1\" this wallet cannot read, so nothing was signed. "
                               "The site was told so.")
                                .arg(name));
        return refuseWith(RF_InvalidParams, QStringLiteral("Invalid params: %1").arg(name));
    };

    // A transaction names its chain itself: signed for the request's chain
    // instead, it would be another transaction than the site built. A whole
    // JSON number names it exactly too, as some sites write it.
    const QJsonValue chainValue = request.value(QLatin1StringView("chainId"));
    const bool chainNamed = !chainValue.isUndefined() && !chainValue.isNull();
    const double chainNumber = chainValue.toDouble(-1);
    const bool wholeNumber = chainValue.isDouble() && chainNumber >= 0 && chainNumber <= 9007199254740991.0
                             && std::trunc(chainNumber) == chainNumber;
    if (chainNamed && !wholeNumber && !Quantity(request, QLatin1StringView("chainId"), kMax64).valid)
        return unreadable("chainId");
    if (chainNamed && !onRequestChain(walletType, chainValue)) {
        evmInOrder([eth] { eth->reset(); });
        return false;
    }

    // No recipient is a contract's creation: the form has no address to
    // show or check for it, and the device none to confirm. The site hears
    // it at once, as for a method not served, and the user which site
    // asked, rather than a form whose recipient reads "0x".
    const QJsonValue toValue = request.value(QLatin1StringView("to"));
    if (toValue.isUndefined() || toValue.isNull() || toValue == QJsonValue(QString())
        || toValue == QJsonValue(QStringLiteral("0x"))) {
        evmInOrder([eth] { eth->reset(); });
        emit requestRefused(id, topic,
                            tr("It asked to create a contract (a transaction with no recipient), which this wallet "
                               "does not do. The site was told so."));
        return refuseWith(RF_UnsupportedMethod, QStringLiteral("Contract creation is not supported."));
    }
    // An address: 20 bytes of JSON-RPC data.
    const std::optional<QByteArray> toBytes = Bytes(toValue);
    if (!toBytes || toBytes->size() != 20 || !CaseHolds(QStringView(toValue.toString()).mid(2)))
        return unreadable("to");
    const QString to = toValue.toString().mid(2);

    // Call data that is not whole bytes of hexadecimal digits has no exact
    // reading: any guess would have the device sign another call. The
    // execution APIs name it "input", "data" being its older name, and
    // libraries send either or both: both are read, and two that differ
    // have no one reading.
    const auto readBytes = [&request](const char* member, bool* present) {
        const QJsonValue given = request.value(QLatin1StringView(member));
        *present = !given.isUndefined() && !given.isNull();
        return *present ? Bytes(given) : std::optional<QByteArray>(QByteArray());
    };
    bool dataGiven = false;
    bool inputGiven = false;
    const std::optional<QByteArray> readData = readBytes("data", &dataGiven);
    if (!readData)
        return unreadable("data");
    const std::optional<QByteArray> readInput = readBytes("input", &inputGiven);
    if (!readInput || (dataGiven && inputGiven && *readData != *readInput))
        return unreadable("input");
    const bool hasData = dataGiven || inputGiven;
    const QByteArray data = inputGiven ? *readInput : *readData;

    const Member value = Quantity(request, QLatin1StringView("value"), ~uint256_t());
    if (!value.valid)
        return unreadable("value");
    // "gasLimit" is the name some libraries give "gas"; two that differ
    // have no one reading.
    const Member gasMember = Quantity(request, QLatin1StringView("gas"), kMax64);
    if (!gasMember.valid)
        return unreadable("gas");
    const Member gasLimit = Quantity(request, QLatin1StringView("gasLimit"), kMax64);
    if (!gasLimit.valid || (gasMember.present && gasLimit.present && gasMember.value != gasLimit.value))
        return unreadable("gasLimit");
    const Member gas = gasMember.present ? gasMember : gasLimit;
    const Member gasPrice = Quantity(request, QLatin1StringView("gasPrice"), kMax64);
    if (!gasPrice.valid)
        return unreadable("gasPrice");
    const Member maxFee = Quantity(request, QLatin1StringView("maxFeePerGas"), kMax64);
    if (!maxFee.valid)
        return unreadable("maxFeePerGas");
    const Member priorityFee = Quantity(request, QLatin1StringView("maxPriorityFeePerGas"), kBelowMark);
    if (!priorityFee.valid)
        return unreadable("maxPriorityFeePerGas");
    const Member nonce = Quantity(request, QLatin1StringView("nonce"), kBelowMark);
    if (!nonce.valid)
        return unreadable("nonce");
    const Member type = Quantity(request, QLatin1StringView("type"), kMax64);
    if (!type.valid)
        return unreadable("type");

    // The fees of one kind of transaction: a legacy one's gas price, or an
    // EIP-1559 one's max fee and priority fee, both (the wallet does not
    // make up the other), the priority fee within the max fee. Fees of both
    // kinds, or of the other kind than the type the site named, have no one
    // reading.
    const bool feeMarket = maxFee.present || priorityFee.present;
    if (type.present && type.value != uint256_t(0u) && type.value != uint256_t(2u)) {
        // Within 64 bits, as it was read.
        const QString typeText =
            QStringLiteral("0x") + QString::number(QString::fromStdString(type.value.str(10)).toULongLong(), 16);
        evmInOrder([eth] { eth->reset(); });
        emit requestRefused(id, topic,
                            tr("It sent a transaction of type %1, which this wallet does not sign. The site was "
                               "told so.")
                                .arg(typeText));
        return refuseWith(RF_TransactionError,
                          QStringLiteral("Transaction type %1 is not supported.").arg(typeText));
    }
    if (gasPrice.present && feeMarket)
        return unreadable("gasPrice");
    if (type.present && (type.value == uint256_t(2u) ? gasPrice.present : feeMarket))
        return unreadable("type");
    if (maxFee.present != priorityFee.present)
        return unreadable(maxFee.present ? "maxPriorityFeePerGas" : "maxFeePerGas");
    if (feeMarket && priorityFee.value > maxFee.value)
        return unreadable("maxPriorityFeePerGas");

    // An access list (EIP-2930) the device signs only empty, as every
    // EIP-1559 transaction of it carries one; with a legacy gas price it
    // makes an EIP-2930 transaction, which the wallet does not build.
    // Signed without it, the transaction would run at other gas costs than
    // the site worked out, so it is refused, never left out.
    const QJsonValue accessList = request.value(QLatin1StringView("accessList"));
    if (!accessList.isUndefined() && !accessList.isNull()) {
        if (!accessList.isArray())
            return unreadable("accessList");
        if (!accessList.toArray().isEmpty() || gasPrice.present || (type.present && type.value == uint256_t(0u))) {
            evmInOrder([eth] { eth->reset(); });
            emit requestRefused(id, topic,
                                tr("It sent a transaction with an access list, which this wallet cannot sign, so "
                                   "nothing was signed. The site was told so."));
            return refuseWith(RF_InvalidParams, QStringLiteral("Invalid params: accessList"));
        }
    }

    // A type-2 transaction (named, or by its empty access list) without
    // fees is signed as one, at the program's price per gas as its max fee
    // and its priority fee alike: as a legacy one it would be another type
    // than the site asked for.
    const bool accessListGiven = !accessList.isUndefined() && !accessList.isNull();
    const bool ownFeeMarket =
        !feeMarket && !gasPrice.present && ((type.present && type.value == uint256_t(2u)) || accessListGiven);

    const qint64 chainId = currencies->chainId(walletType);
    const QString chainTicker = currencies->customTicker(walletType);
    const TSAmount chainMultiplier(currencies->walletMultiplier(walletType));
    // Reset, the request's members in their order, the chain's values.
    const auto fill = [eth, to, hasData, data, gas, gasPrice, maxFee, priorityFee, ownFeeMarket, value, nonce, chainId,
                       chainTicker, chainMultiplier] {
        eth->reset();
        eth->setDestination(to);
        if (hasData)
            eth->setCustomData(data);
        if (gas.present)
            eth->setGasLimit(TSAmount(gas.value));
        if (gasPrice.present)
            eth->setGasPrice(TSAmount(gasPrice.value));
        if (maxFee.present) {
            eth->setGasPrice(TSAmount(maxFee.value));
            eth->setMaxPriorityFee(TSAmount(priorityFee.value));
        }
        if (ownFeeMarket)
            eth->setMaxPriorityFee(TSAmount(uint256_t(TPEthereum::kWholeMaxFee)));
        if (value.present)
            eth->setAmount(TSAmount(value.value));
        if (nonce.present)
            eth->setNonce(TSAmount(nonce.value));
        eth->setChainId(chainId);
        eth->setCallFunction(TSInfo::ETHC_None);
        eth->setMultiplier(chainMultiplier);
        eth->setCurrencyTicker(chainTicker);
    };
    const auto refuse = [this, fill] {
        evmInOrder([this, fill] {
            fill();
            emit sessionError(tr("Error decoding transaction data"));
        });
        return false;
    };

    transactionDataS decoded;
    if (lib->DecodeTransaction(lib->currentDevice(), walletType, kBareCallData + data, false, &decoded)
        != TSInfo::EC_NO_ERROR)
        return refuse();
    const CallKind kind = KindOf(decoded);
    // A decoder that left out what the kind needs is never read past.
    if ((kind.moves && decoded.outputs.empty()) || (kind.secondInput && decoded.inputs.size() < 2))
        return refuse();
    // A token call is built again from its recipient and amount, with no
    // coin of its own, and the device signs no token call that carries the
    // chain's coin as well: such a call would go out as another transaction
    // than the site's, without its coin. It is refused at once instead, the
    // user told which site asked and why.
    if (kind.tokenContract && static_cast<bool>(value.value)) {
        evmInOrder([eth] { eth->reset(); });
        emit requestRefused(id, topic,
                            tr("It asked to send a token call that also sends %1 of its own, which this wallet "
                               "cannot sign. The site was told so.")
                                .arg(chainTicker));
        return refuseWith(RF_TransactionError,
                          QStringLiteral("A token call that also sends the chain's coin is not supported."));
    }

    // What the call moves, read now: the decoded record stays here.
    QString destination;
    TSAmount amount;
    QString secondAddress;
    if (kind.moves) {
        destination = QString::fromStdString(decoded.outputs.front().address);
        amount = TSAmount(kind.call == TSInfo::ETHC_TransferOut ? decoded.inputs.at(1).amount
                                                                : decoded.outputs.front().amount);
    }
    if (kind.secondInput)
        secondAddress = QString::fromStdString(decoded.inputs.at(1).address);
    // The token contract is the request's recipient; a call without one
    // names no contract to look up.
    const QString contract = kind.tokenContract ? to : QString();

    const auto announce = [this, id, topic, walletType, walletId, sendAfter,
                           eth](TSInfo::CustomizableCurrencyTypeE type) {
        eth->setCurrencyType(type);
        emit generateTransactionRequest(id, topic, walletType, walletId, sendAfter);
    };
    evmInOrder([this, fill, kind, destination, amount, secondAddress, contract, walletType, chainTicker,
                chainMultiplier, eth, announce] {
        fill();
        if (kind.call != TSInfo::ETHC_None) {
            eth->setCallFunction(kind.call);
            if (kind.moves) {
                eth->setDestination(destination);
                eth->setAmount(amount);
            }
            if (kind.secondInput)
                eth->setCurrencyAddress(secondAddress);
        }
        if (contract.isEmpty()) {
            eth->setCurrencyTicker(chainTicker);
            eth->setMultiplier(chainMultiplier);
            announce(TSInfo::CCT_None);
            return;
        }
        eth->setAutoParameters(false);
        eth->setCurrencyAddress(contract);
        evmSearchToken(walletType, contract, [eth, announce](const EvmTokenAnswer& answer) {
            // A token whose decimals no 256-bit multiplier can hold is
            // taken as not found out: a wrapped multiplier would show the
            // user another amount than the call moves.
            const bool usable = answer.decimals >= 0 && answer.decimals <= kMaxDecimals;
            if (answer.status == TSInfo::EC_NO_ERROR && answer.found && usable) {
                eth->setCurrencyTicker(answer.shortName);
                uint256_t multiplier(1u);
                for (int32_t i = 0; i < answer.decimals; ++i)
                    multiplier = multiplier * 10u;
                eth->setMultiplier(TSAmount(multiplier));
                announce(answer.kind == 2 ? TSInfo::CCT_Erc721 : TSInfo::CCT_Erc20);
            } else if (answer.status == TSInfo::EC_NO_ERROR && !answer.found) {
                eth->setCurrencyTicker(QString());
                eth->setMultiplier(TSAmount(uint256_t(1u)));
                announce(TSInfo::CCT_Erc20);
            } else {
                announce(TSInfo::CCT_Erc20);
            }
        });
    });
    return true;
}

bool WalletConnectBase::eth_sendRawTransaction(const QVariant& id, const QString& topic,
                                               TSInfo::WalletTypeE walletType, const QJsonValue& params)
{
    if (!params.isArray())
        return false;
    const QJsonArray list = params.toArray();
    if (list.size() != 1 || !list.at(0).isString())
        return false;
    const QByteArray bytes = QByteArray::fromHex(WithoutPrefix(list.at(0).toString()).toLatin1());
    // Only a signed transaction of the request's chain goes out: bytes
    // that are none would be broadcast for nothing, one of another chain
    // spends there, and one signed for no chain spends on every chain.
    const std::optional<evmsigner::TransactionSummary> transaction = evmsigner::readTransaction(bytes);
    if (!transaction)
        return refuseWith(RF_TransactionError, QStringLiteral("The raw transaction is no signed transaction."));
    if (!onRequestChain(walletType, transaction->chainId ? QJsonValue(QString::number(*transaction->chainId))
                                                         : QJsonValue()))
        return false;
    // The user sees no prompt for it (it is signed already), and reads what
    // went out for the site once it is broadcast.
    const uint256_t multiplier = currencies != nullptr ? currencies->walletMultiplier(walletType) : uint256_t(1u);
    const QString ticker = currencies != nullptr ? currencies->customTicker(walletType) : QString();
    const QString amount = QString::fromStdString(
        TSTools::stringFromAmount(uint256_t(transaction->value.toStdString()), multiplier, ticker.toStdString()));
    QStringList shown{tr("From: %1").arg(QStringLiteral("0x") + transaction->signer),
                      transaction->to.isEmpty() ? tr("To: a new contract")
                                                : tr("To: %1").arg(QStringLiteral("0x") + transaction->to),
                      tr("Amount: %1").arg(amount)};
    if (transaction->dataSize > 0)
        shown.append(tr("Call data: %n bytes", nullptr, int(std::min<qsizetype>(transaction->dataSize, INT_MAX))));
    shown.append(tr("Transaction: %1").arg(transaction->hash));
    emit sendTransactionRequest(id, topic, walletType, bytes, shown.join(QLatin1Char('\n')));
    return true;
}

void WalletConnectBase::evmInOrder(std::function<void()> step)
{
    if (evmSearching_) {
        evmWaiting_.append(std::move(step));
        return;
    }
    step();
}

void WalletConnectBase::evmSearchToken(TSInfo::WalletTypeE walletType, const QString& contract,
                                       std::function<void(const EvmTokenAnswer&)> done)
{
    // The chain's tokens of any kind: a custom token's own index is dropped.
    uint32_t parent = static_cast<uint32_t>(walletType);
    if ((parent & 0x20000000u) != 0 && parent != 0xFFFFFFFEu)
        parent &= ~0xFFFu;
    const QByteArray typeName = expandedTypeFromCustomType(
                                    {static_cast<TSInfo::WalletTypeE>(parent), TSInfo::CCT_ANY, QString()})
                                    .toLatin1();
    const QByteArray contractText = contract.toLatin1();

    evmSearching_ = true;
    const std::shared_ptr<EvmSearchLink> link = evmSearchLink_.link;
    {
        QMutexLocker lock(&link->mutex);
        link->owner = this;
    }
    startWorker(QStringLiteral("WalletConnect token search"), TSLib::workerOwner(), {},
                [link, typeName, contractText, done = std::move(done)](ObjThread*) {
                    const tokenSearchRequestS request{contractText.constData(), nullptr, nullptr, false};
                    std::vector<tokenInfoS> tokens;
                    EvmTokenAnswer answer;
                    answer.status = tl_TokenSearch(typeName.constData(), &request, &tokens);
                    if (answer.status == TSInfo::EC_NO_ERROR && !tokens.empty()) {
                        answer.found = true;
                        answer.shortName = QString::fromStdString(tokens.front().shortName);
                        answer.decimals = tokens.front().decimals;
                        answer.kind = tokens.front().type;
                    }
                    // Posted under the link's lock, so the object cannot go in
                    // between; once posted, an object that goes takes the
                    // undelivered call with it.
                    QMutexLocker lock(&link->mutex);
                    if (WalletConnectBase* owner = link->owner)
                        QMetaObject::invokeMethod(
                            owner,
                            [owner, done, answer] {
                                done(answer);
                                owner->evmSearchEnded();
                            },
                            Qt::QueuedConnection);
                });
}

void WalletConnectBase::evmSearchEnded()
{
    evmSearching_ = false;
    // The waiting requests' writes, in order, until one starts a search.
    while (!evmSearching_ && !evmWaiting_.isEmpty())
        evmWaiting_.takeFirst()();
}

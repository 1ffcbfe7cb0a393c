// What the send form asks before it builds a transaction: the unspent outputs
// of the source wallet (kept for the fee estimate), the fee table of an
// amount, the check of the planned transaction with the lookup of whether
// its destination exists, and the currency's details filled into the chain's
// parameter object before a build.
//
// Everything here runs on the interface thread: the size estimate is a
// synchronous library call, the outputs and the existence lookups answer with
// queued signals.

#include "app/models/TSTransactions.h"

#include <QModelIndex>
#include <QSet>

#include <algorithm>

#include "app/core/TSLib.h"
#include "app/core/TSTransactionParameters.h"
#include "app/models/FoundationTypes.h"
#include "app/models/SettingsText.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSCurrencyDetails.h"
#include "app/models/TSWallets.h"
#include "shared/tools/TSTools.h"

namespace {

// The lovelace that ride beside native tokens in a Cardano output.
constexpr unsigned long long kTokenOutputLovelace = 1600000;
// UTXO fee values are per 1024 units of the size the library reports.
constexpr unsigned long long kSizeDivisor = 1024;
const QString kSpeedupMark = QStringLiteral("txSpeedup");
const QString kContextSeparator = QStringLiteral(";;");

TSInfo::BaseTypeE baseTypeOf(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::BaseTypeE>(TSTools::BaseType(FoundationType(type)));
}

bool isTokenRecord(int addressType)
{
    return addressType == TSInfo::AT_CardanoToken;
}

QString keyText(const TSTransactions::feeInputS& input)
{
    return input.txHash + QString::number(input.outputIndex);
}

TSTransactions::feeInputS inputOf(const TSTransactions::unspentS& output)
{
    TSTransactions::feeInputS input;
    input.txHash = output.txHash;
    input.outputIndex = output.outputIndex;
    input.amount = output.amount;
    input.addressType = output.addressType;
    return input;
}

TSTransactions::unspentS fromLibrary(const TSLib::unspentTxS& output)
{
    return {output.txId, output.outputIndex, output.amount,
            output.addresses.isEmpty() ? QString() : output.addresses.first().address, output.addressType};
}

// Asset ids are compared as the library's coin selection compares them:
// without a leading "0x" and without regard to letter case.
bool sameAsset(QString a, QString b)
{
    const auto strip = [](QString& text) {
        if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            text.remove(0, 2);
    };
    strip(a);
    strip(b);
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Unspent outputs
// ---------------------------------------------------------------------------

void TSTransactions::connectCheckAndFees()
{
    if (lib_ == nullptr)
        return;
    connect(lib_, &TSLib::unspentTransactionsFilled, this,
            [this](TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QString address,
                   QList<TSLib::unspentTxS> outputs, QString sourceInfo) {
                QList<unspentS> received;
                received.reserve(outputs.size());
                for (const TSLib::unspentTxS& output : outputs)
                    received.append(fromLibrary(output));
                onUnspentTransactionsFilled(err, walletType, address, std::move(received), sourceInfo);
            });
    connect(lib_, &TSLib::addressExistsFilled, this, &TSTransactions::onAddressExistsFilled);
}

void TSTransactions::fillUnspentTransactions(TSInfo::WalletTypeE walletType, QString address, bool includeUnconfirmed)
{
    const TSInfo::BaseTypeE base = baseTypeOf(walletType);
    if (base != TSInfo::BT_bitcoin && base != TSInfo::BT_cardano) {
        emit unspentTransactionsFilled(TSInfo::EC_NO_ERROR, walletType, address, 0,
                                       sourceInfo().value(QString::number(walletType)).toString());
        return;
    }
    // A form that asks before its wallet's address is known would send the
    // service a request without an address; nothing is asked, and the
    // refusal is the answer, as the library's would be.
    if (address.isEmpty()) {
        emit unspentTransactionsFilled(TSInfo::EC_WRONG_PARAMETER_VALUE, walletType, address, 0,
                                       sourceInfo().value(QString::number(walletType)).toString());
        return;
    }
    unspentCache_.insert(address, {});
    QString request = address;
    if (wallets_ != nullptr) {
        const int row = wallets_->findAddress(walletType, address);
        if (row >= 0)
            request = wallets_->data(wallets_->index(row, 0), TSWallets::AddressListRole)
                          .toStringList()
                          .join(QLatin1Char(','));
    }
    if (lib_ != nullptr)
        lib_->UnspentTransactions(walletType, request, includeUnconfirmed);
}

void TSTransactions::onUnspentTransactionsFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType,
                                                 QString address, QList<unspentS> unspentTransactions,
                                                 QString sourceInfo)
{
    // A request for a wallet's address list is answered under that list:
    // the wallet is known by its public address. Wallets of one key (a
    // Bitcoin key's witness form kept as a wallet of its own) ask with the
    // same addresses and own the same outputs: each of them gets the reply,
    // or the form of the one not named would wait for it forever.
    QStringList keys;
    if (wallets_ != nullptr) {
        const QStringList parts = address.split(QLatin1Char(','));
        const QSet<QString> asked(parts.cbegin(), parts.cend());
        const QList<int> rows = wallets_->findAddresses(walletType, parts);
        const auto publicAddressOf = [this](int row) {
            return wallets_->data(wallets_->index(row, 0), TSWallets::PublicAddressRole).toString();
        };
        for (const int row : rows) {
            const QStringList list = wallets_->data(wallets_->index(row, 0), TSWallets::AddressListRole).toStringList();
            if (QSet<QString>(list.cbegin(), list.cend()) == asked && !keys.contains(publicAddressOf(row)))
                keys.append(publicAddressOf(row));
        }
        if (keys.isEmpty() && !rows.isEmpty())
            keys.append(publicAddressOf(rows.first()));
    }
    if (keys.isEmpty())
        keys.append(address);
    const int count = static_cast<int>(unspentTransactions.size());
    for (const QString& key : std::as_const(keys)) {
        unspentCache_.insert(key, unspentTransactions);
        emit unspentTransactionsFilled(err, walletType, key, count, sourceInfo);
    }
}

QList<TSTransactions::feeInputS> TSTransactions::bitcoinFeeInputs(const QList<unspentS>& outputs)
{
    QList<feeInputS> inputs;
    inputs.reserve(outputs.size());
    for (const unspentS& output : outputs)
        inputs.append(inputOf(output));
    std::stable_sort(inputs.begin(), inputs.end(),
                     [](const feeInputS& a, const feeInputS& b) { return keyText(a) < keyText(b); });
    // A service may list one output under two addresses; it is spent once.
    inputs.erase(std::unique(inputs.begin(), inputs.end(),
                             [](const feeInputS& a, const feeInputS& b) {
                                 return a.txHash == b.txHash && a.outputIndex == b.outputIndex;
                             }),
                 inputs.end());
    return inputs;
}

QList<TSTransactions::feeInputS> TSTransactions::cardanoFeeInputs(const QList<unspentS>& outputs)
{
    QList<feeInputS> inputs;
    for (const unspentS& output : outputs) {
        const bool token = isTokenRecord(output.addressType);
        const auto found = std::find_if(inputs.begin(), inputs.end(), [&output](const feeInputS& input) {
            return input.txHash == output.txHash && input.outputIndex == output.outputIndex;
        });
        if (found == inputs.end()) {
            feeInputS input = inputOf(output);
            if (token) {
                input.tokens.append({output.amount, output.address});
                input.amount = 0;
            }
            inputs.append(input);
        } else if (token) {
            found->tokens.append({output.amount, output.address});
            found->addressType = TSInfo::AT_CardanoToken;
        } else {
            found->amount = output.amount;
            found->addressType = TSInfo::AT_CardanoToken;
        }
    }
    // Outputs without tokens first, each group by key text: the order in
    // which the library's coin selection spends them. (Ordering outputs of
    // two different plain address types as equal would not be an ordering
    // at all, and sorting with it is undefined.)
    std::stable_sort(inputs.begin(), inputs.end(), [](const feeInputS& a, const feeInputS& b) {
        const bool aToken = isTokenRecord(a.addressType);
        const bool bToken = isTokenRecord(b.addressType);
        if (aToken != bToken)
            return !aToken;
        return keyText(a) < keyText(b);
    });
    return inputs;
}

// ---------------------------------------------------------------------------
// Fees
// ---------------------------------------------------------------------------

QModelIndex TSTransactions::currencyIndex(TSInfo::WalletTypeE walletType) const
{
    if (currencies_ == nullptr)
        return {};
    const int row = currencies_->findCurrency(walletType);
    return row < 0 ? QModelIndex() : currencies_->index(row, 0);
}

TSAmount TSTransactions::currencyAmount(const QModelIndex& index, int role) const
{
    return currencies_->data(index, role).value<TSAmount>();
}

QVariantMap TSTransactions::feeForAmount(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                         TSAmount amount, TSInfo::DelegationTaskE delegation)
{
    const QVariant unset = QVariant::fromValue(TSAmount());
    QVariantMap table{{QStringLiteral("low"), unset},
                      {QStringLiteral("recommended"), unset},
                      {QStringLiteral("high"), unset},
                      {QStringLiteral("base"), unset},
                      {QStringLiteral("valid"), 0}};
    const QModelIndex index = currencyIndex(walletType);
    const TSInfo::BaseTypeE base = baseTypeOf(walletType);
    switch (base) {
    case TSInfo::BT_stellar:
    case TSInfo::BT_ripple:
    case TSInfo::BT_eos:
    case TSInfo::BT_bnb:
    case TSInfo::BT_tron:
    case TSInfo::BT_solana:
    case TSInfo::BT_cryptoOrg:
    case TSInfo::BT_ethereum:
    case TSInfo::BT_ethereumCustom:
        if (index.isValid()) {
            table.insert(QStringLiteral("valid"), 1);
            table.insert(QStringLiteral("low"), currencies_->data(index, TSCurrencies::MinFeeRole));
            table.insert(QStringLiteral("recommended"), currencies_->data(index, TSCurrencies::AvgFeeRole));
            table.insert(QStringLiteral("high"), currencies_->data(index, TSCurrencies::MaxFeeRole));
        }
        return table;
    case TSInfo::BT_polkadot:
        if (index.isValid()) {
            TSAmount fee = currencyAmount(index, TSCurrencies::BaseFeeRole);
            quint32 feeSize = 0;
            quint32 signedSize = 0;
            if (lib_ != nullptr
                && lib_->TransactionSize(device, walletType, 0, 1, true, {}, {}, amount, TSInfo::DT_None, &feeSize,
                                         &signedSize)
                       == TSInfo::EC_NO_ERROR)
                fee += currencyAmount(index, TSCurrencies::MinFeeRole) * static_cast<unsigned long long>(signedSize);
            table.insert(QStringLiteral("valid"), 1);
            table.insert(QStringLiteral("low"), QVariant::fromValue(TSAmount(0ULL)));
            table.insert(QStringLiteral("recommended"), QVariant::fromValue(TSAmount(0ULL)));
            table.insert(QStringLiteral("high"),
                         QVariant::fromValue(currencyAmount(index, TSCurrencies::MultiplierRole) / 2ULL));
            table.insert(QStringLiteral("base"), QVariant::fromValue(fee));
        }
        return table;
    case TSInfo::BT_bitcoin:
    case TSInfo::BT_cardano: break;
    default: return table;
    }

    const auto cached = unspentCache_.constFind(sourcePublicID);
    QList<unspentS> outputs;
    if (cached == unspentCache_.constEnd())
        refreshSingleWalletBalance(walletType, {sourcePublicID}, FBT_Balance, false);
    else
        outputs = cached.value();
    const bool cardano = base == TSInfo::BT_cardano;
    const QList<feeInputS> inputs = cardano ? cardanoFeeInputs(outputs) : bitcoinFeeInputs(outputs);
    if (!index.isValid())
        return table;
    const TSAmount baseFee = currencyAmount(index, TSCurrencies::BaseFeeRole);
    const auto level = [&](int role, TSAmount* reserve = nullptr) {
        return QVariant::fromValue(feeForCurrentAmount(device, walletType, amount, baseFee,
                                                       currencyAmount(index, role), inputs, delegation, reserve));
    };
    table.insert(QStringLiteral("low"), level(TSCurrencies::MinFeeRole));
    table.insert(QStringLiteral("recommended"), level(TSCurrencies::AvgFeeRole));
    TSAmount reserve;
    table.insert(QStringLiteral("high"), level(TSCurrencies::MaxFeeRole, &reserve));
    table.insert(QStringLiteral("base"), QVariant::fromValue(reserve));
    table.insert(QStringLiteral("baseNFTFee"), QVariant::fromValue(TSAmount(cardano ? kTokenOutputLovelace : 0ULL)));
    table.insert(QStringLiteral("valid"), inputs.isEmpty() ? 0 : 1);
    return table;
}

TSAmount TSTransactions::feeForCurrentAmount(uchar device, TSInfo::WalletTypeE walletType, const TSAmount& amount,
                                             const TSAmount& baseFee, const TSAmount& perUnitFee,
                                             QList<feeInputS> inputs, TSInfo::DelegationTaskE delegation,
                                             TSAmount* tokenReserve, TSAmount* tokenOutputMinimum) const
{
    const uint256_t lovelace(kTokenOutputLovelace);
    uint256_t selected = 0;
    QList<TSInfo::AddressTypeE> inputTypes;
    QList<TSInfo::AddressTypeE> outputTypes{TSInfo::AT_Base, TSInfo::AT_Base};  // recipient and change
    const QString contract = currencies_ != nullptr ? currencies_->customAddress(walletType) : QString();
    const bool token = !contract.isEmpty();
    uint256_t needed = token ? uint256_t(0) : amount.value();
    const uint256_t tokensNeeded = token ? amount.value() : uint256_t(0);
    uint256_t tokensCollected = 0;
    uint256_t reserve = 0;
    // What the transaction brings in besides its coins.
    uint256_t refund = 0;

    if (baseTypeOf(walletType) == TSInfo::BT_cardano) {
        if (tokenOutputMinimum != nullptr)
            *tokenOutputMinimum = TSAmount(kTokenOutputLovelace);
        // The build takes coins for the stake-key deposit a registration
        // pays and counts the deposit an unregistration gets back: the
        // estimate takes the coins the build will take, whose inputs the
        // fee must cover.
        if ((delegation & (TSInfo::DT_Register | TSInfo::DT_Unregister)) != 0) {
            const uint256_t deposit = keyDeposit(walletType).value();
            if ((delegation & TSInfo::DT_Register) != 0)
                needed += deposit;
            if ((delegation & TSInfo::DT_Unregister) != 0)
                refund = deposit;
        }
        if (token) {
            outputTypes[1] = TSInfo::AT_CardanoToken;
            reserve += lovelace;
        }
        // The outputs holding the token go first; the other tokens they hold
        // go back as change, each with its lovelace.
        for (qsizetype at = 0; tokensCollected < tokensNeeded && at < inputs.size();) {
            const feeInputS& input = inputs.at(at);
            const auto isWanted = [&contract](const unspentTokenS& t) { return sameAsset(t.assetId, contract); };
            const bool holds = std::any_of(input.tokens.begin(), input.tokens.end(), isWanted);
            if (!holds) {
                ++at;
                continue;
            }
            inputTypes.append(static_cast<TSInfo::AddressTypeE>(input.addressType));
            selected += input.amount;
            for (const unspentTokenS& held : input.tokens) {
                if (sameAsset(held.assetId, contract)) {
                    tokensCollected += held.quantity;
                } else {
                    outputTypes.append(TSInfo::AT_CardanoToken);
                    needed += lovelace;
                }
            }
            inputs.removeAt(at);
        }
        if (tokensCollected > tokensNeeded) {
            outputTypes.append(TSInfo::AT_CardanoToken);
            needed += lovelace;
        }
    }

    const bool spendAll = (delegation & TSInfo::DT_FixByron) != 0;
    TSAmount fee;
    for (qsizetype next = 0;;) {
        quint32 feeSize = 0;
        quint32 signedSize = 0;
        if (lib_ == nullptr
            || lib_->TransactionSize(device, walletType, static_cast<uint>(inputTypes.size()),
                                     static_cast<uint>(outputTypes.size()), true, inputTypes, outputTypes,
                                     TSAmount(selected), delegation, &feeSize, &signedSize)
                   != TSInfo::EC_NO_ERROR)
            return TSAmount();
        fee = TSAmount(baseFee.value() + perUnitFee.value() * uint256_t(feeSize) / uint256_t(kSizeDivisor));
        if (!spendAll && selected + refund >= needed + fee.value() + reserve)
            break;
        if (next >= inputs.size())
            break;
        const feeInputS& input = inputs.at(next++);
        selected += input.amount;
        inputTypes.append(static_cast<TSInfo::AddressTypeE>(input.addressType));
        for (qsizetype n = 0; n < input.tokens.size(); ++n) {
            outputTypes.append(TSInfo::AT_CardanoToken);
            needed += lovelace;
            reserve += lovelace;
        }
    }
    if (tokenReserve != nullptr)
        *tokenReserve = TSAmount(reserve);
    return fee;
}

TSAmount TSTransactions::keyDeposit(TSInfo::WalletTypeE walletType) const
{
    const QModelIndex index = currencyIndex(walletType);
    if (!index.isValid())
        return TSAmount();
    return TSCurrencyDetails::amountFromVariant(
        currencies_->data(index, TSCurrencies::ExtraInfoRole).toMap().value(QStringLiteral("keyDeposit")));
}

quint64 TSTransactions::getFixedFee(TSInfo::WalletTypeE walletType) const
{
    const QModelIndex index = currencyIndex(walletType);
    if (!index.isValid())
        return 0;
    return static_cast<quint64>(currencyAmount(index, TSCurrencies::AvgFeeRole).value().lower().lower());
}

// ---------------------------------------------------------------------------
// The check before a build
// ---------------------------------------------------------------------------

void TSTransactions::checkTransaction(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                      TSAmount amount, QString destinationPublicID, TSAmount fee)
{
    checkTransaction(device, walletType, sourcePublicID, amount, destinationPublicID, fee, TSAmount(0ULL), QString());
}

void TSTransactions::checkTransaction(uchar device, TSInfo::WalletTypeE walletType, QString sourcePublicID,
                                      TSAmount amount, QString destinationPublicID, TSAmount fee, TSAmount feePrice)
{
    checkTransaction(device, walletType, sourcePublicID, amount, destinationPublicID, fee, feePrice, QString());
}

void TSTransactions::checkTransaction(uchar, TSInfo::WalletTypeE walletType, QString, TSAmount amount,
                                      QString destinationPublicID, TSAmount fee, TSAmount feePrice, QString)
{
    const QModelIndex index = currencyIndex(walletType);
    if (!index.isValid()) {
        emit transactionCheckStatus(TSInfo::TE_unknownCurrency);
        return;
    }
    // Amounts are compared by value: the state says how the form came by a
    // number, not which number it is.
    if (currencies_->data(index, TSCurrencies::FeeTypeRole).toInt() == TSInfo::FT_Fixed) {
        uint256_t total = fee.value();
        if (feePrice.value() != 0)
            total = total * feePrice.value();
        if (total != currencyAmount(index, TSCurrencies::MinFeeRole).value()) {
            emit transactionCheckStatus(TSInfo::TE_incorrectFixedFee);
            return;
        }
    }
    if (currencyAmount(index, TSCurrencies::MinAccountBalanceRole).value() != 0) {
        pendingAddressChecks_.append({0, walletType, destinationPublicID, amount});
        if (lib_ != nullptr)
            lib_->AddressExists(walletType, destinationPublicID, false, true);
    }
    // An open check, this one's or an earlier one's, is answered by its reply.
    if (pendingAddressChecks_.isEmpty())
        emit transactionCheckStatus(TSInfo::TE_noError);
}

void TSTransactions::onAddressExistsFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType,
                                           QString sourcePublicID, bool exists, bool explicitCall, bool internalCall)
{
    if (explicitCall && !internalCall) {
        emit addressExistsFilled(err, walletType, sourcePublicID, exists);
        return;
    }
    if (explicitCall || !internalCall)
        return;

    if (pendingAddressChecks_.isEmpty()) {
        emit transactionCheckStatus(TSInfo::TE_noError);
        return;
    }
    const auto matches = [&sourcePublicID](const addressCheckS& check) {
        return check.checkKind == 0 && check.address == sourcePublicID;
    };
    if (err != TSInfo::EC_NO_ERROR) {
        if (std::none_of(pendingAddressChecks_.begin(), pendingAddressChecks_.end(), matches))
            return;
        pendingAddressChecks_.clear();
        emit transactionCheckStatus(TSInfo::TE_errorFetchingData);
        return;
    }
    const QModelIndex index = currencyIndex(walletType);
    for (qsizetype at = 0; at < pendingAddressChecks_.size();) {
        const addressCheckS& check = pendingAddressChecks_.at(at);
        if (!matches(check)) {
            ++at;
            continue;
        }
        if (!exists) {
            // Without the currency the minimum is not known, and a transfer
            // that may be lost on the chain must not pass unchecked.
            if (!index.isValid()) {
                pendingAddressChecks_.clear();
                emit transactionCheckStatus(TSInfo::TE_unknownCurrency);
                return;
            }
            if (check.amount.value() < currencyAmount(index, TSCurrencies::MinAccountBalanceRole).value()) {
                pendingAddressChecks_.clear();
                emit transactionCheckStatus(TSInfo::TE_amountTooLow);
                return;
            }
        }
        pendingAddressChecks_.removeAt(at);
    }
    // Checks of other destinations wait for their own replies.
    if (pendingAddressChecks_.isEmpty())
        emit transactionCheckStatus(TSInfo::TE_noError);
}

void TSTransactions::resetCheckState()
{
    unspentCache_.clear();
    pendingAddressChecks_.clear();
}

// ---------------------------------------------------------------------------
// Parameters filled before a build
// ---------------------------------------------------------------------------

void TSTransactions::prepareAutoParameters(TSInfo::WalletTypeE walletType)
{
    if (parameters_ == nullptr || currencies_ == nullptr)
        return;
    // A type the currency table does not know (a token removed while the
    // form was open) has no details: its unit of 0 would leave the device
    // nothing to show amounts in. What the form set stays.
    if (currencies_->walletMultiplier(walletType) == 0)
        return;
    const QString contract = currencies_->customAddress(walletType);
    const TSAmount multiplier(currencies_->walletMultiplier(walletType));
    const QString ticker = currencies_->customTicker(walletType);
    // The setters store and notify only on a real change.
    const auto fill = [&](auto* object) {
        object->setCurrencyAddress(contract);
        object->setMultiplier(multiplier);
        object->setCurrencyTicker(ticker);
    };
    // EVM and Tron keep a contract the form or a decentralised application
    // set; a request of such an application brings all of its own details.
    const auto fillKeepingContract = [&](auto* object) {
        if (!object->autoParameters())
            return false;
        if (!contract.isEmpty() && object->currencyAddress().isEmpty())
            object->setCurrencyAddress(contract);
        object->setMultiplier(multiplier);
        object->setCurrencyTicker(ticker);
        return true;
    };
    switch (baseTypeOf(walletType)) {
    case TSInfo::BT_bnb: parameters_->bnb()->setCurrencyAddress(contract); break;
    case TSInfo::BT_tron: fillKeepingContract(parameters_->tron()); break;
    case TSInfo::BT_cardano: fill(parameters_->cardano()); break;
    case TSInfo::BT_solana: fill(parameters_->solana()); break;
    case TSInfo::BT_cryptoOrg: fill(parameters_->cryptoOrg()); break;
    case TSInfo::BT_ethereum:
    case TSInfo::BT_ethereumCustom:
        if (fillKeepingContract(parameters_->ethereum()))
            parameters_->ethereum()->setChainId(currencies_->chainId(walletType));
        break;
    default: break;
    }
}

QString TSTransactions::speedupContext(const QString& source, uchar device, bool skipAutoParameters)
{
    return QStringList{kSpeedupMark, escapeSettingsText(source), QString::number(device),
                       skipAutoParameters ? QStringLiteral("true") : QStringLiteral("false")}
        .join(kContextSeparator);
}

std::optional<TSTransactions::speedupContextS> TSTransactions::readSpeedupContext(const QString& context)
{
    if (!context.startsWith(kSpeedupMark))
        return std::nullopt;
    const QStringList parts = context.split(kContextSeparator);
    if (parts.size() <= 3)
        return std::nullopt;
    speedupContextS read;
    read.source = unescapeSettingsText(parts.at(1));
    bool number = false;
    const int device = parts.at(2).toInt(&number);
    // A part that names no device id reads as device 0 rather than wrapping
    // round to another device.
    read.device = number && device >= 0 && device <= 255 ? static_cast<uchar>(device) : 0;
    read.skipAutoParameters = parts.at(3) == QLatin1String("true");
    return read;
}

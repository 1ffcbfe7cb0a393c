/*
 * Registers with Qt's meta-type system the value types that signals and QVariants carry, each
 * under the text name by which Qt can look it up. A queued signal copies its arguments through
 * these meta types, so a type has to be known before the first such call crosses threads. The
 * calls do not depend on one another's order, except that the two macro declarations must stand
 * before the function that uses them. Running the function again does no harm: a repeated
 * registration yields the same type id, and the converter from uint256_t to text at its end is
 * added just once.
 */
#include "app/core/MetaTypes.h"

#include <QByteArray>
#include <QHash>
#include <QMetaType>
#include <QNetworkReply>
#include <QVariantMap>
#include <QVector>

#include "app/core/TSAmount.h"
#include "app/core/TSInfo.h"
#include "app/core/TSLib.h"
#include "devicelib/api/tarvolib.h"

// The macro specialises a template of Qt, so it must stand outside any namespace and ahead of the
// first use of the type below. A header included here that declares the same type would make this
// a redefinition error.
Q_DECLARE_METATYPE(callbackMsgE)
Q_DECLARE_METATYPE(balanceReply)

void registerSharedMetaTypes()
{
    // The compiler checks the type in the angle brackets but not the text beside it, so renaming a
    // type means changing its text by hand. A wrong text still compiles and shows only at run
    // time, when a lookup by name fails.
    qRegisterMetaType<callbackMsgE>("callbackMsgE");
    // QByteArray and qulonglong are built into Qt; registering them again returns their existing
    // ids.
    qRegisterMetaType<QByteArray>("QByteArray");
    qRegisterMetaType<qulonglong>("qulonglong");
    // The converter added at the end of the function belongs to this type, and lets
    // QVariant::toString() answer for a uint256_t.
    qRegisterMetaType<uint256_t>("uint256_t");
    // Value and state travel together, so a receiver can still tell an unset 0 from a settled 0.
    qRegisterMetaType<TSAmount>("TSAmount");
    // The TSInfo:: qualifier is part of the name. Lookup compares text, so WalletTypeE alone would
    // be a different, unknown name.
    qRegisterMetaType<TSInfo::WalletTypeE>("TSInfo::WalletTypeE");
    qRegisterMetaType<TSInfo::CustomizableCurrencyTypeE>("TSInfo::CustomizableCurrencyTypeE");
    qRegisterMetaType<TSInfo::DeviceConnectionChangeE>("TSInfo::DeviceConnectionChangeE");
    qRegisterMetaType<TSInfo::BaseTypeE>("TSInfo::BaseTypeE");
    qRegisterMetaType<TSInfo::ExchangeSigTypeE>("TSInfo::ExchangeSigTypeE");
    qRegisterMetaType<TSInfo::FiatTypeE>("TSInfo::FiatTypeE");
    qRegisterMetaType<TSInfo::TransactionStatusE>("TSInfo::TransactionStatusE");
    qRegisterMetaType<TSInfo::TransactionDirectionE>("TSInfo::TransactionDirectionE");
    qRegisterMetaType<TSInfo::TransactionTypeE>("TSInfo::TransactionTypeE");
    qRegisterMetaType<TSInfo::ErrorCodeE>("TSInfo::ErrorCodeE");
    qRegisterMetaType<TSInfo::ExchangeCurrencyTypeE>("TSInfo::ExchangeCurrencyTypeE");
    qRegisterMetaType<TSInfo::BackupTypeE>("TSInfo::BackupTypeE");
    qRegisterMetaType<TSInfo::NetworkStatusE>("TSInfo::NetworkStatusE");
    qRegisterMetaType<TSInfo::UpdateCodeE>("TSInfo::UpdateCodeE");
    qRegisterMetaType<TSInfo::SettingTypeE>("TSInfo::SettingTypeE");
    qRegisterMetaType<TSInfo::AddressTypeE>("TSInfo::AddressTypeE");
    qRegisterMetaType<TSInfo::TransactionErrorE>("TSInfo::TransactionErrorE");
    qRegisterMetaType<TSInfo::DebugLevelE>("TSInfo::DebugLevelE");
    qRegisterMetaType<TSInfo::DotFunctionE>("TSInfo::DotFunctionE");
    qRegisterMetaType<TSInfo::EthCallE>("TSInfo::EthCallE");
    qRegisterMetaType<TSInfo::SolFunctionE>("TSInfo::SolFunctionE");
    qRegisterMetaType<TSInfo::BnbCallE>("TSInfo::BnbCallE");
    qRegisterMetaType<TSInfo::WalletConnectStateE>("TSInfo::WalletConnectStateE");
    qRegisterMetaType<TSInfo::SignDataTypeE>("TSInfo::SignDataTypeE");
    qRegisterMetaType<TSInfo::MobileDeviceDataTypeE>("TSInfo::MobileDeviceDataTypeE");
    qRegisterMetaType<TSInfo::EvmChainStatusE>("TSInfo::EvmChainStatusE");
    qRegisterMetaType<TSInfo::EvmRpcStatusE>("TSInfo::EvmRpcStatusE");
    qRegisterMetaType<TSInfo::FileOperationResultE>("TSInfo::FileOperationResultE");
    qRegisterMetaType<TSInfo::walletTypeWithAddressS>("TSInfo::walletTypeWithAddressS");
    qRegisterMetaType<QVector<TSInfo::walletTypeWithAddressS>>("QVector<TSInfo::walletTypeWithAddressS>");
    // The text keeps the short spelling QVariantMap, an alias of QMap<QString, QVariant>. Qt
    // derives a type's own name without such aliases, so the spelling used in signatures has to be
    // registered to be found.
    qRegisterMetaType<QVector<QVariantMap>>("QVector<QVariantMap>");
    qRegisterMetaType<TSInfo::fullCustomTypeS>("TSInfo::fullCustomTypeS");
    // In Qt 6 QVector is an alias of QList, so this and the QList<balanceReply> entry further down
    // are two spellings of one type.
    qRegisterMetaType<QVector<balanceReply>>("QVector<balanceReply>");
    qRegisterMetaType<QList<TSInfo::WalletTypeE>>("QList<TSInfo::WalletTypeE>");
    // Device maintenance.
    qRegisterMetaType<QByteArray*>("QByteArray*");
    // An element and a list of it are separate types to Qt; a signal that carries both forms needs
    // both names.
    qRegisterMetaType<TSLib::bkpInfoS>("TSLib::bkpInfoS");
    qRegisterMetaType<QList<TSLib::bkpInfoS>>("QList<TSLib::bkpInfoS>");
    // A hash holds one value per key and no order: two results under the same text cannot both
    // arrive, and the receiver must not rely on the sequence.
    qRegisterMetaType<QHash<QString, TSInfo::FileOperationResultE>>("QHash<QString,TSInfo::FileOperationResultE>");
    qRegisterMetaType<QList<TSInfo::AddressTypeE>>("QList<TSInfo::AddressTypeE>");
    // The program's own downloads.
    qRegisterMetaType<QNetworkReply::NetworkError>("QNetworkReply::NetworkError");
    // Update check, events, banners and debug log.
    qRegisterMetaType<TSInfo::eventItemS>("TSInfo::eventItemS");
    qRegisterMetaType<TSInfo::eventInfoS>("TSInfo::eventInfoS");
    qRegisterMetaType<QVector<TSInfo::eventInfoS>>("QVector<TSInfo::eventInfoS>");
    qRegisterMetaType<TSInfo::bannerInfoS>("TSInfo::bannerInfoS");
    qRegisterMetaType<QVector<TSInfo::bannerInfoS>>("QVector<TSInfo::bannerInfoS>");
    // Building, signing and broadcast.
    qRegisterMetaType<TSLib::unspentTxS>("TSLib::unspentTxS");
    qRegisterMetaType<QList<TSLib::unspentTxS>>("QList<TSLib::unspentTxS>");
    // Balances and NFT balances.
    qRegisterMetaType<TSLib::nftItemS>("TSLib::nftItemS");
    qRegisterMetaType<QList<TSLib::nftItemS>>("QList<TSLib::nftItemS>");
    qRegisterMetaType<QHash<QString, balanceReply>>("QHash<QString,balanceReply>");
    qRegisterMetaType<QHash<QString, QList<TSLib::nftItemS>>>("QHash<QString,QList<TSLib::nftItemS>>");
    qRegisterMetaType<QList<balanceReply>>("QList<balanceReply>");
    // Fees and currency information.
    qRegisterMetaType<QHash<TSInfo::WalletTypeE, minMaxFeesS>>("QHash<TSInfo::WalletTypeE,minMaxFeesS>");
    // The key is the wallet type alone, without contract address or chain id, unlike the fiat
    // table near the end, whose key holds all three.
    qRegisterMetaType<QHash<TSInfo::WalletTypeE, currencyExtraInfoS>>(
        "QHash<TSInfo::WalletTypeE,currencyExtraInfoS>");

    // Providers, web services and address checks.
    qRegisterMetaType<TSInfo::WebServiceDescS>("TSInfo::WebServiceDescS");
    qRegisterMetaType<QList<TSInfo::WebServiceDescS>>("QList<TSInfo::WebServiceDescS>");
    // AddressVerifiedE is registered here as the value of this hash, not as a name of its own.
    qRegisterMetaType<QHash<QString, TSInfo::AddressVerifiedE>>("QHash<QString,TSInfo::AddressVerifiedE>");
    qRegisterMetaType<QList<QMap<QString, QString>>>("QList<QMap<QString,QString>>");
    // Token details, token search, name resolution and EVM chain list.
    qRegisterMetaType<TSInfo::nftTokenInfoReplyS>("TSInfo::nftTokenInfoReplyS");
    qRegisterMetaType<QHash<TSInfo::WalletTypeE, QList<TSInfo::nftTokenInfoReplyS>>>(
        "QHash<TSInfo::WalletTypeE,QList<TSInfo::nftTokenInfoReplyS>>");
    // A list of pairs keeps the sender's order and may repeat a first text, which a hash could
    // not.
    qRegisterMetaType<QList<std::pair<QString, QStringList>>>("QList<std::pair<QString,QStringList>>");
    qRegisterMetaType<TSLib::resolvedAddressS>("TSLib::resolvedAddressS");
    // One text can lead to several resolved addresses, or to an empty list, so a receiver has to
    // handle more than the single-match case.
    qRegisterMetaType<QHash<QString, QList<TSLib::resolvedAddressS>>>(
        "QHash<QString,QList<TSLib::resolvedAddressS>>");
    qRegisterMetaType<TSInfo::evmChainInfoS>("TSInfo::evmChainInfoS");
    qRegisterMetaType<TSInfo::evmRpcInfoS>("TSInfo::evmRpcInfoS");
    qRegisterMetaType<QList<TSInfo::evmChainInfoS>>("QList<TSInfo::evmChainInfoS>");
    // Transaction histories and statuses.
    qRegisterMetaType<transactionDataS>("transactionDataS");
    qRegisterMetaType<QList<transactionDataS>>("QList<transactionDataS>");
    qRegisterMetaType<TSInfo::metaTransactionS>("TSInfo::metaTransactionS");
    qRegisterMetaType<QList<TSInfo::metaTransactionS>>("QList<TSInfo::metaTransactionS>");
    // The space after the comma makes no difference: Qt normalises the text before storing it, so
    // this matches a signature written without it.
    qRegisterMetaType<QHash<QString, TSInfo::TransactionStatusE>>("QHash<QString, TSInfo::TransactionStatusE>");
    // Staking pools, DReps and staking information.
    qRegisterMetaType<TSInfo::stakePoolInfoS>("TSInfo::stakePoolInfoS");
    qRegisterMetaType<TSInfo::dRepInfoS>("TSInfo::dRepInfoS");
    qRegisterMetaType<TSInfo::walletStakingInfoS>("TSInfo::walletStakingInfoS");
    qRegisterMetaType<QList<TSInfo::stakePoolInfoS>>("QList<TSInfo::stakePoolInfoS>");
    qRegisterMetaType<QList<TSInfo::dRepInfoS>>("QList<TSInfo::dRepInfoS>");
    // A staking record reaches the receiver under its text key, while the pool and DRep lists
    // above are plain sequences.
    qRegisterMetaType<QHash<QString, TSInfo::walletStakingInfoS>>("QHash<QString,TSInfo::walletStakingInfoS>");
    // Exchange and fiat values.
    qRegisterMetaType<TSInfo::CurrencyValuesS>("TSInfo::CurrencyValuesS");
    qRegisterMetaType<TSInfo::fullExchangeDetailsS>("TSInfo::fullExchangeDetailsS");
    qRegisterMetaType<QVector<TSInfo::fullExchangeDetailsS>>("QVector<TSInfo::fullExchangeDetailsS>");
    qRegisterMetaType<TSInfo::cetParametersS>("TSInfo::cetParametersS");
    qRegisterMetaType<TSInfo::fullExchangeTransactionS>("TSInfo::fullExchangeTransactionS");
    qRegisterMetaType<cryptoFiatDetailS>("cryptoFiatDetailS");
    // With a struct as key, QHash needs an equality operator and a hash function for
    // walletTypeWithAddressS, both visible where this line is compiled.
    qRegisterMetaType<QHash<TSInfo::walletTypeWithAddressS, cryptoFiatDetailS>>(
        "QHash<TSInfo::walletTypeWithAddressS,cryptoFiatDetailS>");
    // Each entry nests two pairs, ((wallet type, fiat type), values): first.first is the currency,
    // first.second the fiat and second the values. Being a list, it does not stop the same
    // currency and fiat from appearing twice.
    qRegisterMetaType<QList<std::pair<std::pair<TSInfo::WalletTypeE, TSInfo::FiatTypeE>, TSInfo::CurrencyValuesS>>>(
        "QList<std::pair<std::pair<TSInfo::WalletTypeE,TSInfo::FiatTypeE>,TSInfo::CurrencyValuesS>>");

    // A 256-bit value held in a QVariant reads as its zero-padded decimal text.
    if (!QMetaType::hasRegisteredConverterFunction<uint256_t, QString>())
        QMetaType::registerConverter<uint256_t, QString>(&TSInfo::uint256_tToString);
}

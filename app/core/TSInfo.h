#pragma once
// The program's shared vocabulary: the enumerations that the back end, the
// QML interface and the device library share, and the plain records the
// gateway fills and the models consume. Several enumerations carry the
// library's own numbers (status words, wallet types, address kinds, ...):
// they travel through the exported functions unchanged and must never be
// renumbered; TSInfo.cpp checks them against the library's definitions.
//
// Every enumeration has a signed 32-bit underlying type so that QML sees the
// same numbers as C++. Codes above 2^31 (the contract selectors of EthCallE
// and BnbCallE, WT_any_walletType, WT_err_walletType) therefore read as
// negative numbers: compare them by enumerator name, never by hex literal.

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "shared/bigint/uint256_t.h"

class TSInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Enums")

public:
    TSInfo() = default;

    enum BackupTypeE : int32_t { BT_host = 0, BT_microSD = 1 };
    Q_ENUM(BackupTypeE)

    enum WalletTypeE : int32_t {
        WT_bitCoin = 0x0,
        WT_bitCoinCash = 0x1,
        WT_liteCoin = 0x3,
        WT_dash = 0x4,
        WT_dogeCoin = 0x5,
        WT_groestlCoin = 0x8,
        WT_ripple = 0x6,
        WT_stellar = 0x7,
        WT_eos = 0x60000,
        WT_bnb = 0x80000,
        WT_tron = 0xA0000,
        WT_velas = 0xC0000,
        WT_cardano = 0xE0000,
        WT_polkadot = 0x100000,
        WT_kusama = 0x101000,
        WT_polygon = 0x1002000,
        WT_bsc = 0x1003000,
        WT_huobi = 0x1004000,
        WT_fantom = 0x1005000,
        WT_cronos = 0x1006000,
        WT_avalanche = 0x1007000,
        WT_solana = 0x120000,
        WT_velasNative = 0x121000,
        WT_cryptoOrg = 0x140000,
        WT_ethereum = 0x1000000,
        WT_ethErc20Custom = 0x23000000,
        WT_ethErc721Custom = 0x2B000000,
        WT_polygonErc20Custom = 0x23002000,
        WT_polygonErc721Custom = 0x2B002000,
        WT_bscErc20Custom = 0x23003000,
        WT_bscErc721Custom = 0x2B003000,
        WT_huobiErc20Custom = 0x23004000,
        WT_huobiErc721Custom = 0x2B004000,
        WT_fantomErc20Custom = 0x23005000,
        WT_fantomErc721Custom = 0x2B005000,
        WT_cronosErc20Custom = 0x23006000,
        WT_cronosErc721Custom = 0x2B006000,
        WT_avalancheErc20Custom = 0x23007000,
        WT_avalancheErc721Custom = 0x2B007000,
        WT_bnbBep2Custom = 0x24080000,
        WT_cardanoNativeCustom = 0x260E0000,
        WT_cardanoNativeNftCustom = 0x300E0000,
        WT_solanaSplCustom = 0x28120000,
        WT_ethCustom = 0x1020000,
        WT_any_walletType = -2,
        WT_err_walletType = -1,
    };
    Q_ENUM(WalletTypeE)

    // The custom-token bit together with the token-standard bits of a type.
    enum CustomizableCurrencyTypeE : int32_t {
        CCT_Erc20 = 0x22000000,
        CCT_Bep2 = 0x24000000,
        CCT_Native = 0x26000000,
        CCT_NativeNft = 0x30000000,
        CCT_Spl = 0x28000000,
        CCT_Erc721 = 0x2A000000,
        CCT_SplNft = 0x2C000000,
        CCT_Trc10 = 0x2E000000,
        CCT_ANY = 0x3E000000,
        CCT_None = 0,
    };
    Q_ENUM(CustomizableCurrencyTypeE)

    enum WalletGroupE : int32_t {
        WG_Base = 0,
        WG_Token,
        WG_EthCustom,
        WG_EthTCustom,
        WG_PolygonCustom,
        WG_PolygonTCustom,
        WG_BscCustom,
        WG_BscTCustom,
        WG_HuobiCustom,
        WG_HuobiTCustom,
        WG_FantomCustom,
        WG_FantomTCustom,
        WG_CronosCustom,
        WG_CronosTCustom,
        WG_AvalancheCustom,
        WG_AvalancheTCustom,
        WG_BnbCustom,
        WG_BnbTCustom,
        WG_CardanoCustom,
        WG_CardanoTCustom,
        WG_SolanaCustom,
        WG_SolanaTCustom,
        WG_VelasCustom,
        WG_VelasTCustom,
        WG_VelasNativeCustom,
        WG_VelasNativeTCustom,
        WG_TronCustom,
        WG_TronTCustom,
        WG_CustomNetwork,
        WG_CustomNetworkCustom,
        WG_unknownGroup = -1,
    };
    Q_ENUM(WalletGroupE)

    enum FiatTypeE : int32_t {
        FT_Euro = 0,
        FT_USDollar,
        FT_Yen,
        FT_Yuan,
        FT_Ruble,
        FT_SwissFranc,
        FT_AustralianDollar,
        FT_CanadianDollar,
        FT_IndianRupee,
        FT_HongKongDollar,
        FT_SouthKoreanWon,
        FT_SouthAfricanRand,
        FT_MexicanPeso,
        FT_SingaporeDollar,
        FT_TurkishLira,
        FT_BrazilianReal,
        FT_BritishPound,
        FT_NewZealandDollar,
        FT_unknown = -1,
    };
    Q_ENUM(FiatTypeE)

    enum TransactionDirectionE : int32_t { TD_None = 0, TD_Sent, TD_Received, TD_Network };
    Q_ENUM(TransactionDirectionE)

    enum TransactionTypeE : int32_t {
        TT_Transfer = 0,
        TT_BuyRam,
        TT_BuyRamBytes,
        TT_SellRam,
        TT_NetStake,
        TT_CpuStake,
        TT_NetUnstake,
        TT_CpuUnstake,
        TT_CreateAccount,
        TT_Register,
        TT_Unregister,
        TT_Delegate,
        TT_DelegateDrep,
        TT_Approve,
        TT_TransferOut,
        TT_TransferFunction,
        TT_Exchange = 128,
        TT_Unknown = 129,
    };
    Q_ENUM(TransactionTypeE)

    enum TransactionStatusE : int32_t { TS_Finished = 0, TS_Pending, TS_Rejected, TS_NonExistant };
    Q_ENUM(TransactionStatusE)

    enum WebServiceTypeE : int32_t {
        WS_blockCypher = 0,
        WS_Quennic,
        WS_ethereum,
        WS_rippleApi,
        WS_stellarHorizon,
        WS_binanceApi,
        WS_groestlApi,
        WS_tronGrid,
        WS_subscan,
        WS_EtherScan,
        WS_SolScan,
        WS_err_webServiceType = -1,
    };
    Q_ENUM(WebServiceTypeE)

    // Status words in the ISO 7816 manner; the library answers the same
    // numbers. Words outside this list are carried through as numbers.
    enum ErrorCodeE : int32_t {
        EC_RESPONSE_STILL_AVAILABLE = 0x6100,
        EC_NO_INFORMATION_GIVEN = 0x6300,
        EC_SECURED_TRANSMISSION_NOT_SUPPORTED = 0x6385,
        EC_COMMAND_TIMEOUT = 0x6401,
        EC_WRITE_ERROR = 0x6501,
        EC_MEMORY_FAILURE = 0x6581,
        EC_WRONG_CHECKSUM = 0x6602,
        EC_WRONG_LENGTH = 0x6700,
        EC_COMMAND_NOT_ACCEPTED = 0x6901,
        EC_SECURITY_CONDITION_NOT_SATISFIED = 0x6982,
        EC_FILE_INVALID = 0x6983,
        EC_CONDITIONS_NOT_SATISFIED = 0x6985,
        EC_DATA_MUST_BE_UPDATED = 0x6996,
        EC_RECORD_NOT_FOUND = 0x6A83,
        EC_WRONG_DATA = 0x6A80,
        EC_REFERENCED_DATA_NOT_FOUND = 0x6A88,
        EC_FILE_ALREADY_EXISTS = 0x6A89,
        EC_DF_NAME_ALREADY_EXISTS = 0x6A8A,
        EC_WRONG_PARAMETER_VALUE = 0x6AF0,
        EC_INS_NOT_SUPPORTED = 0x6D00,
        EC_CLA_NOT_SUPPORTED = 0x6E00,
        EC_UNKNOWN = 0x6F00,
        EC_NO_ERROR = 0x9000,
        EC_INSUFFICIENT_MEMORY = 0x910E,
        EC_COMMAND_NOT_ALLOWED = 0x911C,
        EC_PREVIOUS_COMMAND_NOT_COMPLETED = 0x91CA,
        EC_UNRECOVERABLE_ERROR_IN_FILE = 0x91F1,
        EC_INTEGRITY_ERROR = 0x9301,
        EC_CANDIDATE_S2_INVALID = 0x9302,
        EC_CANDIDATE_AMOUNT_TOO_LOW = 0x9403,
        EC_BAD_CURRENCY = 0x9407,
        EC_SERVICE_NOT_AVAILABLE = 0x9789,
        EC_INVALID_SIGNATURE = 0x9D1A,
        EC_USER_CANCELLED_AUTH = 0x9E01,
    };
    Q_ENUM(ErrorCodeE)

    enum ExchangeCurrencyTypeE : int32_t { XC_excCrypto = 0, XC_excFiat = 1 };
    Q_ENUM(ExchangeCurrencyTypeE)

    enum UpdateCodeE : int32_t { UC_firmware = 0, UC_cApi, UC_app, UC_daemon };
    Q_ENUM(UpdateCodeE)

    enum RestoreErrorE : int32_t {
        RE_noError = 0,
        RE_differentBackup,
        RE_notBackup,
        RE_wrongBackupVersion,
        RE_crcError,
    };
    Q_ENUM(RestoreErrorE)

    enum NetworkStatusE : int32_t { NS_OK = 0, NS_Limited, NS_Failed };
    Q_ENUM(NetworkStatusE)

    enum SettingTypeE : int32_t {
        ST_Default = 0,
        ST_Int,
        ST_Bool,
        ST_String,
        ST_Uint64,
        ST_Float,
        ST_Double,
    };
    Q_ENUM(SettingTypeE)

    enum AddressTypeE : int32_t {
        AT_All = 0,
        AT_Base = 1,
        AT_PKH = 2,
        AT_PSH = 3,
        AT_P2WPKH = 4,
        AT_B32 = 7,
        AT_BCHPKH = 8,
        AT_BCHPSH = 9,
        AT_EOSAccount = 10,
        AT_EOSOwner = 11,
        AT_EOSActive = 12,
        AT_CardanoByron = 15,
        AT_CardanoShelley = 16,
        AT_CardanoShelleyJustStake = 18,
        AT_CardanoToken = 19,
        AT_XRipple = 20,
        AT_Solana = 21,
        AT_SolanaToken = 22,
        AT_VelasLegacy = 23,
        AT_errType = 24,
    };
    Q_ENUM(AddressTypeE)

    enum AddressVerifiedE : int32_t { AV_OK = 0, AV_Unknown, AV_Mismatched, AV_errAddressVerified };
    Q_ENUM(AddressVerifiedE)

    enum FeeTypeE : int32_t { FT_Normal = 0, FT_Fixed, FT_None };
    Q_ENUM(FeeTypeE)

    enum TransactionErrorE : int32_t {
        TE_noError = 0,
        TE_amountTooLow,
        TE_unknownCurrency,
        TE_incorrectFixedFee,
        TE_errorFetchingData,
    };
    Q_ENUM(TransactionErrorE)

    enum DebugLevelE : int32_t { DL_None = 0, DL_Error, DL_Warning, DL_Info, DL_Verbose, DL_Extended };
    Q_ENUM(DebugLevelE)

    enum InputTypeE : int32_t { IT_address = 0, IT_privateKey, IT_contractAddress };
    Q_ENUM(InputTypeE)

    enum ThemeErrorE : int32_t {
        THE_NoError = 0,
        THE_DuplicateThemeID = 1,
        THE_MissingBaseClass = 2,
        THE_BaseClassLoop = 3,
        THE_ParseError = 100,
        THE_WrongMemberType = 101,
    };
    Q_ENUM(ThemeErrorE)

    enum ExchangeSigTypeE : int32_t {
        EST_changelly = 0,
        EST_changeNow,
        EST_changeHero,
        EST_refLink1,
        EST_unknown,
    };
    Q_ENUM(ExchangeSigTypeE)

    enum DeviceConnectionChangeE : int32_t { DCC_Added = 0, DCC_Removed, DCC_Changed };
    Q_ENUM(DeviceConnectionChangeE)

    enum BaseTypeE : int32_t {
        BT_bitcoin = 0x0,
        BT_stellar = 0x20000,
        BT_ripple = 0x40000,
        BT_eos = 0x60000,
        BT_bnb = 0x80000,
        BT_tron = 0xA0000,
        BT_cardano = 0xE0000,
        BT_ethereum = 0x1000000,
        BT_ethereumCustom = 0x1020000,
        BT_polkadot = 0x100000,
        BT_solana = 0x120000,
        BT_cryptoOrg = 0x140000,
        BT_fiat = 0x1FE0000,
    };
    Q_ENUM(BaseTypeE)

    enum DotFunctionE : int32_t { DF_BalanceSend = 0, DF_BalanceSendKeepAlive = 1 };
    Q_ENUM(DotFunctionE)

    // Four-byte function selectors of the Ethereum contract-call encoding.
    enum EthCallE : int32_t {
        ETHC_None = 0,
        ETHC_Unknown = 1,
        ETHC_Transfer = static_cast<int32_t>(0xA9059CBBu),
        ETHC_Approve = 0x095EA7B3,
        ETHC_TransferOut = static_cast<int32_t>(0xAA7415F5u),
        ETHC_SafeTransferFrom = 0x42842E0E,
        ETHC_TransferFrom = 0x23B872DD,
        ETHC_errCall = -1,
    };
    Q_ENUM(EthCallE)

    enum SolFunctionE : int32_t { SF_Transfer = 0, SF_TransferToken = 1, SF_CustomInstructions = 254 };
    Q_ENUM(SolFunctionE)

    // Four-byte message-type prefixes of BNB Beacon Chain messages.
    enum BnbCallE : int32_t {
        BNBC_Unknown = 1,
        BNBC_Transfer = 0x2A2C87FA,
        BNBC_TransferOut = static_cast<int32_t>(0x800819C0u),
        BNBC_errCall = -1,
    };
    Q_ENUM(BnbCallE)

    enum WalletConnectStateE : int32_t {
        WC_Disconnected = 0,
        WC_StartConnecting,
        WC_ConnectionHadshake,
        WC_ApproveConnecting,
        WC_Connected,
    };
    Q_ENUM(WalletConnectStateE)

    enum WalletConnectMessageStatusE : int32_t {
        WCMS_Normal = 0,
        WCMS_NonText,
        WCMS_WarnSignIn,
        WCMS_MismatchedDomain,
    };
    Q_ENUM(WalletConnectMessageStatusE)

    enum WalletConnectSiteStateE : int32_t {
        WCSS_Checking = 0,
        WCSS_DomainMatched,
        WCSS_Unverified,
        WCSS_DomainMismatched,
        WCSS_KnownMalicious,
        WCSS_NetworkError,
    };
    Q_ENUM(WalletConnectSiteStateE)

    enum SignDataTypeE : int32_t {
        SDT_Default = 0,
        SDT_Eip712,
        SDT_BtcPKH,
        SDT_BtcPSH,
        SDT_BtcWPKH,
        SDT_CardanoShelley,
        SDT_CardanoStaking,
        SDT_CardanoNoStaking,
    };
    Q_ENUM(SignDataTypeE)

    // Bit values, combined by OR.
    enum MobileDeviceDataTypeE : int32_t {
        MDDT_WalletData = 1,
        MDDT_CustomNetworksData = 2,
        MDDT_CustomTokensData = 4,
        MDDT_PreferencesData = 8,
        MDDT_EnabledCurrenciesData = 16,
        MDDT_error = -1,
    };
    Q_ENUM(MobileDeviceDataTypeE)

    enum OSTypeE : int32_t { OST_Windows = 1, OST_Mac, OST_Linux, OST_Android, OST_Unknown };
    Q_ENUM(OSTypeE)

    enum TextEncodingTypeE : int32_t { TET_Utf8 = 0, TET_Hex, TET_Base64 };
    Q_ENUM(TextEncodingTypeE)

    enum FileOperationResultE : int32_t { FOR_Success = 0, FOR_NotFound, FOR_WriteError };
    Q_ENUM(FileOperationResultE)

    enum ExchangeOfferTypeE : int32_t { EOT_Floating = 0, EOT_Fixed, EOT_Invalid };
    Q_ENUM(ExchangeOfferTypeE)

    // Bit values, combined by OR.
    enum DelegationTaskE : int32_t {
        DT_None = 0x0,
        DT_Register = 0x1,
        DT_Unregister = 0x2,
        DT_Delegate = 0x4,
        DT_Withdraw = 0x8,
        DT_DelegateRep = 0x10,
        DT_FixByron = 0x10000,
    };
    Q_ENUM(DelegationTaskE)

    enum DRepTypeE : int32_t {
        DRT_KeyHash = 0,
        DRT_ScriptHash = 1,
        DRT_Abstain = 2,
        DRT_NoConfidence = 3,
        DRT_None = 255,
    };
    Q_ENUM(DRepTypeE)

    enum ExchangeTxStatusE : int32_t {
        ETS_Waiting = 0,
        ETS_Confirming,
        ETS_Exchanging,
        ETS_Sending,
        ETS_Finished,
        ETS_Failed,
        ETS_Refunded,
        ETS_Overdue,
        ETS_Hold,
        ETS_Expired,
        ETS_Invalid,
    };
    Q_ENUM(ExchangeTxStatusE)

    enum ExchangeDirectionE : int32_t { ED_Buy = 0, ED_Sell };
    Q_ENUM(ExchangeDirectionE)

    enum EvmChainStatusE : int32_t { ECS_Active = 0, ECS_Deprecated, ECS_Incubating };
    Q_ENUM(EvmChainStatusE)

    enum EvmRpcStatusE : int32_t { ERS_OK = 0, ERS_Behind, ERS_Unresponsive };
    Q_ENUM(EvmRpcStatusE)

    enum BiometricsAvailability : int32_t {
        BA_Available = 0,
        BA_Unavailable,
        BA_CurrentlyUnavailable,
        BA_HwNeedsUpdate,
        BA_NotSetUp,
    };
    Q_ENUM(BiometricsAvailability)

    enum BiometricsError : int32_t {
        BE_NoError = 0,
        BE_Cancelled,
        BE_DontUse,
        BE_Lockout,
        BE_Timeout,
        BE_InvalidBio,
        BE_UnknownError,
    };
    Q_ENUM(BiometricsError)

    // One currency: a chain's own coin (empty address), a token (its contract
    // address) or a user-defined EVM network (its chain id as decimal text).
    // Contract addresses are compared ignoring letter case.
    struct walletTypeWithAddressS {
        WalletTypeE type = WT_err_walletType;
        QString address;
        QString chainId;

        bool operator==(const walletTypeWithAddressS& other) const
        {
            return type == other.type && address.compare(other.address, Qt::CaseInsensitive) == 0
                   && chainId.compare(other.chainId, Qt::CaseInsensitive) == 0;
        }
        bool operator!=(const walletTypeWithAddressS& other) const { return !(*this == other); }
    };

    // A kind of custom token (a token standard on a chain) for token searches.
    struct fullCustomTypeS {
        WalletTypeE parentType = WT_err_walletType;
        CustomizableCurrencyTypeE customType = CCT_None;
        QString chainId;

        bool operator==(const fullCustomTypeS& other) const
        {
            return parentType == other.parentType && customType == other.customType && chainId == other.chainId;
        }
        bool operator!=(const fullCustomTypeS& other) const { return !(*this == other); }
    };

    // The decimal digits of `value`, left-padded with "0" to 48 characters, so
    // that the texts of values below 10^48 sort in numeric order. Longer
    // numbers come whole.
    static QString uint256_tToString(const uint256_t& value);

    // The form of a wallet type that the library knows: a custom token loses
    // the program's own index in its low 12 bits.
    static WalletTypeE libraryForm(WalletTypeE type);
    // The type under which the device stores a wallet of `type`.
    static WalletTypeE storageForm(WalletTypeE type);

    // One decoration of a QML element in a dated event of the node service.
    struct eventItemS {
        QString qmlId;      // the element it decorates
        QString baseTheme;  // the theme it belongs to
        int marginLeft = 0;
        int marginRight = 0;
        int marginTop = 0;
        int marginBottom = 0;
        int rotation = 0;
        QImage image;
    };

    // One dated event: its texts and its decorations, in the service's order.
    struct eventInfoS {
        QString name;
        QString description;
        QList<eventItemS> items;
    };

    // One news banner.
    struct bannerInfoS {
        QString name;
        QString description;
        QImage image;
        QString link;
    };

    // One web service that can serve a wallet type, as the library names it.
    struct WebServiceDescS {
        WebServiceTypeE serviceType = WS_err_webServiceType;
        QString name;
    };

    // One token of an NFT collection.
    struct nftTokenItemS {
        QString id;
        QString name;
        QString description;
        QString imageUrl;
        QString sourceInfo;
    };

    // One NFT collection with the tokens of it that were asked for.
    struct nftTokenInfoReplyS {
        QString contract;
        QString name;
        QString description;
        QString imageUrl;
        QString projectUrl;
        QString sourceInfo;
        QList<nftTokenItemS> items;
    };

    // One RPC endpoint of an EVM chain; unprobed until the chain list probes it.
    struct evmRpcInfoS {
        qint64 blockHeight = 0;
        qint64 latency = -1;
        EvmRpcStatusE status = ERS_Unresponsive;
        QString url;
    };

    // One EVM chain of the node service's list.
    struct evmChainInfoS {
        QString name;
        QString shortName;
        qint64 chainId = 0;
        QString chainIdString;  // chainId in decimal digits
        qint32 decimals = 0;
        bool testnet = false;
        qint32 status = 0;  // EvmChainStatusE as the service sends it
        std::vector<evmRpcInfoS> rpc;
        std::vector<std::pair<QString, QString>> explorer;  // (name, address)
    };

    // One exchange record of the maker's node service.
    struct metaTransactionS {
        uint8_t kind = 1;    // 0: an exchange
        int32_t status = 0;  // the exchange status the service reports
        QDateTime time;      // invalid unless the service gave one
        // From and to currency (expanded names), from and to amount, pay-in
        // and pay-out transaction id, from address and its extra id, to
        // address and its extra id, refund address and its extra id, the
        // exchange transaction text, the exchange id, the transaction type
        // (decimal) and the KYC address; a missing text is empty.
        QStringList values;
    };

    // One Cardano stake pool. Amounts in lovelace; margin and saturation in
    // thousandths of a per cent.
    struct stakePoolInfoS {
        QString id;
        QString name;
        QString description;
        QString ticker;
        QString hash;
        quint64 fixedCost = 0;
        quint64 margin = 0;
        // 64 bits like the other amounts: pledges of more than 4,295 ADA are common.
        quint64 pledge = 0;
        quint32 retirementAnnounced = 0;  // epoch; 0: none announced
        quint32 retirementEffective = 0;  // epoch; 0: none
        quint64 activeStake = 0;
        quint64 saturationLevel = 0;
    };

    // One Cardano delegated representative.
    struct dRepInfoS {
        QString id;
        QByteArray delegatedRepresentative;  // DRepTypeE byte, then the credential hash
        QString paymentAddress;
        QString givenName;
        QString objectives;
        QString motivations;
        QString qualifications;
        QString imageUrl;
        quint64 deposit = 0;
        quint64 power = 0;
        bool active = false;
    };

    // The staking state of one Cardano stake address.
    struct walletStakingInfoS {
        bool registered = false;
        QString curDelegatedPoolHash;  // empty: no delegation
        qint64 curDelegatedEpoch = -1;
        QString nextDelegatedPoolHash;
        qint64 nextDelegatedEpoch = -1;
        uint256_t stakeReward;
        // DRepTypeE byte, then the credential hash where there is one; the
        // single byte DRT_None when the vote goes to nobody.
        QByteArray delegatedRepresentative;
        QString delegatedRepresentativeId;  // Bech32 "drep..."; empty without a hash
    };

    // Fiat values of one currency in thousandths of the fiat unit.
    struct CurrencyValuesS {
        uint256_t fiatValue;
        uint256_t fiatMin24h;
        uint256_t fiatMax24h;
    };

    // One partner's offer, or its conditions, for one pair of currencies.
    struct fullExchangeDetailsS {
        walletTypeWithAddressS from;
        walletTypeWithAddressS to;
        uint256_t fromAmount;
        uint256_t toAmount;
        uint256_t minAmountFrom;
        uint256_t maxAmountFrom;
        QString exchangeId;    // the partner's 8-character id
        QString exchangeName;  // for an offer request: the offer id
        ExchangeOfferTypeE offerType = EOT_Invalid;
        ExchangeSigTypeE exchangeSigType = EST_unknown;
    };

    // What an exchange transaction is created from.
    struct cetParametersS {
        QString exchangeID;
        walletTypeWithAddressS fromCurrency;
        walletTypeWithAddressS toCurrency;
        uint256_t fromAmount;
        QString fromAddress;
        QString toAddress;
        QString toExtraId;
        QString refundAddress;
        QString refundExtraId;
        QString offerId;
        QString deviceTxId;  // made by the device for this exchange
        uint256_t fromMultiplier;
        uint256_t toMultiplier;
    };

    // A created exchange transaction: the request, then what the partner
    // answered.
    struct fullExchangeTransactionS : cetParametersS {
        fullExchangeTransactionS() = default;
        explicit fullExchangeTransactionS(const cetParametersS& request) : cetParametersS(request) {}

        quint64 exchangeTransactionID = 0;
        QString exchangeTxString;  // the partner's own id
        uint256_t toAmount;
        QString xDstAddr;  // deposit address
        QString xDstId;    // its extra id
        QDateTime validUntil;
        bool kycRequired = false;
        QString kycAddress;
        QString fromTypeExchange;
        QString toTypeExchange;
    };
};

// Hash that agrees with the case-insensitive equality of the record.
size_t qHash(const TSInfo::walletTypeWithAddressS& key, size_t seed = 0) noexcept;
size_t qHash(const TSInfo::fullCustomTypeS& key, size_t seed = 0) noexcept;

Q_DECLARE_METATYPE(TSInfo::walletTypeWithAddressS)
Q_DECLARE_METATYPE(TSInfo::fullCustomTypeS)
Q_DECLARE_METATYPE(TSInfo::stakePoolInfoS)
Q_DECLARE_METATYPE(TSInfo::dRepInfoS)
Q_DECLARE_METATYPE(TSInfo::walletStakingInfoS)
Q_DECLARE_METATYPE(TSInfo::CurrencyValuesS)
Q_DECLARE_METATYPE(TSInfo::fullExchangeDetailsS)
Q_DECLARE_METATYPE(TSInfo::cetParametersS)
Q_DECLARE_METATYPE(TSInfo::fullExchangeTransactionS)

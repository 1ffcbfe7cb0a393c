#pragma once
// The numeric vocabularies that the library, the device and the program share.
// They are defined here once; the program's own enumerations repeat the values
// and check them against these at compile time.

#include <cstdint>

// A wallet type: bits 0-11 coin of family 0, 12-16 chain within a family,
// 17-24 chain family, 25-28 token standard, 29 custom token, 30 test network.
// The enumeration has a fixed underlying type, so any 32-bit code is a valid
// value; the names cover the codes the system knows by itself.
enum walletTypeE : uint32_t {
    WT_bitCoin = 0x0,
    WT_bitCoinCash = 0x1,
    WT_liteCoin = 0x3,
    WT_dash = 0x4,
    WT_dogeCoin = 0x5,
    WT_ripple = 0x6,
    WT_stellar = 0x7,
    WT_groestlCoin = 0x8,
    WT_eos = 0x60000,
    WT_bnb = 0x80000,
    WT_tron = 0xa0000,
    WT_velas = 0xc0000,
    WT_cardano = 0xe0000,
    WT_polkadot = 0x100000,
    WT_kusama = 0x101000,
    WT_solana = 0x120000,
    WT_velasNative = 0x121000,
    WT_cryptoOrg = 0x140000,
    WT_ton = 0x160000,
    WT_ethereum = 0x1000000,
    WT_polygon = 0x1002000,
    WT_bsc = 0x1003000,
    WT_huobi = 0x1004000,
    WT_fantom = 0x1005000,
    WT_cronos = 0x1006000,
    WT_avalanche = 0x1007000,
    WT_ethCustom = 0x1020000,
    WT_ethErc20Custom = 0x23000000,
    WT_ethErc721Custom = 0x2b000000,
    WT_polygonErc20Custom = 0x23002000,
    WT_polygonErc721Custom = 0x2b002000,
    WT_bscErc20Custom = 0x23003000,
    WT_bscErc721Custom = 0x2b003000,
    WT_huobiErc20Custom = 0x23004000,
    WT_huobiErc721Custom = 0x2b004000,
    WT_fantomErc20Custom = 0x23005000,
    WT_fantomErc721Custom = 0x2b005000,
    WT_cronosErc20Custom = 0x23006000,
    WT_cronosErc721Custom = 0x2b006000,
    WT_avalancheErc20Custom = 0x23007000,
    WT_avalancheErc721Custom = 0x2b007000,
    WT_bnbBep2Custom = 0x24080000,
    WT_cardanoNativeCustom = 0x260e0000,
    WT_cardanoNativeNftCustom = 0x300e0000,
    WT_solanaSplCustom = 0x28120000,
    WT_any_walletType = 0xfffffffe,
    WT_err_walletType = 0xffffffff,
};

// Field masks of a wallet-type code.
namespace WalletTypeMask {
constexpr uint32_t Coin = 0xfff;
constexpr uint32_t Chain = 0x1f000;
constexpr uint32_t Family = 0x1fe0000;
constexpr uint32_t Standard = 0x1e000000;
constexpr uint32_t Custom = 0x20000000;
constexpr uint32_t Test = 0x40000000;
constexpr int StandardShift = 25;
} // namespace WalletTypeMask

// Results of TSTools::BaseType: the chain family, with two made-up values for
// XRP and Stellar, which share family 0 with the Bitcoin-family coins.
enum baseTypeE : uint32_t {
    BT_bitcoin = 0x0,
    BT_stellar = 0x20000,
    BT_ripple = 0x40000,
    BT_eos = 0x60000,
    BT_bnb = 0x80000,
    BT_tron = 0xa0000,
    BT_velas = 0xc0000,
    BT_cardano = 0xe0000,
    BT_polkadot = 0x100000,
    BT_solana = 0x120000,
    BT_cryptoOrg = 0x140000,
    BT_ton = 0x160000,
    BT_ethereum = 0x1000000,
    BT_ethereumCustom = 0x1020000,
    BT_fiat = 0x1fe0000,
};

// Token standard field in place (bits 25-28), and with the custom bit.
enum tokenStandardE : uint32_t {
    TS_none = 0x0,
    TS_erc20 = 0x2000000,
    TS_bep2 = 0x4000000,
    TS_native = 0x6000000,
    TS_spl = 0x8000000,
    TS_erc721 = 0xa000000,
    TS_splNft = 0xc000000,
    TS_trc10 = 0xe000000,
    TS_nativeNft = 0x10000000,
    TS_any = 0x1e000000,
};

enum fiatTypeE : int32_t {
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
    FT_count, // 18: "no such fiat" in name look-ups
    FT_unknown = -1,
};

// Address kinds; 24 means "not an address of the chain" everywhere.
enum addressTypeE : uint8_t {
    AT_All = 0,
    AT_Base = 1,
    AT_PKH = 2,
    AT_PSH = 3,
    AT_P2WPKH = 4,
    AT_P2WSH = 5,
    AT_B32 = 7,
    AT_BCHPKH = 8,
    AT_BCHPSH = 9,
    AT_CardanoByron = 15,
    AT_CardanoShelley = 16,
    AT_XRipple = 20,
    AT_Solana = 21,
    AT_SolanaToken = 22,
    AT_VelasLegacy = 23,
    AT_errType = 24,
};

enum exchangeSigTypeE : int32_t {
    EST_changelly = 0,
    EST_changeNow = 1,
    EST_changeHero = 2,
    EST_refLink1 = 3,
    EST_unknown = 4,
};

enum hashingAlgorithmE : int32_t {
    HA_sha2_256 = 0,
    HA_ripemd160 = 1,
    HA_ripemd256 = 2,
    HA_keccak256 = 3,
    HA_streebog256 = 4,
    HA_sha3_256 = 5,
    HA_sha2_512 = 6,
    HA_groestl512 = 7,
    HA_blake2b = 8,
    HA_unknown = 9,
};

enum deviceDataTypeE : int32_t {
    DDT_certificate = 0,
    DDT_unknown = 1,
};

enum Base58TableE : int32_t {
    B58_bitcoin = 0,
    B58_ripple = 1,
};

// Status words in the ISO 7816 manner; 0x9000 is success. Values outside this
// list pass through unchanged wherever a status word is carried.
enum statusWordE : uint16_t {
    EC_NO_INFORMATION_GIVEN = 0x6300,
    EC_SECURED_TRANSMISSION_NOT_SUPPORTED = 0x6385,
    EC_COMMAND_TIMEOUT = 0x6401,
    EC_WRITE_ERROR = 0x6501,
    EC_MEMORY_FAILURE = 0x6581,
    EC_WRONG_CHECKSUM = 0x6602,
    EC_WRONG_LENGTH = 0x6700,
    EC_SECURITY_CONDITION_NOT_SATISFIED = 0x6982,
    EC_FILE_INVALID = 0x6983,
    EC_CONDITIONS_NOT_SATISFIED = 0x6985,
    EC_DATA_MUST_BE_UPDATED = 0x6996,
    EC_WRONG_DATA = 0x6A80,
    EC_RECORD_NOT_FOUND = 0x6A83,
    EC_REFERENCED_DATA_NOT_FOUND = 0x6A88,
    EC_FILE_ALREADY_EXISTS = 0x6A89,
    EC_DF_NAME_ALREADY_EXISTS = 0x6A8A,
    EC_WRONG_PARAMETER_VALUE = 0x6AF0,
    EC_INS_NOT_SUPPORTED = 0x6D00,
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

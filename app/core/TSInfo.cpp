/*
 * Holds the program's enumerations to the library's at compile time and converts wallet types
 * between the forms the two sides use. The assertions produce no code: they either let the build
 * through or stop it. The conversions below them lean on that agreement, since they carry a type
 * across by casting its number, with no table in between. The rest turns a 256-bit number into
 * text and gives the hashes that let wallet keys and custom-type keys be looked up in Qt's hash
 * containers.
 */
#include "app/core/TSInfo.h"

#include "shared/tools/TSTools.h"
#include "shared/types/Enumerations.h"

// The enumerations that carry the library's own numbers must agree with the
// library's definitions, value for value.
#define TS_SAME_CODE(program, library) \
    static_assert(static_cast<uint32_t>(TSInfo::program) == static_cast<uint32_t>(library), #program)

// The same name stands twice because the macro looks the first up in TSInfo and the second in the
// scope of this file. A mismatch stops the build with the enumerator's name as the message. A
// value is compared only if it has a line here, so a new enumerator needs its own.
TS_SAME_CODE(WT_bitCoin, WT_bitCoin);
TS_SAME_CODE(WT_bitCoinCash, WT_bitCoinCash);
TS_SAME_CODE(WT_liteCoin, WT_liteCoin);
TS_SAME_CODE(WT_dash, WT_dash);
TS_SAME_CODE(WT_dogeCoin, WT_dogeCoin);
TS_SAME_CODE(WT_groestlCoin, WT_groestlCoin);
TS_SAME_CODE(WT_ripple, WT_ripple);
TS_SAME_CODE(WT_stellar, WT_stellar);
TS_SAME_CODE(WT_eos, WT_eos);
TS_SAME_CODE(WT_bnb, WT_bnb);
TS_SAME_CODE(WT_tron, WT_tron);
TS_SAME_CODE(WT_velas, WT_velas);
TS_SAME_CODE(WT_cardano, WT_cardano);
TS_SAME_CODE(WT_polkadot, WT_polkadot);
TS_SAME_CODE(WT_kusama, WT_kusama);
TS_SAME_CODE(WT_polygon, WT_polygon);
TS_SAME_CODE(WT_bsc, WT_bsc);
TS_SAME_CODE(WT_huobi, WT_huobi);
TS_SAME_CODE(WT_fantom, WT_fantom);
TS_SAME_CODE(WT_cronos, WT_cronos);
TS_SAME_CODE(WT_avalanche, WT_avalanche);
TS_SAME_CODE(WT_solana, WT_solana);
TS_SAME_CODE(WT_velasNative, WT_velasNative);
TS_SAME_CODE(WT_cryptoOrg, WT_cryptoOrg);
TS_SAME_CODE(WT_ethereum, WT_ethereum);
TS_SAME_CODE(WT_ethErc20Custom, WT_ethErc20Custom);
TS_SAME_CODE(WT_ethErc721Custom, WT_ethErc721Custom);
TS_SAME_CODE(WT_polygonErc20Custom, WT_polygonErc20Custom);
TS_SAME_CODE(WT_polygonErc721Custom, WT_polygonErc721Custom);
TS_SAME_CODE(WT_bscErc20Custom, WT_bscErc20Custom);
TS_SAME_CODE(WT_bscErc721Custom, WT_bscErc721Custom);
TS_SAME_CODE(WT_huobiErc20Custom, WT_huobiErc20Custom);
TS_SAME_CODE(WT_huobiErc721Custom, WT_huobiErc721Custom);
TS_SAME_CODE(WT_fantomErc20Custom, WT_fantomErc20Custom);
TS_SAME_CODE(WT_fantomErc721Custom, WT_fantomErc721Custom);
TS_SAME_CODE(WT_cronosErc20Custom, WT_cronosErc20Custom);
TS_SAME_CODE(WT_cronosErc721Custom, WT_cronosErc721Custom);
TS_SAME_CODE(WT_avalancheErc20Custom, WT_avalancheErc20Custom);
TS_SAME_CODE(WT_avalancheErc721Custom, WT_avalancheErc721Custom);
TS_SAME_CODE(WT_bnbBep2Custom, WT_bnbBep2Custom);
TS_SAME_CODE(WT_cardanoNativeCustom, WT_cardanoNativeCustom);
TS_SAME_CODE(WT_cardanoNativeNftCustom, WT_cardanoNativeNftCustom);
TS_SAME_CODE(WT_solanaSplCustom, WT_solanaSplCustom);
TS_SAME_CODE(WT_ethCustom, WT_ethCustom);
TS_SAME_CODE(WT_any_walletType, WT_any_walletType);
TS_SAME_CODE(WT_err_walletType, WT_err_walletType);

// Both sides are compared as 32-bit unsigned numbers, so the signedness of the underlying types
// plays no part: -1 on one side equals 0xFFFFFFFF on the other.
TS_SAME_CODE(EC_NO_INFORMATION_GIVEN, EC_NO_INFORMATION_GIVEN);
TS_SAME_CODE(EC_SECURED_TRANSMISSION_NOT_SUPPORTED, EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
TS_SAME_CODE(EC_COMMAND_TIMEOUT, EC_COMMAND_TIMEOUT);
TS_SAME_CODE(EC_WRITE_ERROR, EC_WRITE_ERROR);
TS_SAME_CODE(EC_MEMORY_FAILURE, EC_MEMORY_FAILURE);
TS_SAME_CODE(EC_WRONG_CHECKSUM, EC_WRONG_CHECKSUM);
TS_SAME_CODE(EC_WRONG_LENGTH, EC_WRONG_LENGTH);
TS_SAME_CODE(EC_SECURITY_CONDITION_NOT_SATISFIED, EC_SECURITY_CONDITION_NOT_SATISFIED);
TS_SAME_CODE(EC_FILE_INVALID, EC_FILE_INVALID);
TS_SAME_CODE(EC_CONDITIONS_NOT_SATISFIED, EC_CONDITIONS_NOT_SATISFIED);
TS_SAME_CODE(EC_DATA_MUST_BE_UPDATED, EC_DATA_MUST_BE_UPDATED);
TS_SAME_CODE(EC_WRONG_DATA, EC_WRONG_DATA);
TS_SAME_CODE(EC_RECORD_NOT_FOUND, EC_RECORD_NOT_FOUND);
TS_SAME_CODE(EC_REFERENCED_DATA_NOT_FOUND, EC_REFERENCED_DATA_NOT_FOUND);
TS_SAME_CODE(EC_FILE_ALREADY_EXISTS, EC_FILE_ALREADY_EXISTS);
TS_SAME_CODE(EC_DF_NAME_ALREADY_EXISTS, EC_DF_NAME_ALREADY_EXISTS);
TS_SAME_CODE(EC_WRONG_PARAMETER_VALUE, EC_WRONG_PARAMETER_VALUE);
TS_SAME_CODE(EC_INS_NOT_SUPPORTED, EC_INS_NOT_SUPPORTED);
TS_SAME_CODE(EC_UNKNOWN, EC_UNKNOWN);
TS_SAME_CODE(EC_NO_ERROR, EC_NO_ERROR);
TS_SAME_CODE(EC_INSUFFICIENT_MEMORY, EC_INSUFFICIENT_MEMORY);
TS_SAME_CODE(EC_COMMAND_NOT_ALLOWED, EC_COMMAND_NOT_ALLOWED);
TS_SAME_CODE(EC_PREVIOUS_COMMAND_NOT_COMPLETED, EC_PREVIOUS_COMMAND_NOT_COMPLETED);
TS_SAME_CODE(EC_UNRECOVERABLE_ERROR_IN_FILE, EC_UNRECOVERABLE_ERROR_IN_FILE);
TS_SAME_CODE(EC_INTEGRITY_ERROR, EC_INTEGRITY_ERROR);
TS_SAME_CODE(EC_CANDIDATE_S2_INVALID, EC_CANDIDATE_S2_INVALID);
TS_SAME_CODE(EC_CANDIDATE_AMOUNT_TOO_LOW, EC_CANDIDATE_AMOUNT_TOO_LOW);
TS_SAME_CODE(EC_BAD_CURRENCY, EC_BAD_CURRENCY);
TS_SAME_CODE(EC_SERVICE_NOT_AVAILABLE, EC_SERVICE_NOT_AVAILABLE);
TS_SAME_CODE(EC_INVALID_SIGNATURE, EC_INVALID_SIGNATURE);
TS_SAME_CODE(EC_USER_CANCELLED_AUTH, EC_USER_CANCELLED_AUTH);

TS_SAME_CODE(AT_All, AT_All);
TS_SAME_CODE(AT_Base, AT_Base);
TS_SAME_CODE(AT_PKH, AT_PKH);
TS_SAME_CODE(AT_PSH, AT_PSH);
TS_SAME_CODE(AT_P2WPKH, AT_P2WPKH);
TS_SAME_CODE(AT_B32, AT_B32);
TS_SAME_CODE(AT_BCHPKH, AT_BCHPKH);
TS_SAME_CODE(AT_BCHPSH, AT_BCHPSH);
TS_SAME_CODE(AT_CardanoByron, AT_CardanoByron);
TS_SAME_CODE(AT_CardanoShelley, AT_CardanoShelley);
TS_SAME_CODE(AT_XRipple, AT_XRipple);
TS_SAME_CODE(AT_Solana, AT_Solana);
TS_SAME_CODE(AT_SolanaToken, AT_SolanaToken);
TS_SAME_CODE(AT_VelasLegacy, AT_VelasLegacy);
TS_SAME_CODE(AT_errType, AT_errType);

TS_SAME_CODE(EST_changelly, EST_changelly);
TS_SAME_CODE(EST_changeNow, EST_changeNow);
TS_SAME_CODE(EST_changeHero, EST_changeHero);
TS_SAME_CODE(EST_refLink1, EST_refLink1);
TS_SAME_CODE(EST_unknown, EST_unknown);

TS_SAME_CODE(BT_bitcoin, BT_bitcoin);
TS_SAME_CODE(BT_stellar, BT_stellar);
TS_SAME_CODE(BT_ripple, BT_ripple);
TS_SAME_CODE(BT_eos, BT_eos);
TS_SAME_CODE(BT_bnb, BT_bnb);
TS_SAME_CODE(BT_tron, BT_tron);
TS_SAME_CODE(BT_cardano, BT_cardano);
TS_SAME_CODE(BT_ethereum, BT_ethereum);
TS_SAME_CODE(BT_ethereumCustom, BT_ethereumCustom);
TS_SAME_CODE(BT_polkadot, BT_polkadot);
TS_SAME_CODE(BT_solana, BT_solana);
TS_SAME_CODE(BT_cryptoOrg, BT_cryptoOrg);
TS_SAME_CODE(BT_fiat, BT_fiat);

// Of the FT_ values these three alone are compared; a shift confined to other values would not
// stop the build.
TS_SAME_CODE(FT_Euro, FT_Euro);
TS_SAME_CODE(FT_NewZealandDollar, FT_NewZealandDollar);
TS_SAME_CODE(FT_unknown, FT_unknown);

// The custom-token field of a type is the custom bit with the standard bits.
static_assert(static_cast<uint32_t>(TSInfo::CCT_Erc20) == (WalletTypeMask::Custom | TS_erc20));
// Here the right side is put together from bits instead of being one enumerator, so moving the
// custom bit or renumbering a TS_ value also stops the build.
static_assert(static_cast<uint32_t>(TSInfo::CCT_Bep2) == (WalletTypeMask::Custom | TS_bep2));
static_assert(static_cast<uint32_t>(TSInfo::CCT_Native) == (WalletTypeMask::Custom | TS_native));
static_assert(static_cast<uint32_t>(TSInfo::CCT_NativeNft) == (WalletTypeMask::Custom | TS_nativeNft));
static_assert(static_cast<uint32_t>(TSInfo::CCT_Spl) == (WalletTypeMask::Custom | TS_spl));
static_assert(static_cast<uint32_t>(TSInfo::CCT_Erc721) == (WalletTypeMask::Custom | TS_erc721));
static_assert(static_cast<uint32_t>(TSInfo::CCT_SplNft) == (WalletTypeMask::Custom | TS_splNft));
static_assert(static_cast<uint32_t>(TSInfo::CCT_Trc10) == (WalletTypeMask::Custom | TS_trc10));
static_assert(static_cast<uint32_t>(TSInfo::CCT_ANY) == (WalletTypeMask::Custom | TS_any));

#undef TS_SAME_CODE

QString TSInfo::uint256_tToString(const uint256_t& value)
{
    // Text keeps every digit: a 256-bit value can need 78 decimal digits, far beyond what a 64-bit
    // integer or a double holds exactly.
    return QString::fromStdString(value.str(10, 48));
}

// Clears the coin bits of a custom type, so custom types that differ in those bits alone come out
// equal. Other types come back unchanged, and applying it twice gives the same as once.
TSInfo::WalletTypeE TSInfo::libraryForm(WalletTypeE type)
{
    const auto bits = static_cast<uint32_t>(type);
    // The "any" value is matched as a whole number, so it must pass through untouched even if it
    // has the custom bit set.
    if ((bits & WalletTypeMask::Custom) != 0 && type != WT_any_walletType)
        return static_cast<WalletTypeE>(bits & ~WalletTypeMask::Coin);
    return type;
}

TSInfo::WalletTypeE TSInfo::storageForm(WalletTypeE type)
{
    // The number goes through uint32_t into the library's enumeration and back, which keeps its
    // meaning only while the assertions above hold. The mapping itself is left to StorageType.
    return static_cast<WalletTypeE>(TSTools::StorageType(static_cast<walletTypeE>(static_cast<uint32_t>(type))));
}

size_t qHash(const TSInfo::walletTypeWithAddressS& key, size_t seed) noexcept
{
    // Address and chain are case-folded, so "0xAB" and "0xab" hash alike. Keys that compare equal
    // must hash equal, so an equality that ignores case needs this folding; a stricter one would
    // merely see more collisions.
    return qHashMulti(seed, static_cast<int32_t>(key.type), key.address.toCaseFolded(), key.chainId.toCaseFolded());
}

size_t qHash(const TSInfo::fullCustomTypeS& key, size_t seed) noexcept
{
    // chainId goes in as it stands, with no folding, so two keys may compare equal only if their
    // chainId hashes the same unfolded. A field that equality ignores must not be added here, or
    // equal keys would miss each other in a lookup.
    return qHashMulti(seed, static_cast<int32_t>(key.parentType), static_cast<int32_t>(key.customType), key.chainId);
}

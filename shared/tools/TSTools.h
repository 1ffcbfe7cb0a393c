#pragma once
// TSTools: the foundation's static helpers. Wallet-type arithmetic and the
// built-in currency table, expanded names and fiat codes, text and binary
// codecs, amount text and the device's algorithm names. No instance, no state
// beyond constant tables; every member may be called from any thread.
//
// Each group of members lives in its own source file:
//   TSToolsTable.cpp    wallet-type classification and cryptoDetails
//   TSToolsNames.cpp    expanded wallet-type names and the fiat table
//   TSToolsCodecs.cpp   Base58, Base32, Base64, hexadecimal
//   TSToolsStrings.cpp  split, join, trim, compare, flat JSON maps
//   TSToolsBinary.cpp   varints, protobuf, compact sizes, CBOR, CRC-32, tagged records
//   TSToolsBlob.cpp     signed blobs
//   TSToolsAmounts.cpp  amount text and multipliers
//   TSToolsAlgoNames.cpp the device's 8-character vocabularies
//   TSToolsRedact.cpp   secrets kept out of the log

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "shared/bigint/uint256_t.h"
#include "shared/types/Enumerations.h"

// One row of the built-in currency table.
struct cryptoDetailsRowS {
    walletTypeE type;
    char cryptoId[9];      // device identifier, 8 characters and NUL
    char shortName[12];    // ticker shown to users; empty in token rows
    char internalName[12]; // unique parent-chain name; empty in token rows
    uint256_t multiplier;  // base units per whole coin
};

// One row of the fiat table.
struct fiatRowS {
    fiatTypeE type;
    char code[4];   // ISO 4217
    char symbol[4]; // UTF-8, NUL-terminated when shorter than 4 bytes
};

// Head of one CBOR item.
struct cbPairS {
    uint8_t type;   // major type in place (0x00 ... 0xa0), 0xf4 boolean, 0xf6 null, 0xff error
    uint64_t value; // argument: integer, length or count
};

// Fields of a verified token-information payload.
struct signedBlobS {
    std::vector<uint8_t> tokenId;
    std::vector<uint8_t> tokenName;
    std::vector<uint8_t> extraBytes;
    uint32_t decimals;
    uint32_t kind;
};

class TSTools {
public:
    TSTools() = delete;

    // --- wallet-type code and the built-in currency table
    static constexpr int kCryptoDetailsCount = 52;
    static const cryptoDetailsRowS cryptoDetails[kCryptoDetailsCount];

    static walletTypeE BaseType(walletTypeE t);
    static walletTypeE ParentType(walletTypeE t);
    static walletTypeE ParentNonTest(walletTypeE t);
    static walletTypeE StorageType(walletTypeE t);
    static int FindCurrency(walletTypeE t);
    static int FindCurrency(const char* id);
    static int CryptoDetailsCount();
    static std::string WalletShortNameFromType(walletTypeE t);

    // --- expanded wallet-type names and fiat codes
    static constexpr int kFiatTypeCount = 18;
    static const fiatRowS fiats[kFiatTypeCount];

    static std::string parentInternalName(walletTypeE t);
    static std::string subtypeToName(walletTypeE t);
    static walletTypeE subtypeFromName(std::string name);
    static std::string WalletExpandedNameFromType(walletTypeE t, const std::string& address, const std::string& chainId);
    static std::string WalletExpandedTypeFromType(walletTypeE t, const std::string& chainId);
    static bool WalletTypeAddressFromExpandedName(const std::string& name, walletTypeE* type, std::string* address,
                                                  std::string* chainId);
    static int FiatIndex(fiatTypeE f);
    static fiatTypeE FiatIdFromName(const std::string& code);
    static std::string FiatNameFromId(fiatTypeE f);
    static int FiatTypeCount();

    // --- text codecs
    static const char Base58Table[59];
    static const char Ripple58Table[59];
    static const char* const b58Tables[2];
    static const char hexBytes[17];
    static const char hexBytesL[17];

    static bool DecodeBase58(const char* text, std::vector<uint8_t>* out, Base58TableE table);
    static bool DecodeBase58(const std::string& text, std::vector<uint8_t>* out, Base58TableE table);
    static std::string EncodeBase58(const unsigned char* data, unsigned long length, Base58TableE table);
    static std::string EncodeBase58(const std::vector<uint8_t>& data, Base58TableE table);

    static std::string Base32Encode(const std::vector<uint8_t>& data);
    // *length: capacity of out on entry, bytes written on return.
    static bool Base32Decode(const char* text, unsigned char* out, unsigned long* length);
    static std::vector<uint8_t> Base32Decode(const std::string& text);
    static unsigned char De32(unsigned char c);
    static unsigned long B32NeededLength(unsigned long n, unsigned long group, unsigned long out);

    static std::string Base64Encode(const std::vector<uint8_t>& data);
    // *length: capacity of out on entry, bytes written on return.
    static bool Base64Decode(const char* text, unsigned char* out, unsigned long* length);
    static std::vector<uint8_t> Base64Decode(const std::string& text);
    static unsigned char De64(unsigned char c);

    static uint16_t MakeHex(unsigned char byte, bool lower);
    static std::string MakeHex(std::vector<uint8_t> data, bool lower);
    static unsigned char parseNibble(char c);
    static unsigned char ParseHex(const char* p);
    static std::string no0x(const std::string& text);
    static std::vector<uint8_t> DecodeHex(const std::string& text);

    // --- strings
    static std::vector<std::string> SplitWithSeparator(const std::string& text, char separator, bool trim);
    static std::string JoinWithSeparator(const std::vector<std::string>& parts, const std::string& separator,
                                         bool skipEmpty);
    static void trim(std::string& text);
    static void ReplaceAll(std::string& text, const std::string& from, const std::string& to);
    // Protocol text (header and parameter names, schemes, hosts, hex, address
    // prefixes) folds as ASCII: the C library's tolower follows the process's
    // locale, and in tr_TR leaves 'I' as it is.
    static char AsciiLower(char c);
    static char AsciiUpper(char c);
    static std::string AsciiLower(std::string_view text);
    static std::string AsciiUpper(std::string_view text);
    static bool CaseInsensitiveEquals(std::string_view a, std::string_view b);
    static int IndexOf(const std::vector<std::string>& list, const std::string& text, bool caseInsensitive);
    static std::unordered_map<std::string, std::string> ExtraDataFromJson(const std::string& json);
    static std::string ExtraDataToJson(const std::unordered_map<std::string, std::string>& map);

    // --- the log
    // The URL with the values of credential-like query parameters (key,
    // apikey, api_key, token, access_token, secret, password, auth,
    // authorization, sig, signature, ... in any letter case), the password of
    // a user-info part and a node provider's access token in the path or the
    // host name (a run of 16 or more token characters right after "/v<N>/",
    // elsewhere one of 32 or more that mixes digits and letters or both
    // letter cases, except the segment after a word such as "address" or
    // "tx") replaced by "***".
    static std::string RedactUrlForLog(std::string_view url);
    static bool IsSecretName(std::string_view name);
    // A log's text with every secret it carries replaced by "***": each URL
    // in it (and each bare "name=value&..." run, each word that starts with
    // "/") by RedactUrlForLog's rule, the values of headers named like keys
    // ("Authorization: ...", "X-API-Key: ...") and of JSON members named so
    // ("apikey", "token", "password", "pin", ...). Every line the program
    // writes to its log goes through this one rule, at every level, and so
    // does a log before it is sent to support.
    static std::string RedactLogText(std::string_view text);

    // --- binary encodings
    static void AddVarintEncode(std::vector<uint8_t>& out, uint256_t value);
    static uint256_t VarintDecode(const unsigned char** cursor, const unsigned char* end);
    static std::unordered_map<int, std::string> ProtoDecode(const std::vector<uint8_t>& message);
    static void AppendVarInt(std::vector<uint8_t>* out, unsigned long long value);
    static bool GetVarInt(const unsigned char** cursor, unsigned long long* value, const unsigned char* end);
    static std::vector<uint8_t> RLPEncode(const std::vector<std::string>& items, bool hex);
    static std::vector<std::vector<uint8_t>> RLPDecode(const std::vector<uint8_t>& data);
    static cbPairS ParseCbor(const unsigned char** cursor, const unsigned char* end);
    static void AppendCborType(cbPairS item, std::vector<uint8_t>* out);
    static bool CborDataArray(const unsigned char** cursor, const unsigned char* end, std::vector<uint8_t>* out);
    static unsigned int Crc32(const unsigned char* data, unsigned long length, unsigned int polynomial);
    static void AppendBlob(const std::vector<uint8_t>& data, std::vector<uint8_t>& out, unsigned int tag);
    static std::vector<uint8_t> BlobIfExists(const unsigned char** cursor, const unsigned char* end, unsigned int tag);

    // --- signed blobs
    static const uint8_t serverBlobsPubkey[33];
    // ECDSA over secp256k1: the compact signature (r then s, 64 bytes) of the
    // 32-byte digest under the public key (33 or 65 bytes). Either half of S
    // is accepted: signers' libraries give both, libsecp256k1 verifies the
    // lower one only.
    static bool VerifySecp256k1(const uint8_t* publicKey, size_t publicKeyLength, const uint8_t digest[32],
                                const uint8_t compact[64]);
    static std::vector<uint8_t> ParseSignedBlob(const std::vector<uint8_t>& blob);
    static bool DecodeBlob(const std::vector<uint8_t>& blob, signedBlobS* out);

    // --- amount text
    static std::string stringFromAmount(const uint256_t& amount, const uint256_t& multiplier, const std::string& suffix);
    static uint256_t denominatedAmount(const std::string& text, const uint256_t& multiplier);
    static unsigned long long MultiplierToDecimalPlaces(const uint256_t& multiplier);
    static uint256_t DecimalPlacesToMultiplier(const unsigned long long& places);

    // --- the device's 8-character vocabularies
    static const char exchangeSigIds[4][9];
    static const char publicCryptoIDs[2][9];
    static const char symmetricCryptoIDs[1][9];
    static const char hashingAlgoIDs[9][9];
    static const char addrTypNames[14][9];
    static const char deviceDataTypeNames[1][9];

    static exchangeSigTypeE ExchangeSignatureType(const std::string& name);
    static int ExchangeSignaturesCount();
    static std::string ExchangeSignatureName(exchangeSigTypeE t);
    static std::string ExchangeIDToString(unsigned long long id);
    static int PubkeyAlgoType(const std::string& name);
    static int PubkeyAlgoCount();
    static int SymmetricalAlgoType(const std::string& name);
    static int SymmetricalAlgoCount();
    static hashingAlgorithmE HashingAlgoType(const std::string& name);
    static int HashingAlgoCount();
    static addressTypeE AddressType(const std::string& name);
    static const char* AddressName(addressTypeE t);
    static int AddressTypeCount();
    static deviceDataTypeE DeviceDataType(const std::string& name);
    static const char* DeviceDataName(deviceDataTypeE t);
    static int DeviceDataTypeCount();
};

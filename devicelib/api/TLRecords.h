#pragma once
// Records that cross the boundary between libtarvolib and the program. Both
// deliverables compile them from this one definition; field order and widths
// are an ABI and are checked below.
//
// Amounts come in two layouts. uint256_t keeps its upper half first; a request
// or reply that carries an amount as four 64-bit words keeps the least
// significant word first (word 0 = bits 0 to 63). AmountFromWords and
// AmountToWords convert between them; a memcpy would swap the halves.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "shared/bigint/uint256_t.h"
#include "shared/types/Enumerations.h"

// An exchange partner's signed description of an exchange, handed to the
// device with the payment and checked for display by DecodeExchangeInfo.
struct exchangeSigInfoS {
    uint32_t sigType;            // exchangeSigTypeE; 4: none
    uint8_t sigData[512];        // length-prefixed list: signature, then payload
    uint32_t sigDestType;        // walletTypeE of the currency paid out
    uint256_t sigDestMultiplier; // base units per coin of that currency
};

// ---------------------------------------------------------------------------
// Amount words
// ---------------------------------------------------------------------------

inline constexpr uint256_t AmountFromWords(const uint64_t words[4]) noexcept
{
    return uint256_t(uint128_t(words[3], words[2]), uint128_t(words[1], words[0]));
}

inline constexpr void AmountToWords(const uint256_t& amount, uint64_t words[4]) noexcept
{
    words[0] = amount.lower().lower();
    words[1] = amount.lower().upper();
    words[2] = amount.upper().lower();
    words[3] = amount.upper().upper();
}

// ---------------------------------------------------------------------------
// Transactions
// ---------------------------------------------------------------------------

// One input or output of a transaction; also an entry of the currencies'
// parsed-transaction record and the destination list of the Cardano builder.
struct transactionEntryS {
    std::string address;   // EVM without "0x"
    uint256_t amount;      // base units; ERC-721: the token id
    std::string operation; // token contract, decoded call ("TRANSFER", ...), EOS action; the
                           // Bitcoin-family reader: the spent output's id (64 upper-case hex
                           // digits); the Cardano builder: the token id in hex
    std::string memo;      // memo, destination tag, extra id, or data as hexadecimal
    int32_t reserved1 = 0; // web services: 0; the EVM and Tron readers: 1 for a call entry or data piece
    int32_t reserved2 = 0; // web services: 0; the Bitcoin-family reader: the spent output's index;
                           // EVM and Tron: 2 call name, 1 argument or data piece, 24 Tron signature
    uint8_t addressType = 0; // addressTypeE of address; the currency readers write 24 when it is none
};

// One transaction of a history, of a transaction's details or of a decoded
// transaction (Currency::DecodeTransaction).
struct transactionDataS {
    std::string txId;                       // EVM hashes without "0x"
    std::vector<transactionEntryS> inputs;  // EVM and Tron decoding: the call name, then its arguments
    std::vector<transactionEntryS> outputs; // EVM and Tron decoding: transfers, then data or the signature
    uint64_t feeUnits = 0;                  // gas used or the whole fee; Bitcoin-family decoding: the fee
                                            // (all ones when unknown); EVM: gas limit; Tron: fee limit
                                            // (all ones when the transaction has none); Solana: required
                                            // signatures
    uint64_t feePrice = 0;                  // gas price; Bitcoin-family decoding: 1; Tron: reference block
                                            // number bits; Solana: read-only signed accounts
    uint64_t confirmations = 0;             // Tron decoding: expiration; Solana: read-only unsigned accounts
    int64_t time = 0;                       // Unix seconds, -1 when unknown; Tron decoding: timestamp
    uint64_t size = 0;                      // bytes as the service reports them; Bitcoin-family decoding:
                                            // the parsed length
    int64_t nonce = 0;                      // EVM decoding: nonce; Tron decoding: reference block hash
    int64_t chainId = 0;                    // EVM chain id; 0x7FFFFFFFFFFFFFFF when an EVM reply has none
    uint8_t status = 0;                     // 1 final, 2 pending, 3 failed, 0 or 4 not found
    std::string extraInfo;                  // chain-specific; Solana decoding: the recent blockhash as
                                            // upper-case hexadecimal
};

// One unspent output (tl_UnspentTransactions), also an input of the
// Bitcoin-family and Cardano builders.
struct unspentOutputS {
    std::string txId;     // 64 hexadecimal digits in display order
    uint32_t outputIndex = 0;
    uint256_t amount;     // the builders use the low 64 bits
    std::string address;
    uint32_t addressType = 0; // addressTypeE; the builders see 2, 3 or 4
    std::string script;   // empty from every web service; before a build the facade puts the raw
                          // bytes of the transaction that created the output here
};

// The argument of Currency::TransactionSize, filled by the program.
struct sizeParametersS {
    uint32_t inputCount;
    uint32_t outputCount;
    uint32_t delegation;         // TSInfo::DelegationTaskE; read by Cardano only
    uint8_t sizeFlag;            // 1: the size of the signed transaction (Cardano: with witnesses)
    const uint8_t* inputTypes;   // addressTypeE per input, may be null
    const uint8_t* outputTypes;  // addressTypeE per output, may be null
    uint32_t* sizeResult;        // second value of some estimates, may be null
};

// ---------------------------------------------------------------------------
// Balances, fees, chain parameters
// ---------------------------------------------------------------------------

// The balance of one address: ten 64-bit words whose meaning depends on the
// chain family. Writers fill `words`; each family reads its own view.
struct balanceReply {
    union {
        uint64_t words[10];
        struct {
            uint64_t balance;       // total, unconfirmed included
            uint64_t available;     // confirmed, spendable
            uint64_t accountNumber; // BNB Beacon only; 0 elsewhere
        } basic;                    // Bitcoin family, Stellar, Ripple, Cardano, Solana, BNB Beacon
        struct {
            uint64_t balance, available, netTotal, netUsed, netOwned;
            uint64_t cpuTotal, cpuUsed, cpuOwned, ramTotal, ramUsed;
        } eos;
        struct {
            uint64_t balance[4];    // amount words, least significant first
            uint64_t available[4];  // Tron: 0
            uint64_t accountNumber; // Crypto.org: the account id
        } wide;                     // EVM networks, Tron, Polkadot and Kusama, Crypto.org
    };
};

struct minMaxFeesS {
    uint64_t minFee;
    uint64_t avgFee;
    uint64_t maxFee;
};

// Chain parameters of one wallet type; the facade also reads them before some
// builds.
struct currencyExtraInfoS {
    uint64_t minAccountBalance;
    uint64_t accountCreationFee;
    int64_t headBlockTime;      // Tron builds: the timestamp (x 1000) of an open request
    uint8_t headBlockId[32];    // Polkadot and Kusama: the era's block hash; Solana: the latest
                                // blockhash; Tron: the reference block hash comes from it
    uint64_t headBlockNumber;   // Polkadot and Kusama: the era phase; Tron: reference block bits
    uint64_t baseFee;
    uint64_t minSendAmount;
    char networkId[65];         // at most 64 characters
    union {
        alignas(8) uint8_t raw[300]; // first, so that `{}` clears every form
        struct {
            uint64_t eosRamPriceKB, eosCpuPriceMS, eosNetPriceKB;
            uint64_t recommendedRAM, recommendedCPU, recommendedNetwork;
        } eos;
        struct {
            uint64_t keyDeposit, poolDeposit, minPoolCost, curEpoch;
        } cardano;
        struct {
            uint32_t specVersion;
            uint32_t weightFee;
            uint8_t runtimeData[256];   // the signed chain-info blob of the extrinsic builder
            uint32_t runtimeDataLength;
            uint8_t genesisHash[32];
        } polkadot;
        struct {
            uint64_t relayFee;          // wei; BNB Smart Chain transfers out
            uint64_t chainId;
        } evm;
    };
};

// ---------------------------------------------------------------------------
// Tokens, NFTs, device facts, services
// ---------------------------------------------------------------------------

struct tokenInfoS {
    std::string contractAddress;
    std::string name;
    std::string shortName;
    int32_t decimals = 0;
    bool isDeprecated = false;
    std::string canTransferTo; // comma-joined
    int32_t type = 0;
    uint8_t signedBlob[192] = {};
    uint32_t signedBlobLength = 0;
};

// One NFT held; the caller passes an array, so the stride is fixed at 289
// bytes. The first field is always the owner text.
struct nftBalanceS {
    union {
        struct {
            char owner[97];
            char contract[97]; // the mint
            uint8_t unused[95];
        } solana;
        struct {
            char owner[129];
            char contract[160]; // 56 hex characters of policy id, then the asset name
        } cardano;
        struct {
            char owner[129];
            uint8_t contract[20];
            uint8_t tokenId[32]; // big-endian
            uint8_t unused[108];
        } evm;
    };
};

struct firmwareVersionS {
    uint8_t major;
    uint8_t minor;
    uint16_t revision;
    uint8_t day;
    uint8_t month;
    uint16_t year;
    uint8_t protoMajor;
    uint8_t protoMinor;
    uint8_t viewOnly; // bit 0: a view-only device
};

struct availableSpaceS {
    int64_t available;
    int64_t complete;
};

struct webServiceDescriptionS {
    uint32_t serviceType; // TSInfo::WebServiceTypeE, or 11 for the BNB Smart Chain history client
    const char* name;     // owned by the service object
};

// One web service's endpoint for one wallet type (tl_SetWebServiceInfo, the
// built-in endpoint tables). Read one text at a time by kind number: 0 url,
// 1 apiKey, 2 providerName, 3 chainId; plus 0x80 for the explorer settings.
struct endpointSettingS {
    std::string url;          // base URL; https only (plain http only to the loopback host)
    std::string providerName; // the source label handed back to callers
    std::string apiKey;       // empty when none; never logged
    std::string chainId;      // decimal text, for providers that serve several chains under one URL

    bool operator==(const endpointSettingS&) const = default;
};

// The request of tl_TokenSearch. The field names are the node service's JSON
// keys.
struct tokenSearchRequestS {
    const char* contractAddress; // comma-joined contract addresses, or null
    const char* address;         // comma-joined holder addresses, or null
    const char* nameContains;    // part of the token name, or null
    bool signedBlob;             // ask for each token's signed blob
};

// Market data of one cryptocurrency from the node service's rate service
// (tl_ExchangeFiatValue). Fields whose names begin with "mil" hold the real
// value times 1000: fiat values in thousandths of the fiat unit, changes in
// thousandths of a percent. The field names are the service's JSON keys.

// One point of a price history, as the service gives it.
struct historyPointS {
    uint64_t fiatMilUnits = 0;
    uint64_t updated = 0; // time stamp
};

// The value of one unit of a cryptocurrency in one fiat currency.
struct fiatValueDetailS {
    uint64_t fiatMilUnits = 0;
    uint64_t min24hMilUnits = 0;
    uint64_t max24hMilUnits = 0;
    std::vector<historyPointS> day;
    std::vector<historyPointS> week;
    std::vector<historyPointS> month;
    std::vector<historyPointS> year;
};

// The library interface's name for the same record.
using fiatValueS = fiatValueDetailS;

struct cryptoFiatDetailS {
    int64_t milPercent1h = 0;
    int64_t milPercent24h = 0;
    int64_t milPercent7d = 0;
    int64_t milPercent30d = 0;
    int64_t milPercentBtc24h = 0; // change of the price in BTC
    uint64_t milTradingVol24h = 0;
    uint64_t totalSupply = 0;
    uint64_t circulatingSupply = 0;
    uint64_t milBtcValue = 0;
    std::unordered_map<fiatTypeE, fiatValueDetailS> fiatValues;
};

struct backupEraseResultS {
    std::string name;
    uint8_t result = 0; // 0 erased, 1 not found, 2 write error
};

// The tl_DeviceDataList buffer: this header, the entries, then their bytes.
struct deviceDataEntryS {
    uint8_t type;
    uint32_t id;
    const uint8_t* data; // into the same buffer
    uint32_t length;
};

struct deviceDataListS {
    uint64_t count;
    deviceDataEntryS* entries; // the address of byte 16
};

// ---------------------------------------------------------------------------
// Transaction building request
// ---------------------------------------------------------------------------

// One recipient; the destination of every account-chain form.
struct transactionOutputS {
    char address[129];
    uint64_t amount[4];  // amount words, least significant first; NFT: the token id; a builder
                         // whose field is narrower refuses an amount it cannot hold; the EVM call
                         // encoder zeroes it for token calls
    uint8_t addressType; // written by the library on the EVM families, read on Tron
};

// One coin chosen by the caller.
struct transactionInputS {
    char txId[96];
    uint32_t outputIndex;
    uint64_t amount;
    char address[129];   // Cardano: the asset id of a token entry
    uint8_t addressType; // Cardano: 19 marks a token entry
};

// One instruction of a Solana message: the program is the last account meta.
// A decentralised application's instructions reach the builder in this form.
struct SolanaAccountMeta {
    std::vector<uint8_t> key; // normally 32 bytes
    uint8_t privilege;        // 0 signer and writable, 1 writable, 2 read-only, 3 compiled form
};

struct SolanaInstruction {
    std::vector<SolanaAccountMeta> accounts;
    std::vector<uint8_t> data;
};

struct bitcoinParametersS {
    transactionOutputS* outputs;
    uint64_t outputCount;
    uint64_t fee;                      // the swept change is added on success
    uint8_t fetchPreviousTransactions; // 1: the builder gets the chosen coins' raw transactions
    const char* changeAddress;
    transactionInputS* inputs;         // null or count 0: the web service's coins
    uint64_t inputCount;
};

struct cardanoParametersS {
    transactionOutputS* outputs;
    uint64_t outputCount;
    uint64_t fee;             // lovelace
    uint64_t ttl;             // slots after the current one; the builder sees the absolute slot
    const char* changeAddress;
    transactionInputS* inputs;
    uint64_t inputCount;
    uint32_t delegation;      // TSInfo::DelegationTaskE bits
    uint64_t withdrawAmount;  // lovelace
    uint64_t deposit;         // lovelace
    uint8_t poolHash[28];
    uint8_t delegatedRep[29]; // DRep kind (0 key, 1 script, 2 abstain, 3 no confidence), then 28 bytes
    char currencyAddress[129];
    uint64_t multiplier;      // 10^decimals of the token
    char currencyTicker[33];  // the token identifier
};

struct stellarParametersS {
    transactionOutputS destination;
    uint64_t fee;              // stroops; above 2^32 - 1 refused
    uint64_t nonce;            // account sequence; all ones: completed
    uint8_t createDestination; // 0 payment, 1 create account, 255 decided by the library
    const char* memo;
};

struct rippleParametersS {
    transactionOutputS destination;
    uint64_t fee;               // drops
    uint64_t nonce;             // account sequence, low 32 bits; all ones: completed
    const char* destinationTag; // decimal text
};

struct eosParametersS {
    transactionOutputS destination;
    const char* destinationOwner;
    const char* destinationActive;
    int64_t netStake;
    int64_t cpuStake;
    int64_t ramBytesValue;
    int64_t ramValue;
    uint64_t expiration;
    uint32_t refBlockNum;
    uint64_t refBlockPrefix;
    const char* memo;
};

struct bnbParametersS {
    transactionOutputS destination;
    uint64_t accountNumber;
    uint64_t nonce;
    const char* memo;
    const char* networkId;
    uint32_t callFunction; // TSInfo::BnbCallE
    uint64_t expiration;
    char symbol[16];
    uint64_t sourceNum;
};

struct tronParametersS {
    transactionOutputS destination;
    uint64_t timeStamp;      // milliseconds
    uint64_t expiration;     // milliseconds
    uint32_t refBlockBytes;  // low 16 bits used
    uint64_t refBlockHash;   // 8 bytes in chain order
    const uint8_t* data;     // token contract or id on entry, the call data on return
    uint32_t dataLength;
    uint64_t multiplier[4];  // amount words
    char currencyTicker[40];
    uint8_t tokenKind;       // 0 TRX, 1 TRC-20, 3 TRC-10, 0xF0 custom call data
    int32_t callFunction;    // TSInfo::EthCallE
    uint64_t currencyType;   // the builder's fee limit in sun; all ones: 1,000,000,000
};

struct polkadotParametersS {
    transactionOutputS destination;
    uint8_t type;   // TSInfo::DotFunctionE
    uint64_t tip;
    uint32_t era;   // blocks of a mortal era; 0: immortal
    uint64_t nonce;
};

struct solanaParametersS {
    transactionOutputS destination;
    uint8_t type;              // TSInfo::SolFunctionE
    uint8_t mint[32];          // all zero: SOL itself
    uint8_t refBlockHash[32];  // all zero: completed
    uint8_t createAccount;     // written by the library
    uint64_t multiplier;
    char currencyTicker[33];
    const std::vector<SolanaInstruction>* instructions;
    const std::vector<std::vector<uint8_t>>* signatures;  // 64 bytes each
    const std::vector<std::vector<uint8_t>>* accountKeys; // 32 bytes each
    uint8_t header[3];         // required signatures, read-only signed, read-only unsigned
    const std::vector<uint8_t>* lookups; // address-table-lookup section of a version-0 message
};

struct cryptoOrgParametersS {
    transactionOutputS destination;
    uint64_t gasPrice;         // the fee, base units of the denomination
    uint64_t gasLimit;
    char currencyAddress[16];  // denomination; empty: "basecro"
    uint64_t nonce;
    const char* memo;
    uint64_t timeOutBlock;     // 0: none
    const char* chainId;       // written
    uint64_t accountNumber;    // written
};

struct evmParametersS {
    transactionOutputS destination;
    uint64_t gasLimit;
    uint64_t gasPrice;         // also the max fee per gas of an EIP-1559 transaction
    uint64_t maxPriorityFee;   // all ones: a legacy transaction
    uint64_t nonce;
    const uint8_t* data;
    uint32_t dataLength;
    uint64_t chainId;          // 0x7FFFFFFFFFFFFFFF: the currency's own chain id
    uint64_t multiplier[4];    // amount words
    char currencyTicker[12];
    int32_t callFunction;      // TSInfo::EthCallE
};

struct tonParametersS {
    transactionOutputS destination;
    uint32_t validUntil;
    uint32_t sequence;
    uint8_t sendMode;
    const char* comment;
};

constexpr size_t kTransactionFormsSize =
    std::max({sizeof(bitcoinParametersS), sizeof(cardanoParametersS), sizeof(stellarParametersS),
              sizeof(rippleParametersS), sizeof(eosParametersS), sizeof(bnbParametersS), sizeof(tronParametersS),
              sizeof(polkadotParametersS), sizeof(solanaParametersS), sizeof(cryptoOrgParametersS),
              sizeof(evmParametersS), sizeof(tonParametersS)});

// The request of one unsigned-transaction build; the chain family of the
// wallet type chooses the form. The account forms share the destination, and
// their own fields all start right behind it.
struct generateTransactionParameters {
    union {
        // First, so that `generateTransactionParameters request{}` clears every
        // form, not only the first one.
        alignas(8) uint8_t raw[kTransactionFormsSize];
        bitcoinParametersS bitcoin;
        cardanoParametersS cardano;
        stellarParametersS stellar;
        rippleParametersS ripple;
        eosParametersS eos;
        bnbParametersS bnb;
        tronParametersS tron;
        polkadotParametersS polkadot;
        solanaParametersS solana;
        cryptoOrgParametersS cryptoOrg;
        evmParametersS evm;
        tonParametersS ton;
    };
};

// ---------------------------------------------------------------------------
// Records only the node service fills
// ---------------------------------------------------------------------------

// --- Endpoint list, EVM chain list ---

#include <optional>
#include <utility>

// One endpoint as the node service's endpoint list sends it. Each text is
// absent (the member was null) or present, also when present and empty, so
// that applying the list replaces only the fields the service names.
struct optWebServiceSettingS {
    std::optional<std::string> url;
    std::optional<std::string> providerName;
    std::optional<std::string> apiKey;
};

// One EVM chain of the node service's chain list. explorer holds (name, url)
// pairs.
struct evmChainInfoS {
    std::string name;
    std::string shortName;
    int64_t chainId = INT64_MAX;
    int32_t decimals = 18;
    bool testnet = false;
    int32_t status = 0;  // 0 active, 1 deprecated, 2 incubating
    std::vector<std::string> rpc;
    std::vector<std::pair<std::string, std::string>> explorer;
};

// --- Token details ---

// One item of an NFT collection (tl_TokenDetailsInfo). A text the service
// does not give as a string stays empty.
struct nftTokenItemS {
    std::string id;
    std::string name;
    std::string description;
    std::string imageUrl;
    std::string sourceInfo;
};

// One NFT collection: its contract address (without the expanded type name
// the service puts in front), its descriptive texts and its items in reply
// order.
struct nftTokenInfoReplyS {
    std::string contract;
    std::string name;
    std::string description;
    std::string imageUrl;
    std::string projectUrl;
    std::string sourceInfo;
    std::vector<nftTokenItemS> items;
};

// --- Exchange ---

// One exchange offer of a partner (tl_ExchangeDetails). exchangeName holds
// the partner's display name for an offer of a list and, for a single
// fixed-rate offer, its offer id.
struct exchangeOfferS {
    std::string fromCurrency;
    std::string toCurrency;
    uint256_t fromAmount;    // the request's source amount
    uint256_t toAmount;
    uint256_t minAmountFrom; // all bits set in a single offer
    uint256_t maxAmountFrom; // all bits set when a list gives none; 0 in a single offer
    uint64_t exchangeId = 0; // the partner's 8-character id, first character in the low byte
    std::string exchangeName;
    int64_t time = 0;        // Unix seconds: when a list was read, or a single offer's "validUntil"
    uint32_t txType = 0;     // 0 floating rate, 1 fixed rate
    int32_t signatureType = EST_unknown;
};

// A created exchange (tl_CreateExchangeTransaction). On entry sigInfo.sigData
// may carry {"deviceTxId": "..."} and a zero byte; a successful creation
// rebuilds sigInfo whole.
struct exchangeTransactionReplyS {
    struct addressS {
        std::string publicAddress;
        std::string extraId;
    };
    uint64_t id = 0;              // first 8 bytes of SHA-256("txInfoBundle"), little-endian
    std::string exchangeTxString;
    uint256_t expectedTo;         // what the partner expects to pay out
    addressS destination;         // the deposit address the wallet pays
    exchangeSigInfoS sigInfo{};
    uint256_t deviceTxId;         // kept for the facade; the node-service call leaves it
    uint64_t validUntil = 0;      // the reply's "validUntil", unchanged
    bool kycRequired = false;
    std::string kycAddress;
};

// --- Cardano staking, exchange history ---

// One Cardano stake pool (tl_StakePoolInfo). Lovelace amounts come as
// decimal texts; a text whose value exceeds its field is held at the
// field's largest value, never wrapped.
struct stakePoolInfoS {
    std::string id;
    std::string name;
    std::string description;
    std::string ticker;
    std::string hash;
    uint64_t fixedCost = 0;
    uint64_t margin = 0;
    uint64_t pledge = 0;  // 64 bits: pledges beyond 4,295 ADA are common
    uint32_t retirementAnnounced = 0;     // epoch; 0: no retirement announced
    uint32_t retirementEffectiveFrom = 0; // epoch; 0 likewise
    uint64_t activeStake = 0;
    uint64_t saturationLevel = 0;
};

// One Cardano delegated representative (tl_DrepInfo). Texts the service
// does not give as strings stay empty.
struct dRepInfoS {
    std::string id;
    std::vector<uint8_t> hash;  // kind byte (0 key hash, 1 script hash), then the credential hash
    uint64_t deposit = 0;
    std::string paymentAddress;
    std::string givenName;
    std::string objectives;
    std::string motivations;
    std::string qualifications;
    std::string imageUrl;
    uint64_t amount = 0;
    bool active = false;
};

// The staking state of one Cardano address (tl_WalletStakingInfo).
struct walletStakingInfoS {
    // A delegation to a stake pool from an epoch on; epoch -1: none.
    struct delegationS {
        std::string poolHash;
        int64_t epoch = -1;
    };
    std::string address;
    bool stakeAddressRegistered = false;
    delegationS currentlyDelegatedTo;
    delegationS nextDelegatedTo;
    uint64_t stakeReward = 0;
    // Kind byte (0 key hash, 1 script hash, 2 abstain, 3 no confidence),
    // then the representative's hash; the single byte 0xFF: none.
    std::vector<uint8_t> delegatedRepresentative{0xFF};
    std::string dRepId;  // Bech32 with the prefix "drep"; empty: none
};

// One exchange of an address's history (tl_MetaTransactions). Every text is
// present; an absent optional value is empty.
struct metaTransactionDetailS {
    struct addressS {
        std::string publicAddress;
        std::string extraId;
    };
    uint32_t status = 0;
    uint64_t timestamp = 0;  // Unix seconds
    std::string fromCurrency;
    std::string toCurrency;
    std::string fromAmount;  // decimal texts as the service sends them
    std::string toAmount;
    std::string payinTxId;
    std::string payoutTxId;
    addressS fromAddress;
    addressS toAddress;
    addressS refundAddress;
    std::string exchangeTxString;
    std::string exchangeId;
    std::string txType;  // the exchange's transaction kind in decimal
    std::string kycAddress;
};

// --- Name resolution, events and banners ---

// One reverse look-up of a naming service.
struct resolveAddressS {
    std::string address;    // without a "0x" prefix
    std::string name;
    int32_t provider = -1;  // 0 Unstoppable Domains ("UNSTDOM1"), 1 ENS ("ENS____1"), -1 another
};

// One news banner, kept only when its own signature verifies.
struct bannerItemS {
    std::string name;
    std::string description;
    std::string image;  // an image data URL
    std::string link;
};

struct bannersInfoS {
    std::vector<bannerItemS> banners;
    // The Keccak-256 digest over the banners' signatures, 64 upper-case
    // hexadecimal digits; empty unless the bundle signature verified.
    std::string id;
};

// One dated event: its texts under "name" and "description", and the elements
// whose own signature verifies, each with "qmlId", "baseTheme", "marginLeft",
// "marginRight", "marginTop", "marginBottom", "rotation" (decimal texts) and
// "image".
using eventInfoS = std::pair<std::unordered_map<std::string, std::string>,
                             std::vector<std::unordered_map<std::string, std::string>>>;
using eventsInfoS = std::vector<eventInfoS>;

// ---------------------------------------------------------------------------
// Library frame
// ---------------------------------------------------------------------------

// The host callback: (user, message, data). data points to one byte (the
// device id) for CM_DeviceAdded and CM_DeviceRemoved, to a logMessageS for
// CM_LogMessage, to a serviceLimitS for CM_ServiceLimited, to a serviceSlowS
// for CM_ServiceSlow, to a serviceAnswerS for CM_ServiceAnswered; valid only
// during the call, which may come from any thread.
using libraryCallback = void (*)(void* user, uint32_t message, void* data);

enum callbackMsgE : uint32_t {
    CM_DeviceAdded = 0,
    CM_DeviceRemoved = 1,
    CM_DevicesChanged = 2, // never sent by the library: the host's own
    CM_LogMessage = 3,
    // A web service has refused a request until later (HTTP 429): the
    // request waits before it asks again, and its completion comes when it
    // is answered or its retries are spent, as ever.
    CM_ServiceLimited = 4,
    // A web request has waited some seconds with no answer yet (a service
    // that hangs, stalls its handshake or trickles): told once a request,
    // while it still waits; its completion comes as ever.
    CM_ServiceSlow = 5,
    // A web service has answered a request with a success, told before the
    // request's completion runs: the failures and delays the host showed for
    // what the request is for are over. Only for requests that name what
    // they are for.
    CM_ServiceAnswered = 6,
};

struct serviceAnswerS {
    uint32_t walletType; // what the request is for
};

struct serviceSlowS {
    uint32_t walletType; // what the request is for; 0xFFFFFFFF when not told
    uint32_t waitedMs;   // how long the attempt has waited
};

struct serviceLimitS {
    uint32_t walletType; // what the request is for; 0xFFFFFFFF when not told
    uint32_t delayMs;    // the wait before the next attempt
};

struct logMessageS {
    uint32_t level;   // 0 none, 1 error, 2 warning, 3 info, 4 verbose, 5 extended
    const char* text; // NUL-terminated UTF-8
};

// ---------------------------------------------------------------------------
// Size estimate request (tl_TransactionSize): one form per chain family
// ---------------------------------------------------------------------------

struct bitcoinSizeS {
    uint32_t inputCount;
    uint32_t outputCount;
    uint8_t sizeFlag;
    const uint8_t* inputTypes;  // addressTypeE per input
    const uint8_t* outputTypes; // addressTypeE per output
    uint32_t* sizeResult;
};

struct stellarSizeS {
    uint32_t inputCount;
    uint32_t outputCount;
    uint8_t sizeFlag;
    uint32_t* sizeResult;
};

struct cardanoSizeS {
    uint32_t inputCount;
    uint32_t outputCount;
    uint32_t delegation; // TSInfo::DelegationTaskE
    uint8_t sizeFlag;
    const uint8_t* inputTypes;
    const uint8_t* outputTypes;
    uint32_t* sizeResult;
};

struct polkadotSizeS {
    uint64_t compactValues[2]; // sized as compact numbers
    uint64_t amount[4];        // least significant word first
    uint32_t* sizeResult;
};

struct bnbSizeS {
    uint32_t* sizeResult;
};

// XRP, EOS, Tron, Solana.
struct flagSizeS {
    uint8_t sizeFlag;
    uint32_t* sizeResult;
};

union transactionSizeParameters {
    bitcoinSizeS bitcoin;
    stellarSizeS stellar;
    cardanoSizeS cardano;
    polkadotSizeS polkadot;
    bnbSizeS bnb;
    flagSizeS flag;
};

// ---------------------------------------------------------------------------
// Layout checks (LP64)
// ---------------------------------------------------------------------------

static_assert(sizeof(uint256_t) == 32);
static_assert(sizeof(nftBalanceS) == 289 && alignof(nftBalanceS) == 1, "nftBalanceS is an array stride");
static_assert(offsetof(nftBalanceS, solana.contract) == 97);
static_assert(offsetof(nftBalanceS, cardano.contract) == 129);
static_assert(offsetof(nftBalanceS, evm.contract) == 129 && offsetof(nftBalanceS, evm.tokenId) == 149);

static_assert(sizeof(deviceDataEntryS) == 24 && offsetof(deviceDataEntryS, id) == 4
              && offsetof(deviceDataEntryS, data) == 8 && offsetof(deviceDataEntryS, length) == 16);
static_assert(sizeof(deviceDataListS) == 16 && offsetof(deviceDataListS, entries) == 8);

static_assert(sizeof(balanceReply) == 80);
static_assert(offsetof(balanceReply, wide.available) == 32 && offsetof(balanceReply, wide.accountNumber) == 64);
static_assert(offsetof(balanceReply, eos.ramUsed) == 72 && offsetof(balanceReply, basic.accountNumber) == 16);

static_assert(offsetof(sizeParametersS, delegation) == 8 && offsetof(sizeParametersS, sizeFlag) == 12
              && offsetof(sizeParametersS, inputTypes) == 16 && offsetof(sizeParametersS, outputTypes) == 24
              && offsetof(sizeParametersS, sizeResult) == 32);
static_assert(sizeof(minMaxFeesS) == 24);
static_assert(sizeof(availableSpaceS) == 16);
static_assert(offsetof(firmwareVersionS, revision) == 2 && offsetof(firmwareVersionS, year) == 6
              && offsetof(firmwareVersionS, protoMajor) == 8 && offsetof(firmwareVersionS, viewOnly) == 10);
static_assert(offsetof(webServiceDescriptionS, name) == 8);
static_assert(offsetof(endpointSettingS, providerName) == sizeof(std::string)
              && offsetof(endpointSettingS, apiKey) == 2 * sizeof(std::string)
              && offsetof(endpointSettingS, chainId) == 3 * sizeof(std::string));
static_assert(offsetof(tokenSearchRequestS, address) == 8 && offsetof(tokenSearchRequestS, nameContains) == 16
              && offsetof(tokenSearchRequestS, signedBlob) == 24 && sizeof(tokenSearchRequestS) == 32);
static_assert(sizeof(historyPointS) == 16 && offsetof(historyPointS, updated) == 8);
static_assert(offsetof(fiatValueDetailS, max24hMilUnits) == 16
              && offsetof(fiatValueDetailS, day) == 24
              && offsetof(fiatValueDetailS, year) == 24 + 3 * sizeof(std::vector<historyPointS>));
static_assert(offsetof(cryptoFiatDetailS, milPercentBtc24h) == 32 && offsetof(cryptoFiatDetailS, milBtcValue) == 64
              && offsetof(cryptoFiatDetailS, fiatValues) == 72);

static_assert(offsetof(currencyExtraInfoS, headBlockId) == 24 && offsetof(currencyExtraInfoS, headBlockNumber) == 56
              && offsetof(currencyExtraInfoS, networkId) == 80);
static_assert(sizeof(currencyExtraInfoS::raw) == sizeof(currencyExtraInfoS::polkadot), "raw covers the largest form");
static_assert(offsetof(currencyExtraInfoS, eos) == offsetof(currencyExtraInfoS, polkadot)
              && offsetof(currencyExtraInfoS, cardano) == offsetof(currencyExtraInfoS, evm));
static_assert(offsetof(currencyExtraInfoS, polkadot.runtimeData) - offsetof(currencyExtraInfoS, polkadot) == 8
              && offsetof(currencyExtraInfoS, polkadot.genesisHash) - offsetof(currencyExtraInfoS, polkadot) == 268);

static_assert(offsetof(transactionOutputS, amount) == 136 && offsetof(transactionOutputS, addressType) == 168
              && sizeof(transactionOutputS) == 176);
static_assert(offsetof(transactionInputS, outputIndex) == 96 && offsetof(transactionInputS, amount) == 104
              && offsetof(transactionInputS, address) == 112 && offsetof(transactionInputS, addressType) == 241);

// Every account form's own fields start at one offset, behind the destination.
constexpr size_t kChainAreaOffset = sizeof(transactionOutputS);
static_assert(offsetof(generateTransactionParameters, stellar.fee) == kChainAreaOffset);
static_assert(offsetof(generateTransactionParameters, ripple.fee) == kChainAreaOffset);
static_assert(offsetof(generateTransactionParameters, eos.destinationOwner) == kChainAreaOffset);
static_assert(offsetof(generateTransactionParameters, bnb.accountNumber) == kChainAreaOffset);
static_assert(offsetof(generateTransactionParameters, tron.timeStamp) == kChainAreaOffset);
static_assert(offsetof(generateTransactionParameters, polkadot.type) == kChainAreaOffset);
static_assert(offsetof(generateTransactionParameters, solana.type) == kChainAreaOffset);
static_assert(offsetof(generateTransactionParameters, cryptoOrg.gasPrice) == kChainAreaOffset);
static_assert(offsetof(generateTransactionParameters, evm.gasLimit) == kChainAreaOffset);
static_assert(offsetof(generateTransactionParameters, ton.validUntil) == kChainAreaOffset);
// Tron's call data shares its place with the EVM form's.
static_assert(offsetof(generateTransactionParameters, tron.data) == offsetof(generateTransactionParameters, evm.data)
              && offsetof(generateTransactionParameters, tron.dataLength)
                  == offsetof(generateTransactionParameters, evm.dataLength));
// The two coin-selecting forms agree on their common head.
static_assert(offsetof(generateTransactionParameters, bitcoin.fee) == offsetof(generateTransactionParameters, cardano.fee));

static_assert(sizeof(logMessageS) == 16 && offsetof(logMessageS, text) == 8);
static_assert(offsetof(bitcoinSizeS, sizeFlag) == 8 && offsetof(bitcoinSizeS, inputTypes) == 16
              && offsetof(bitcoinSizeS, sizeResult) == 32);
static_assert(offsetof(cardanoSizeS, delegation) == 8 && offsetof(cardanoSizeS, sizeFlag) == 12
              && offsetof(cardanoSizeS, sizeResult) == 32);
static_assert(offsetof(polkadotSizeS, amount) == 16 && offsetof(polkadotSizeS, sizeResult) == 48);
static_assert(offsetof(stellarSizeS, sizeResult) == 16 && offsetof(flagSizeS, sizeResult) == 8);

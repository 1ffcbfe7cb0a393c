#pragma once
// The public interface of libtarvolib: the exported tl_ functions and the
// records that cross the library boundary. Both deliverables are built with
// one toolchain and one standard library, so the functions may take standard
// containers; their names are unmangled.
//
// Every function that answers a status word answers 0x6985 until the most
// recent tl_Init returned 0. Outputs whose size is not known in advance come
// with a pointer to their capacity: the function writes the size it needs
// there and answers 0x6700, copying nothing, when the capacity was smaller.
// No exception leaves a function. Completions run on the library's HTTP
// completion thread, or on the caller's thread before the function returns
// where an answer comes from a cache or from local data.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "devicelib/api/TLRecords.h"
#include "shared/bigint/uint256_t.h"
#include "shared/types/Enumerations.h"

#define TL_EXPORT extern "C" __attribute__((visibility("default")))

// Completions of the asynchronous functions.
using tlBalanceCompletion =
    std::function<void(uint16_t status, const std::unordered_map<std::string, balanceReply>& balances)>;
using tlMinMaxFeesCompletion =
    std::function<void(uint16_t status, const std::unordered_map<walletTypeE, minMaxFeesS>& fees)>;
using tlCurrencyInfoCompletion =
    std::function<void(uint16_t status, const std::unordered_map<walletTypeE, currencyExtraInfoS>& info)>;
using tlMetaTransactionsCompletion =
    std::function<void(uint16_t status, const std::vector<metaTransactionDetailS>& exchanges)>;
using tlStakePoolInfoCompletion = std::function<void(uint16_t status, const std::vector<stakePoolInfoS>& pools)>;
using tlDrepInfoCompletion = std::function<void(uint16_t status, const std::vector<dRepInfoS>& dReps)>;
using tlWalletStakingInfoCompletion =
    std::function<void(uint16_t status, const std::vector<walletStakingInfoS>& states)>;
using tlTokenDetailsCompletion =
    std::function<void(uint16_t status, const std::vector<nftTokenInfoReplyS>& collections)>;
using tlResolveNameCompletion =
    std::function<void(uint16_t status, const std::vector<std::pair<std::string, std::string>>& resolved)>;
using tlResolveAddressCompletion =
    std::function<void(uint16_t status, const std::vector<resolveAddressS>& resolved)>;
using tlEventsCompletion = std::function<void(uint16_t status, const eventsInfoS& events)>;
using tlBannersCompletion = std::function<void(uint16_t status, const bannersInfoS& banners)>;
using tlEvmChainListCompletion = std::function<void(uint16_t status, const std::vector<evmChainInfoS>& chains)>;
using tlDebugLogCompletion = std::function<void(uint16_t status, const std::string& reply)>;
using tlTokenDetailsRequest = std::vector<std::pair<std::string, std::vector<std::string>>>;

// --- Start-up and shut-down ------------------------------------------------

// 0 started; 2 the HTTP client did not start; 3 no USB notifier; 4 the USB
// notifier did not start; 10 the library is not loaded.
TL_EXPORT int tl_Init(libraryCallback callback, void* user, int waitForPending, int logLevel,
                      uint64_t notifierArg);
TL_EXPORT void tl_Finish();

// --- Devices and view-only devices -------------------------------------------

TL_EXPORT uint16_t tl_Devices(uint8_t* ids, uint8_t* count);
TL_EXPORT uint16_t tl_AddViewOnlyDevice(const std::string* name, uint8_t* newId);
TL_EXPORT uint16_t tl_ViewOnlyDevices(std::vector<std::string>* names);
TL_EXPORT uint16_t tl_RemoveViewOnlyDevice(uint8_t device);
TL_EXPORT uint16_t tl_InitViewOnlyDevice(const std::string* name, const std::vector<uint8_t>* newPassword,
                                         const std::vector<uint8_t>* uniqueId, uint8_t* newId);

// --- Device commands -----------------------------------------------------------

TL_EXPORT void tl_TerminateCurrentAction(uint8_t device);
TL_EXPORT firmwareVersionS tl_FirmwareVersion(uint8_t device);
TL_EXPORT availableSpaceS tl_AvailableSpace(uint8_t device);
TL_EXPORT uint16_t tl_ExchangeSignatureTypes(uint8_t device, uint32_t* types, uint16_t* count);
TL_EXPORT uint16_t tl_WalletTypes(uint8_t device, uint32_t* walletTypes, uint16_t* count);
TL_EXPORT uint16_t tl_WalletAddressTypes(uint8_t device, walletTypeE walletType, uint8_t* addressTypes,
                                         uint16_t* count);
TL_EXPORT uint16_t tl_SavedWalletTypes(uint8_t device, uint32_t* walletTypes, uint16_t* count);
TL_EXPORT uint16_t tl_WalletsOfTypes(uint8_t device, const uint32_t* walletTypes, uint16_t count, uint32_t details,
                                     void* buffer, uint32_t* bufferLength);
TL_EXPORT uint16_t tl_GenerateWallet(uint8_t device, walletTypeE walletType, const uint8_t* password,
                                     uint16_t passwordLength, const uint8_t* userData, uint16_t userDataLength,
                                     char* publicID, uint16_t* publicIDLength, const char* extraFields);
TL_EXPORT uint16_t tl_ImportWallet(uint8_t device, walletTypeE walletType, const uint8_t* password,
                                   uint16_t passwordLength, const uint8_t* userData, uint16_t userDataLength,
                                   const char* privateKey, uint16_t privateKeyLength, char* publicID,
                                   uint16_t* publicIDLength, const char* extraFields);
TL_EXPORT uint16_t tl_WalletUserData(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                     uint8_t* buffer, uint16_t* bufferLength, uint16_t* userDataLength,
                                     uint8_t* passId);
TL_EXPORT uint16_t tl_SetWalletUserData(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                        const uint8_t* userData, uint16_t userDataLength, const char* extraFields);
TL_EXPORT uint16_t tl_WalletStatus(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                   uint16_t* status);
TL_EXPORT uint16_t tl_SetWalletStatus(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                      uint16_t status, uint16_t mask);
TL_EXPORT uint16_t tl_RemoveWallet(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                   const uint8_t* password, uint16_t passwordLength);
TL_EXPORT uint16_t tl_ChangeWalletPassword(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                           const uint8_t* oldPassword, uint16_t oldPasswordLength,
                                           const uint8_t* newPassword, uint16_t newPasswordLength);
TL_EXPORT uint16_t tl_CheckWalletPassword(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                          const uint8_t* password, uint16_t passwordLength);
TL_EXPORT uint16_t tl_CopyWalletToType(uint8_t device, walletTypeE walletType, walletTypeE newWalletType,
                                       const char* sourcePublicID, const uint8_t* password, uint16_t passwordLength,
                                       char* newPublicID, uint16_t* newPublicIDLength);
TL_EXPORT uint16_t tl_Backup(uint8_t device, uint8_t backupType, uint8_t* buffer, uint32_t* length);
TL_EXPORT uint16_t tl_AvailableBackups(uint8_t device, std::vector<std::string>* names);
TL_EXPORT uint16_t tl_Restore(uint8_t device, uint8_t backupType, const uint8_t* data, uint32_t length);
TL_EXPORT uint16_t tl_FormatSDCard(uint8_t device);
TL_EXPORT uint16_t tl_EraseBackups(uint8_t device, const std::vector<std::string>* names,
                                   std::vector<backupEraseResultS>* results);
TL_EXPORT uint16_t tl_MaxInputsForOutputs(uint8_t device, walletTypeE walletType, uint32_t outputs,
                                          uint32_t* maxInputs);
TL_EXPORT uint16_t tl_EnterGlobalPin(uint8_t device, const uint8_t* pin, uint16_t length);
TL_EXPORT uint16_t tl_DisplayPrivateKey(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                        const uint8_t* password, uint16_t passwordLength);
TL_EXPORT uint16_t tl_DeviceID(uint8_t device, std::vector<uint8_t>* id);
TL_EXPORT uint16_t tl_ResetRNGSeed(uint8_t device);
TL_EXPORT uint16_t tl_ForgetGlobalPin(uint8_t device);
TL_EXPORT uint16_t tl_DisplayAddress(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                     const char* extraInfo);
TL_EXPORT uint16_t tl_GenerateChannel(uint8_t device, uint32_t* channel);
TL_EXPORT uint32_t tl_CurrentChannel(uint8_t device);
TL_EXPORT uint16_t tl_SelectChannel(uint8_t device, uint32_t channel);
TL_EXPORT uint16_t tl_TerminateChannel(uint8_t device, uint32_t channel);
// amount: four words, least significant first.
TL_EXPORT uint16_t tl_CreateExchangeTransactionID(uint8_t device, uint64_t exchangeId, const char* fromCurrency,
                                                  const char* toCurrency, const uint64_t* amount,
                                                  const char* fromAddress, const char* toAddress,
                                                  const char* refundAddress, char* transactionId,
                                                  uint32_t* transactionIdLength);
TL_EXPORT uint16_t tl_DeviceDataAdd(uint8_t device, uint8_t dataType, const uint8_t* data, uint32_t length,
                                    uint32_t* id);
TL_EXPORT uint16_t tl_DeviceDataRemove(uint8_t device, uint8_t dataType, uint32_t id);
// The buffer receives a deviceDataListS, its entries and their bytes.
TL_EXPORT uint16_t tl_DeviceDataList(uint8_t device, uint8_t dataType, void* buffer, uint64_t* length);

// --- Transaction assembly ------------------------------------------------------

TL_EXPORT uint16_t tl_GenerateTransaction(uint8_t device, walletTypeE walletType, std::vector<uint8_t>* transaction,
                                          const char* sourcePublicID, const uint8_t* password,
                                          uint16_t passwordLength, generateTransactionParameters* parameters,
                                          int* exchangeSignatureType);
TL_EXPORT uint16_t tl_GenerateUnsignedTransaction(uint8_t device, walletTypeE walletType,
                                                  std::vector<uint8_t>* transaction, const char* sourcePublicID,
                                                  generateTransactionParameters* parameters);
TL_EXPORT uint16_t tl_FeeForTransaction(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                        generateTransactionParameters* parameters, uint256_t* fee);
TL_EXPORT uint16_t tl_SpenderBalance(walletTypeE walletType, const char* owners, balanceReply* replies,
                                     uint32_t count, const char* contract, const char* spender);
TL_EXPORT uint16_t tl_UnspentTransactions(walletTypeE walletType, const char* addresses,
                                          std::vector<unspentOutputS>* outputs, bool includeUnconfirmed,
                                          char* sourceInfo);

// --- Signing and broadcast -------------------------------------------------------

// multiplier: four words, least significant first.
TL_EXPORT uint16_t tl_SignTransactionData(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                          const uint8_t* password, uint16_t passwordLength,
                                          const std::vector<uint8_t>* data, std::vector<uint8_t>* signedData,
                                          const uint64_t multiplier[4], const char* ticker,
                                          int* exchangeSignatureType);
TL_EXPORT uint16_t tl_SignData(uint8_t device, walletTypeE walletType, uint8_t dataType, const char* sourcePublicID,
                               const uint8_t* password, uint16_t passwordLength, const std::vector<uint8_t>* source,
                               std::vector<uint8_t>* signature, std::vector<uint8_t>* publicKey);
TL_EXPORT uint16_t tl_SendTransaction(walletTypeE walletType, const uint8_t* data, size_t length, bool testOnly);
TL_EXPORT uint16_t tl_TransactionIdFromData(walletTypeE walletType, const uint8_t* data, uint32_t length,
                                            char* transactionId, uint16_t* transactionIdLength);

// --- Address and transaction queries ---------------------------------------------

TL_EXPORT uint16_t tl_AddressToType(uint8_t device, walletTypeE walletType, const char* sourcePublicID,
                                    uint8_t newType, char* output, uint16_t* outputLength, const char* extraData);
TL_EXPORT uint16_t tl_IsInputValid(uint8_t device, walletTypeE walletType, uint8_t inputType, const char* input);
// The addressTypeE of the address; 24 when it is none.
TL_EXPORT uint16_t tl_AddressType(uint8_t device, walletTypeE walletType, const char* address);
TL_EXPORT uint16_t tl_DecodeTransaction(uint8_t device, walletTypeE walletType, const uint8_t* data,
                                        uint32_t length, bool isSigned, transactionDataS* output);
TL_EXPORT uint16_t tl_TransactionSize(uint8_t device, walletTypeE walletType,
                                      const transactionSizeParameters* parameters, uint32_t* size);

// --- Firmware update and update check ----------------------------------------------

TL_EXPORT uint16_t tl_UpdateFirmware(uint8_t device, const uint8_t* image, uint32_t length);
TL_EXPORT uint16_t tl_UpdateCheck(char** path, const char* component, firmwareVersionS* version, char* notes,
                                  uint32_t* notesLength, const char* url, bool checkAlerts);

// --- Web-service selection and endpoints ----------------------------------------------

TL_EXPORT uint16_t tl_WebServices(walletTypeE walletType, webServiceDescriptionS* services, uint16_t* count);
TL_EXPORT uint16_t tl_SelectWebService(walletTypeE walletType, uint32_t serviceType);
TL_EXPORT uint16_t tl_SetWebServiceInfo(walletTypeE walletType, uint32_t serviceType,
                                        const endpointSettingS* explorerInfo, const endpointSettingS* rpcInfo);
TL_EXPORT uint16_t tl_SetDefaultWebService(walletTypeE walletType);
TL_EXPORT uint16_t tl_AddProvider(walletTypeE parentCryptoType, const std::string* ticker, int64_t chainId,
                                  const std::string* wsName, const std::string* wsSource,
                                  const std::string* endpoint, const std::string* wsApiKey,
                                  const std::string* rpcUrl, walletTypeE* addedCryptoType);
TL_EXPORT uint16_t tl_RemoveProvider(walletTypeE walletType);
TL_EXPORT uint16_t tl_CheckProviderInfo(uint32_t baseType, const std::string* rpcAddr,
                                        const std::string* explorerAddr, const std::string* apiKey,
                                        uint64_t* chainId);

// --- Chain data -----------------------------------------------------------------------

TL_EXPORT uint16_t tl_WalletBalance(walletTypeE walletType, const std::vector<std::string>* addresses,
                                    const std::string* contract, tlBalanceCompletion completion);
// leftOut: null, or a count that grows by each record of the history that
// could not be read exactly and was left out. It may be left off: callers
// written for the five arguments keep compiling and count nothing.
TL_EXPORT uint16_t tl_Transactions(walletTypeE walletType, const char* addresses,
                                   std::vector<transactionDataS>* transactions, const char* filter,
                                   std::string* sourceInfo, size_t* leftOut = nullptr);
TL_EXPORT uint16_t tl_TransactionDetails(walletTypeE walletType, const char* transactionId,
                                         transactionDataS* transaction, char* sourceInfo);
TL_EXPORT uint16_t tl_TransactionStatus(walletTypeE walletType, const char* transactionIds, uint8_t* statuses,
                                        int count);
TL_EXPORT uint16_t tl_OutboundTransactionsCount(walletTypeE walletType, const char* address, uint64_t* count);
TL_EXPORT uint16_t tl_AddressExists(walletTypeE walletType, const char* address, uint8_t* exists);
TL_EXPORT uint16_t tl_VerifyAddress(walletTypeE walletType, const char* addresses, uint32_t* results, int count);
TL_EXPORT uint16_t tl_MinMaxFees(const std::vector<walletTypeE>* walletTypes, tlMinMaxFeesCompletion completion);
TL_EXPORT uint16_t tl_CurrencyInfo(const std::vector<walletTypeE>* walletTypes,
                                   tlCurrencyInfoCompletion completion, bool localEvm);
TL_EXPORT uint16_t tl_TokenSearch(const char* typeName, const tokenSearchRequestS* request,
                                  std::vector<tokenInfoS>* tokens);
TL_EXPORT uint16_t tl_WalletNftBalance(walletTypeE walletType, const char* addresses, nftBalanceS* nfts,
                                       uint64_t* count);

// --- The maker's node service ---------------------------------------------------------------

TL_EXPORT uint16_t tl_ExchangeSupportedCurrencies(uint8_t currencyType, char* buffer, uint32_t* length);
TL_EXPORT uint16_t tl_ExchangeFiatValue(const char* tickers, const std::vector<fiatTypeE>* fiats,
                                        std::vector<cryptoFiatDetailS>* details);
TL_EXPORT uint16_t tl_ExchangeMarketCap(const char* ticker, uint32_t fiat, uint64_t* marketCap);
TL_EXPORT uint16_t tl_ExchangeDetails(const char* fromTickers, const char* toTickers, const uint256_t* fromAmount,
                                      uint32_t txType, uint64_t exchangeId, bool getOffer, exchangeOfferS* offers,
                                      uint32_t* count);
// fromAmount and deviceTransactionId: four words, least significant first.
TL_EXPORT uint16_t tl_CreateExchangeTransaction(uint64_t exchangeId, const char* fromCurrency,
                                                const char* toCurrency, const uint64_t* fromAmount,
                                                const char* fromAddress, const char* toAddress,
                                                const char* toExtraId, const char* refundAddress,
                                                const char* refundExtraId, const char* offerId,
                                                const uint64_t* deviceTransactionId,
                                                exchangeTransactionReplyS* reply);
TL_EXPORT uint16_t tl_ExchangeTransactionSent(uint64_t id);
TL_EXPORT uint16_t tl_DecodeExchangeInfo(const exchangeSigInfoS* info, const uint64_t* value, char* buffer,
                                         uint64_t* length);
TL_EXPORT uint16_t tl_MetaTransactions(const std::string* crypto, const std::vector<std::string>* addresses,
                                       const std::vector<std::string>* unused,
                                       tlMetaTransactionsCompletion completion);
TL_EXPORT uint16_t tl_StakePoolInfo(walletTypeE walletType, const char* poolId,
                                    tlStakePoolInfoCompletion completion);
TL_EXPORT uint16_t tl_DrepInfo(walletTypeE walletType, const char* drepId, tlDrepInfoCompletion completion);
TL_EXPORT uint16_t tl_WalletStakingInfo(walletTypeE walletType, const char* addresses,
                                        tlWalletStakingInfoCompletion completion);
TL_EXPORT uint16_t tl_TokenDetailsInfo(walletTypeE walletType, const tlTokenDetailsRequest* contracts,
                                       tlTokenDetailsCompletion completion);
TL_EXPORT uint16_t tl_ResolveName(const std::string* crypto, const std::vector<std::string>* names,
                                  tlResolveNameCompletion completion);
TL_EXPORT uint16_t tl_ResolveAddress(const std::string* crypto, const std::vector<std::string>* addresses,
                                     tlResolveAddressCompletion completion);
TL_EXPORT uint16_t tl_FetchEvents(const std::string* application, tlEventsCompletion completion);
TL_EXPORT uint16_t tl_FetchBanners(const std::string* application, tlBannersCompletion completion);
TL_EXPORT uint16_t tl_EvmChainList(const std::string* testnets, tlEvmChainListCompletion completion);
TL_EXPORT uint16_t tl_SubmitDebugLog(const std::string* ticketId, const std::string* description,
                                     const std::string* debugLog, tlDebugLogCompletion completion);

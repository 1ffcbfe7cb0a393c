#pragma once
// The NFT model's fixture beside the wallet fixture (WalletsTestSupport.h):
// a device that keeps two Ethereum wallets, the second hidden, and a Bitcoin
// wallet; the Polygon explorer's NFT transfers and the node service's
// collection details as the local HTTPS services answer them; and a way into
// the model's row operations and watch.
//
// Texts holding an address are plain literals where moc might read them: it
// takes the double slash inside a raw string for the start of a comment.

#include <QMutexLocker>
#include <QTimer>

#include <string>
#include <vector>

#include "app/models/TSNFTs.h"
#include "app/models/tests/WalletsTestSupport.h"

// Reaches the row operations, the watch and its timer.
struct TSNFTsTestAccess {
    static bool addItemDetails(TSNFTs& model, const QList<TSNFTs::nftDetailsS>& items)
    {
        return model.addItemDetails(items);
    }
    static void removeItemRows(TSNFTs& model, const QList<int>& rows) { model.removeItemRows(rows); }
    static bool hasCollection(TSNFTs& model, const TSInfo::walletTypeWithAddressS& key)
    {
        QMutexLocker lock(&model.mutex_);
        return model.collections_.contains(key);
    }
    static int watches(TSNFTs& model)
    {
        QMutexLocker lock(&model.pendingMutex_);
        return static_cast<int>(model.pending_.size());
    }
    static QTimer& watchTimer(TSNFTs& model) { return *model.pendingTimer_; }
    static void tick(TSNFTs& model) { model.onPendingTimeout(); }
    static QStringList missingDetails(TSNFTs& model, const TSInfo::walletTypeWithAddressS& key)
    {
        return model.missingItemDetailIds(key);
    }
};

namespace apptest {
namespace nfts {

constexpr auto kEthNft = static_cast<TSInfo::WalletTypeE>(0x2B000000);
constexpr auto kPolygonNft = static_cast<TSInfo::WalletTypeE>(0x2B002000);
// A second Ethereum wallet (EIP-55's second example), hidden on the device.
inline const QString kEthHidden = QStringLiteral("0xfB6916095ca1df60bB79Ce92cE3Ea74c37c5d359");
// An address no wallet of the device holds (EIP-55's third example).
inline const QString kStranger = QStringLiteral("0xdbF03B407c01E7cD3CBea99509d93f8DDDC8C6FB");
// A contract of an NFT collection, as the holdings write it.
inline const QString kContract = QStringLiteral("2953399124f0cbb46d2cbacd8a89cf0599974963");

inline std::vector<StoredWallet> NftWallets()
{
    const auto s = [](const QString& text) { return text.toStdString(); };
    return {
        {"BitCoin1", s(wallets::kBtcKeyHash), 0, 1, 1, "savings", ""},
        {"Ethereum", s(wallets::kEthAddress), 0, 1, 1, "ether", ""},
        {"Ethereum", s(kEthHidden), 1, 1, 1, "hidden ether", ""},
    };
}

inline TSInfo::walletTypeWithAddressS Key(TSInfo::WalletTypeE type, const QString& address = QString())
{
    TSInfo::walletTypeWithAddressS key;
    key.type = type;
    key.address = address;
    return key;
}

inline TSNFTs::nftDetailsS Item(const QString& owner, const QString& tokenId,
                                const TSInfo::walletTypeWithAddressS& collection = Key(kEthNft, kContract))
{
    TSNFTs::nftDetailsS item;
    item.collection = collection;
    item.itemOwner = owner;
    item.itemTokenId = tokenId;
    return item;
}

inline TSLib::nftItemS Held(const QString& tokenId, const QString& contract = kContract,
                            TSInfo::WalletTypeE type = kEthNft)
{
    TSLib::nftItemS item;
    item.walletType = type;
    item.collection = contract;
    item.tokenId = tokenId;
    return item;
}

// The explorer of the EVM chains (Etherscan's form) and the node service's
// collection details.
constexpr const char* kExplorerPath = "/v2/api";
constexpr const char* kTokenDetailsPath = "/api-live/blockChain/token/tokenDetailsInfo";

// One NFT transfer of the collection to `to` (addresses without "0x");
// older transfers have more confirmations.
inline std::string NftTransfer(const std::string& from, const std::string& to, const std::string& tokenId,
                               char hashDigit, const std::string& confirmations)
{
    return R"({"blockNumber":"50000000","timeStamp":"1700000000","hash":"0x)" + std::string(64, hashDigit)
           + R"(","nonce":"1","from":"0x)" + from + R"(","contractAddress":"0x)" + kContract.toStdString()
           + R"(","to":"0x)" + to + R"(","tokenID":")" + tokenId
           + R"(","tokenName":"Shared","tokenSymbol":"SHR","gas":"90000",)"
           + R"("gasPrice":"30000000000","gasUsed":"60000","confirmations":")" + confirmations + R"("})";
}

inline std::string ExplorerList(const std::vector<std::string>& transfers)
{
    std::string joined;
    for (const std::string& transfer : transfers)
        joined += (joined.empty() ? "" : ",") + transfer;
    return R"({"status":200,"json":{"status":"1","message":"OK","result":[)" + joined + "]}}";
}

// The node service's envelope around a reply body.
inline std::string Node(const std::string& body)
{
    return R"({"json":{"errorCode":null,"responseBody":)" + body + R"(,"metadata":{"providedBy":"node-test"}}})";
}

inline std::string Route(const std::string& method, const std::string& path, const std::string& reply)
{
    return R"({"method":")" + method + R"(","path":")" + path + R"(","replies":[)" + reply + "]}";
}

inline bool Script(const std::vector<std::string>& routes)
{
    std::string joined;
    for (const std::string& route : routes)
        joined += (joined.empty() ? "" : ",") + route;
    return LibraryEnvironment::script(R"({"routes":[)" + joined + R"(],"default":{"status":404,"body":"no route"}})");
}

}  // namespace nfts
}  // namespace apptest

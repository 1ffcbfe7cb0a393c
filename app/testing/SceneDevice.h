#pragma once
// The wallets device of the real scenes, for the tests only: the simulated
// device, on a firmware this program supports (3.3.513), that keeps one
// wallet of Bitcoin, Ethereum, Cardano, XRP and Solana, opens for its
// passwords, signs Bitcoin, Ethereum and Cardano transactions, shows
// addresses, makes, imports and copies wallets and takes firmware uploads.
// The in-process scenes (gui/tests/harness) plug it through
// LibraryEnvironment::plugDevice; the end-to-end tests' preloaded
// device (app/main/tests/e2e/device) through sim::SimDevices::Plug. Both
// set a device up with ScriptSceneDevice inside the plug's configure
// function, before the library can see it, then add what the device keeps
// with the Keep* functions.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/models/tests/WalletsMoreChains.h"
#include "devicelib/device/simulator/SimDevice.h"

namespace scenefixture {

// The wallet types the device knows. With Polygon too, switched off and
// without a wallet: the network a wallet is copied to.
extern const char* const kSceneWalletTypes;
extern const char* const kSceneWalletTypesWithPolygon;
constexpr int kSceneWalletTypeCount = 5;

// The locked device's global password, and the password of every wallet.
inline constexpr char kLockedPassword[] = "scene password";
inline constexpr char kWalletPassword[] = "scene wallet password";

// The address a new Bitcoin wallet gets, and an imported one.
inline constexpr char kGeneratedAddress[] = "1JwSSubhmg6iPtRjtyqhUYYH7bZg3Lfy1T";
inline constexpr char kImportedAddress[] = "1GAehh7TsJAHuUAeKZcXf5CnwuGuGgyX2S";

// The Ethereum wallet's address is the one of the key the device signs its
// Ethereum transactions and data with (EIP-155's example key,
// evmsigning::DeviceKey), so that a site, or a chain, takes the device's
// signatures for the wallet's own.
inline constexpr char kEthereumAddress[] = "9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F";

std::vector<apptest::StoredWallet> SceneWallets();

// A scene device's facts and wallets, not plugged yet: the facts answer its
// unique id, its name and whether its global password is still to give.
apptest::WalletDevice SceneDeviceFacts(const std::string& uniqueId, const std::string& name, bool locked);

// The device's facts and wallet commands (for a plug's configure function).
void ScriptSceneDevice(sim::SimDevice& device, const apptest::WalletDevice& plugged,
                       const char* walletTypes = kSceneWalletTypes);

// What newer firmware receives of a password: the Base58 text of the
// SHA-256 of the password's Base58 text.
std::string PasswordHash(const std::string& password);

// Only the device's own global password opens it; any PIN goes with it.
void KeepGlobalPassword(sim::SimDevice& device, const std::shared_ptr<apptest::SimDeviceFacts>& facts,
                        const std::string& password);

// The check of a wallet's password and PIN (0x35) and the private-key
// display (0x33) take `password` only, as the device does.
void KeepWalletPassword(sim::SimDevice& device, const std::string& password);

// The addresses the device was asked to show on its screen (0x32), in order.
class DisplayedAddresses {
public:
    void add(std::string address);
    std::vector<std::string> list() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> addresses_;
};
void KeepDisplayedAddresses(sim::SimDevice& device, const std::shared_ptr<DisplayedAddresses>& displayed);

// Signing: the request (0x10 for a transaction, 0x11 for a message) names
// the wallet type and carries the wallet's password, the data follows as
// attachment 0 of the continuation (0x41), whose reply carries the signed
// transaction or the message's signature (MessageSignature). The user may
// reject it on the device (refused: 0x9E01) or keep it on the device's
// screen (held: the device's pending answer, until its pending operations
// are released).
struct SigningDesk {
    std::mutex mutex;
    std::string typeToSign;  // the wallet type of the request whose data comes next
    std::string messageKind;  // its signature kind ("SDTDefau", ...) when it signs a message
    bool refused = false;
    bool held = false;
};
void KeepSigning(sim::SimDevice& device, const std::string& password, const std::shared_ptr<SigningDesk>& desk);

// The scene Bitcoin wallet's key: 1, whose public key is secp256k1's
// generator, the key of BIP 173's example address; the wallet's addresses
// are its three forms.
inline constexpr uint8_t kBitcoinMessageKey[32] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

// The device's signature of a message of the wallet type (the device's
// name of it) in the signature kind the request names: for Bitcoin
// ("SDTBTPKH", "SDTBTPSH", "SDTBWPKH") the signed-message format, the
// compact signature over the double SHA-256 of "Bitcoin Signed Message:\n"
// and the message, each after its length, whose header byte tells the
// recovery id and the address kind (BIP 137); for Ethereum ("SDTDefau")
// EIP-191's personal message with the key of its transactions, r || s || v
// (27 or 28). Empty for any other wallet type or kind.
std::vector<uint8_t> MessageSignature(const std::string& walletType, const std::string& kind,
                                      const std::vector<uint8_t>& message);

// New (0x08) and imported (0x30) wallets at kGeneratedAddress and
// kImportedAddress; a second wallet of one key is refused (0x6A8A).
void KeepCreatedWallets(sim::SimDevice& device, const std::shared_ptr<apptest::WalletBook>& book);

// A wallet copied to another network of its family (0x31), once its
// password fits.
void KeepWalletCopies(sim::SimDevice& device, const std::shared_ptr<apptest::WalletBook>& book,
                      const std::string& password);

}  // namespace scenefixture

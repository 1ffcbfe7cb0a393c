#pragma once
// The local services of the real scenes, for the tests only: the routes
// (the script format of devicelib/webservice/tests/server/testserver.py)
// with which the node service, the explorers and the price service answer
// for the scene device's wallets (SceneDevice.h), and the update server's
// offer of a firmware build for it. The in-process scenes hand the script
// to LibraryEnvironment::script; the end-to-end tests post it to the test
// server's control port.

#include <QString>

#include <string>
#include <vector>

namespace scenefixture {

// The node service's answer around `body`.
std::string Node(const std::string& body);
// A route for any method; with bodyContains only for a request whose body
// holds that text.
std::string Route(const std::string& path, const std::string& reply, const std::string& bodyContains = {});

// The Shelley address the library derives from the Cardano wallet's key.
inline constexpr char kSceneAdaAddress[] =
    "addr1q9y3zykaqy24cp76kjzlwx6h9cx2uav79nfck8qwja2599c29ttg7vx7nulkdwqgrjwsw0hv0gyuxvd9u252xf3dpr4st02azc";

// The balances, histories, unspent coins, prices and fee ranges of the
// scene wallets, broadcasts taken, an answer with nothing to tell to every
// other request the program makes of the services, then `moreRoutes`;
// anything else 404.
std::string ServicesScript(const QString& adaAddress, const std::vector<std::string>& moreRoutes = {});

// What the program's screens show beyond the scenes' services, for a person
// who tries the program without a device (scripts/run.sh --simulated): the
// prices with their day's range and their histories up to now (the price
// charts), the Bitcoin history with a send no block holds yet, Cardano's
// stake pools and DReps, an NFT of the Ethereum wallet and one of the
// Solana wallet with their pictures (served at `serviceUrl`, the local
// services' address), Changelly's exchange of Bitcoin into Ether and a
// Bitcoin fee range in which a send's fee shows. They go before the routes
// of ServicesScript, whose prices, Bitcoin history, fee ranges, pools, DReps,
// NFTs and exchanges they answer in place of its own. `sent` holds the Bitcoin
// transactions the program has broadcast since (the raw transactions in hex,
// in the order sent): each joins the history as one no block holds yet, and
// its coins leave the wallet's unspent outputs and its balance, as they do at
// a node service; its change becomes a coin of the wallet's.
std::vector<std::string> TryOutRoutes(const std::string& serviceUrl, const std::vector<std::string>& sent = {});

// A firmware image the library accepts: its length record, a payload of
// `payloadSize` bytes, its checksum record.
std::string FirmwareImage(int payloadSize);

// The version of the build the update server offers.
inline constexpr char kOfferedFirmware[] = "3.5.0";
// The update server: a firmware check is offered kOfferedFirmware (whose
// image is `image`), any other component is up to date, no alerts.
std::vector<std::string> UpdateServerRoutes(const std::string& image);

}  // namespace scenefixture

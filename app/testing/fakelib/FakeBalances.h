#pragma once
// The controls of the fake's balance and fee exports (FakeBalanceExports.cpp,
// FakeFeeExports.cpp), beside those of FakeLibrary.h: what the completions
// and the records deliver, and what the calls were handed. Each export
// answers its scripted status (setStatuses). A balance completion is kept
// until the test completes it (completeBalances), from any thread; the fee
// completions deliver their scripted answers inside the export, before it
// returns, and only when the export answers 0x9000.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "devicelib/api/tarvolib.h"

namespace fakelib {

struct WalletBalanceCall {
    uint32_t walletType = 0;
    std::vector<std::string> addresses;
    std::string contract;
};
std::vector<WalletBalanceCall> walletBalanceCalls();
// Runs every kept balance completion (in call order) with this answer, on
// the calling thread, and forgets them; answers how many ran.
size_t completeBalances(uint16_t status, const std::unordered_map<std::string, balanceReply>& balances);

// What tl_WalletNftBalance holds for every request: with a capacity of at
// least their number it copies them and answers 0x9000 (or the scripted
// status), with a smaller one it copies nothing and answers 0x6700; the
// count is set to their number either way.
void setNftRecords(std::vector<nftBalanceS> records);
struct NftCall {
    uint32_t walletType = 0;
    std::string addresses;
    uint64_t capacity = 0;
};
std::vector<NftCall> nftCalls();

// What tl_SpenderBalance writes on 0x9000 (as many as fit).
void setSpenderReplies(std::vector<balanceReply> replies);
struct SpenderCall {
    uint32_t walletType = 0;
    std::string owners;
    uint32_t count = 0;
    std::string contract;
    std::string spender;
};
std::vector<SpenderCall> spenderCalls();

// The answers each fee or currency-information call delivers, in order.
struct FeeAnswer {
    uint16_t status = EC_NO_ERROR;
    std::unordered_map<walletTypeE, minMaxFeesS> fees;
};
struct InfoAnswer {
    uint16_t status = EC_NO_ERROR;
    std::unordered_map<walletTypeE, currencyExtraInfoS> info;
};
void setFeeAnswers(std::vector<FeeAnswer> answers);
void setInfoAnswers(std::vector<InfoAnswer> answers);
struct FeeCall {
    std::vector<walletTypeE> walletTypes;
    bool onlyInternal = false;  // currency information only
};
std::vector<FeeCall> feeCalls();
std::vector<FeeCall> infoCalls();

// Forget the replies, the kept completions and the calls above
// (fakelib::reset() does not): those of the balances, those of the fees.
void resetBalances();
void resetFees();

}  // namespace fakelib

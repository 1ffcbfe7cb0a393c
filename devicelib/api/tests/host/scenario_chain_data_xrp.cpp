// XRP chain data through an XRP Ledger server the user configured: the
// server is set as the XRP endpoint (which makes the node service hand its
// XRP work to the server), then the wallet screens read the balance
// ("account_info"), whether a recipient exists, the payment history
// ("account_tx"), one payment and the states of sent ones ("tx"), all in the
// server's JSON-RPC shape (method and a one-object params array). The
// built-in endpoint is put back afterwards.

#include <algorithm>
#include <string>
#include <vector>

#include "devicelib/api/tests/host/ChainDataSupport.h"

namespace hosttest {
using namespace chaindata;
namespace {

constexpr uint32_t kNodeServiceId = 1;
constexpr uint32_t kRippleServiceId = 3;
// Where the configured server answers, and the label it is shown with.
constexpr const char* kServerPath = "/xrpl";
constexpr const char* kServerUrl = "https://127.0.0.1/xrpl";
constexpr const char* kServerLabel = "xrpl-test-server";

// Accounts of the XRP Ledger documentation's examples.
constexpr const char* kXrpA = "rnbFJHJJTRi88tjmARfHCS87WRojtfU5MD";
constexpr const char* kXrpPeer = "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh";
constexpr const char* kXrpIssuer = "rGWrZyQqhTp9Xu7G5Pkayo7bXjH4k4QYpf";
constexpr const char* kXrpTx1 = "C53ECF838647FA5A4C780377025FEC7999AB4182590510CA461444B207AB74A9";
constexpr const char* kXrpTx2 = "E08D6E9754025BA2534A78707605E0601F03ACE063687A0CA1BDDACFCD1698C7";
constexpr const char* kXrpTx3 = "A3C6C0D8E1F2738495A6B7C8D9E0F1023456789ABCDEF0123456789ABCDEF012";
// Seconds between 1970-01-01 and the ledger's epoch, 2000-01-01.
constexpr int64_t kRippleEpoch = 946684800;

std::string AccountInfoBody(const std::string& account)
{
    return R"({"method":"account_info","params":[{"account":")" + account
           + R"(","ledger_index":"current","queue":false}]})";
}

std::string AccountData(const std::string& account, const std::string& balance)
{
    return Json(R"({"result":{"account_data":{"Account":")" + account + R"(","Balance":")" + balance
                + R"(","Flags":0,"LedgerEntryType":"AccountRoot","OwnerCount":0,"PreviousTxnID":")" + kXrpTx1
                + R"(","PreviousTxnLgrSeq":3,"Sequence":6,"index":"13F1A95D7AAB7108D5CE7EEAF504B2894B8C674E6D68499076441C4837282BF8"},)"
                + R"("ledger_current_index":4,"queue_data":{"txn_count":0},"status":"success","validated":false}})");
}

std::string AccountNotFound(const std::string& account)
{
    return Json(R"({"result":{"account":")" + account + R"(","error":"actNotFound","error_code":19,)"
                R"("error_message":"Account not found.","ledger_current_index":4,"status":"error","validated":false}})");
}

// A "Payment" as "account_tx" and "tx" list it; `amount` is JSON (drops as
// text, or an issued-currency object).
std::string PaymentTx(const std::string& hash, const std::string& from, const std::string& to,
                      const std::string& amount, uint64_t date, const std::string& tag = {},
                      const std::string& type = "Payment")
{
    return R"({"Account":")" + from + R"(","Amount":)" + amount + R"(,"Destination":")" + to + "\""
           + (tag.empty() ? "" : R"(,"DestinationTag":)" + tag) + R"(,"Fee":"12","Flags":2147483648,"Sequence":5,)"
           + R"("TransactionType":")" + type + R"(","date":)" + std::to_string(date) + R"(,"hash":")" + hash + "\"";
}

std::string Meta(const std::string& result)
{
    return R"({"TransactionIndex":0,"TransactionResult":")" + result + R"("})";
}

// Sets the XRP endpoints (explorer and RPC alike) at the selected service.
uint16_t SetXrpServer(const std::string& url, const std::string& label)
{
    endpointSettingS setting;
    setting.url = url;
    setting.providerName = label;
    return TL(tl_SetWebServiceInfo, WT_ripple, kRippleServiceId, &setting, &setting);
}

// The services that serve XRP, as the settings screen lists them.
std::vector<webServiceDescriptionS> XrpServices()
{
    std::vector<webServiceDescriptionS> services;
    const uint16_t status = GrowAndRetry<webServiceDescriptionS, uint16_t>(
        services, [](webServiceDescriptionS* buffer, uint16_t* count) { return TL(tl_WebServices, WT_ripple, buffer, count); });
    HT_CHECK_EQ(status, SW(EC_NO_ERROR));
    return services;
}

bool SameServices(const std::vector<webServiceDescriptionS>& a, const std::vector<webServiceDescriptionS>& b)
{
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](const webServiceDescriptionS& x, const webServiceDescriptionS& y) {
                  return x.serviceType == y.serviceType && std::string(x.name) == std::string(y.name);
              });
}

// Puts the built-in XRP endpoints back: empty texts take the built-in rows
// (the built-in server itself is not reachable from a test run, so the
// check is the answer and the unchanged list of services).
void RestoreXrpServer(const std::vector<webServiceDescriptionS>& before)
{
    HT_CHECK_EQ(SetXrpServer("", ""), SW(EC_NO_ERROR));
    HT_CHECK(SameServices(XrpServices(), before));
}

// The settings screen's view before a change: the node service serves XRP,
// and so does the XRP Ledger server client.
std::vector<webServiceDescriptionS> ServicesBefore()
{
    const auto services = XrpServices();
    const auto has = [&](uint32_t type) {
        return std::any_of(services.begin(), services.end(),
                           [&](const webServiceDescriptionS& s) { return s.serviceType == type; });
    };
    HT_CHECK(has(kNodeServiceId));
    HT_CHECK(has(kRippleServiceId));
    for (const auto& s : services)
        if (s.serviceType == kRippleServiceId)
            HT_CHECK_EQ(std::string(s.name), std::string("Ripple"));
    return services;
}

}  // namespace

HOST_SCENARIO(67, "chain data xrp: an XRP Ledger server set; balance and account exists (account_info); restored",
              ChainXrpAccounts)
{
    const auto before = ServicesBefore();
    HT_REQUIRE_EQ(SetXrpServer(kServerUrl, kServerLabel), SW(EC_NO_ERROR));

    // The balance in drops, total and available alike.
    {
        HT_REQUIRE(ScriptRoutes({Route("POST", kServerPath, {AccountData(kXrpA, "999999999960")})}));
        hostrec::Completion<BalanceMap> balances;
        const std::vector<std::string> addresses = {kXrpA};
        HT_CHECK_EQ(TL(tl_WalletBalance, WT_ripple, &addresses, nullptr, balances.Function()), SW(EC_NO_ERROR));
        if (HT_CHECK(balances.WaitCalls(1))) {
            const auto calls = balances.Calls();
            if (HT_CHECK_EQ(calls.size(), 1u) && HT_CHECK_EQ(calls[0].second.count(kXrpA), 1u)) {
                HT_CHECK_EQ(calls[0].first, SW(EC_NO_ERROR));
                HT_CHECK_EQ(calls[0].second.at(kXrpA).basic.balance, 999999999960u);
                HT_CHECK_EQ(calls[0].second.at(kXrpA).basic.available, 999999999960u);
            }
        }
        const auto log = Server().Log(1, 2000);
        if (HT_CHECK_EQ(log.size(), 1u)) {
            HT_CHECK_EQ(log[0].method, std::string("POST"));
            HT_CHECK_EQ(log[0].body, AccountInfoBody(kXrpA));
            HT_CHECK(log[0].Header("Content-Type").find("application/json") == 0);
        }
    }

    // Whether a recipient exists: a funded account, and the server's
    // "actNotFound" (which the send screen turns into an account creation).
    {
        const struct {
            const char* account;
            std::string reply;
            uint8_t exists;
        } cases[] = {
            {kXrpA, AccountData(kXrpA, "20000000"), 1},
            {kXrpPeer, AccountNotFound(kXrpPeer), 0},
        };
        for (const auto& c : cases) {
            HT_REQUIRE(ScriptRoutes({Route("POST", kServerPath, {c.reply})}));
            uint8_t exists = 7;
            HT_CHECK_EQ(TL(tl_AddressExists, WT_ripple, c.account, &exists), SW(EC_NO_ERROR));
            HT_CHECK_EQ(exists, c.exists);
            const auto log = Server().Log(1, 2000);
            if (HT_CHECK_EQ(log.size(), 1u))
                HT_CHECK_EQ(log[0].body, AccountInfoBody(c.account));
        }
    }

    RestoreXrpServer(before);
}

HOST_SCENARIO(68, "chain data xrp: history (account_tx), one payment and payment states (tx) from the set server",
              ChainXrpHistory)
{
    const auto before = ServicesBefore();
    HT_REQUIRE_EQ(SetXrpServer(kServerUrl, kServerLabel), SW(EC_NO_ERROR));

    // The history: payments in drops with their tags and results; an
    // issued-currency payment and an offer are not listed.
    {
        const std::string usd = R"({"currency":"USD","issuer":")" + std::string(kXrpIssuer) + R"(","value":"10"})";
        const std::string transactions =
            R"({"meta":)" + Meta("tesSUCCESS") + R"(,"tx":)"
            + PaymentTx(kXrpTx1, kXrpPeer, kXrpA, "\"25000000\"", 750000000, "42") + R"(},"validated":true},)"
            + R"({"meta":)" + Meta("tecUNFUNDED_PAYMENT") + R"(,"tx":)"
            + PaymentTx(kXrpTx2, kXrpA, kXrpPeer, "\"1000000\"", 750000100) + R"(},"validated":true},)"
            + R"({"meta":)" + Meta("tesSUCCESS") + R"(,"tx":)" + PaymentTx(kXrpTx3, kXrpIssuer, kXrpA, usd, 750000200)
            + R"(},"validated":true},)" + R"({"meta":)" + Meta("tesSUCCESS") + R"(,"tx":)"
            + PaymentTx(kXrpTx3, kXrpA, kXrpA, "\"5\"", 750000300, "", "OfferCreate") + R"(},"validated":true})";
        HT_REQUIRE(ScriptRoutes({Route("POST", kServerPath,
                                       {Json(R"({"result":{"account":")" + std::string(kXrpA)
                                             + R"(","ledger_index_max":80000000,"ledger_index_min":32570,"limit":1000,)"
                                             + R"("transactions":[)" + transactions + R"(],"status":"success"}})")})}));
        std::vector<transactionDataS> history;
        std::string source;
        HT_REQUIRE_EQ(TL(tl_Transactions, WT_ripple, kXrpA, &history, nullptr, &source), SW(EC_NO_ERROR));
        HT_CHECK_EQ(source, std::string(kServerLabel));
        const auto log = Server().Log(1, 2000);
        if (HT_CHECK_EQ(log.size(), 1u))
            HT_CHECK_EQ(log[0].body, R"({"method":"account_tx","params":[{"account":")" + std::string(kXrpA)
                                         + R"(","binary":false,"forward":false,"limit":1000,)"
                                         + R"("ledger_index_min":-1,"ledger_index_max":-1}]})");
        const struct {
            const char* hash;
            const char* from;
            const char* to;
            uint64_t drops;
            int64_t date;
            const char* memo;
            uint8_t status;
        } expected[] = {
            {kXrpTx1, kXrpPeer, kXrpA, 25000000, 750000000, "42", 1},
            {kXrpTx2, kXrpA, kXrpPeer, 1000000, 750000100, "", 3},
        };
        HT_REQUIRE_EQ(history.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            const transactionDataS& tx = history[i];
            HT_CHECK_EQ(tx.txId, std::string(expected[i].hash));
            HT_CHECK_EQ(tx.time, expected[i].date + kRippleEpoch);
            HT_CHECK_EQ(tx.status, expected[i].status);
            HT_CHECK_EQ(tx.feeUnits, 12u);
            HT_REQUIRE(tx.inputs.size() == 1 && tx.outputs.size() == 1);
            HT_CHECK_EQ(tx.inputs[0].address, std::string(expected[i].from));
            HT_CHECK_EQ(tx.outputs[0].address, std::string(expected[i].to));
            HT_CHECK_EQ(tx.outputs[0].memo, std::string(expected[i].memo));
            HT_CHECK(tx.outputs[0].amount == uint256_t(expected[i].drops));
        }
    }

    // One payment's details, then the states of two sent payments: one
    // validated, one the server does not know (yet).
    {
        HT_REQUIRE(ScriptRoutes({Route(
            "POST", kServerPath,
            {Json(R"({"result":)" + PaymentTx(kXrpTx1, kXrpPeer, kXrpA, "\"25000000\"", 750000000, "42")
                  + R"(,"ledger_index":56865245,"meta":)" + Meta("tesSUCCESS") + R"(,"validated":true,"status":"success"}})"),
             Json(R"({"result":)" + PaymentTx(kXrpTx1, kXrpPeer, kXrpA, "\"25000000\"", 750000000, "42")
                  + R"(,"meta":)" + Meta("tesSUCCESS") + R"(,"validated":true,"status":"success"}})"),
             Json(R"({"result":{"error":"txnNotFound","error_code":29,"error_message":"Transaction not found.",)"
                  R"("status":"error"}})")})}));
        transactionDataS details;
        HT_REQUIRE_EQ(TL(tl_TransactionDetails, WT_ripple, kXrpTx1, &details, nullptr), SW(EC_NO_ERROR));
        HT_CHECK_EQ(details.txId, std::string(kXrpTx1));
        HT_CHECK_EQ(details.status, static_cast<uint8_t>(1));
        HT_CHECK_EQ(details.time, 750000000 + kRippleEpoch);
        if (HT_CHECK(details.outputs.size() == 1)) {
            HT_CHECK_EQ(details.outputs[0].address, std::string(kXrpA));
            HT_CHECK_EQ(details.outputs[0].memo, std::string("42"));
            HT_CHECK(details.outputs[0].amount == uint256_t(25000000u));
        }

        uint8_t states[2] = {9, 9};
        const std::string ids = std::string(kXrpTx1) + "," + kXrpTx2;
        HT_REQUIRE_EQ(TL(tl_TransactionStatus, WT_ripple, ids.c_str(), states, 2), SW(EC_NO_ERROR));
        HT_CHECK_EQ(states[0], static_cast<uint8_t>(1));
        HT_CHECK_EQ(states[1], static_cast<uint8_t>(0));
        const auto log = Server().Log(3, 2000);
        const char* asked[] = {kXrpTx1, kXrpTx1, kXrpTx2};
        if (HT_CHECK_EQ(log.size(), 3u))
            for (size_t i = 0; i < 3; ++i)
                HT_CHECK_EQ(log[i].body, R"({"method":"tx","params":[{"transaction":")" + std::string(asked[i])
                                             + R"(","binary":false}]})");
    }

    RestoreXrpServer(before);
}

}  // namespace hosttest

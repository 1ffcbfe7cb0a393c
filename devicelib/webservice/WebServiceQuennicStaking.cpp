// Cardano staking data (stake pools, delegated representatives, the staking
// state of addresses) and the exchange history of addresses, from the node
// service. All four calls are asynchronous: the reply reader keeps the wallet
// type and the caller's completion, and runs the completion once on the HTTP
// client's completion queue.

#include "devicelib/webservice/WebServiceQuennic.h"

#include <cstdint>
#include <utility>

#include "devicelib/currency/Bech32.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/WebServiceQuennicDetail.h"
#include "shared/tools/TSTools.h"

namespace {

using namespace quennic;

// Bech32 prefix of a delegated representative's id (CIP-105).
constexpr const char* kDrepPrefix = "drep";

// The bytes of a hexadecimal text (an optional "0x" prefix); none for a text
// of odd length or with a character that is no hexadecimal digit.
std::vector<uint8_t> HexBytes(const rapidjson::Value& text)
{
    return TSTools::DecodeHex(TextOf(text));
}

// A member that is absent and one that is no string both come back as empty text, so a caller that
// must tell the two apart has to test for presence first, as the readers below do with HasMembers.
std::string OptionalText(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = StringMember(object, name);
    return value ? TextOf(*value) : std::string();
}

// Tests presence only: a member holding null passes. The readers need this before they write
// object["name"], because RapidJSON's subscript asserts when the member is not there.
bool HasMembers(const rapidjson::Value& object, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (!Member(object, name))
            return false;
    return true;
}

// The stricter companion of HasMembers: each name must hold a string, so that a reader may
// afterwards pass object["name"] straight to TextOf.
bool HasStrings(const rapidjson::Value& object, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (!StringMember(object, name))
            return false;
    return true;
}

// True for whole numbers from 0 to 4294967295. A negative number, a fraction, a number written as
// 5.0 (which RapidJSON parses as a double) and a JSON true or false all fail, so GetUint may
// follow only after this returned true.
bool IsUint32Member(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = Member(object, name);
    return value && value->IsUint();
}

bool IsUint64Member(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = Member(object, name);
    return value && value->IsUint64();
}

// A pool's "activeStake", which the service may send as decimal text or as
// a JSON integer: either is read whole within 64 bits, null (a pool nothing
// is delegated to yet) reads as 0, and any other value is no amount.
bool ReadActiveStake(const rapidjson::Value& value, uint64_t* stake)
{
    if (value.IsNull()) {
        *stake = 0;
        return true;
    }
    if (value.IsUint64()) {
        *stake = value.GetUint64();
        return true;
    }
    // Decimal text is left to the shared amount parser, and its verdict is passed on. A false here
    // makes ReadStakePool refuse the pool, which in turn fails the whole reply.
    return replyjson::ReadAmount64(&value, stake);
}

// A delegation object with a string "poolHash" and a signed 64-bit "epoch";
// anything else leaves the record's delegation as it was (none).
void ReadDelegation(const rapidjson::Value& value, walletStakingInfoS::delegationS* delegation)
{
    const rapidjson::Value* hash = StringMember(value, "poolHash");
    const rapidjson::Value* epoch = Member(value, "epoch");
    // Both members are checked before either is stored, so a delegation is filled completely or
    // not at all.
    if (!hash || !epoch || !epoch->IsInt64())
        return;
    delegation->poolHash = TextOf(*hash);
    delegation->epoch = epoch->GetInt64();
}

// Builds the representative as one type byte followed by the bytes of its hash, and the Bech32 id
// from the hash bytes alone. Type 0 with hash "ab12" gives the bytes 00 AB 12 and an id that
// encodes AB 12. Without an integer "type" or any "hash" member, the state stays as it was.
void ReadRepresentative(const rapidjson::Value& value, walletStakingInfoS* state)
{
    const rapidjson::Value* type = Member(value, "type");
    const rapidjson::Value* hash = Member(value, "hash");
    if (!type || !type->IsInt() || !hash)
        return;
    // The assignment replaces whatever the vector held, so the type is at index 0 whenever the
    // vector is filled here. Only the low eight bits are kept: 258 is stored as 2 and -1 as 255.
    state->delegatedRepresentative.assign(1, static_cast<uint8_t>(type->GetInt() & 0xFF));
    // A null hash is a valid end of the work, not an error: the result is then the type byte
    // alone, with no id.
    if (!hash->IsString())
        return;
    const std::vector<uint8_t> bytes = HexBytes(*hash);
    state->delegatedRepresentative.insert(state->delegatedRepresentative.end(), bytes.begin(), bytes.end());
    // Abstain and no-confidence carry no hash; a Bech32 text of no bytes
    // would name no representative, so the id stays empty.
    if (!bytes.empty())
        state->dRepId = EncodeBech32Address(kDrepPrefix, bytes);
}

// Neither text is required: one that is missing or null is stored as empty and does not reject the
// exchange. ReadMetaTransaction has already made sure that the value passed in is an object.
void ReadAddressPair(const rapidjson::Value& object, metaTransactionDetailS::addressS* pair)
{
    pair->publicAddress = OptionalText(object, "publicAddress");
    pair->extraId = OptionalText(object, "extraId");
}

} // namespace

// ---------------------------------------------------------------------------
// Requests
// ---------------------------------------------------------------------------

std::string WebServiceQuennic::StakingQueryBody(const std::string& ticker, const char* idName, const std::string& id)
{
    // The id member is written only for a non-empty id. With ticker "T" the body is {
    // "crypto":"T"}, and with idName "poolId" and id "p1" it is { "crypto":"T", "poolId":"p1"}.
    // The member name is inserted without escaping, so it has to be a plain literal such as the
    // two used below.
    std::string body = "{ \"crypto\":" + JsonString(ticker);
    if (!id.empty())
        body += std::string(", \"") + idName + "\":" + JsonString(id);
    return body + "}";
}

std::string WebServiceQuennic::WalletStakingBody(const std::vector<std::string>& addresses)
{
    // The addresses travel as one JSON string made by JoinList, not as a JSON array.
    // MetaTransactionsBody sends its list in the same way.
    return "{ \"address\":" + JsonString(JoinList(addresses)) + "}";
}

std::string WebServiceQuennic::MetaTransactionsBody(const std::string& currency,
                                                    const std::vector<std::string>& addresses)
{
    return "{\"currency\":" + JsonString(currency) + ",\"address\":" + JsonString(JoinList(addresses)) + "}";
}

// The wallet type is used twice: its ticker goes into the request, and the reader takes the type
// again to pick the matching elements from the reply. The lambda captures it by value because the
// reply is read after this call has returned.
uint16_t WebServiceQuennic::StakePoolInfo(walletTypeE walletType, const std::string& poolId,
                                          StakePoolInfoCompletion completion) const
{
    const std::string ticker = Ticker(walletType);
    // Refused before anything is posted: the status is returned directly and the completion is not
    // run. The other three requests treat their early refusals alike, so a caller must handle the
    // returned status as well as the completion.
    if (ticker.empty() || baseAddress_.empty())
        return EC_BAD_CURRENCY;
    return PostForCompletion<std::vector<stakePoolInfoS>>(
        baseAddress_ + kRatesPrefix + "StakePoolInfo", StakingQueryBody(ticker, "poolId", poolId), true,
        [walletType](const AsioReplyS* reply, std::vector<stakePoolInfoS>* pools) {
            return ReadStakePoolReply(walletType, reply, pools);
        },
        std::move(completion));
}

// Works like StakePoolInfo, with "drepId" as the name of the id. An empty drepId leaves that
// member out of the request.
uint16_t WebServiceQuennic::DrepInfo(walletTypeE walletType, const std::string& drepId,
                                     DrepInfoCompletion completion) const
{
    const std::string ticker = Ticker(walletType);
    if (ticker.empty() || baseAddress_.empty())
        return EC_BAD_CURRENCY;
    return PostForCompletion<std::vector<dRepInfoS>>(
        baseAddress_ + kRatesPrefix + "DrepInfo", StakingQueryBody(ticker, "drepId", drepId), true,
        [walletType](const AsioReplyS* reply, std::vector<dRepInfoS>* dReps) {
            return ReadDrepReply(walletType, reply, dReps);
        },
        std::move(completion));
}

uint16_t WebServiceQuennic::WalletStakingInfo(walletTypeE walletType, const std::vector<std::string>& addresses,
                                              WalletStakingInfoCompletion completion) const
{
    // The address here depends on the wallet type, unlike the two calls above, which put the rates
    // prefix behind the common base address. "getStakingInfo" is appended with no separator, so
    // the base path has to bring its own trailing slash.
    const std::string base = BasePath(walletType);
    if (!IsSupported(walletType) || base.empty())
        return EC_BAD_CURRENCY;
    // Tested after the currency, so an unsupported wallet type is reported as EC_BAD_CURRENCY even
    // when the address list is empty too.
    if (addresses.empty())
        return EC_WRONG_PARAMETER_VALUE;
    return PostForCompletion<std::vector<walletStakingInfoS>>(
        base + "getStakingInfo", WalletStakingBody(addresses), false,
        [walletType](const AsioReplyS* reply, std::vector<walletStakingInfoS>* states) {
            return ReadWalletStakingReply(walletType, reply, states);
        },
        std::move(completion));
}

// The currency is sent as the text given, with no wallet type involved. The reader therefore
// captures nothing, and it does not filter the reply by currency. The third parameter has no
// effect on the request.
uint16_t WebServiceQuennic::MetaTransactions(const std::string& currency, const std::vector<std::string>& addresses,
                                             const std::vector<std::string>& /*unusedList*/,
                                             MetaTransactionsCompletion completion) const
{
    if (baseAddress_.empty())
        return EC_BAD_CURRENCY;
    return PostForCompletion<std::vector<metaTransactionDetailS>>(
        baseAddress_ + "/api-live/blockChain/exchange/getMetaTransactions", MetaTransactionsBody(currency, addresses),
        false,
        [](const AsioReplyS* reply, std::vector<metaTransactionDetailS>* exchanges) {
            return ReadMetaTransactionsReply(reply, exchanges);
        },
        std::move(completion));
}

// ---------------------------------------------------------------------------
// Stake pools
// ---------------------------------------------------------------------------

WebServiceQuennic::ElementE WebServiceQuennic::ReadStakePool(walletTypeE walletType, const rapidjson::Value& details,
                                                             stakePoolInfoS* pool)
{
    // An element ends in one of three ways. A wrong shape is "skipped" and costs only this pool,
    // an unreadable amount is "refused" and costs the whole reply, and "taken" is the one result
    // for which *pool is written.
    if (Family(walletType) != kFamilyCardano || !details.IsObject())
        return ElementE::skipped;
    // The kind of a member is judged before its value, and this decides between skipping and
    // refusing. A "fixedCost" sent as the JSON number 340 is not a string and skips the pool,
    // while the text "340abc" passes here and is refused below.
    if (!HasStrings(details, {"name", "description", "ticker", "id", "hash", "fixedCost", "pledge"}))
        return ElementE::skipped;
    // "margin" must be an unsigned integer, but the other three need only be present. Each of them
    // may be null, and the code below gives that case its own reading.
    if (!IsUint64Member(details, "margin") || !HasMembers(details, {"retirement", "activeStake", "saturationLevel"}))
        return ElementE::skipped;

    stakePoolInfoS out;
    // Lovelace amounts, whole and within 64 bits: "340abc" or a cost past
    // the chain's range would show the user a pool that does not exist.
    if (!replyjson::ReadAmount64(&details["fixedCost"], &out.fixedCost)
        || !replyjson::ReadAmount64(&details["pledge"], &out.pledge)
        || !ReadActiveStake(details["activeStake"], &out.activeStake))
        return ElementE::refused;
    // The subscripts from here on rely on the checks above; a member newly read this way has to be
    // added to those lists as well.
    out.id = TextOf(details["id"]);
    out.name = TextOf(details["name"]);
    out.description = TextOf(details["description"]);
    out.ticker = TextOf(details["ticker"]);
    out.hash = TextOf(details["hash"]);
    out.margin = details["margin"].GetUint64();
    const rapidjson::Value& retirement = details["retirement"];
    // The two retirement numbers are taken as a pair. If one is missing or is no 32-bit unsigned
    // integer, both fields keep the values a new record starts with.
    if (IsUint32Member(retirement, "announced") && IsUint32Member(retirement, "effectiveFrom")) {
        out.retirementAnnounced = retirement["announced"].GetUint();
        out.retirementEffectiveFrom = retirement["effectiveFrom"].GetUint();
    }
    const rapidjson::Value& saturation = details["saturationLevel"];
    // The saturation level is not treated as strictly as the amounts: null, text or a fraction
    // such as 0.5 becomes 0 and the pool is still taken.
    out.saturationLevel = saturation.IsUint64() ? saturation.GetUint64() : 0;
    *pool = std::move(out);
    return ElementE::taken;
}

uint16_t WebServiceQuennic::ReadStakePoolReply(walletTypeE walletType, const AsioReplyS* reply,
                                               std::vector<stakePoolInfoS>* pools)
{
    if (!pools)
        return EC_WRONG_PARAMETER_VALUE;
    // Emptied before the reply is examined, so that an envelope error cannot leave pools of an
    // earlier call in the list.
    pools->clear();
    rapidjson::Document document;
    // A "responseBody" that is no array is a malformed reply even beside an
    // error code.
    const uint16_t status = ReadEnvelope(reply, BodyKind::Array, document, true);
    if (status != EC_NO_ERROR)
        return status;
    const std::string ticker = Ticker(walletType);
    for (const rapidjson::Value& element : document["responseBody"].GetArray()) {
        const rapidjson::Value* currency = StringMember(element, "currency");
        const rapidjson::Value* details = Member(element, "details");
        // The shape is tested before the currency is compared, so a malformed element fails the
        // reply even if it belongs to another currency.
        if (!currency || !details || !details->IsObject())
            return EC_WRONG_DATA;
        // The comparison is exact, including letter case. Elements of other currencies are passed
        // over without an error.
        if (TextOf(*currency) != ticker)
            continue;
        stakePoolInfoS pool;
        const ElementE read = ReadStakePool(walletType, *details, &pool);
        if (read == ElementE::refused) {
            // None of the pools rather than the others alone: the program
            // keeps the last good list and reports the network failed.
            pools->clear();
            return EC_WRONG_DATA;
        }
        // A skipped pool leaves no trace in the status, so EC_NO_ERROR can come with fewer pools
        // than the service sent, or with none.
        if (read == ElementE::taken)
            pools->push_back(std::move(pool));
    }
    return EC_NO_ERROR;
}

// ---------------------------------------------------------------------------
// Delegated representatives
// ---------------------------------------------------------------------------

WebServiceQuennic::ElementE WebServiceQuennic::ReadDrep(walletTypeE walletType, const rapidjson::Value& element,
                                                        dRepInfoS* dRep)
{
    // Uses the same three outcomes as ReadStakePool, and likewise writes *dRep only for "taken".
    if (Family(walletType) != kFamilyCardano || !element.IsObject())
        return ElementE::skipped;
    // Both flags are expected as integers; an element that sends JSON true or false for them is
    // skipped.
    if (!HasStrings(element, {"id", "hash"}) || !IsUint32Member(element, "isScript")
        || !IsUint32Member(element, "active"))
        return ElementE::skipped;
    // The deposit and the delegated amount are JSON integers: a member of
    // another kind leaves the representative out, while a number that is no
    // whole 64-bit lovelace amount (negative, a fraction, too large) fails
    // the reply rather than drop a representative without a word.
    for (const char* name : {"deposit", "amount"}) {
        const rapidjson::Value* amount = Member(element, name);
        // For example, a deposit sent as the text "500" skips the entry, 500 is accepted, and -1
        // or 1.5 refuses it. This loop runs before the descriptive members are looked for, so a
        // bad number refuses the reply even when those are missing too.
        if (!amount || !amount->IsNumber())
            return ElementE::skipped;
        if (!amount->IsUint64())
            return ElementE::refused;
    }
    // These six have to be present but may be null; OptionalText then stores them as empty.
    if (!HasMembers(element,
                    {"paymentAddress", "givenName", "objectives", "motivations", "qualifications", "imageUrl"}))
        return ElementE::skipped;

    dRepInfoS out;
    out.id = TextOf(element["id"]);
    // The stored hash starts with a marker byte, 1 for a script and 0 otherwise, and the decoded
    // bytes follow it: isScript 1 with hash "ab12" becomes 01 AB 12. Any nonzero isScript counts
    // as 1.
    out.hash.push_back(element["isScript"].GetUint() != 0 ? 1 : 0);
    // Text that does not decode gives no bytes, so the record is still taken, with the marker byte
    // as its whole hash.
    const std::vector<uint8_t> bytes = HexBytes(element["hash"]);
    out.hash.insert(out.hash.end(), bytes.begin(), bytes.end());
    out.deposit = element["deposit"].GetUint64();
    out.paymentAddress = OptionalText(element, "paymentAddress");
    out.givenName = OptionalText(element, "givenName");
    out.objectives = OptionalText(element, "objectives");
    out.motivations = OptionalText(element, "motivations");
    out.qualifications = OptionalText(element, "qualifications");
    out.imageUrl = OptionalText(element, "imageUrl");
    out.amount = element["amount"].GetUint64();
    // Only the exact value 1 means active. Unlike isScript, a value of 2 reads as false.
    out.active = element["active"].GetUint() == 1;
    *dRep = std::move(out);
    return ElementE::taken;
}

uint16_t WebServiceQuennic::ReadDrepReply(walletTypeE walletType, const AsioReplyS* reply,
                                          std::vector<dRepInfoS>* dReps)
{
    if (!dReps)
        return EC_WRONG_PARAMETER_VALUE;
    dReps->clear();
    rapidjson::Document document;
    const uint16_t status = ReadEnvelope(reply, BodyKind::Any, document);
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value& body = document["responseBody"];
    // A body of another kind, such as null, is a successful answer with no representatives.
    // ReadStakePoolReply differs here: it asks the envelope reader for an array.
    if (!body.IsArray())
        return EC_NO_ERROR;
    const std::string ticker = Ticker(walletType);
    for (const rapidjson::Value& element : body.GetArray()) {
        const rapidjson::Value* currency = StringMember(element, "currency");
        const rapidjson::Value* details = Member(element, "details");
        // "details" is an array here, so one currency element can carry many representatives; for
        // stake pools it is a single object. As there, the shape is tested before the ticker.
        if (!currency || !details || !details->IsArray())
            return EC_WRONG_DATA;
        if (TextOf(*currency) != ticker)
            continue;
        for (const rapidjson::Value& entry : details->GetArray()) {
            dRepInfoS dRep;
            const ElementE read = ReadDrep(walletType, entry, &dRep);
            if (read == ElementE::refused) {
                // This also drops the representatives accepted from earlier elements, so a refused
                // amount does not leave a partial list that looks complete.
                dReps->clear();
                return EC_WRONG_DATA;
            }
            if (read == ElementE::taken)
                dReps->push_back(std::move(dRep));
        }
    }
    return EC_NO_ERROR;
}

// ---------------------------------------------------------------------------
// Staking state of addresses
// ---------------------------------------------------------------------------

uint16_t WebServiceQuennic::ReadWalletStakingReply(walletTypeE walletType, const AsioReplyS* reply,
                                                   std::vector<walletStakingInfoS>* states)
{
    if (!states)
        return EC_WRONG_PARAMETER_VALUE;
    states->clear();
    rapidjson::Document document;
    const uint16_t status = ReadEnvelope(reply, BodyKind::Any, document);
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value& body = document["responseBody"];
    if (!body.IsArray())
        return EC_NO_ERROR;
    for (const rapidjson::Value& element : body.GetArray()) {
        const rapidjson::Value* address = StringMember(element, "address");
        if (!address)
            return EC_WRONG_DATA;
        // The wallet family is tested inside the loop, once an element with an address has been
        // seen. For a wallet outside the Cardano family, an empty array therefore still returns
        // EC_NO_ERROR, and the first addressed element returns EC_WRONG_PARAMETER_VALUE.
        if (Family(walletType) != kFamilyCardano) {
            states->clear();
            return EC_WRONG_PARAMETER_VALUE;
        }

        walletStakingInfoS state;
        // The address is stored before the staking members are looked at. An element that lacks
        // one of them still yields a record, holding the address and otherwise the values a new
        // record starts with.
        state.address = TextOf(*address);
        const rapidjson::Value* registered = Member(element, "stakeAddressRegistered");
        const rapidjson::Value* reward = StringMember(element, "stakeReward");
        // All the staking members must be there before any is read. The reward has to be text, so
        // one sent as a JSON number takes the path without staking data instead of failing the
        // reply. The three delegation members may be null.
        if (registered && registered->IsBool() && reward
            && HasMembers(element, {"currentlyDelegatedTo", "nextDelegatedTo", "delegatedRepresentative"})) {
            // A reward that is no whole 64-bit lovelace amount fails the
            // reply with none of the states: "77 lovelace" read as 77, or a
            // reward past the chain's range held at its largest value, would
            // be offered for withdrawal.
            if (!replyjson::ReadAmount64(reward, &state.stakeReward)) {
                states->clear();
                return EC_WRONG_DATA;
            }
            state.stakeAddressRegistered = registered->GetBool();
            ReadDelegation(element["currentlyDelegatedTo"], &state.currentlyDelegatedTo);
            ReadDelegation(element["nextDelegatedTo"], &state.nextDelegatedTo);
            ReadRepresentative(element["delegatedRepresentative"], &state);
        }
        // One record is added for each element, in reply order. The addresses are not matched with
        // those requested and duplicates are not merged, so a caller should look records up by
        // address, not by position.
        states->push_back(std::move(state));
    }
    return EC_NO_ERROR;
}

// ---------------------------------------------------------------------------
// Exchange history
// ---------------------------------------------------------------------------

bool WebServiceQuennic::ReadMetaTransaction(const rapidjson::Value& details, metaTransactionDetailS* exchange)
{
    // An exchange is read completely or not at all: every check comes before the first field is
    // filled, and *exchange is written only when the result is true.
    if (!details.IsObject())
        return false;
    if (!IsUint64Member(details, "timestamp") || !IsUint32Member(details, "status")
        || !IsUint32Member(details, "txType"))
        return false;
    // The two amounts are required as text and are handed on as text, with no check that they are
    // numbers. The transaction ids need only be present, and a null one is stored as empty.
    if (!HasStrings(details, {"exchangeTxString", "exchangeId", "fromCurrency", "toCurrency", "fromAmount",
                              "toAmount", "kycAddress"})
        || !HasMembers(details, {"payinTxId", "payoutTxId"}))
        return false;
    // Each of the three must be an object, even if it is an empty one; a null "refundAddress"
    // rejects the exchange.
    for (const char* name : {"fromAddress", "toAddress", "refundAddress"}) {
        const rapidjson::Value* address = Member(details, name);
        if (!address || !address->IsObject())
            return false;
    }

    metaTransactionDetailS out;
    out.status = details["status"].GetUint();
    out.timestamp = details["timestamp"].GetUint64();
    out.fromCurrency = TextOf(details["fromCurrency"]);
    out.toCurrency = TextOf(details["toCurrency"]);
    out.fromAmount = TextOf(details["fromAmount"]);
    out.toAmount = TextOf(details["toAmount"]);
    out.payinTxId = OptionalText(details, "payinTxId");
    out.payoutTxId = OptionalText(details, "payoutTxId");
    ReadAddressPair(details["fromAddress"], &out.fromAddress);
    ReadAddressPair(details["toAddress"], &out.toAddress);
    ReadAddressPair(details["refundAddress"], &out.refundAddress);
    out.exchangeTxString = TextOf(details["exchangeTxString"]);
    out.exchangeId = TextOf(details["exchangeId"]);
    // Arrives as an integer but is kept as decimal text, so 3 becomes "3".
    out.txType = std::to_string(details["txType"].GetUint());
    out.kycAddress = TextOf(details["kycAddress"]);
    *exchange = std::move(out);
    return true;
}

uint16_t WebServiceQuennic::ReadMetaTransactionsReply(const AsioReplyS* reply,
                                                      std::vector<metaTransactionDetailS>* exchanges)
{
    if (!exchanges)
        return EC_WRONG_PARAMETER_VALUE;
    exchanges->clear();
    rapidjson::Document document;
    // As for stake pools, the envelope reader is asked for an array, which is why the loop below
    // can call GetArray without testing the kind again.
    const uint16_t status = ReadEnvelope(reply, BodyKind::Array, document, true);
    if (status != EC_NO_ERROR)
        return status;
    for (const rapidjson::Value& element : document["responseBody"].GetArray()) {
        // This outer "txType" is a text naming the kind of the element, whereas the member of the
        // same name inside "txDetails" is an integer.
        const rapidjson::Value* kind = StringMember(element, "txType");
        const rapidjson::Value* details = Member(element, "txDetails");
        if (!kind || TextOf(*kind) != "Exchange" || !details || !details->IsObject())
            continue;
        metaTransactionDetailS exchange;
        // A malformed exchange is left out and the rest are kept. No element of this reply can
        // fail the whole, unlike a refused amount in the staking readers.
        if (ReadMetaTransaction(*details, &exchange))
            exchanges->push_back(std::move(exchange));
    }
    return EC_NO_ERROR;
}

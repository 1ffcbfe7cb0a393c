// The parameter objects' values in the library's build request: one request
// per chain family with every field written out by hand, the contract-call
// rule of the EVM chains and Tron with the legacy NFT contracts, and the
// values that cannot be carried exactly, which refuse the build and leave the
// request as it was.

#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>

#include "app/core/LegacyNftContracts.h"
#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "devicelib/api/TLRecords.h"

namespace {

using WT = TSInfo::WalletTypeE;

// 2^200 + 2^64 + 5: one bit in every half and word order that a copy of
// uint256_t's own layout would get wrong.
const uint256_t kWideAmount("0x100000000000000000000000000000000010000000000000005");
// Its four words, least significant first, each little-endian.
const QByteArray kWideAmountWords = QByteArray::fromHex(
    "0500000000000000" "0100000000000000" "0000000000000000" "0001000000000000");

// USDC's mint on Solana and its 32 bytes (public; decoded with an
// independent Base58 reader).
const QString kUsdcMint = QStringLiteral("EPjFWdd5AufqSSqeM2qN1xzybapC8G4wEGGkZwyTDt1v");
// solanaToken compares the request's whole mint field with these 32 bytes, so a decoded key that
// came out shifted, reversed or short would show.
const QByteArray kUsdcMintBytes =
    QByteArray::fromHex("c6fa7af3bedbad3a3d65f36aabc97431b1bbe4c2d2f6e0e47ca60203452f5d61");

// One build's request with what it points to. Not moved once filled.
struct Prepared {
    // What the build returned; false means it refused the values.
    bool ok = false;
    // Kept here and not only in prepare(), because the finished request can point into these
    // values: solanaInstructions checks that the instruction, signature and key lists are the ones
    // in this member.
    TSTransactionParameters::Values values;
    // The braces zero the record before the build, so a field the build leaves alone reads as 0 or
    // null. The chainId and accountNumber checks of the Crypto.org form count on that.
    generateTransactionParameters record{};
    // Storage for the single output of the Bitcoin and Cardano forms. The record only holds a
    // pointer to it, which is why this struct must keep its address.
    transactionOutputS output{};
    // Buffers handed to the build. They live as long as the record, so a pointer from the record
    // into one of them stays valid while a test reads it.
    QByteArray texts, inputs, callData;
};

// Runs the two steps of a build in their real order: take the values from the objects, then fill
// the request from those values. The parameters are not const, because taking them can change the
// Solana object's type. The optional callback sees the record after its output pointer is set and
// before the build writes to it, which lets a test plant markers.
std::unique_ptr<Prepared> prepare(WT walletType, TSTransactionParameters& parameters,
                                  const std::function<void(generateTransactionParameters&)>& before = {})
{
    // On the heap, so that returning the result moves only the unique_ptr. A Prepared moved by
    // value would leave record.bitcoin.outputs pointing at the old output member.
    auto p = std::make_unique<Prepared>();
    // A null object gives an empty result, as buildUsesTheValuesTakenAtLaunch checks. The address
    // of a reference is never null, so the result is dereferenced directly here.
    p->values = *TSLib::takeTransactionParameters(walletType, &parameters);
    p->record.bitcoin.outputs = &p->output; // the Bitcoin and Cardano forms' output array
    // The default argument is an empty std::function. Calling one throws std::bad_function_call,
    // hence the test.
    if (before)
        before(p->record);
    // The build reads p->values and not a temporary copy, as pointers into the values must stay
    // good after this function returns.
    p->ok = TSLib::prepareGenerateTransactionParameters(walletType, p->values, &p->record, p->texts, p->inputs,
                                                        p->callData);
    return p;
}

// Copies the bytes, NULs included, into memory of its own. refusedValues depends on the copy: its
// snapshots must not follow the record when that changes.
QByteArray bytesOf(const void* data, size_t size)
{
    return QByteArray(static_cast<const char*>(data), static_cast<qsizetype>(size));
}

// N comes from the array's type, so the whole field is compared with its padding. A two-byte pool
// id in a 28-byte field, for example, must be followed by exactly 26 zero bytes.
template <size_t N>
QByteArray field(const uint8_t (&bytes)[N])
{
    return bytesOf(bytes, N);
}

// Gives the words as they lie in memory. On a little-endian machine 1500000, which is 0x16E360,
// starts with the bytes 60 e3 16, and the unused high words appear as zeros.
template <size_t N>
QByteArray field(const uint64_t (&words)[N])
{
    // sizeof counts bytes and not elements: four words give 32 bytes.
    return bytesOf(words, sizeof words);
}

// A fixed text field: its text up to the NUL, which must be there.
template <size_t N>
QByteArray text(const char (&chars)[N])
{
    // qstrnlen looks at no more than N characters and returns N when it meets no NUL, so a length
    // equal to N marks an unterminated array. An array of 9 can thus hold at most 8 characters of
    // text.
    const size_t length = qstrnlen(chars, N);
    return length < N ? QByteArray(chars, static_cast<qsizetype>(length)) : QByteArray("<no NUL>");
}

// For text reached by a pointer. Null and empty give different results, so a test can tell a
// missing text from an empty one.
QByteArray text(const char* pointed)
{
    return pointed == nullptr ? QByteArray("<null>") : QByteArray(pointed);
}

// What several 64-bit fields are expected to hold when the object's value was never set, such as
// the Stellar nonce or the EOS expiration. It differs from 0, which is a value a user can give.
const uint64_t kAllOnes = UINT64_MAX;

} // namespace

// Each form's test sets values through the parameter objects, runs prepare() and compares the
// record's fields with constants written by hand, so an error in the conversion code cannot also
// hide in the expected value. Tests build their own TSTransactionParameters and share nothing, so
// they can run alone or in any order. A function ending in _data supplies the rows for the test of
// the same name, which Qt Test then runs once per row.
class TestMarshalling : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the first test function, so the registration is in place
    // for all of them.
    void initTestCase() { registerSharedMetaTypes(); }

    // Covers the form with two coins, then with none. The coins differ in output index, amount and
    // address type, so a wrong element size or a swapped entry shows in the second one.
    void bitcoin()
    {
        TSTransactionParameters parameters;
        TPBitcoin& b = *parameters.bitcoin();
        b.setDestination(QStringLiteral("bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"));
        b.setChangeAddress(QStringLiteral("3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy"));
        // The amount has a four-word field and can carry this value of more than 200 bits. The fee
        // below goes into a single 64-bit field.
        b.setAmount(TSAmount(kWideAmount));
        b.setFee(TSAmount(2260ULL));
        b.setUnspentOutputs({
            {QStringLiteral("f4184fc596403b9d638783cf57adfe4c75c605f6356fbc91338530e9831e9e16"), 1,
             uint256_t(1000000000ULL), QStringLiteral("12cbQLTFMXRnSzktFkuoG3eHoMeFtpTu3S"), TSInfo::AT_PKH},
            {QStringLiteral("0437cd7f8525ceed2324359c2d0ba26006d92d856a9c20fa0241106ee5a597c9"), 0,
             uint256_t(5000000000ULL), QStringLiteral("bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4"),
             TSInfo::AT_P2WPKH},
        });
        // The first of two builds from the same object. Its record holds its own values, so the
        // changes made for the second build do not reach it.
        const auto p = prepare(TSInfo::WT_bitCoin, parameters);
        QVERIFY(p->ok);
        const bitcoinParametersS& r = p->record.bitcoin;
        // The build must write into the array the caller supplied and leave the pointer itself
        // alone.
        QCOMPARE(r.outputs, &p->output);
        QCOMPARE(text(r.outputs[0].address), QByteArray("bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"));
        QCOMPARE(field(r.outputs[0].amount), kWideAmountWords);
        // No address type was given for the destination; the request carries 0 for it.
        QCOMPARE(r.outputs[0].addressType, uint8_t(0));
        QCOMPARE(r.outputCount, uint64_t(1));
        QCOMPARE(r.fee, uint64_t(2260));
        // Never set by this test, so this checks the object's starting value.
        QCOMPARE(r.fetchPreviousTransactions, uint8_t(1));
        QCOMPARE(text(r.changeAddress), QByteArray("3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy"));
        QCOMPARE(r.inputCount, uint64_t(2));
        QVERIFY(r.inputs != nullptr);
        // The coins are read through this pointer as transactionInputS, so the address must be a
        // multiple of that type's alignment. Reading them from a misaligned address would be
        // undefined behaviour.
        QCOMPARE(reinterpret_cast<uintptr_t>(r.inputs) % alignof(transactionInputS), uintptr_t(0));
        QCOMPARE(text(r.inputs[0].txId), QByteArray("f4184fc596403b9d638783cf57adfe4c75c605f6356fbc91338530e9831e9e16"));
        QCOMPARE(r.inputs[0].outputIndex, 1u);
        QCOMPARE(r.inputs[0].amount, uint64_t(1000000000));
        QCOMPARE(text(r.inputs[0].address), QByteArray("12cbQLTFMXRnSzktFkuoG3eHoMeFtpTu3S"));
        QCOMPARE(r.inputs[0].addressType, uint8_t(2));
        QCOMPARE(text(r.inputs[1].txId), QByteArray("0437cd7f8525ceed2324359c2d0ba26006d92d856a9c20fa0241106ee5a597c9"));
        QCOMPARE(r.inputs[1].outputIndex, 0u);
        // 5000000000 is above 4294967295, so a copy through a 32-bit number would not survive this
        // check.
        QCOMPARE(r.inputs[1].amount, uint64_t(5000000000));
        QCOMPARE(text(r.inputs[1].address), QByteArray("bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4"));
        QCOMPARE(r.inputs[1].addressType, uint8_t(4));

        // No coins given: the library chooses them.
        b.setUnspentOutputs({});
        // An unset change address must arrive as an empty text, which the last check of this test
        // confirms.
        b.setChangeAddress(QString());
        // Litecoin is filled into the same bitcoin part of the record.
        const auto chosen = prepare(TSInfo::WT_liteCoin, parameters);
        QVERIFY(chosen->ok);
        // No coins means a null pointer together with a count of 0.
        QCOMPARE(chosen->record.bitcoin.inputs, nullptr);
        QCOMPARE(chosen->record.bitcoin.inputCount, uint64_t(0));
        QCOMPARE(text(chosen->record.bitcoin.changeAddress), QByteArray(""));
    }

    // Uses the same output array as the Bitcoin form, and adds hexadecimal ids that are decoded
    // into fixed byte fields.
    void cardano()
    {
        TSTransactionParameters parameters;
        TPCardano& c = *parameters.cardano();
        c.setDestination(QStringLiteral("addr1vpu5vlrf4xkxv2qpwngf6cjhtw542ayty80v8dyr49rf5eg0yu80w"));
        c.setChangeAddress(QStringLiteral("addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgse35a3x"));
        c.setAmount(TSAmount(1500000ULL));
        c.setFee(TSAmount(171573ULL));
        c.setTtl(7200);
        // Combining enum values with | gives a plain integer, so the result is cast back for the
        // setter. The three flags together arrive as 0x15.
        c.setDelegation(static_cast<TSInfo::DelegationTaskE>(TSInfo::DT_Register | TSInfo::DT_Delegate
                                                               | TSInfo::DT_DelegateRep));
        c.setWithdrawAmount(TSAmount(4242ULL));
        c.setPoolHash(QStringLiteral("0f292fcaa02b8b2f9b3c8f9fd8e0bb21abedb692a6d5058df3ef2735"));
        // Two digits and 28 pairs make 58 hexadecimal digits, that is 29 bytes, which fills the
        // representative's field exactly.
        c.setDelegatedRep(QStringLiteral("00") + QStringLiteral("ab").repeated(28));
        c.setCurrencyAddress(QStringLiteral("a0028f350aaabe0545fdcb56b039bfb08e4bb4d8c4d7c3c7d481c235484f534b59"));
        c.setMultiplier(TSAmount(1ULL));
        // 49 characters for a field that keeps 32. The ticker is cut and the build goes on, unlike
        // a token id that is too long, which refusedValues expects to be turned down.
        c.setCurrencyTicker(QStringLiteral("HOSKY with a name well past thirty-two characters"));
        const auto p = prepare(TSInfo::WT_cardano, parameters);
        QVERIFY(p->ok);
        const cardanoParametersS& r = p->record.cardano;
        QCOMPARE(text(r.outputs[0].address), QByteArray("addr1vpu5vlrf4xkxv2qpwngf6cjhtw542ayty80v8dyr49rf5eg0yu80w"));
        // 1500000 is 0x16E360, so the low word is 60 e3 16 and five zero bytes. The 24 zeros after
        // it are the three higher words.
        QCOMPARE(field(r.outputs[0].amount), QByteArray::fromHex("60e3160000000000") + QByteArray(24, '\0'));
        QCOMPARE(r.outputCount, uint64_t(1));
        QCOMPARE(r.fee, uint64_t(171573));
        QCOMPARE(r.ttl, uint64_t(7200));
        QCOMPARE(text(r.changeAddress), c.changeAddress().toLatin1());
        // No coins were set, so the pointer stays null and the count 0, as in the Bitcoin form.
        QCOMPARE(r.inputs, nullptr);
        QCOMPARE(r.inputCount, uint64_t(0));
        QCOMPARE(r.delegation, uint32_t(0x15));
        QCOMPARE(r.withdrawAmount, uint64_t(4242));
        // No deposit was set and none is worked out from the delegation flags here.
        QCOMPARE(r.deposit, uint64_t(0));
        QCOMPARE(field(r.poolHash), QByteArray::fromHex("0f292fcaa02b8b2f9b3c8f9fd8e0bb21abedb692a6d5058df3ef2735"));
        // The leading 00 must be kept as a byte of its own; dropping it would shift the 28 bytes
        // of 0xab.
        QCOMPARE(field(r.delegatedRep), QByteArray(1, '\0') + QByteArray(28, '\xab'));
        QCOMPARE(text(r.currencyAddress),
                 QByteArray("a0028f350aaabe0545fdcb56b039bfb08e4bb4d8c4d7c3c7d481c235484f534b59"));
        // A single 64-bit number in this form, whereas the EVM and Tron forms carry the multiplier
        // as 32 bytes.
        QCOMPARE(r.multiplier, uint64_t(1));
        // The first 32 characters of the 49 given: "HOSKY with a name well past " is 28, and
        // "thir" completes them.
        QCOMPARE(text(r.currencyTicker), QByteArray("HOSKY with a name well past thir"));

        // A shorter pool id fills the field from its start; the default
        // representative "FF" is one byte.
        c.setPoolHash(QStringLiteral("0F29"));
        c.setDelegatedRep(QStringLiteral("FF"));
        const auto shorter = prepare(TSInfo::WT_cardano, parameters);
        QVERIFY(shorter->ok);
        // Two decoded bytes and 26 zeros fill the 28-byte field; the digits are accepted in
        // capitals too.
        QCOMPARE(field(shorter->record.cardano.poolHash), QByteArray::fromHex("0f29") + QByteArray(26, '\0'));
        QCOMPARE(field(shorter->record.cardano.delegatedRep), QByteArray(1, '\xff') + QByteArray(28, '\0'));
    }

    // Both forms are built from one parameters object. Each chain family has its own sub-object
    // there, so the Stellar values have no effect on the Ripple request.
    void stellarAndRipple()
    {
        TSTransactionParameters parameters;
        TPStellar& s = *parameters.stellar();
        s.setDestination(QStringLiteral("GAAZI4TCR3TY5OJHCTJC2A4QSY6CJWJH5IAJTGKIN2ER7LBNVKOCCWN7"));
        s.setAmount(TSAmount(kWideAmount));
        s.setFee(TSAmount(100ULL));
        s.setMemo(QStringLiteral("invoice 2024-117"));
        const auto p = prepare(TSInfo::WT_stellar, parameters);
        QVERIFY(p->ok);
        const stellarParametersS& r = p->record.stellar;
        QCOMPARE(text(r.destination.address), s.destination().toLatin1());
        QCOMPARE(field(r.destination.amount), kWideAmountWords);
        QCOMPARE(r.fee, uint64_t(100));
        // The nonce was not set, so it goes as the all-ones value and not as 0.
        QCOMPARE(r.nonce, kAllOnes);
        // Not set either; this one-byte field then holds 255.
        QCOMPARE(r.createDestination, uint8_t(255));
        QCOMPARE(text(r.memo), QByteArray("invoice 2024-117"));

        TPRipple& x = *parameters.ripple();
        x.setDestination(QStringLiteral("rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh"));
        x.setAmount(TSAmount(25000000ULL));
        x.setFee(TSAmount(12ULL));
        x.setNonce(TSAmount(7ULL));
        // A second Prepared, so the Stellar record above stays as it was built.
        const auto q = prepare(TSInfo::WT_ripple, parameters);
        QVERIFY(q->ok);
        const rippleParametersS& rr = q->record.ripple;
        QCOMPARE(text(rr.destination.address), QByteArray("rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh"));
        // 25000000 is 0x017D7840, stored from its lowest byte: 40 78 7d 01.
        QCOMPARE(field(rr.destination.amount), QByteArray::fromHex("40787d0100000000") + QByteArray(24, '\0'));
        QCOMPARE(rr.fee, uint64_t(12));
        QCOMPARE(rr.nonce, uint64_t(7));
        // An empty tag is an empty text, not a missing one.
        QVERIFY(rr.destinationTag != nullptr);
        QCOMPARE(text(rr.destinationTag), QByteArray(""));
        // The tag travels as text, so its ten digits must arrive unchanged.
        x.setDestinationTag(QStringLiteral("4294967295"));
        // The temporary Prepared lives until the end of the whole expression, and text() has
        // copied the characters by then.
        QCOMPARE(text(prepare(TSInfo::WT_ripple, parameters)->record.ripple.destinationTag), QByteArray("4294967295"));
    }

    // The EOS form mixes signed stakes with unsigned block numbers. The BNB form takes its token
    // from the currency address.
    void eosAndBnb()
    {
        TSTransactionParameters parameters;
        TPEos& e = *parameters.eos();
        e.setDestination(QStringLiteral("newaccount12"));
        e.setAmount(TSAmount(10000ULL));
        e.setDestinationOwner(QStringLiteral("EOS6MRyAjQq8ud7hVNYcfnVPJqcVpscN5So8BhtHuGYqET5GDW5CV"));
        e.setDestinationActive(QString());
        // A negative stake must arrive as -1 in the signed field, not as a large positive number.
        e.setNetStake(-1);
        e.setCpuStake(20000);
        e.setRamBytesValue(4096);
        e.setRefBlockNum(0xBEEF);
        e.setMemo(QStringLiteral("welcome"));
        const auto p = prepare(TSInfo::WT_eos, parameters);
        QVERIFY(p->ok);
        const eosParametersS& r = p->record.eos;
        QCOMPARE(text(r.destination.address), QByteArray("newaccount12"));
        QCOMPARE(text(r.destinationOwner), QByteArray("EOS6MRyAjQq8ud7hVNYcfnVPJqcVpscN5So8BhtHuGYqET5GDW5CV"));
        QCOMPARE(text(r.destinationActive), QByteArray(""));
        QCOMPARE(r.netStake, int64_t(-1));
        QCOMPARE(r.cpuStake, int64_t(20000));
        QCOMPARE(r.ramBytesValue, int64_t(4096));
        // This stays 0 when unset, unlike the expiration and refBlockPrefix fields below, which go
        // as all ones.
        QCOMPARE(r.ramValue, int64_t(0));
        QCOMPARE(r.expiration, kAllOnes);
        QCOMPARE(r.refBlockNum, uint32_t(0xBEEF));
        QCOMPARE(r.refBlockPrefix, kAllOnes);
        QCOMPARE(text(r.memo), QByteArray("welcome"));

        TPBnb& b = *parameters.bnb();
        b.setDestination(QStringLiteral("bnb1grpf0955h0ykzq3ar5nmum7y6gdfl6lxfn46h2"));
        b.setAmount(TSAmount(100000000ULL));
        b.setMemo(QStringLiteral("102030"));
        // The request has no currency address in this form; the text ends up in its symbol field.
        b.setCurrencyAddress(QStringLiteral("BUSD-BD1"));
        b.setNetworkId(QStringLiteral("Binance-Chain-Tigris"));
        b.setCallFunction(TSInfo::BNBC_TransferOut);
        b.setSourceNum(3);
        const auto q = prepare(TSInfo::WT_bnb, parameters);
        QVERIFY(q->ok);
        const bnbParametersS& rb = q->record.bnb;
        QCOMPARE(text(rb.destination.address), QByteArray("bnb1grpf0955h0ykzq3ar5nmum7y6gdfl6lxfn46h2"));
        QCOMPARE(rb.accountNumber, kAllOnes);
        QCOMPARE(rb.nonce, kAllOnes);
        QCOMPARE(text(rb.memo), QByteArray("102030"));
        QCOMPARE(text(rb.networkId), QByteArray("Binance-Chain-Tigris"));
        // The value has its top bit set, so it is compared as an unsigned 32-bit number.
        QCOMPARE(rb.callFunction, uint32_t(0x800819C0));
        QCOMPARE(rb.expiration, kAllOnes);
        QCOMPARE(text(rb.symbol), QByteArray("BUSD-BD1"));
        QCOMPARE(rb.sourceNum, uint64_t(3));
    }

    // The Polkadot form is reached through Kusama's wallet type, which shows that the two chains
    // share it.
    void polkadotAndCryptoOrg()
    {
        TSTransactionParameters parameters;
        TPPolkadot& d = *parameters.polkadot();
        d.setDestination(QStringLiteral("15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp5"));
        d.setAmount(TSAmount(kWideAmount));
        d.setTip(TSAmount(5ULL));
        d.setNonce(TSAmount(3ULL));
        d.setEra(64);
        d.setType(TSInfo::DF_BalanceSend);
        const auto p = prepare(TSInfo::WT_kusama, parameters);
        QVERIFY(p->ok);
        const polkadotParametersS& r = p->record.polkadot;
        QCOMPARE(text(r.destination.address), QByteArray("15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp5"));
        // The balance keeps all four words, while the tip and the nonce below are 64-bit fields.
        QCOMPARE(field(r.destination.amount), kWideAmountWords);
        QCOMPARE(r.type, uint8_t(0));
        QCOMPARE(r.tip, uint64_t(5));
        QCOMPARE(r.era, uint32_t(64));
        QCOMPARE(r.nonce, uint64_t(3));

        TPCryptoOrg& c = *parameters.cryptoOrg();
        c.setDestination(QStringLiteral("cro1w2kvwrzp23aq54n3amwav4yy4a9ahq2kz2wtmj"));
        c.setAmount(TSAmount(100000000ULL));
        c.setGasPrice(TSAmount(5000ULL));
        c.setMemo(QStringLiteral("thanks"));
        c.setCurrencyAddress(QStringLiteral("basecro"));
        c.setMultiplier(TSAmount(100000000ULL));
        c.setCurrencyTicker(QStringLiteral("CRO"));
        const auto q = prepare(TSInfo::WT_cryptoOrg, parameters);
        QVERIFY(q->ok);
        const cryptoOrgParametersS& rc = q->record.cryptoOrg;
        QCOMPARE(text(rc.destination.address), QByteArray("cro1w2kvwrzp23aq54n3amwav4yy4a9ahq2kz2wtmj"));
        QCOMPARE(rc.gasPrice, uint64_t(5000));
        // Not set by the test: 500000 is the gas limit the object starts with.
        QCOMPARE(rc.gasLimit, uint64_t(500000));
        QCOMPARE(text(rc.currencyAddress), QByteArray("basecro"));
        QCOMPARE(rc.nonce, kAllOnes);
        QCOMPARE(text(rc.memo), QByteArray("thanks"));
        QCOMPARE(rc.timeOutBlock, kAllOnes);
        // The library's own fields stay for it to write.
        QCOMPARE(rc.chainId, nullptr);
        QCOMPARE(rc.accountNumber, uint64_t(0));
    }

    // A plain coin transfer must give the same request for each of the four wallet types, the last
    // of them given by number. The ticker and multiplier are set on purpose, to show which of them
    // the request takes over.
    void evmCoin()
    {
        TSTransactionParameters parameters;
        TPEthereum& e = *parameters.ethereum();
        e.setDestination(QStringLiteral("0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"));
        e.setAmount(TSAmount(kWideAmount));
        e.setGasPrice(TSAmount(20000000000ULL));
        e.setGasLimit(TSAmount(21000ULL));
        e.setNonce(TSAmount(9ULL));
        e.setMultiplier(TSAmount(1000000000000000000ULL));
        e.setCurrencyTicker(QStringLiteral("ETH"));
        for (const WT walletType : {TSInfo::WT_ethereum, TSInfo::WT_velas, TSInfo::WT_ethCustom, WT(0x1021000)}) {
            const auto p = prepare(walletType, parameters);
            QVERIFY(p->ok);
            const evmParametersS& r = p->record.evm;
            QCOMPARE(text(r.destination.address), QByteArray("0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"));
            QCOMPARE(field(r.destination.amount), kWideAmountWords);
            QCOMPARE(r.gasLimit, uint64_t(21000));
            QCOMPARE(r.gasPrice, uint64_t(20000000000));
            // Without a priority fee the field is all ones, which marks a legacy transaction. 0
            // would instead mean a fee-market transaction without a tip.
            QCOMPARE(r.maxPriorityFee, kAllOnes);
            QCOMPARE(r.nonce, uint64_t(9));
            // With no contract there is no call data, so the pointer is null and the length 0.
            QCOMPARE(r.data, nullptr);
            QCOMPARE(r.dataLength, 0u);
            // No chain id was set, and the value is the same for each of the four wallet types.
            QCOMPARE(r.chainId, uint64_t(0x7FFFFFFF));
            // 10^18 is 0x0DE0B6B3A7640000, stored lowest byte first, followed by three zero words.
            QCOMPARE(field(r.multiplier), QByteArray::fromHex("000064a7b3b6e00d") + QByteArray(24, '\0'));
            // "ETH" was set on the object but does not go along, since this is no token call.
            // evmAndTronCalls has the rows in which a ticker does.
            QCOMPARE(text(r.currencyTicker), QByteArray(""));
            QCOMPARE(r.callFunction, 0);
        }
    }

    // An EIP-1559 transaction's priority fee goes with the gas price, which
    // is then its max fee; one above the max fee (the user lowered the
    // site's max fee) is held to it, as no node takes a larger one.
    void evmFeeMarket_data()
    {
        // The columns are the two fees put in and the priority fee that must come out. Names and
        // types must match the QFETCH lines of the test, because Qt Test looks a column up by
        // both.
        QTest::addColumn<quint64>("maxFee");
        QTest::addColumn<quint64>("priorityFee");
        QTest::addColumn<quint64>("built");
        QTest::newRow("within the max fee") << quint64(30000000000) << quint64(1000000000) << quint64(1000000000);
        QTest::newRow("no tip") << quint64(30000000000) << quint64(0) << quint64(0);
        QTest::newRow("the whole max fee") << quint64(2000000000) << quint64(2000000000) << quint64(2000000000);
        // The lower of the two wins: a tip of 1000000000 under a max fee of 500000000 is built as
        // 500000000.
        QTest::newRow("above the max fee") << quint64(500000000) << quint64(1000000000) << quint64(500000000);
        // A site's type 2 without fees: the program's price for both.
        QTest::newRow("the whole max fee, marked")
            << quint64(2000000000) << quint64(TPEthereum::kWholeMaxFee) << quint64(2000000000);
    }
    // Builds one row and checks both fees. For the marked row, kWholeMaxFee goes in as the
    // priority fee and the max fee of 2000000000 comes out.
    void evmFeeMarket()
    {
        QFETCH(quint64, maxFee);
        QFETCH(quint64, priorityFee);
        QFETCH(quint64, built);
        TSTransactionParameters parameters;
        TPEthereum& e = *parameters.ethereum();
        e.setDestination(QStringLiteral("0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"));
        e.setAmount(TSAmount(1ULL));
        e.setGasPrice(TSAmount(maxFee));
        e.setGasLimit(TSAmount(21000ULL));
        e.setMaxPriorityFee(TSAmount(priorityFee));
        const auto p = prepare(TSInfo::WT_ethereum, parameters);
        QVERIFY(p->ok);
        // Only the priority fee may be adjusted; the max fee must come through as the user set it.
        QCOMPARE(p->record.evm.gasPrice, uint64_t(maxFee));
        QCOMPARE(p->record.evm.maxPriorityFee, uint64_t(built));
        // A reset is a legacy transaction again.
        e.reset();
        // The reset must bring back the all-ones value and not 0, because 0 would still ask for a
        // fee-market transaction.
        QCOMPARE(e.maxPriorityFee().value(), uint256_t(UINT64_MAX));
    }

    // Which call, what `data` holds and whether the ticker goes with it.
    void evmAndTronCalls_data()
    {
        // The enums travel as plain int, as some rows use wallet types known only by number. The
        // expected call is a uint, hence the u on its literals.
        QTest::addColumn<int>("walletType");
        QTest::addColumn<int>("callFunction");
        QTest::addColumn<QString>("contract");
        QTest::addColumn<uint>("expectedCall");
        QTest::addColumn<QByteArray>("expectedData");
        QTest::addColumn<QByteArray>("expectedTicker");

        // Written without 0x, while punks has it. The expected data is the address text just as it
        // was given, neither decoded nor tidied.
        const QString usdt = QStringLiteral("dAC17F958D2ee523a2206206994597C13D831ec7");
        const QString kitties = QStringLiteral("06012c8cf97bead5deae237070f9587f8e7a266d");
        const QString punks = QStringLiteral("0xb47e3cd837ddf8e4c57f05d70ab865de6e193bbb");
        const int erc20 = 0x23000005; // a custom ERC-20 token with the program's index 5
        const int erc721 = TSInfo::WT_ethErc721Custom;
        const QByteArray ticker = "LONGTICK"; // "LONGTICKER12" cut to 8 characters

        // Choosing no call on a token still means a transfer, so the call comes from the wallet
        // type and not from the setting.
        QTest::newRow("token, no call: transfer") << erc20 << int(TSInfo::ETHC_None) << usdt << 0xA9059CBBu
                                                  << usdt.toLatin1() << ticker;
        QTest::newRow("approve") << erc20 << int(TSInfo::ETHC_Approve) << usdt << 0x095EA7B3u << usdt.toLatin1()
                                 << ticker;
        QTest::newRow("transferFrom") << erc20 << int(TSInfo::ETHC_TransferFrom) << usdt << 0x23B872DDu
                                      << usdt.toLatin1() << ticker;
        // Here the wallet type is a chain's coin and not a token. The call itself is what brings
        // the contract and the ticker into the request.
        QTest::newRow("transfer out") << int(TSInfo::WT_bsc) << int(TSInfo::ETHC_TransferOut) << usdt << 0xAA7415F5u
                                      << usdt.toLatin1() << ticker;
        // This contract is not on the legacy list, so the safe transfer keeps its own call number.
        // The next three rows ask for the same call on a listed contract and get the plain
        // transfer's number 0xA9059CBB.
        QTest::newRow("safe transfer") << erc721 << int(TSInfo::ETHC_SafeTransferFrom) << punks << 0x42842E0Eu
                                       << punks.toLatin1() << ticker;
        QTest::newRow("legacy NFT: transfer") << erc721 << int(TSInfo::ETHC_SafeTransferFrom) << kitties
                                              << 0xA9059CBBu << kitties.toLatin1() << ticker;
        // Letter case is ignored when the list is searched, but the data keeps the capitals.
        QTest::newRow("legacy NFT in capitals") << erc721 << int(TSInfo::ETHC_SafeTransferFrom) << kitties.toUpper()
                                                << 0xA9059CBBu << kitties.toUpper().toLatin1() << ticker;
        // The prefix is likewise ignored for the search and kept in the data.
        QTest::newRow("legacy NFT with 0x") << erc721 << int(TSInfo::ETHC_SafeTransferFrom)
                                            << QStringLiteral("0x") + kitties << 0xA9059CBBu
                                            << (QStringLiteral("0x") + kitties).toLatin1() << ticker;
        // The one row whose data is the custom bytes. The contract given with it is not used and
        // the ticker field is not written.
        QTest::newRow("raw call data") << int(TSInfo::WT_ethereum) << int(TSInfo::ETHC_Unknown) << usdt << 1u
                                       << QByteArray::fromHex("a9059cbb0000") << QByteArray("untouched");
        QTest::newRow("Tron token, no call") << 0x220A0000 << int(TSInfo::ETHC_None)
                                             << QStringLiteral("TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t") << 0xA9059CBBu
                                             << QByteArray("TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t")
                                             << QByteArray("LONGTICKER12");
        // The ticker field is cleared here, since "untouched" was planted there before the build,
        // and the data pointer is set to null.
        QTest::newRow("Tron coin") << int(TSInfo::WT_tron) << int(TSInfo::ETHC_None) << QString() << 0u
                                   << QByteArray("<null>") << QByteArray("");
        // The call number is still written, as 0xFFFFFFFF, but the data and the ticker keep what
        // was planted.
        QTest::newRow("not a call: untouched") << erc20 << int(TSInfo::ETHC_errCall) << usdt << 0xFFFFFFFFu
                                               << QByteArray("<sentinel>") << QByteArray("untouched");
    }

    void evmAndTronCalls()
    {
        QFETCH(int, walletType);
        QFETCH(int, callFunction);
        QFETCH(QString, contract);
        QFETCH(uint, expectedCall);
        QFETCH(QByteArray, expectedData);
        QFETCH(QByteArray, expectedTicker);

        TSTransactionParameters parameters;
        // Both objects get the same values, so one test body serves EVM and Tron rows. Properties
        // are set by name: a misspelt name would only create a dynamic property and leave the real
        // value at its default.
        for (auto* object : std::initializer_list<QObject*>{parameters.ethereum(), parameters.tron()}) {
            object->setProperty("callFunction", callFunction);
            object->setProperty("currencyAddress", contract);
            object->setProperty("currencyTicker", QStringLiteral("LONGTICKER12"));
        }
        // Given in each row, though only the raw call expects it. The other rows show that it is
        // ignored for them.
        parameters.ethereum()->setCustomData(QByteArray::fromHex("a9059cbb0000"));
        parameters.tron()->setCustomData(QByteArray::fromHex("a9059cbb0000"));

        // Static, so the pointer stored in the record is still valid when the checks read it after
        // the callback has returned.
        static const uint8_t sentinel[] = "<sentinel>";
        // The mask keeps the family bits of the wallet type. 0x220A0000 gives 0x000A0000, while
        // the ERC-20 rows' 0x23000005 gives 0x01000000, so only the former counts as Tron.
        const bool tron = (walletType & 0x1FE0000) == TSInfo::BT_tron;
        const auto p = prepare(WT(walletType), parameters, [tron](generateTransactionParameters& r) {
            // What must stay as it was where the rule writes nothing (the
            // two forms share their call data's place).
            r.evm.data = sentinel;
            // Leaves out the literal's closing NUL: 11 bytes less one is the 10 characters of
            // "<sentinel>".
            r.evm.dataLength = sizeof sentinel - 1;
            std::strcpy(tron ? r.tron.currencyTicker : r.evm.currencyTicker, "untouched");
        });
        QVERIFY(p->ok);
        // The record's field is signed, so it is cast to unsigned for the comparison; -1 then
        // reads as 0xFFFFFFFF.
        const int32_t call = tron ? p->record.tron.callFunction : p->record.evm.callFunction;
        const uint8_t* data = tron ? p->record.tron.data : p->record.evm.data;
        const uint32_t length = tron ? p->record.tron.dataLength : p->record.evm.dataLength;
        const QByteArray ticker = tron ? text(p->record.tron.currencyTicker) : text(p->record.evm.currencyTicker);
        QCOMPARE(static_cast<uint32_t>(call), expectedCall);
        // The pointer is checked before its bytes are read, as the Tron coin row ends with a null
        // one.
        QCOMPARE(data == nullptr ? QByteArray("<null>") : bytesOf(data, length), expectedData);
        QCOMPARE(ticker, expectedTicker);
    }

    // A coin transfer in Tron's form. The values not set here, such as the expiration and the
    // block hash, must go as all ones.
    void tron()
    {
        TSTransactionParameters parameters;
        TPTron& t = *parameters.tron();
        t.setDestination(QStringLiteral("TJRabPrwbZy45sbavfcjinPJC18kjpRTv8"));
        t.setAmount(TSAmount(kWideAmount));
        t.setTimeStamp(TSAmount(1700000000000ULL));
        t.setRefBlockBytes(0x1234);
        t.setMultiplier(TSAmount(1000000ULL));
        t.setFeeLimit(15000000);
        const auto p = prepare(TSInfo::WT_tron, parameters);
        QVERIFY(p->ok);
        const tronParametersS& r = p->record.tron;
        QCOMPARE(text(r.destination.address), QByteArray("TJRabPrwbZy45sbavfcjinPJC18kjpRTv8"));
        QCOMPARE(field(r.destination.amount), kWideAmountWords);
        QCOMPARE(r.timeStamp, uint64_t(1700000000000));
        QCOMPARE(r.expiration, kAllOnes);
        QCOMPARE(r.refBlockBytes, uint32_t(0x1234));
        QCOMPARE(r.refBlockHash, kAllOnes);
        // 1000000 is 0x0F4240, which gives 40 42 0f at the start of the 32 bytes.
        QCOMPARE(field(r.multiplier), QByteArray::fromHex("40420f0000000000") + QByteArray(24, '\0'));
        QCOMPARE(r.tokenKind, uint8_t(0));
        // The fee limit travels in the field called currencyType.
        QCOMPARE(r.currencyType, uint64_t(15000000));
        // The object takes a signed limit. -1 must become the all-ones value in the unsigned
        // field.
        t.setFeeLimit(-1);
        QCOMPARE(prepare(TSInfo::WT_tron, parameters)->record.tron.currencyType, kAllOnes);
    }

    // Shows how the currency address turns a transfer into a token transfer, and the three ways a
    // blockhash can be handled.
    void solanaToken()
    {
        TSTransactionParameters parameters;
        TPSolana& s = *parameters.solana();
        s.setDestination(QStringLiteral("9WzDXwBbmkg8ZTbNMqUxvQRAyrZzDsGYdLVL9zYtAWWM"));
        s.setAmount(TSAmount(2500000ULL));
        s.setCurrencyAddress(kUsdcMint);
        // A blockhash in hexadecimal is taken as well as one in Base58.
        s.setRefBlockHash(QStringLiteral("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20"));
        s.setMultiplier(TSAmount(1000000ULL));
        s.setCurrencyTicker(QStringLiteral("USDC"));
        // Set up before prepare(), because the type changes while the values are being taken and
        // the spy records only signals sent after its creation.
        QSignalSpy type(&s, &TPSolana::typeChanged);
        const auto p = prepare(TSInfo::WT_solana, parameters);
        QVERIFY(p->ok);
        // The mint makes it a token transfer, on the object too.
        QCOMPARE(s.type(), TSInfo::SF_TransferToken);
        // Exactly one signal for the one change of type.
        QCOMPARE(type.count(), 1);
        const solanaParametersS& r = p->record.solana;
        QCOMPARE(text(r.destination.address), QByteArray("9WzDXwBbmkg8ZTbNMqUxvQRAyrZzDsGYdLVL9zYtAWWM"));
        QCOMPARE(r.type, uint8_t(1));
        QCOMPARE(field(r.mint), kUsdcMintBytes);
        QCOMPARE(field(r.refBlockHash),
                 QByteArray::fromHex("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20"));
        QCOMPARE(r.createAccount, uint8_t(0));
        QCOMPARE(r.multiplier, uint64_t(1000000));
        QCOMPARE(text(r.currencyTicker), QByteArray("USDC"));
        QCOMPARE(r.instructions, nullptr);
        QCOMPARE(r.signatures, nullptr);
        QCOMPARE(r.accountKeys, nullptr);
        // No header was set, so these are the three bytes the object starts with.
        QCOMPARE(field(r.header), QByteArray::fromHex("010001"));
        QCOMPARE(r.lookups, nullptr);

        // The same blockhash in Base58 (written with an independent encoder).
        s.setRefBlockHash(QStringLiteral("4wBqpZM9xaSheZzJSMawUKKwhdpChKbZ5eu5ky4Vigw"));
        // Must give the same 32 bytes as the hexadecimal form above.
        QCOMPARE(field(prepare(TSInfo::WT_solana, parameters)->record.solana.refBlockHash),
                 QByteArray::fromHex("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20"));
        // Anything else leaves it to the library.
        s.setRefBlockHash(QStringLiteral("not a hash"));
        // An unreadable blockhash becomes 32 zero bytes and the build goes on. A mint that does
        // not decode to 32 bytes refuses it, as the last rows of refusedValues show.
        QCOMPARE(field(prepare(TSInfo::WT_solana, parameters)->record.solana.refBlockHash), QByteArray(32, '\0'));
    }

    // A decentralised application's transaction: the request points at the
    // lists of the values the build took, not at the object.
    void solanaInstructions()
    {
        TSTransactionParameters parameters;
        TPSolana& s = *parameters.solana();
        s.setType(TSInfo::SF_CustomInstructions);
        // One instruction with a single account, whose key is 32 bytes of 7, and four bytes of
        // data that are read back below.
        s.setInstructionList({SolanaInstruction{{{std::vector<uint8_t>(32, 7), 1}}, {2, 0, 0, 0}}});
        s.setSignatureEntries({std::vector<uint8_t>(64, 0)});
        s.setMessageAccountKeys({std::vector<uint8_t>(32, 1), std::vector<uint8_t>(32, 2)});
        s.setHeaderBytes({1, 0, 1});
        s.setAdditionalData({0x80});
        // Velas' native chain is filled into the Solana form.
        const auto p = prepare(TSInfo::WT_velasNative, parameters);
        QVERIFY(p->ok);
        const solanaParametersS& r = p->record.solana;
        QCOMPARE(r.type, uint8_t(254));
        // No currency address was set, so the mint stays zero, and the type set by hand is kept.
        QCOMPARE(field(r.mint), QByteArray(32, '\0'));
        // The addresses are compared, not the contents: a pointer into the live object would hold
        // equal lists and still be wrong. The values must therefore outlive the request.
        QCOMPARE(r.instructions, &p->values.solana.instructionList);
        QCOMPARE(r.signatures, &p->values.solana.signatureEntries);
        QCOMPARE(r.accountKeys, &p->values.solana.messageAccountKeys);
        // The additional data of the object is what the request calls lookups.
        QCOMPARE(r.lookups, &p->values.solana.additionalData);
        QCOMPARE(r.instructions->at(0).data, (std::vector<uint8_t>{2, 0, 0, 0}));
        QCOMPARE(r.accountKeys->size(), size_t(2));
        QCOMPARE(field(r.header), QByteArray::fromHex("010001"));
    }

    // Values taken at launch: what the send screen changes afterwards does
    // not reach the build.
    void buildUsesTheValuesTakenAtLaunch()
    {
        // Does the two steps by hand instead of through prepare(), since the object has to change
        // between them.
        TSTransactionParameters parameters;
        parameters.ripple()->setDestination(QStringLiteral("rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh"));
        parameters.ripple()->setFee(TSAmount(12ULL));
        // From here on the build depends on this copy alone.
        const TSTransactionParameters::Values taken = *TSLib::takeTransactionParameters(TSInfo::WT_ripple, &parameters);
        parameters.ripple()->setDestination(QStringLiteral("rN7n7otQDd6FczFgLdSqtcsAUxDkw6fzRH"));
        parameters.ripple()->setFee(TSAmount(99ULL));
        generateTransactionParameters record{};
        QByteArray a, b, c;
        QVERIFY(TSLib::prepareGenerateTransactionParameters(TSInfo::WT_ripple, taken, &record, a, b, c));
        QCOMPARE(text(record.ripple.destination.address), QByteArray("rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh"));
        QCOMPARE(record.ripple.fee, uint64_t(12));
        // A missing object gives an empty result, which a caller has to check before using it.
        QVERIFY(!TSLib::takeTransactionParameters(TSInfo::WT_ripple, nullptr));
    }

    // Taken from another thread, the values are still read (and the Solana
    // type set) on the objects' own thread.
    void valuesTakenOnTheObjectsThread()
    {
        // The objects belong to the thread that creates them, which is the one running this test.
        TSTransactionParameters parameters;
        parameters.solana()->setCurrencyAddress(kUsdcMint);
        QThread* typeSetOn = nullptr;
        // A direct connection runs the lambda on whichever thread emits the signal, so it records
        // where the setter really ran. A queued one would always report the receiver's thread and
        // prove nothing.
        connect(parameters.solana(), &TPSolana::typeChanged, this, [&] { typeSetOn = QThread::currentThread(); },
                Qt::DirectConnection);
        std::optional<TSTransactionParameters::Values> taken;
        std::unique_ptr<QThread> worker(QThread::create(
            [&] { taken = TSLib::takeTransactionParameters(TSInfo::WT_solana, &parameters); }));
        worker->start();
        // qWaitFor keeps handling events while it waits, so work passed to this thread can run.
        // Blocking in QThread::wait() would leave the worker waiting for this thread and this
        // thread for the worker. The 90 seconds are only an upper limit.
        QVERIFY(QTest::qWaitFor([&] { return worker->isFinished(); }, 90000));
        QVERIFY(taken.has_value());
        QCOMPARE(taken->solana.type, TSInfo::SF_TransferToken);
        // Had the signal never come, the pointer would still be null and this would fail too.
        QCOMPARE(typeSetOn, QThread::currentThread());
    }

    // The legacy contract list itself.
    void legacyNftContracts()
    {
        QVERIFY(isLegacyNftContract(QStringLiteral("06012c8cf97bead5deae237070f9587f8e7a266d")));
        QVERIFY(isLegacyNftContract(QStringLiteral("06012C8CF97BEAD5DEAE237070F9587F8E7A266D")));
        QVERIFY(isLegacyNftContract(QStringLiteral("0x06012c8cf97BEad5deae237070f9587f8e7a266d")));
        QVERIFY(isLegacyNftContract(QStringLiteral("0X06012c8cf97bead5deae237070f9587f8e7a266d")));
        QVERIFY(!isLegacyNftContract(QStringLiteral("0xb47e3cd837ddf8e4c57f05d70ab865de6e193bbb")));
        // One digit short, 39 instead of 40, so a matching beginning is not enough.
        QVERIFY(!isLegacyNftContract(QStringLiteral("06012c8cf97bead5deae237070f9587f8e7a266")));
        // Only one prefix is taken off; the second 0x then counts as part of the address.
        QVERIFY(!isLegacyNftContract(QStringLiteral("0x0x06012c8cf97bead5deae237070f9587f8e7a266d")));
        QVERIFY(!isLegacyNftContract(QString()));
    }

    // What cannot go into the transaction exactly refuses the build; the
    // request and the caller's buffers stay as they were.
    void refusedValues_data()
    {
        // Each row carries a function that puts one value into otherwise untouched objects, and
        // says whether the build must accept it. The accepted rows mark the limits, so that a
        // check made too strict is noticed as well.
        QTest::addColumn<int>("walletType");
        QTest::addColumn<std::function<void(TSTransactionParameters&)>>("change");
        QTest::addColumn<bool>("accepted");
        using P = TSTransactionParameters&;
        // Both flags are set so that the pool id and the representative are really used. An id
        // that is not needed is not checked, as the DT_Withdraw row shows.
        const auto delegate = static_cast<TSInfo::DelegationTaskE>(TSInfo::DT_Delegate | TSInfo::DT_DelegateRep);
        // 56 hexadecimal digits, the 28 bytes that fill the field; the rows below spoil it in
        // different ways.
        const QString pool = QStringLiteral("0f292fcaa02b8b2f9b3c8f9fd8e0bb21abedb692a6d5058df3ef2735");
        const int bitcoin = TSInfo::WT_bitCoin, cardano = TSInfo::WT_cardano, stellar = TSInfo::WT_stellar;
        const auto row = [](const char* name, int type, std::function<void(P)> change, bool accepted) {
            QTest::newRow(name) << type << change << accepted;
        };

        // Nothing is changed here: the wallet type alone must make the build refuse.
        row("unhandled family 0x160000", 0x160000, [](P) {}, false);
        row("any wallet type", TSInfo::WT_any_walletType, [](P) {}, false);

        // Pool ids and representatives: hexadecimal that fits, or nothing.
        row("pool id of 29 bytes", cardano, [=](P p) {
            p.cardano()->setDelegation(delegate);
            p.cardano()->setPoolHash(pool + QStringLiteral("00"));
        }, false);
        // Two digits are replaced, so the length is still right and only the letters can be the
        // reason.
        row("pool id with letters beyond hex", cardano, [=](P p) {
            p.cardano()->setDelegation(delegate);
            p.cardano()->setPoolHash(QStringLiteral("zz") + pool.mid(2));
        }, false);
        row("pool id as bech32", cardano, [=](P p) {
            p.cardano()->setDelegation(delegate);
            p.cardano()->setPoolHash(QStringLiteral("pool1pu5jlj4q9w9jlxeu370asz9ls4dhdfa6jy6k2tdq5a0h5fxzs5"));
        }, false);
        // 55 digits leave half a byte over.
        row("pool id of odd length", cardano, [=](P p) {
            p.cardano()->setDelegation(delegate);
            p.cardano()->setPoolHash(pool.left(55));
        }, false);
        // 1 + 28 + 1 bytes, one more than the 29-byte field.
        row("representative of 30 bytes", cardano, [=](P p) {
            p.cardano()->setDelegation(delegate);
            p.cardano()->setPoolHash(pool);
            p.cardano()->setDelegatedRep(QStringLiteral("00") + pool + QStringLiteral("00"));
        }, false);
        row("unused pool id need not fit", cardano, [=](P p) {
            p.cardano()->setDelegation(TSInfo::DT_Withdraw);
            p.cardano()->setPoolHash(pool + QStringLiteral("zz"));
        }, true);

        // Memos: ASCII, without NUL; the length is the library's to check.
        row("memo with a Latin-1 letter", stellar, [](P p) { p.stellar()->setMemo(QStringLiteral("café")); },
            false);
        row("memo beyond Latin-1", stellar, [](P p) { p.stellar()->setMemo(QStringLiteral("Ω 42")); }, false);
        // The request's text ends at the first NUL, so this memo would go out as "12" and lose its
        // "34" unnoticed.
        row("memo with a NUL", stellar, [](P p) { p.stellar()->setMemo(QStringLiteral("12").append(QChar(0)).append(QStringLiteral("34"))); }, false);
        // Length alone is no reason to refuse a memo here.
        row("memo of 28 ASCII characters", stellar, [](P p) { p.stellar()->setMemo(QString(28, QLatin1Char('m'))); }, true);
        row("EOS memo", TSInfo::WT_eos, [](P p) { p.eos()->setMemo(QStringLiteral("naïve")); }, false);
        row("BNB memo", TSInfo::WT_bnb, [](P p) { p.bnb()->setMemo(QStringLiteral("€")); }, false);
        row("Crypto.org memo", TSInfo::WT_cryptoOrg, [](P p) { p.cryptoOrg()->setMemo(QStringLiteral("→")); },
            false);

        // Texts of fixed fields that would be cut.
        row("destination of 129 characters", TSInfo::WT_ripple,
            [](P p) { p.ripple()->setDestination(QString(129, QLatin1Char('r'))); }, false);
        // The longest destination that still goes in, next to the 129 characters refused above.
        row("destination of 128 characters", TSInfo::WT_ripple,
            [](P p) { p.ripple()->setDestination(QString(128, QLatin1Char('r'))); }, true);
        row("BNB symbol of 16 characters", TSInfo::WT_bnb,
            [](P p) { p.bnb()->setCurrencyAddress(QStringLiteral("ABCDEFGHIJKL-123")); }, false);
        row("IBC denomination", TSInfo::WT_cryptoOrg, [](P p) {
            p.cryptoOrg()->setCurrencyAddress(
                QStringLiteral("ibc/27394FB092D2ECCD56123C74F36E4C1F926001CEADA9CA97EA622B25F41E5EB2"));
        }, false);
        row("Cardano token id of 129 characters", cardano,
            [](P p) { p.cardano()->setCurrencyAddress(QString(129, QLatin1Char('a'))); }, false);
        // Only the id is too long; the coin's other values would pass.
        row("coin id of 96 characters", bitcoin, [](P p) {
            p.bitcoin()->setUnspentOutputs({{QString(96, QLatin1Char('f')), 0, uint256_t(1ULL), QStringLiteral("1A"), 2}});
        }, false);
        // The id has an ordinary length of 64 here, which leaves the address as the reason.
        row("coin address of 129 characters", bitcoin, [](P p) {
            p.bitcoin()->setUnspentOutputs({{QString(64, QLatin1Char('f')), 0, uint256_t(1ULL), QString(129, QLatin1Char('b')), 2}});
        }, false);

        // Numbers wider than their fields.
        row("fee of 2^64 + 1", bitcoin, [](P p) {
            p.bitcoin()->setFee(TSAmount(uint256_t("0x10000000000000001")));
        }, false);
        row("nonce of 2^64", TSInfo::WT_ethereum, [](P p) {
            p.ethereum()->setNonce(TSAmount(uint256_t("0x10000000000000000")));
        }, false);
        // The largest number that fits. It equals the value used for an unset nonce and is
        // accepted all the same.
        row("nonce of 2^64 - 1", TSInfo::WT_ethereum, [](P p) {
            p.ethereum()->setNonce(TSAmount(uint256_t("0xffffffffffffffff")));
        }, true);

        // A Solana mint that is no mint: not SOL in the token's place.
        row("mint of 31 bytes", TSInfo::WT_solana, [](P p) {
            p.solana()->setCurrencyAddress(QStringLiteral("7DUeBUtEcb7nujVZRJmeBju3X1mo6PpnWNtJ9EBhdY"));
        }, false);
        row("mint of 33 bytes", TSInfo::WT_solana, [](P p) {
            p.solana()->setCurrencyAddress(QStringLiteral("3gg7zkoxVU7JxPZJKyGXwMsAZSsgimSpEP8aqGiFJNa7r"));
        }, false);
    }

    void refusedValues()
    {
        QFETCH(int, walletType);
        QFETCH(std::function<void(TSTransactionParameters&)>, change);
        QFETCH(bool, accepted);

        TSTransactionParameters parameters;
        change(parameters);
        // Remembered because taking the values can turn the type into a token transfer. With a
        // mint that does not decode, the object must stay as it was.
        const TSInfo::SolFunctionE typeBefore = parameters.solana()->type();
        const TSTransactionParameters::Values taken = *TSLib::takeTransactionParameters(WT(walletType), &parameters);
        QCOMPARE(parameters.solana()->type(), typeBefore);

        transactionOutputS output;
        // Filled with a byte other than 0, so a stray write of zeros would show. The padding gets
        // a defined value too, which the comparison of raw bytes needs.
        std::memset(&output, 0x5A, sizeof output);
        generateTransactionParameters record;
        std::memset(&record, 0xA5, sizeof record);
        // Set after the fill, which would overwrite it, and before the snapshot, so the pointer
        // itself is compared as well.
        record.bitcoin.outputs = &output;
        const QByteArray recordBefore = bytesOf(&record, sizeof record);
        const QByteArray outputBefore = bytesOf(&output, sizeof output);
        // One letter in each buffer makes both clearing and filling visible.
        QByteArray texts("t"), inputs("i"), callData("c");

        const bool filled =
            TSLib::prepareGenerateTransactionParameters(WT(walletType), taken, &record, texts, inputs, callData);
        QCOMPARE(filled, accepted);
        // An accepted build has filled the record, so the checks for an unchanged one apply to
        // refusals only.
        if (accepted)
            return;
        QVERIFY(bytesOf(&record, sizeof record) == recordBefore);
        QVERIFY(bytesOf(&output, sizeof output) == outputBefore);
        QCOMPARE(texts, QByteArray("t"));
        QCOMPARE(inputs, QByteArray("i"));
        QCOMPARE(callData, QByteArray("c"));
    }
};

// Supplies main() with an application object, which the thread test needs for its event handling.
// The .moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestMarshalling)
#include "tst_marshalling.moc"

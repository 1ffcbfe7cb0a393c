#!/usr/bin/env node
// Writes ripple_ledger_payments.json: signed XRP Payments made and identified
// by the XRP Ledger's own JavaScript libraries, not by our code.
//
//   - ripple-binary-codec 2.11.0: the binary form (encode), the bytes signed
//     (encodeForSigning, prefix "STX\0") and the transaction id
//     (hashes.transactionID: SHA-512Half of "TXN\0" and the signed bytes).
//   - ripple-keypairs 3.1.0: a secp256k1 key from a fixed seed and its
//     signature (RFC 6979 nonces, so a new run writes the same file).
//
// The Payments hold fields that the wallet's own builder never writes: Memos
// (behind Destination), a long MemoData (two-byte length), CredentialIDs,
// SourceTag and InvoiceID (between the fields it does write), and a
// multi-signed one without TxnSignature. "decoded" is the codec's reading of
// the bytes, for whoever reads the fixture.
//
// Run once, outside the source tree for the packages:
//   mkdir -p /tmp/xrp-fixtures && cd /tmp/xrp-fixtures &&
//     npm install ripple-binary-codec@2.11.0 ripple-keypairs@3.1.0
//   NODE_PATH=/tmp/xrp-fixtures/node_modules node ripple_ledger_payments.js > ripple_ledger_payments.json
"use strict";

const codec = require("ripple-binary-codec");
const { transactionID } = require("ripple-binary-codec/dist/hashes");
const keypairs = require("ripple-keypairs");

const seed = keypairs.generateSeed({ entropy: Uint8Array.from({ length: 16 }, (_, i) => i + 1), algorithm: "ecdsa-secp256k1" });
const key = keypairs.deriveKeypair(seed);
const account = keypairs.deriveAddress(key.publicKey);
// The genesis account, as the XRP Ledger's "Special Addresses" list gives it.
const destination = "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh";

function hex(text) {
    return Buffer.from(text, "utf8").toString("hex").toUpperCase();
}

const base = {
    TransactionType: "Payment",
    Flags: 0x80000000,
    Sequence: 77,
    Amount: "1500000",
    Fee: "12",
    Account: account,
    Destination: destination,
};

const cases = [
    ["tag_and_last_ledger", { DestinationTag: 42, LastLedgerSequence: 90000000 }],
    ["memo", { Memos: [{ Memo: { MemoType: hex("text/plain"), MemoData: hex("invoice 2024-117") } }] }],
    ["tag_and_two_memos", {
        DestinationTag: 7,
        Memos: [
            { Memo: { MemoType: hex("client"), MemoData: hex("a"), MemoFormat: hex("text/plain") } },
            { Memo: { MemoData: hex("second") } },
        ],
    }],
    ["long_memo", { Memos: [{ Memo: { MemoData: hex("x".repeat(300)) } }] }],
    ["memo_and_credentials", {
        Memos: [{ Memo: { MemoData: hex("kyc") } }],
        CredentialIDs: ["4D3F0E1B2C5A69788796A5B4C3D2E1F00112233445566778899AABBCCDDEEFF0"],
    }],
    ["source_tag", { SourceTag: 9 }],
    ["invoice_id", { InvoiceID: "6F1DFD1D0FE8A32E40E1F2C05CF1C15545BAB56B617F9C6C2D63A6B704BEF59B" }],
];

function signed(name, extra) {
    const tx = Object.assign({}, base, extra, { SigningPubKey: key.publicKey });
    tx.TxnSignature = keypairs.sign(codec.encodeForSigning(tx), key.privateKey);
    const blob = codec.encode(tx);
    return { name, signed: blob, id: transactionID(Buffer.from(blob, "hex")).toHex(), decoded: codec.decode(blob) };
}

const payments = cases.map(([name, extra]) => signed(name, extra));

// Multi-signed: an empty SigningPubKey and a Signers array, no TxnSignature.
{
    const tx = Object.assign({}, base, { SigningPubKey: "" });
    tx.Signers = [{
        Signer: {
            Account: account,
            SigningPubKey: key.publicKey,
            TxnSignature: keypairs.sign(codec.encodeForMultisigning(tx, account), key.privateKey),
        },
    }];
    const blob = codec.encode(tx);
    payments.push({ name: "multi_signed", signed: blob, id: transactionID(Buffer.from(blob, "hex")).toHex(),
                    decoded: codec.decode(blob) });
}

for (const p of payments) {
    if (codec.encode(codec.decode(p.signed)) !== p.signed)
        throw new Error(p.name + ": the codec does not read its own bytes back");
}

process.stdout.write(JSON.stringify({ account, publicKey: key.publicKey, payments }, null, 2) + "\n");

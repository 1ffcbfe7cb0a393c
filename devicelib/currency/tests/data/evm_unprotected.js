#!/usr/bin/env node
// Writes evm_unprotected.json: legacy EVM transactions signed without a chain
// id (before EIP-155, v = 27 or 28), made and read by ethers 6.17.0, not by
// our code.
//
//   - "signed": transactions signed by ethers' Wallet with the key of EIP-155's
//     example (0x4646...46): chain id 0 (no replay protection), once with
//     v = 27 and once with v = 28, and an EIP-155 one of chain 1 beside them.
//     "chainId" is ethers' reading of the signed bytes (Transaction.from);
//     "hash" is its transaction hash (Keccak-256 of the bytes).
//   - "v": the first of them with v replaced by other values, and ethers'
//     reading of each (Transaction.from): the chain id, 0 for 27 and 28 and
//     (v - 35) / 2 from 37 on, or "refused" for every other v (35 and 36, the
//     EIP-155 form of chain id 0, included).
//
// Run once, outside the source tree for the package:
//   mkdir -p /tmp/evm-fixtures && cd /tmp/evm-fixtures && npm install ethers@6.17.0
//   NODE_PATH=/tmp/evm-fixtures/node_modules node evm_unprotected.js > evm_unprotected.json
"use strict";

const { Wallet, Transaction, decodeRlp, encodeRlp, toBeArray, hexlify } = require("ethers");

const wallet = new Wallet("0x" + "46".repeat(32));

async function sign(chainId, nonce) {
    const raw = await wallet.signTransaction({
        type: 0,
        chainId,
        nonce,
        gasPrice: 20000000000n,
        gasLimit: 21000n,
        to: "0x" + "35".repeat(20),
        value: 10n ** 18n,
        data: "0x",
    });
    const tx = Transaction.from(raw);
    return {
        raw: raw.slice(2),
        v: Number(BigInt(decodeRlp(raw)[6])),
        chainId: Number(tx.chainId),
        hash: tx.hash.slice(2),
        from: tx.from,
        nonce,
    };
}

async function main() {
    // The parity of the signature decides v; the nonce changes it.
    const unprotected = {};
    for (let nonce = 9; !(unprotected[27] && unprotected[28]); ++nonce) {
        const t = await sign(0, nonce);
        if (t.chainId !== 0)
            throw new Error("ethers read chain id " + t.chainId);
        unprotected[t.v] = unprotected[t.v] || t;
    }
    const signed = [
        Object.assign({ name: "unprotected_v27" }, unprotected[27]),
        Object.assign({ name: "unprotected_v28" }, unprotected[28]),
        Object.assign({ name: "eip155_chain_1" }, await sign(1, 9)),
    ];

    const fields = decodeRlp("0x" + unprotected[27].raw);
    const variants = [];
    for (const v of [0, 1, 2, 26, 27, 28, 29, 30, 33, 34, 35, 36, 37, 38, 0xff, 0x7fffffff]) {
        const changed = fields.slice();
        changed[6] = v === 0 ? "0x" : hexlify(toBeArray(v));
        const raw = encodeRlp(changed);
        let chainId;
        try {
            chainId = Number(Transaction.from(raw).chainId);
        } catch (e) {
            chainId = "refused";
        }
        variants.push({ v, raw: raw.slice(2), chainId });
    }
    process.stdout.write(JSON.stringify({ signed, v: variants }, null, 2) + "\n");
}

main().catch((e) => {
    console.error(e);
    process.exit(1);
});

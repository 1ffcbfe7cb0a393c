// Signed EVM transactions for eth_sendRawTransaction, made outside the
// program: each signed with EIP-155's example key (0x46 repeated 32 times,
// the account 0x9d8a62f656a8d1615c1294fd71e9cfb3e4855a4f) by @noble/curves'
// secp256k1 (1.8) over the Keccak-256 of @noble/hashes (1.7), the fields
// written as RLP by the few lines below. Two are transactions a node takes
// (ox 0.9, a third library, reads them back to the values and the sender
// here); the others are signed as they stand and yet no transaction a node
// reads: an integer field wider than a node takes or with leading zero
// bytes, a length not told in its shortest form, an access list that is no
// list.
//
// Run outside the work tree:
//   npm install @noble/curves@1.8 @noble/hashes@1.7 ox@0.9
//   node raw_transactions.js > raw_transactions.json
const assert = require('assert');
const { secp256k1 } = require('@noble/curves/secp256k1');
const { keccak_256 } = require('@noble/hashes/sha3');

const key = Buffer.from('46'.repeat(32), 'hex');
const signer = '0x9d8a62f656a8d1615c1294fd71e9cfb3e4855a4f';
const hex = (b) => Buffer.from(b).toString('hex');

function header(base, length) {
  if (length <= 55) return Buffer.from([base + length]);
  const bytes = [];
  for (let rest = length; rest > 0; rest = Math.floor(rest / 256)) bytes.unshift(rest & 255);
  return Buffer.from([base + 55 + bytes.length, ...bytes]);
}
// An array is a list; { raw } is an item's encoding as given; a Buffer is a
// string in its shortest encoding.
function rlp(item) {
  if (Array.isArray(item)) {
    const payload = Buffer.concat(item.map(rlp));
    return Buffer.concat([header(0xc0, payload.length), payload]);
  }
  if (item.raw) return item.raw;
  if (item.length === 1 && item[0] < 0x80) return item;
  return Buffer.concat([header(0x80, item.length), item]);
}
const num = (n) => {
  const bytes = [];
  for (let v = BigInt(n); v > 0n; v >>= 8n) bytes.unshift(Number(v & 255n));
  return Buffer.from(bytes);
};
const zeros = (n) => Buffer.alloc(n);
const to = Buffer.from('35'.repeat(20), 'hex');
const eth = num(10n ** 18n);
const none = Buffer.alloc(0);

// EIP-155: nonce, gas price, gas, to, value, data; chain 1.
function legacy(fields) {
  const signature = secp256k1.sign(keccak_256(rlp([...fields, num(1), num(0), num(0)])), key);
  return hex(rlp([...fields, num(37 + signature.recovery), num(signature.r), num(signature.s)]));
}
// EIP-1559: chain, nonce, tip, fee cap, gas, to, value, data, access list.
function feeMarket(fields) {
  const signature = secp256k1.sign(keccak_256(Buffer.concat([Buffer.from([2]), rlp(fields)])), key);
  return '02' + hex(rlp([...fields, num(signature.recovery), num(signature.r), num(signature.s)]));
}
const gas = [num(9), num(20000000000n), num(21000), to];
const market = (chain, tip, cap, value, list) => [chain, num(9), tip, cap, num(21000), to, value, none, list];
const tip = num(2000000000n);
const cap = num(20000000000n);
const out = {
  eip1559_one_eth: feeMarket(market(num(1), tip, cap, eth, [])),
  legacy_value_2p256_minus_1: legacy([...gas, num(2n ** 256n - 1n), none]),
  legacy_value_2p256_plus_1: legacy([...gas, num(2n ** 256n + 1n), none]),
  legacy_value_40_ff: legacy([...gas, Buffer.alloc(40, 0xff), none]),
  legacy_value_33_leading_zeros_1eth: legacy([...gas, Buffer.concat([zeros(25), eth]), none]),
  legacy_value_leading_zero: legacy([...gas, Buffer.concat([zeros(1), eth]), none]),
  legacy_value_zero_byte: legacy([...gas, zeros(1), none]),
  legacy_nonce_leading_zero: legacy([Buffer.from([0, 9]), num(20000000000n), num(21000), to, eth, none]),
  legacy_gas_price_33: legacy([num(9), Buffer.concat([Buffer.from([1]), zeros(32)]), num(21000), to, eth, none]),
  legacy_gas_9_bytes: legacy([num(9), num(20000000000n), Buffer.concat([Buffer.from([1]), zeros(8)]), to, eth, none]),
  legacy_nonce_single_byte_long_form: legacy([{ raw: Buffer.from([0x81, 0x09]) }, num(20000000000n), num(21000), to, eth, none]),
  legacy_value_long_size_form: legacy([...gas, { raw: Buffer.concat([Buffer.from([0xb8, 0x08]), eth]) }, none]),
  eip1559_value_33: feeMarket(market(num(1), tip, cap, num(2n ** 256n + 1n), [])),
  eip1559_chain_leading_zero: feeMarket(market(Buffer.from([0, 1]), tip, cap, eth, [])),
  eip1559_max_fee_33: feeMarket(market(num(1), tip, Buffer.concat([Buffer.from([1]), zeros(32)]), eth, [])),
  eip1559_access_list_not_list: feeMarket(market(num(1), tip, cap, eth, none)),
};

(async () => {
  const { TransactionEnvelopeEip1559, TransactionEnvelopeLegacy, Secp256k1 } = await import('ox');
  const read = TransactionEnvelopeEip1559.deserialize('0x' + out.eip1559_one_eth);
  assert.strictEqual(read.value, 10n ** 18n);
  assert.strictEqual(read.chainId, 1);
  const payload = TransactionEnvelopeEip1559.getSignPayload(read);
  assert.strictEqual(Secp256k1.recoverAddress({ payload, signature: read }).toLowerCase(), signer);
  const widest = TransactionEnvelopeLegacy.deserialize('0x' + out.legacy_value_2p256_minus_1);
  assert.strictEqual(widest.value, 2n ** 256n - 1n);
  const legacyPayload = TransactionEnvelopeLegacy.getSignPayload(widest);
  assert.strictEqual(Secp256k1.recoverAddress({ payload: legacyPayload, signature: widest }).toLowerCase(), signer);
  console.log(JSON.stringify(out, null, 1));
})();

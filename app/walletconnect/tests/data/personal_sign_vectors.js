// The bytes that a site's own library signs and verifies for a personal_sign
// or eth_sign message, and their EIP-191 digest, made with MetaMask's
// @metamask/eth-sig-util (7.x) and @ethereumjs/util. The program must hand
// the device exactly these bytes: the device prefixes them with
// "\x19Ethereum Signed Message:\n" and their length (EIP-191, version 0x45)
// and signs the Keccak-256 of that, which is the digest here.
//
// It also checks that eth-sig-util hashes the typed data of
// eip712_vectors.json (made by an encoder of our own) to the same domain
// separators and message hashes.
//
// Run outside the work tree:
//   npm install @metamask/eth-sig-util@7
//   node personal_sign_vectors.js > personal_sign_vectors.json
const assert = require('assert');
const path = require('path');
const { personalSign, recoverPersonalSignature, TypedDataUtils, SignTypedDataVersion } = require('@metamask/eth-sig-util');
// The reader personalSign itself uses (not among the package's exports).
const { legacyToBuffer } = require(path.join(path.dirname(require.resolve('@metamask/eth-sig-util')), 'utils.js'));
const { hashPersonalMessage } = require('@ethereumjs/util');

const messages = [
  '0xdeadbeaf',            // the WalletConnect Ethereum RPC reference's example
  '0x48656c6c6f',          // "Hello" as hex
  '48656c6c6f',            // ten characters: no "0x", so not hex
  'Hello',                 // five bytes, never hex with letters skipped
  '0xabc',                 // an odd count of digits gets a leading zero
  '0x',                    // no bytes
  '0xzz',                  // not hex after "0x": the text itself
  '0X4142',                // only a lower-case "0x" marks hex
  'Grüße, 東京',           // UTF-8
  '0x4869000a',            // hex with a zero byte
];

// Any key: the signature only shows that the digest is the one signed.
const privateKey = Buffer.alloc(32, 0x11);
const out = messages.map((message) => {
  const bytes = legacyToBuffer(message);
  const signature = personalSign({ privateKey, data: message });
  return {
    message,
    bytes: bytes.toString('hex'),
    digest: hashPersonalMessage(bytes).toString('hex'),
    signature,
    signer: recoverPersonalSignature({ data: message, signature }),
  };
});

for (const v of require(path.join(__dirname, 'eip712_vectors.json'))) {
  const typed = JSON.parse(v.typedData);
  assert.strictEqual(TypedDataUtils.eip712DomainHash(typed, SignTypedDataVersion.V4).toString('hex'), v.domainSeparator);
  assert.strictEqual(
    TypedDataUtils.hashStruct(typed.primaryType, typed.message, typed.types, SignTypedDataVersion.V4).toString('hex'),
    v.messageHash);
}

console.log(JSON.stringify(out, null, 1));

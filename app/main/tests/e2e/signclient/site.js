// Exists for the end-to-end tests only: a WalletConnect site made of the real
// @walletconnect/sign-client (pinned in package.json and package-lock.json),
// as a dApp's page uses it, for the whole-program walk walk-signclient.py.
//
//   NODE_PATH=<folder holding its node_modules> node site.js <relay url> <project id>
//
// The first line on stdout is the ready line {"ready": true}. Then one JSON
// request per line on stdin, {"id": n, "op": "...", ...}, each answered on
// one line {"id": n, "ok": true, "result": ...} or {"id": n, "ok": false,
// "error": "..."}, in the order they end (a request waits for nothing else):
//
//   connect {site, optionalNamespaces, clockShiftMs, siteName, siteUrl}
//                                  a fresh pairing proposing a session (on
//                                  Ethereum's main network unless the
//                                  namespaces are given) whose expiry is
//                                  shifted by clockShiftMs, as the site's
//                                  own clock is off; its link. The name and
//                                  address a site first named "x" is made
//                                  with are its metadata
//   approval {site}                the session once the wallet approved: {topic, accounts,
//                                  namespaces (as settled)}
//   proposalOutcome {site, timeoutMs}
//                                  the latest proposal: {proposalId, pairingTopic,
//                                  sessions (how many the site holds), and
//                                  once it settled session {topic, accounts}
//                                  or error {code, message}}
//   sessionEnded {site, timeoutMs} once the site's session was deleted by the
//                                  wallet: {message}, the wc_sessionDelete it
//                                  read as raw text; {} while it lasts
//   request {site, method, params, chainId, expiry, clockShiftMs, rpcId}
//                                  request() sent with the site's clock shifted
//                                  by clockShiftMs while it is made (its
//                                  expiryTimestamp moves with it) and, with
//                                  rpcId, that id for it; its id
//   outcome {rpcId, timeoutMs}        how request() settled: {result} or {error}
//                                  ({code, message}); {} while unsettled
//   unservedRequest {site, method, params, chainId}
//                                  a session request sent past request()'s own
//                                  checks (a method outside the session);
//                                  its id (the outcome as for request)
//   replies {rpcId}                every decrypted message the site heard with
//                                  that id, as the raw text it read
//   extend {site} / update {site}  how the call's acknowledgement settled,
//                                  {resolved, result} or {error}; {} when it
//                                  did not within timeoutMs
//   disconnect {site}              the site ends its session
//
// "site" names one of several clients (default "a"), each a site of its own.
// TS_SIGNCLIENT_LOG sets the clients' log level ("debug", "trace"); their log
// goes to stderr.
// The relay takes no pings from this site's side: the client's stalled-relay
// timer, which ends a connection that heard no ping for 35 s, is set beyond
// the test's time.

"use strict";

const readline = require("readline");
const { SignClient } = require("@walletconnect/sign-client");
const utils = require("@walletconnect/utils");
const { pino } = require("@walletconnect/logger");
// The module object the sign client calls payloadId through.
const jsonrpcFormat = require("@walletconnect/jsonrpc-utils");

const [relayUrl, projectId] = process.argv.slice(2);

// Storage in memory: each run starts as a fresh browser profile, and writes
// nothing to the working folder.
class MemoryStorage {
  constructor() { this.items = new Map(); }
  async getKeys() { return [...this.items.keys()]; }
  async getEntries() { return [...this.items.entries()]; }
  async getItem(key) { return this.items.get(key); }
  async setItem(key, value) { this.items.set(key, value); }
  async removeItem(key) { this.items.delete(key); }
}

const clients = new Map();  // site name -> {client, approval, session}
const outcomes = new Map(); // request id -> {result} | {error}
const heard = [];           // {topic, text}: raw decrypted texts

function write(line) { process.stdout.write(JSON.stringify(line) + "\n"); }

function errorOf(e) {
  if (e && typeof e === "object" && "code" in e) return { code: e.code, message: e.message };
  return { message: String(e && e.message ? e.message : e) };
}

async function site(name, metadata) {
  name = name || "a";
  if (clients.has(name)) return clients.get(name);
  const client = await SignClient.init({
    projectId, relayUrl,
    // Its log goes to stderr, the test's log; stdout carries the lines alone.
    logger: pino({ level: process.env.TS_SIGNCLIENT_LOG || "silent" }, pino.destination(2)),
    telemetryEnabled: false, storage: new MemoryStorage(),
    // A core of its own, as each site's page has: clients on one core each
    // read every message of the others, and the sign client leaves the
    // rejection of a delete for a session it does not know unhandled,
    // which ends the process.
    customStoragePrefix: "walk-site-" + name,
    metadata: { name: (metadata && metadata.name) || "Sign Client Site " + name.toUpperCase(),
                description: "A dApp of the walk",
                url: (metadata && metadata.url) || "https://site-" + name + ".example", icons: [] },
  });
  const relayer = client.core.relayer;
  relayer.heartBeatTimeout = 3600 * 1000;
  relayer.resetPingTimeout();
  // Every message as its text before the client reads it as JSON, which
  // keeps no id beyond a double's digits.
  const crypto = client.core.crypto;
  const decode = crypto.decode.bind(crypto);
  crypto.decode = async (topic, encoded, options) => {
    const payload = await decode(topic, encoded, options);
    try {
      const symKey = crypto.keychain.get(topic);
      heard.push({ topic, text: utils.decrypt({ symKey, encoded, encoding: options && options.encoding }) });
    } catch (e) {
      heard.push({ topic, text: "(undecryptable: " + e.message + ")" });
    }
    return payload;
  };
  const entry = { client, approval: null, session: null, proposal: null, settled: null, deleted: null };
  client.on("session_delete", ({ topic }) => {
    if (entry.session && entry.session.topic === topic) entry.deleted = topic;
  });
  clients.set(name, entry);
  return entry;
}

const NAMESPACES = {
  eip155: { chains: ["eip155:1"],
            methods: ["personal_sign", "eth_signTypedData_v4", "eth_sendTransaction", "eth_signTransaction",
                      "eth_sendRawTransaction"],
            events: ["chainChanged", "accountsChanged"] },
};

function waitFor(promise, timeoutMs) {
  return Promise.race([promise.then((result) => ({ resolved: true, result }), (e) => ({ error: errorOf(e) })),
                       new Promise((done) => setTimeout(() => done({}), timeoutMs))]);
}

// Runs `make` (a connect()) with the expiries computed after its pairing is
// made shifted by clockShiftMs: the proposal's expiryTimestamp, and the
// site's own record of when the proposal expires, as a site whose clock is
// off computes them. The pairing keeps its real expiry, so that the site
// still reads what the wallet answers on it.
async function shiftedProposal(entry, make, clockShiftMs) {
  if (!clockShiftMs) return make();
  const pairing = entry.client.core.pairing;
  const realCreate = pairing.create;
  const realCalcExpiry = utils.calcExpiry;
  pairing.create = async (...args) => {
    const made = await realCreate.apply(pairing, args);
    utils.calcExpiry = (ttl, now) => realCalcExpiry(ttl, now) + Math.round(clockShiftMs / 1000);
    return made;
  };
  try {
    return await make();
  } finally {
    pairing.create = realCreate;
    utils.calcExpiry = realCalcExpiry;
  }
}

function topicOf(uri) { return /^wc:([0-9a-f]+)@/.exec(uri)[1]; }

// Runs `make` with Date.now shifted and, with `id`, payloadId's next answer
// that id, until the client tells that the request went out.
async function sent(entry, make, clockShiftMs, id) {
  const realNow = Date.now;
  const realPayloadId = jsonrpcFormat.payloadId;
  if (clockShiftMs) Date.now = () => realNow() + clockShiftMs;
  if (id !== undefined) {
    jsonrpcFormat.payloadId = () => {
      jsonrpcFormat.payloadId = realPayloadId;
      return id;
    };
  }
  try {
    const going = new Promise((resolve) => entry.client.once("session_request_sent", (e) => resolve(e.id)));
    const settled = make();
    const sentId = await Promise.race([going, settled.then(() => undefined, (e) => { throw e; })]);
    return { sentId, settled };
  } finally {
    Date.now = realNow;
    jsonrpcFormat.payloadId = realPayloadId;
  }
}

const ops = {
  async connect(cmd) {
    const entry = await site(cmd.site, { name: cmd.siteName, url: cmd.siteUrl });
    const { uri, approval } = await shiftedProposal(
      entry, () => entry.client.connect({ optionalNamespaces: cmd.optionalNamespaces || NAMESPACES }),
      cmd.clockShiftMs);
    const pairingTopic = topicOf(uri);
    const proposal = entry.client.proposal.getAll().find((p) => p.pairingTopic === pairingTopic);
    entry.proposal = { proposalId: proposal ? proposal.id : null, pairingTopic };
    entry.settled = null;
    entry.approval = approval();
    entry.approval.then(
      (session) => {
        entry.session = session;
        const eip155 = session.namespaces.eip155;
        entry.settled = { session: { topic: session.topic, accounts: eip155 ? eip155.accounts : [] } };
      },
      (e) => { entry.settled = { error: errorOf(e) }; });
    return uri;
  },
  async proposalOutcome(cmd) {
    const entry = await site(cmd.site);
    const end = Date.now() + (cmd.timeoutMs || 20000);
    while (!entry.settled && Date.now() < end) await new Promise((done) => setTimeout(done, 50));
    return { ...entry.proposal, ...(entry.settled || {}), sessions: entry.client.session.getAll().length };
  },
  async sessionEnded(cmd) {
    const entry = await site(cmd.site);
    const end = Date.now() + (cmd.timeoutMs || 20000);
    while (!entry.deleted && Date.now() < end) await new Promise((done) => setTimeout(done, 50));
    if (!entry.deleted) return {};
    const request = heard.find((h) => h.topic === entry.deleted && /"method"\s*:\s*"wc_sessionDelete"/.test(h.text));
    return { message: request ? request.text : "" };
  },
  async approval(cmd) {
    const entry = await site(cmd.site);
    const session = await entry.approval;
    entry.session = session;
    return { topic: session.topic, accounts: session.namespaces.eip155.accounts, namespaces: session.namespaces };
  },
  async request(cmd) {
    const entry = await site(cmd.site);
    const { sentId, settled } = await sent(entry, () => entry.client.request({
      topic: entry.session.topic, chainId: cmd.chainId || "eip155:1", expiry: cmd.expiry,
      request: { method: cmd.method, params: cmd.params } }), cmd.clockShiftMs, cmd.rpcId);
    settled.then((result) => outcomes.set(sentId, { result }), (e) => outcomes.set(sentId, { error: errorOf(e) }));
    return sentId;
  },
  async unservedRequest(cmd) {
    const entry = await site(cmd.site);
    const engine = entry.client.engine;
    const id = jsonrpcFormat.payloadId();
    engine.events.once(utils.engineEvent("session_request", id), ({ error, result }) =>
      outcomes.set(id, error ? { error: errorOf(error) } : { result }));
    await engine.sendRequest({
      topic: entry.session.topic, method: "wc_sessionRequest", clientRpcId: id,
      relayRpcId: jsonrpcFormat.getBigIntRpcId().toString(), throwOnFailedPublish: true,
      params: { request: { method: cmd.method, params: cmd.params, expiryTimestamp: utils.calcExpiry(300) },
                chainId: cmd.chainId || "eip155:1" } });
    return id;
  },
  async outcome(cmd) {
    const end = Date.now() + (cmd.timeoutMs || 20000);
    while (!outcomes.has(cmd.rpcId) && Date.now() < end) await new Promise((done) => setTimeout(done, 50));
    return outcomes.get(cmd.rpcId) || {};
  },
  async replies(cmd) {
    const mark = new RegExp('"id"\\s*:\\s*' + String(cmd.rpcId) + "(?![0-9.eE])");
    return heard.map((h) => h.text).filter((text) => mark.test(text) && /"(result|error)"\s*:/.test(text));
  },
  async extend(cmd) {
    const entry = await site(cmd.site);
    const { acknowledged } = await entry.client.extend({ topic: entry.session.topic });
    return waitFor(acknowledged(), cmd.timeoutMs || 20000);
  },
  async update(cmd) {
    const entry = await site(cmd.site);
    const { acknowledged } = await entry.client.update({ topic: entry.session.topic,
                                                         namespaces: entry.session.namespaces });
    return waitFor(acknowledged(), cmd.timeoutMs || 20000);
  },
  async disconnect(cmd) {
    const entry = await site(cmd.site);
    await entry.client.disconnect({ topic: entry.session.topic, reason: utils.getSdkError("USER_DISCONNECTED") });
    return true;
  },
};

async function serve(cmd) {
  try {
    const op = ops[cmd.op];
    if (!op) throw new Error("unknown op: " + cmd.op);
    write({ id: cmd.id, ok: true, result: await op(cmd) });
  } catch (e) {
    write({ id: cmd.id, ok: false, error: String(e && e.stack ? e.stack : e) });
  }
}

// A proposal left unanswered for its five minutes rejects, past the
// approval the site waits on, a second promise no one holds, which ends
// the process; on a slow machine a walk outlives one of its proposals. Such
// an expiry is only logged; any other unhandled rejection still ends the
// site.
process.on("unhandledRejection", (e) => {
  if (e && e.message === "Proposal expired") {
    process.stderr.write("site: a proposal expired unanswered\n");
    return;
  }
  throw e;
});

write({ ready: true });
const lines = readline.createInterface({ input: process.stdin });
lines.on("line", (line) => { if (line.trim()) serve(JSON.parse(line)); });
lines.on("close", () => process.exit(0));

#pragma once
// The simulated device: an in-process model of the maker's hardware wallet
// behind a fake hidapi (FakeHidapi.cpp provides hid_init, hid_enumerate,
// hid_open_path, hid_write, hid_read_timeout, hid_close, ... with hidapi
// 0.13's signatures). Tests link it in place of libhidapi; the real transport,
// channel and module code then talks to this model exactly as it would to a
// device, report by report.
//
// What the model speaks:
//   - 64-byte reports in the U2F HID layout: INIT (0x86) on the broadcast id
//     FF FF FF FF with an 8-byte nonce is answered with nonce, a fresh 4-byte
//     channel id and the CTAPHID version bytes (17 bytes); MSG (0x83) messages
//     of up to 7609 payload bytes are reassembled from their INIT and
//     continuation reports; protocol errors are answered with ERROR (0xBF)
//     reports (1 invalid command, 3 invalid length, 4 invalid sequence,
//     11 invalid channel).
//   - device messages: a leading zero byte, CLA 0x69, INS, P1 (messages still
//     to follow), P2, a big-endian data length, the optional marker 1D B9 and
//     the data; intermediate messages are acknowledged with 0x9000; replies
//     are data + big-endian status word, long replies go out as 0x6100 parts;
//     0x91CA pending replies carry an operation id that INS 0x40 polls;
//     INS 0x61 closes the channel.
//   - the encrypted session (INS 0x60): ECDH over secp256k1 with the device
//     family's private key, session key SHA-256(SHA-256(secret)), AES-256-CBC
//     with a zero IV per message and space padding; the challenge text must
//     decrypt correctly, the answer text goes back encrypted.
//   - JSON commands: per INS a scripted handler; every request is recorded
//     after decryption. Defaults: 0x00 firmware version, 0x01 available
//     space, 0x50 date and time (0x9000, no data), 0x20/0x22/0x41 uploads
//     (0x9000 per chunk); any other INS answers 0x6D00.
//
// Usage guide:
//
//   auto dev = sim::SimDevices::Plug();          // path "sim:1", "sim:2", ...
//   dev->SetReply(0x05, sim::SimReply::Ok(R"({"walletTypes":[...]})"));
//   dev->SetHandler(0x08, [](const sim::SimRequest& r) {
//       // r.Text() is the decrypted JSON request
//       return sim::SimReply::Pending(2, sim::SimReply::Ok(R"({"publicId":"..."})"));
//   });
//   ... drive the real module against dev->Path() ...
//   EXPECT_EQ(dev->RequestsFor(0x08).size(), 1u);
//   dev->Unplug();                                // reads and writes now fail (-1)
//   sim::SimDevices::Reset();                     // in TearDown: forget all devices
//
//   Faults, one-shot, matched against the next reply in order of injection:
//   dev->InjectFault({.kind = sim::SimFaultKind::Busy, .ins = 0x05, .count = 3});
//   dev->InjectFault({.kind = sim::SimFaultKind::NoReply, .ins = 0x40});
//   dev->InjectFault({.kind = sim::SimFaultKind::ErrorReport, .code = 6});
//
//   Reports: dev->HostReports() are the reports the host wrote (64 bytes each,
//   report id stripped), dev->DeviceReports() those the device sent, in order.
//   dev->InjectReport(bytes) puts any report in front of every open handle.
//
//   Time-outs: a read waits on a condition variable for its full time-out;
//   SimDevices::SetReadWaitLimit(20ms) caps the real wait of every read so
//   that "the reply never comes" tests run quickly.
//
// Thread safety: every member may be called from any thread; one handle may
// be read on one thread while written on another. Handlers run on the thread
// that wrote the request's last report, without the device's lock held, so
// they may call the control API (Unplug, InjectReport, ...). The device reads
// one host message at a time: a handler must not block or call hid_write.
// Replies are queued before that hid_write returns.
//
// Handles: each open handle receives every report the device sends (as
// hidraw does); a read takes the next one, whatever its channel. hid_close
// while another thread still reads the handle, or any use of a closed
// handle, is recorded in SimDevices::HandleViolations() (the handle is kept
// alive until the read returns, so the test sees the record, not a crash).
//
// The default device key is the test key of SimTestKeys.h; its public half is
// the device-family key of the test builds' maker configuration.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sim {

inline constexpr uint32_t kBroadcastChannel = 0xFFFFFFFF;
inline constexpr size_t kReportSize = 64;
inline constexpr size_t kMaxPayload = 57 + 128 * 59; // 7609

// One request as the device understood it, after reassembly and decryption.
struct SimRequest {
    uint32_t channelId = 0;      // the channel id bytes read little-endian
    uint8_t cla = 0;
    uint8_t ins = 0;
    std::vector<uint8_t> p1;     // P1 of each message of the request, in order
    uint8_t p2 = 0;
    bool marker = false;         // the last message carried 1D B9
    bool encrypted = false;      // the data travelled under the session key
    std::vector<uint8_t> data;   // plain data, encryption padding included
    // The data as text without the trailing space padding of the cipher.
    std::string Text() const;
};

// A handler's answer. status and data are the final result; with
// pendingPolls or holdPending the device first answers 0x91CA with an
// operation id and gives the result to a later poll (INS 0x40).
struct SimReply {
    uint16_t status = 0x9000;
    std::string data;            // JSON text or bytes; encrypted in a session
    bool raw = false;            // send data as-is even in a session
    int pendingPolls = 0;        // n > 0: polls 1..n-1 answer 0x91CA, poll n the result
    bool holdPending = false;    // polls answer 0x91CA until ReleasePending()

    static SimReply Ok(std::string json = {});
    static SimReply Status(uint16_t status, std::string data = {});
    static SimReply Pending(int polls, SimReply result);
    static SimReply Held(SimReply result);
};
// A handler may also answer 0x91CA itself (with raw data of any length) to
// script a malformed pending reply; no operation is then registered.

using SimHandler = std::function<SimReply(const SimRequest&)>;

// Report-level faults. Each is used once, by the first reply it matches.
enum class SimFaultKind {
    StrayReportFirst,    // `count` copies of the reply's first report on another channel id come first
    OtherChannel,        // the whole reply goes out on another channel id
    BadSequence,         // continuation report number `count` carries `count` + 1
    ErrorReport,         // an ERROR report with `code` instead of the reply
    ShortErrorReport,    // an ERROR report of exactly 7 bytes (no code byte) instead of the reply
    Busy,                // `count` ERROR reports with code 6 (channel busy), then the reply
    NoReply,             // the reply never comes
    UnplugBeforeReply,   // the device goes away after reading the request
    UnplugMidReply,      // the device goes away once `count` reports of the reply were read
    TruncateReply,       // only the first `count` reports of the reply are sent
    ShortReport,         // report number `count` of the reply (0 = INIT) is cut to `length` bytes
    CommandByte,         // the reply's INIT report carries command byte `code`
    ReplaceStatus,       // the reply is `status` with no data (acknowledgements too)
    InitShortReply,      // the INIT reply carries only `length` payload bytes
    InitWrongNonceFirst, // an INIT reply with another nonce comes before the right one
};

inline constexpr int kAnyReply = -1;   // fault matches the next reply of any kind
inline constexpr int kInitReply = -2;  // fault matches the next INIT reply only

struct SimFault {
    SimFaultKind kind = SimFaultKind::NoReply;
    int ins = kAnyReply;             // a command code, kAnyReply or kInitReply
    bool acknowledgement = false;    // match the acknowledgement of an intermediate message
    uint8_t code = 0;
    int count = 1;
    size_t length = 0;
    uint16_t status = 0x6F00;
};

class SimDevice {
public:
    struct State;
    explicit SimDevice(std::string path);
    ~SimDevice();
    SimDevice(const SimDevice&) = delete;
    SimDevice& operator=(const SimDevice&) = delete;

    const std::string& Path() const;

    // Identity as hid_enumerate and the string getters report it.
    void SetManufacturer(std::wstring text); // default L"Quennic"
    void SetProduct(std::wstring text);      // default L"Tessaro Simulated"
    void SetSerial(std::wstring text);       // default L"SIM" + number
    void SetIds(uint16_t vendorId, uint16_t productId);
    std::wstring Manufacturer() const;
    std::wstring Product() const;
    std::wstring Serial() const;
    uint16_t VendorId() const;
    uint16_t ProductId() const;

    // Pulls the device out: enumeration no longer lists it, opening fails,
    // writes and reads on open handles answer -1 (waiting reads wake).
    void Unplug();
    bool Plugged() const;

    // Session.
    void SetDeviceKey(const std::array<uint8_t, 32>& privateKey);
    void SetSessionTexts(const std::string& challenge, const std::string& answer);
    void SetRequireSession(bool required); // default true: commands before the session answer 0x6982
    bool SessionEstablished(uint32_t channelId) const;
    std::optional<std::array<uint8_t, 32>> SessionKey(uint32_t channelId) const;
    std::vector<uint32_t> Channels() const;      // channel ids handed out and not closed
    bool ChannelClosed(uint32_t channelId) const; // closed by INS 0x61

    // Commands.
    void SetHandler(uint8_t ins, SimHandler handler);
    void SetReply(uint8_t ins, SimReply reply);  // the same reply for every request
    void PushReply(uint8_t ins, SimReply reply); // used once, before the handler
    void SetReplyChunkSize(size_t bytes);        // plain data bytes per reply message (default 7424)
    void ReleasePending();                       // held operations complete at their next poll
    size_t PendingCount() const;

    // Recording of every request (INS 0x60, 0x40, 0x61 included).
    std::vector<SimRequest> Requests() const;
    std::vector<SimRequest> RequestsFor(uint8_t ins) const;
    void ClearRequests();
    // Waits until at least `count` requests with `ins` were recorded.
    bool WaitForRequests(uint8_t ins, size_t count, std::chrono::milliseconds timeout) const;

    // Report level.
    void InjectFault(const SimFault& fault);
    void ClearFaults();
    void InjectReport(std::vector<uint8_t> report);
    std::vector<std::vector<uint8_t>> HostReports() const;
    std::vector<std::vector<uint8_t>> DeviceReports() const;
    void ClearReports();
    // Host behaviour the device had to refuse or that hid use forbids:
    // interleaved messages on one channel, malformed messages, ...
    std::vector<std::string> Violations() const;
    size_t OpenHandleCount() const;
    // Waits until at least `count` reads are blocked waiting for a report
    // of this device (lets a test act while a read is known to be waiting).
    bool WaitForWaitingReads(size_t count, std::chrono::milliseconds timeout) const;

    // The model behind the control interface, for the fake hidapi.
    State& state() { return *state_; }

private:
    std::unique_ptr<State> state_;
};

// The process-wide set of simulated devices that the fake hidapi serves.
class SimDevices {
public:
    static std::shared_ptr<SimDevice> Plug();
    // Plugs a device that `configure` has set up before enumeration or an
    // open can see it (for hosts that cannot hold the library's hid lock).
    static std::shared_ptr<SimDevice> Plug(const std::function<void(SimDevice&)>& configure);
    static std::shared_ptr<SimDevice> Find(const std::string& path);
    static std::vector<std::shared_ptr<SimDevice>> All();
    // Unplugs and forgets every device, clears the read-wait limit and the
    // handle violations; call it between tests.
    static void Reset();
    // Caps the real wait of each hid_read_timeout (0: no cap).
    static void SetReadWaitLimit(std::chrono::milliseconds limit);
    static std::chrono::milliseconds ReadWaitLimit();
    // Misuse of handles: hid_close while a read runs on the handle, use of a
    // closed handle. Each entry is a short description.
    static std::vector<std::string> HandleViolations();
    static void ClearHandleViolations();
};

} // namespace sim

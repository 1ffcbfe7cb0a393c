// The local HTTPS test double (testserver.py beside this header) as a child
// process of a test: spawn, read its ready line, script replies, read the
// request log, stop. Plain POSIX sockets for the control port, so the helper
// does not depend on the HTTP client it is used to test.
//
// The child's stdin is a pipe whose only writer is this process: when the
// test ends or crashes, the pipe closes and the server exits by itself.
//
// Script and log formats are described at the top of testserver.py.
#pragma once

#include <fcntl.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern char** environ;

// Relative to the test's working directory (the tests/ folder) unless the
// build passes an absolute path.
#ifndef TS_TEST_SERVER_SCRIPT
#define TS_TEST_SERVER_SCRIPT "server/testserver.py"
#endif
#ifndef TS_TEST_SERVER_PYTHON
#define TS_TEST_SERVER_PYTHON "/usr/bin/python3"
#endif

namespace wstest {

struct LoggedRequest {
    int seq = 0;
    double timeMs = 0;      // monotonic, since the server started
    std::string listener;   // "trusted" or "untrusted"
    std::string method;
    std::string path;
    std::string query;
    std::vector<std::pair<std::string, std::string>> headers;  // arrival order
    std::string body;       // exact bytes
    int attempt = 0;        // per (method, path) since the last script or reset
    int status = 0;         // what was answered; 0 when the connection was dropped

    // Header value by name, ignoring letter case; empty when absent.
    std::string Header(std::string_view name) const
    {
        for (const auto& [k, v] : headers) {
            if (k.size() == name.size() &&
                std::equal(k.begin(), k.end(), name.begin(), [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) ==
                           std::tolower(static_cast<unsigned char>(b));
                }))
                return v;
        }
        return {};
    }
};

class TestServer {
public:
    struct Options {
        int lifetimeSeconds = 300;
        int maxRequests = 10000;
        std::string scriptFile;  // loaded at start when not empty
    };

    static constexpr int kWaitMs = 90000;

    TestServer() = default;
    ~TestServer() { Stop(); }
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // Spawns the server and waits (up to 20 s) for its ready line.
    bool Start() { return Start(Options{}); }
    bool Start(const Options& options)
    {
        Stop();
        int in[2] = {-1, -1};
        int out[2] = {-1, -1};
        if (::pipe2(in, O_CLOEXEC) != 0)
            return false;
        if (::pipe2(out, O_CLOEXEC) != 0) {
            ::close(in[0]);
            ::close(in[1]);
            return false;
        }
        std::vector<std::string> args = {TS_TEST_SERVER_PYTHON, TS_TEST_SERVER_SCRIPT,
                                         "--lifetime", std::to_string(options.lifetimeSeconds),
                                         "--max-requests", std::to_string(options.maxRequests)};
        if (!options.scriptFile.empty()) {
            args.push_back("--script");
            args.push_back(options.scriptFile);
        }
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // dup2 clears close-on-exec on the target, so only these two reach the child.
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        pid_t pid = -1;
        int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        if (rc != 0) {
            ::close(in[1]);
            ::close(out[0]);
            return false;
        }
        pid_ = pid;
        stdinFd_ = in[1];
        stdoutFd_ = out[0];

        std::string line;
        if (!ReadLine(stdoutFd_, line, 20000) || !ParseReady(line)) {
            Stop();
            return false;
        }
        return true;
    }

    // Replaces every route and resets the attempt counters.
    bool Script(const std::string& json) { return Post("/script", json); }
    // Clears the log and the attempt counters; the routes stay. A request
    // still being answered (a delayed reply) is left out of the new log.
    bool Reset() { return Post("/reset", {}); }

    // The number of requests received and waiting for their scripted delay,
    // after waiting up to waitMs for at least atLeast of them; -1 when the
    // server did not answer. The default bound is one only a hang reaches: a
    // loaded machine may take seconds to send a request.
    int InFlight(size_t atLeast, int waitMs = kWaitMs)
    {
        int status = 0;
        std::string reply;
        const std::string path = "/log?inFlightAtLeast=" + std::to_string(atLeast) +
                                 "&waitMs=" + std::to_string(waitMs);
        if (!Control("GET", path, {}, status, reply, waitMs + 10000) || status != 200)
            return -1;
        rapidjson::Document doc;
        doc.Parse(reply.data(), reply.size());
        if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("inFlight") ||
            !doc["inFlight"].IsInt())
            return -1;
        return doc["inFlight"].GetInt();
    }

    // The request log. With atLeast > 0 the server first waits up to waitMs
    // for that many entries, so tests need not sleep for a request to land.
    std::vector<LoggedRequest> Log(size_t atLeast = 0, int waitMs = kWaitMs)
    {
        std::vector<LoggedRequest> out;
        int status = 0;
        std::string reply;
        std::string path = "/log?atLeast=" + std::to_string(atLeast) +
                           "&waitMs=" + std::to_string(waitMs);
        if (!Control("GET", path, {}, status, reply, waitMs + 10000) || status != 200)
            return out;
        rapidjson::Document doc;
        doc.Parse(reply.data(), reply.size());
        if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("requests") ||
            !doc["requests"].IsArray())
            return out;
        for (const auto& e : doc["requests"].GetArray()) {
            if (!e.IsObject())
                continue;
            LoggedRequest r;
            r.seq = IntOf(e, "seq");
            r.timeMs = e.HasMember("timeMs") && e["timeMs"].IsNumber() ? e["timeMs"].GetDouble() : 0;
            r.listener = TextOf(e, "listener");
            r.method = TextOf(e, "method");
            r.path = TextOf(e, "path");
            r.query = TextOf(e, "query");
            r.body = Base64Decode(TextOf(e, "bodyBase64"));
            r.attempt = IntOf(e, "attempt");
            r.status = IntOf(e, "status");
            if (e.HasMember("headers") && e["headers"].IsArray()) {
                for (const auto& h : e["headers"].GetArray()) {
                    if (h.IsArray() && h.Size() == 2 && h[0].IsString() && h[1].IsString())
                        r.headers.emplace_back(
                            std::string(h[0].GetString(), h[0].GetStringLength()),
                            std::string(h[1].GetString(), h[1].GetStringLength()));
                }
            }
            out.push_back(std::move(r));
        }
        return out;
    }

    // Stops the server and reaps it; bounded at about 5 s, then SIGKILL.
    void Stop()
    {
        if (pid_ <= 0)
            return;
        int status = 0;
        std::string reply;
        Control("POST", "/stop", {}, status, reply, 2000);
        CloseFd(stdinFd_);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            pid_t r = ::waitpid(pid_, nullptr, WNOHANG);
            if (r == pid_ || (r < 0 && errno != EINTR))
                break;
            if (std::chrono::steady_clock::now() >= deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, nullptr, 0);
                break;
            }
            struct timespec ts = {0, 10 * 1000 * 1000};
            ::nanosleep(&ts, nullptr);
        }
        pid_ = -1;
        CloseFd(stdoutFd_);
    }

    bool Running() const { return pid_ > 0; }
    int Port() const { return port_; }
    int UntrustedPort() const { return untrustedPort_; }
    int ControlPort() const { return controlPort_; }
    int ClosedPort() const { return closedPort_; }
    // PEM file of this run's certificate authority: the one to trust.
    const std::string& CaFile() const { return caFile_; }
    // The authority of the untrusted twin; tests normally never trust it.
    const std::string& UntrustedCaFile() const { return untrustedCaFile_; }

    std::string Url(std::string_view path = "/") const { return UrlFor(port_, path); }
    std::string UntrustedUrl(std::string_view path = "/") const { return UrlFor(untrustedPort_, path); }
    std::string ClosedUrl(std::string_view path = "/") const { return UrlFor(closedPort_, path); }

    // One request to the control port (HTTP/1.0, plain). False when no
    // answer came; otherwise status and body are filled.
    bool Control(const char* method, const std::string& path, const std::string& body,
                 int& status, std::string& reply, int timeoutMs = 10000)
    {
        status = 0;
        reply.clear();
        if (pid_ <= 0 || controlPort_ <= 0)
            return false;
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        struct timeval tv = {timeoutMs / 1000, (timeoutMs % 1000) * 1000};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(controlPort_));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            ::close(fd);
            return false;
        }
        std::string request = std::string(method) + " " + path + " HTTP/1.0\r\n" +
                              "Host: 127.0.0.1\r\nContent-Type: application/json\r\n" +
                              "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        size_t sent = 0;
        while (sent < request.size()) {
            ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ::close(fd);
                return false;
            }
            sent += static_cast<size_t>(n);
        }
        std::string raw;
        char buf[16384];
        for (;;) {
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                ::close(fd);
                return false;
            }
            if (n == 0)
                break;
            raw.append(buf, static_cast<size_t>(n));
        }
        ::close(fd);
        // "HTTP/1.0 200 OK\r\n...\r\n\r\nbody"
        size_t headEnd = raw.find("\r\n\r\n");
        if (raw.compare(0, 5, "HTTP/") != 0 || headEnd == std::string::npos)
            return false;
        size_t sp = raw.find(' ');
        if (sp == std::string::npos || sp + 4 > headEnd)
            return false;
        status = std::atoi(raw.c_str() + sp + 1);
        reply = raw.substr(headEnd + 4);
        return true;
    }

private:
    static std::string UrlFor(int port, std::string_view path)
    {
        return "https://127.0.0.1:" + std::to_string(port) + std::string(path);
    }

    static void CloseFd(int& fd)
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

    bool Post(const std::string& path, const std::string& body)
    {
        int status = 0;
        std::string reply;
        return Control("POST", path, body, status, reply) && status == 200;
    }

    static bool ReadLine(int fd, std::string& line, int timeoutMs)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        line.clear();
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now()).count();
            if (left <= 0)
                return false;
            pollfd p = {fd, POLLIN, 0};
            int r = ::poll(&p, 1, static_cast<int>(left));
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0)
                return false;
            char c;
            ssize_t n = ::read(fd, &c, 1);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            if (c == '\n')
                return true;
            if (line.size() > 65536)
                return false;
            line.push_back(c);
        }
    }

    bool ParseReady(const std::string& line)
    {
        rapidjson::Document doc;
        doc.Parse(line.data(), line.size());
        if (doc.HasParseError() || !doc.IsObject())
            return false;
        port_ = IntOf(doc, "port");
        untrustedPort_ = IntOf(doc, "untrustedPort");
        controlPort_ = IntOf(doc, "controlPort");
        closedPort_ = IntOf(doc, "closedPort");
        caFile_ = TextOf(doc, "caFile");
        untrustedCaFile_ = TextOf(doc, "untrustedCaFile");
        return port_ > 0 && untrustedPort_ > 0 && controlPort_ > 0 && closedPort_ > 0 &&
               !caFile_.empty();
    }

    template <typename Value>
    static int IntOf(const Value& obj, const char* name)
    {
        auto it = obj.FindMember(name);
        return it != obj.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : 0;
    }

    template <typename Value>
    static std::string TextOf(const Value& obj, const char* name)
    {
        auto it = obj.FindMember(name);
        if (it == obj.MemberEnd() || !it->value.IsString())
            return {};
        return std::string(it->value.GetString(), it->value.GetStringLength());
    }

    // RFC 4648, section 4; the server writes canonical padded text.
    static std::string Base64Decode(const std::string& in)
    {
        auto value = [](char c) -> int {
            if (c >= 'A' && c <= 'Z') return c - 'A';
            if (c >= 'a' && c <= 'z') return c - 'a' + 26;
            if (c >= '0' && c <= '9') return c - '0' + 52;
            if (c == '+') return 62;
            if (c == '/') return 63;
            return -1;
        };
        std::string out;
        uint32_t acc = 0;
        int bits = 0;
        for (char c : in) {
            int v = value(c);
            if (v < 0)
                break;  // '=' padding ends the data
            acc = (acc << 6) | static_cast<uint32_t>(v);
            bits += 6;
            if (bits >= 8) {
                bits -= 8;
                out.push_back(static_cast<char>((acc >> bits) & 0xFF));
            }
        }
        return out;
    }

    pid_t pid_ = -1;
    int stdinFd_ = -1;
    int stdoutFd_ = -1;
    int port_ = 0;
    int untrustedPort_ = 0;
    int controlPort_ = 0;
    int closedPort_ = 0;
    std::string caFile_;
    std::string untrustedCaFile_;
};

}  // namespace wstest

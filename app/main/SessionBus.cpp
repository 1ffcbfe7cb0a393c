/*
 * Finds out whether the session bus and the accessibility bus answer within a set time, and points
 * the environment variable of a silent one at an address that leads nowhere. keepSilentBusesOut
 * drives it: it picks the session bus's address, opens a Conversation with it, asks over that
 * connection where the accessibility bus is, and tries that one through askBus. A Conversation
 * speaks just enough of the D-Bus protocol by hand: connect, authenticate, Hello, then one call at
 * a time, each matched to its reply by serial number. Bytes received but not yet used stay in one
 * buffer that the authentication lines and the binary messages share, so the order of these steps
 * matters. Silence is kept apart from absence and refusal, since only silence changes the
 * environment.
 */
#include "app/main/SessionBus.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace startup {

namespace {

// What the run's buses are set to when they do not answer: no transport of
// that name exists, so libdbus (and GLib) give up at once, without a
// fallback of their own.
constexpr char kNowhere[] = "disabled:";

// Gives -1 for anything but a hex digit, which lets unescaped test both characters before it
// decodes them.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Undoes the %XX escapes of a D-Bus address: "%2f" becomes 2 * 16 + 15 = 47, a slash. A percent
// sign without two hex digits after it is kept as it stands.
QByteArray unescaped(const QByteArray& value)
{
    QByteArray out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) == '%' && i + 2 < value.size() && hexValue(value.at(i + 1)) >= 0 &&
            hexValue(value.at(i + 2)) >= 0) {
            out.append(char(hexValue(value.at(i + 1)) * 16 + hexValue(value.at(i + 2))));
            // The loop's own step passes the percent sign, so this passes just the two digits.
            i += 2;
        } else {
            out.append(value.at(i));
        }
    }
    return out;
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// One conversation with a bus, every step within one deadline, on a socket
// that never blocks.
class Conversation {
public:
    explicit Conversation(int waitMs) : deadline_(waitMs) {}
    // The object owns its socket, so a bus sees the connection close when the Conversation goes
    // out of scope.
    ~Conversation()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    BusReach open(const QByteArray& address);
    // Whether the bus said Hello back: only then does it take calls.
    bool talking() const { return talking_; }
    // The deadline is a point in time that all later steps share, not an allowance for each; a new
    // round of questions on an open connection needs a new one.
    void giveTime(int waitMs) { deadline_ = QDeadlineTimer(waitMs); }

    struct Reply {
        // Set for a D-Bus error message. That is still an answer, so it counts against silence.
        bool error = false;
        QByteArray signature;
        // Still in the sender's byte order, which bigEndian tells to whoever reads numbers out of
        // it.
        QByteArray body;
        bool bigEndian = false;
    };
    // A method call and its reply; none when no reply came in time (or the
    // connection went).
    std::optional<Reply> call(const QByteArray& destination, const QByteArray& path, const QByteArray& interface,
                              const QByteArray& member, const QByteArray& signature, const QByteArray& body);

private:
    // -1: failed, 0: the socket keeps this connection waiting, 1: connected.
    int connectTo(const BusSocket& socket, QString* problem);
    bool send(const QByteArray& bytes);
    // Reads what is there, waiting up to the deadline for something.
    bool receive();
    std::optional<QByteArray> line();
    std::optional<Reply> replyTo(quint32 serial);
    QByteArray message(const QByteArray& destination, const QByteArray& path, const QByteArray& interface,
                       const QByteArray& member, const QByteArray& signature, const QByteArray& body);

    QDeadlineTimer deadline_;
    // -1 whenever there is no open socket; connectTo puts it back after each failed attempt, and
    // call and the destructor test it.
    int fd_ = -1;
    // Received bytes not yet consumed. One read may bring more than a line or a message, and the
    // rest must stay here for the next step.
    QByteArray in_;
    // The serial of the last message made. It is raised before use, so the first is 1; D-Bus does
    // not allow zero.
    quint32 serial_ = 0;
    bool talking_ = false;
};

int Conversation::connectTo(const BusSocket& socket, QString* problem)
{
    // Zeroed throughout, which supplies both the byte that ends a path and the one that begins an
    // abstract name.
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // A path ends with a zero byte, an abstract name begins with one.
    const qsizetype room = qsizetype(sizeof(address.sun_path)) - 1;
    if (socket.name.isEmpty() || socket.name.size() > room) {
        *problem = QStringLiteral("a socket's name of %1 bytes").arg(socket.name.size());
        return -1;
    }
    socklen_t length = 0;
    if (socket.abstract) {
        std::memcpy(address.sun_path + 1, socket.name.constData(), size_t(socket.name.size()));
        // Every byte within the length belongs to an abstract name, so the length must stop at its
        // end: a name of 10 bytes counts 1 + 10 after the offset of sun_path. With the whole
        // structure's size the trailing zeros would make it a different name.
        length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(socket.name.size()));
    } else {
        std::memcpy(address.sun_path, socket.name.constData(), size_t(socket.name.size()));
        length = socklen_t(sizeof(address));
    }
    // Each turn makes a new socket and tries at least once, even when the deadline has already
    // passed; only a full queue leads to another turn.
    for (;;) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd_ < 0) {
            *problem = errorText(errno);
            return -1;
        }
        if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0)
            return 1;
        // Kept before close, which may overwrite errno.
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        // A socket whose queue is full keeps a connection waiting, for good
        // where it is never taken: libdbus would wait in it.
        if (error != EAGAIN) {
            *problem = errorText(error);
            return -1;
        }
        if (deadline_.hasExpired())
            return 0;
        ::poll(nullptr, 0, int(qMin<qint64>(20, deadline_.remainingTime())));
    }
}

// Writes all the bytes or fails. A short write goes on from where it stopped, and a full socket
// buffer is waited for until the deadline.
bool Conversation::send(const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a connection closed by the other side into an error here; without it
        // SIGPIPE would by default end the program.
        const ssize_t written = ::send(fd_, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (written > 0) {
            sent += written;
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno != EAGAIN)
            return false;
        pollfd ready {fd_, POLLOUT, 0};
        if (deadline_.hasExpired() || ::poll(&ready, 1, int(deadline_.remainingTime())) <= 0)
            return false;
    }
    return true;
}

// Returns after the first successful read, however little it brought, so callers loop until the
// buffer holds what they need. False means closed, failed or out of time.
bool Conversation::receive()
{
    for (;;) {
        char chunk[4096];
        const ssize_t got = ::recv(fd_, chunk, sizeof(chunk), 0);
        if (got > 0) {
            in_.append(chunk, got);
            return true;
        }
        // Zero bytes from a stream socket means that the other side has closed it.
        if (got == 0)
            return false;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN)
            return false;
        pollfd ready {fd_, POLLIN, 0};
        if (deadline_.hasExpired())
            return false;
        const int polled = ::poll(&ready, 1, int(deadline_.remainingTime()));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return false;
    }
}

// Takes one line out of the buffer along with its line end: "OK 1234\r\n" gives "OK 1234" and
// removes 9 bytes. Whatever follows is left for the next reader.
std::optional<QByteArray> Conversation::line()
{
    for (;;) {
        const qsizetype end = in_.indexOf("\r\n");
        if (end >= 0) {
            const QByteArray got = in_.left(end);
            in_.remove(0, end + 2);
            return got;
        }
        // The lines of the authentication are short.
        if (in_.size() > 16384 || !receive())
            return std::nullopt;
    }
}

// Alignment is counted from the start of the array, so this is right only for arrays that begin at
// a multiple of 8 in the message. A size of 13 padded to 8 grows to 16.
void pad(QByteArray& bytes, int to)
{
    while (bytes.size() % to != 0)
        bytes.append('\0');
}

void appendU32(QByteArray& bytes, quint32 value)
{
    // Little-endian, as the messages made here say.
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

// The length leaves out the closing zero byte: "Get" at the start of an array becomes 03 00 00 00,
// the three letters and 00.
void appendString(QByteArray& bytes, const QByteArray& text)
{
    pad(bytes, 4);
    appendU32(bytes, quint32(text.size()));
    bytes.append(text);
    bytes.append('\0');
}

// One header field is a structure of a code and a variant, aligned to 8: the code, the variant's
// signature (length 1, the type, a zero byte), then the value.
void appendField(QByteArray& bytes, char code, char type, const QByteArray& value)
{
    pad(bytes, 8);
    bytes.append(code);
    bytes.append('\1');
    bytes.append(type);
    bytes.append('\0');
    // A signature has a length of a single byte and no alignment, unlike strings and object paths.
    if (type == 'g') {
        bytes.append(char(value.size()));
        bytes.append(value);
        bytes.append('\0');
    } else {
        appendString(bytes, value);
    }
}

// Lays out a whole method call: 12 fixed bytes, the length of the field array, the fields, padding
// to 8, then the body. It raises serial_, which call reads afterwards to know which reply to wait
// for.
QByteArray Conversation::message(const QByteArray& destination, const QByteArray& path, const QByteArray& interface,
                                 const QByteArray& member, const QByteArray& signature, const QByteArray& body)
{
    // The fields are laid out from the message's start, where their array
    // begins at 16.
    QByteArray fields(16, '\0');
    appendField(fields, 1, 'o', path);
    appendField(fields, 2, 's', interface);
    appendField(fields, 3, 's', member);
    appendField(fields, 6, 's', destination);
    // A message without a body carries no signature field.
    if (!signature.isEmpty())
        appendField(fields, 8, 'g', signature);
    // Counts neither the 16 placeholder bytes nor the padding before the body, as the protocol
    // wants; replyTo works out that padding again when reading.
    const quint32 fieldsLength = quint32(fields.size() - 16);
    QByteArray bytes;
    bytes.append('l');
    bytes.append('\1');  // a method call
    // Nothing of the bus's starts a program for it: the program's bridge
    // asks no name that is not there.
    bytes.append('\2');
    bytes.append('\1');
    appendU32(bytes, quint32(body.size()));
    appendU32(bytes, ++serial_);
    appendU32(bytes, fieldsLength);
    bytes.append(fields.mid(16));
    pad(bytes, 8);
    bytes.append(body);
    return bytes;
}

// The caller must have checked that four bytes are there. The bytes 00 00 01 02 read as 258 when
// big-endian.
quint32 readU32(const QByteArray& bytes, qsizetype at, bool bigEndian)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        // Through quint8, because a plain char of 0x80 or more may be negative and would fill the
        // upper bits with ones.
        const quint32 byte = quint8(bytes.at(at + i));
        value |= bigEndian ? byte << (8 * (3 - i)) : byte << (8 * i);
    }
    return value;
}

// Rounds up to a multiple of `to`: 13 to 8 gives 20 / 8 * 8 = 16, and 16 stays 16.
qsizetype aligned(qsizetype at, int to)
{
    return (at + to - 1) / to * to;
}

// Reads message after message until one answers `serial`, and drops the others. That suits one
// call at a time; a second call under way would lose its reply here.
std::optional<Conversation::Reply> Conversation::replyTo(quint32 serial)
{
    // The largest message a bus sends a new connection of its own is a few
    // hundred bytes; anything near this is no bus.
    constexpr quint32 kLargest = 1 << 20;
    for (;;) {
        while (in_.size() < 16) {
            if (!receive())
                return std::nullopt;
        }
        const bool bigEndian = in_.at(0) == 'B';
        if (!bigEndian && in_.at(0) != 'l')
            return std::nullopt;
        const char type = in_.at(1);
        const quint32 bodyLength = readU32(in_, 4, bigEndian);
        const quint32 fieldsLength = readU32(in_, 12, bigEndian);
        // Checked before waiting for the rest, so that a false length cannot make the buffer grow
        // without bound.
        if (bodyLength > kLargest || fieldsLength > kLargest)
            return std::nullopt;
        // The body starts at the next multiple of 8 after the fields: with 61 bytes of fields, 16
        // + 61 = 77 becomes 80.
        const qsizetype bodyAt = aligned(16 + qsizetype(fieldsLength), 8);
        const qsizetype total = bodyAt + qsizetype(bodyLength);
        while (in_.size() < total) {
            if (!receive())
                return std::nullopt;
        }
        const QByteArray whole = in_.left(total);
        // Removed before the message is judged, so that every `continue` and every further turn
        // starts at the next message's first byte.
        in_.remove(0, total);
        if (type != 2 && type != 3)
            continue;  // a signal (NameAcquired), or a call this side does not take
        Reply reply;
        reply.error = type == 3;
        reply.bigEndian = bigEndian;
        reply.body = whole.mid(bodyAt);
        std::optional<quint32> replyTo;
        // Offsets count from the start of the message, as its alignment does.
        qsizetype at = 16;
        const qsizetype fieldsEnd = 16 + qsizetype(fieldsLength);
        while (at < fieldsEnd) {
            at = aligned(at, 8);
            if (at + 3 > fieldsEnd)
                break;
            const char code = whole.at(at);
            const int signatureLength = quint8(whole.at(at + 1));
            if (signatureLength != 1 || at + 4 > fieldsEnd)
                break;
            const char valueType = whole.at(at + 2);
            // Past the code, the signature's length, the type and its zero byte, to where the
            // value begins before its own alignment.
            at += 4;
            if (valueType == 'u') {
                at = aligned(at, 4);
                if (at + 4 > fieldsEnd)
                    break;
                // Field 5 is the reply serial, the number of the call that this message answers.
                if (code == 5)
                    replyTo = readU32(whole, at, bigEndian);
                at += 4;
            } else if (valueType == 's' || valueType == 'o') {
                at = aligned(at, 4);
                if (at + 4 > fieldsEnd)
                    break;
                at += 4 + qsizetype(readU32(whole, at, bigEndian)) + 1;
            } else if (valueType == 'g') {
                const int length = quint8(whole.at(at));
                if (code == 8)
                    reply.signature = whole.mid(at + 1, length);
                at += 1 + length + 1;
            } else {
                // The size of a value of another type is not known here, so the fields after it
                // cannot be found; what was read so far still counts.
                break;
            }
        }
        // Never true while no reply serial was found, as an empty optional equals no number.
        if (replyTo == serial)
            return reply;
    }
}

std::optional<Conversation::Reply> Conversation::call(const QByteArray& destination, const QByteArray& path,
                                                      const QByteArray& interface, const QByteArray& member,
                                                      const QByteArray& signature, const QByteArray& body)
{
    // Without a connection nothing is sent and no serial is used up.
    if (fd_ < 0 || !send(message(destination, path, interface, member, signature, body)))
        return std::nullopt;
    return replyTo(serial_);
}

// Walks the stages of a connection and stops at the first that fails. A stage that runs out of
// time gives Silent, no connection at all gives Absent, and any line in reply to the
// authentication gives Answered, even a refusal.
BusReach Conversation::open(const QByteArray& address)
{
    const BusSockets places = busSockets(address);
    QString problem;
    int connected = -1;
    // Goes on to the next socket only after a failure. One that keeps the connection waiting ends
    // the search, because libdbus would be stuck there and never come to the later ones.
    for (const BusSocket& socket : places.sockets) {
        connected = connectTo(socket, &problem);
        if (connected != -1)
            break;
    }
    if (connected == 0)
        return {BusAnswer::Silent, QStringLiteral("its socket takes no connection")};
    if (connected < 0) {
        if (!places.complete)
            return {BusAnswer::Absent, QStringLiteral("a transport not asked")};
        return {BusAnswer::Absent, problem.isEmpty() ? QStringLiteral("no socket") : problem};
    }
    // As libdbus authenticates on a local socket: the kernel tells the bus
    // who connects, and the user's id is named in hex digits of its decimal
    // form.
    const QByteArray uid = QByteArray::number(qulonglong(getuid())).toHex();
    // The protocol opens with a single zero byte ahead of the first line. For user id 1000 the
    // line is then "AUTH EXTERNAL 31303030".
    QByteArray greeting(1, '\0');
    greeting += "AUTH EXTERNAL " + uid + "\r\n";
    if (!send(greeting))
        return {BusAnswer::Silent, QStringLiteral("it takes nothing")};
    const std::optional<QByteArray> answer = line();
    if (!answer)
        return {BusAnswer::Silent, QStringLiteral("no answer to the authentication")};
    // A bus that refuses the way answers all the same; libdbus then tries
    // its other ways or gives up, neither for long.
    if (!answer->startsWith("OK "))
        return {BusAnswer::Answered, QString::fromLatin1(answer->left(80))};
    // BEGIN gets no answer; from here on both sides speak binary messages, so the next thing
    // awaited is the reply to Hello.
    if (!send("BEGIN\r\n"))
        return {BusAnswer::Silent, QStringLiteral("it takes nothing")};
    // Hello must be the first call on a connection, before the bus passes on any other.
    if (!call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello", {}, {}))
        return {BusAnswer::Silent, QStringLiteral("no answer to Hello")};
    talking_ = true;
    return {BusAnswer::Answered, {}};
}

// The second string is left out when null, not when empty, so an empty one that is not null is
// still written. The number of strings must match the signature given to call.
QByteArray stringBody(const QByteArray& first, const QByteArray& second = {})
{
    QByteArray body;
    appendString(body, first);
    if (!second.isNull())
        appendString(body, second);
    return body;
}

// The first argument of a reply, of the type `type` ('s' or 'b'), also as
// a variant's value.
std::optional<QByteArray> firstArgument(const Conversation::Reply& reply, char type)
{
    // The first argument of an error is usually its message text, which must not pass for a value.
    if (reply.error || reply.signature.isEmpty())
        return std::nullopt;
    const QByteArray& body = reply.body;
    qsizetype at = 0;
    char found = reply.signature.at(0);
    if (found == 'v') {
        // A variant begins with its own signature: a length of 1, the type and a zero byte. The
        // value follows at aligned(3, 4) = 4, so true in a variant is 01 'b' 00 00 and then the
        // number 1.
        if (body.size() < 3 || quint8(body.at(0)) != 1)
            return std::nullopt;
        found = body.at(1);
        at = aligned(3, 4);
    }
    // Both supported types begin with four bytes: a boolean is a whole 32-bit number, a string
    // starts with its length.
    if (found != type || body.size() < at + 4)
        return std::nullopt;
    const quint32 value = readU32(body, at, reply.bigEndian);
    if (type == 'b')
        return QByteArray(value != 0 ? "1" : "0");
    // The length comes from the other side, so it is held against what the body really contains.
    if (body.size() < at + 4 + qsizetype(value))
        return std::nullopt;
    return body.mid(at + 4, value);
}

}  // namespace

// Lists the sockets of an address in the order they are to be tried.
// "unix:path=/tmp/a,guid=12;tcp:host=b" gives the socket /tmp/a with `complete` false.
BusSockets busSockets(const QByteArray& address)
{
    BusSockets found;
    for (const QByteArray& entry : address.split(';')) {
        if (entry.isEmpty())
            continue;
        const qsizetype colon = entry.indexOf(':');
        const QByteArray transport = colon < 0 ? entry : entry.left(colon);
        if (transport != "unix") {
            // Nothing after this entry is listed, since those sockets would have their turn only
            // after a transport that is not tried here.
            found.complete = false;
            return found;
        }
        BusSocket socket;
        bool named = false;
        for (const QByteArray& pair : entry.mid(colon + 1).split(',')) {
            const qsizetype equals = pair.indexOf('=');
            if (equals < 0)
                continue;
            const QByteArray key = pair.left(equals);
            if (key == "path" || key == "abstract") {
                // Unescaped only after the splitting, so a comma or semicolon escaped within a
                // name does not cut it.
                socket.name = unescaped(pair.mid(equals + 1));
                socket.abstract = key == "abstract";
                named = true;
            }
        }
        // "unix:runtime=", "unix:tmpdir=" and "unix:dir=" are where a bus
        // listens; libdbus connects to none of them.
        if (named)
            found.sockets.append(socket);
    }
    return found;
}

// The connection lasts for this one question and is closed on return.
BusReach askBus(const QByteArray& address, int waitMs)
{
    Conversation bus(waitMs);
    return bus.open(address);
}

// Has to run before anything in the process reads these two variables, as a later change does not
// reach a bus already chosen. The waits can add up to about three times `waitMs`: opening the
// session bus, the questions asked on it, and the accessibility bus. Returns a sentence for each
// bus shut out, so an empty list means nothing was changed.
QStringList keepSilentBusesOut(int waitMs)
{
    QStringList told;
    QByteArray session = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (session.isEmpty()) {
        // Where libdbus looks without the variable, before it starts a bus
        // of its own: the user's own socket in the session's folder.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        struct stat status {};
        const QByteArray path = runtime + "/bus";
        // lstat does not follow links, so a symbolic link of that name is passed over, as is a
        // socket of another user.
        if (!runtime.isEmpty() && lstat(path.constData(), &status) == 0 && S_ISSOCK(status.st_mode) &&
            status.st_uid == getuid())
            session = "unix:path=" + path;
    }
    if (session.isEmpty())
        return told;
    Conversation bus(waitMs);
    const BusReach reach = bus.open(session);
    if (reach.answer == BusAnswer::Silent) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", kNowhere);
        told.append(QStringLiteral("The session bus does not answer (%1 within %2 ms): links from the desktop cannot "
                                   "reach this run, and a screen reader cannot read it")
                        .arg(reach.problem)
                        .arg(waitMs));
        return told;
    }
    // A bus that is absent or refused the authentication fails quickly by itself, so its variable
    // stays as it was, and there is no connection to ask about the other bus.
    if (!bus.talking())
        return told;

    // What Qt's screen-reader bridge asks, in its order.
    QByteArray a11yBus = qgetenv("AT_SPI_BUS_ADDRESS");
    QString silent;
    if (a11yBus.isEmpty()) {
        // The opening has used part of the first deadline. This new one covers all the questions
        // below together.
        bus.giveTime(waitMs);
        const auto owner = bus.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                    "NameHasOwner", "s", stringBody("org.a11y.Bus"));
        // An error reply leaves this empty, and then neither branch below is taken: the bus
        // answered, so it is not silent.
        const std::optional<QByteArray> owned = owner ? firstArgument(*owner, 'b') : std::nullopt;
        if (!owner) {
            silent = QStringLiteral("the session bus does not answer (%1 ms) whether org.a11y.Bus is there").arg(waitMs);
        } else if (owned == "1") {
            // Being set is enough, whatever the value; the two properties are then not read.
            bool enabled = qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
            for (const char* property : {"ScreenReaderEnabled", "IsEnabled"}) {
                // The second property is read only if the first was answered and is not true;
                // after a silence another question would just wait again.
                if (enabled || !silent.isEmpty())
                    break;
                const auto read = bus.call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get",
                                           "ss", stringBody("org.a11y.Status", property));
                if (!read)
                    silent = QStringLiteral("org.a11y.Bus does not answer (%1 ms)").arg(waitMs);
                else
                    enabled = firstArgument(*read, 'b') == "1";
            }
            if (enabled && silent.isEmpty()) {
                // Asked only when reading is switched on, so otherwise the address stays empty and
                // no accessibility bus is tried.
                const auto address = bus.call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", {}, {});
                if (!address)
                    silent = QStringLiteral("org.a11y.Bus does not answer (%1 ms) where its bus is").arg(waitMs);
                else
                    a11yBus = firstArgument(*address, 's').value_or(QByteArray());
            }
        }
    }
    if (silent.isEmpty() && !a11yBus.isEmpty()) {
        const BusReach a11y = askBus(a11yBus, waitMs);
        if (a11y.answer == BusAnswer::Silent)
            silent = QStringLiteral("the accessibility bus does not answer (%1 within %2 ms)").arg(a11y.problem).arg(waitMs);
    }
    if (!silent.isEmpty()) {
        // Reached by a silence at any stage: the session bus, the name's owner or the
        // accessibility bus itself. The session bus's own variable is left alone, since that bus
        // did answer Hello.
        qputenv("AT_SPI_BUS_ADDRESS", kNowhere);
        told.append(QStringLiteral("A screen reader cannot read this run: ") + silent);
    }
    return told;
}

}  // namespace startup

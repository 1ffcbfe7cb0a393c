#pragma once
// The session bus asked before anything of Qt's asks it. Qt waits on the
// session bus without a limit of its own: to say Hello (libdbus waits for
// the answer for good, so a bus that takes the connection and never answers
// keeps the program from ever showing a window), and, for its screen-reader
// bridge, on the program that holds "org.a11y.Bus" (25 s for each of two
// reads of its settings, and then on the accessibility bus it names). These
// are asked here first, each within a time of the start's own; one that
// does not answer in it is absent for this run.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace startup {

// A socket a D-Bus address names: a path, or a name in the abstract
// namespace.
struct BusSocket {
    QByteArray name;
    bool abstract = false;
};
// The unix sockets a D-Bus address (entries of "transport:key=value,…"
// parted by ";", values %-escaped) names, in its order, as libdbus tries
// them; `complete` is false once an entry of another transport comes (tcp,
// autolaunch and the like, which are not asked here), the sockets before it
// being those tried first.
struct BusSockets {
    QList<BusSocket> sockets;
    bool complete = true;
};
BusSockets busSockets(const QByteArray& address);

// How a bus answered.
enum class BusAnswer {
    Answered,  // Hello answered, or the bus refused this user on its own
    Absent,    // no socket takes a connection, or none is asked (`problem` says which)
    Silent,    // a socket took the connection, or kept it waiting, and no answer came in time
};
struct BusReach {
    BusAnswer answer = BusAnswer::Absent;
    QString problem;
};
// Connects to `address`, authenticates as this user and says Hello, all
// within `waitMs`, never waiting longer.
BusReach askBus(const QByteArray& address, int waitMs);

// The buses the program would wait on, each asked within `waitMs`: the
// session bus (DBUS_SESSION_BUS_ADDRESS, else the user's own socket
// $XDG_RUNTIME_DIR/bus as libdbus finds it) and, where it answers, what
// Qt's screen-reader bridge asks there (the settings of "org.a11y.Bus" and
// the accessibility bus it names, or AT_SPI_BUS_ADDRESS where that is set).
// A session bus that does not answer is made absent for this run
// (DBUS_SESSION_BUS_ADDRESS names none): the desktop's links cannot reach
// the run, and no screen reader can read it. An accessibility bus, or
// "org.a11y.Bus", that does not answer leaves the screen reader out alone
// (AT_SPI_BUS_ADDRESS names none, where Qt's bridge then looks and goes no
// further). To be called before the application object is made. Returns
// the lines that say what was left out and why, for stderr and the log.
QStringList keepSilentBusesOut(int waitMs);

}  // namespace startup

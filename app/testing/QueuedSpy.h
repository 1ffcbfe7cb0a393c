#pragma once
// A signal spy for signals emitted on other threads. QSignalSpy records on
// the emitting thread, so two workers reporting at once race on its list;
// this spy lives on the test's thread and records from its event queue, in
// the order the events arrive, as the program's models receive them.

#include <QList>
#include <QObject>
#include <QTest>
#include <QThread>
#include <QVariant>

#include <type_traits>

template <class Sender, class... Args>
class QueuedSpy : public QObject {
public:
    // The sender may be of a class derived from the signal's.
    QueuedSpy(std::type_identity_t<Sender>* sender, void (Sender::*signal)(Args...))
    {
        connect(
            sender, signal, this,
            [this](Args... args) {
                calls.append(QVariantList{QVariant::fromValue(args)...});
                threads.append(QThread::currentThread());
            },
            Qt::QueuedConnection);
    }

    // Waits until `count` emissions have arrived; false after `milliseconds`.
    bool wait(qsizetype count = 1, int milliseconds = 90000)
    {
        return QTest::qWaitFor([&] { return calls.size() >= count; }, milliseconds);
    }
    qsizetype count() const { return calls.size(); }
    const QVariantList& at(qsizetype i) const { return calls.at(i); }

    QList<QVariantList> calls;
    QList<QThread*> threads;  // where each emission was received
};

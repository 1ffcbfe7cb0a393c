#pragma once
// The worker classes of the gateway: every library call that must not block
// its caller runs on a thread of its own, made by a launcher, bounded
// process-wide by threadLimiter.
//
// A launcher takes a permit, makes an ObjThread and a worker object holding
// copies of the call's arguments, and starts the thread; the worker runs its
// function once on that thread and asks the thread to quit; when the thread
// finishes, the permit is returned and both objects are deleted.

#include <QObject>
#include <QSemaphore>
#include <QThread>

#include <functional>
#include <tuple>
#include <utility>

class ObjThread : public QThread {
public:
    explicit ObjThread(QObject* parent = nullptr) : QThread(parent) {}
};

// Held by every worker thread from before its thread object is made until the
// thread has finished.
QSemaphore& threadLimiter();
inline constexpr int kWorkerPermits = 64;

class ThreadedObject : public QObject {
    Q_OBJECT
public:
    explicit ThreadedObject(QObject* parent = nullptr) : QObject(parent) {}

    // On the worker thread, when it has started: runs the job, then asks the
    // thread to end (its event loop has not begun, so it returns at once).
    void starter();

protected:
    virtual void run() = 0;
    virtual ObjThread* workerThread() const = 0;

private slots:
    // On the ending thread: the permit goes back, both objects go.
    void finisher();
};

// A worker holding a function object and N argument values, copied when the
// worker is made; run() calls the function with them and the thread.
template <class Function, class... Args>
class sfc : public ThreadedObject {
public:
    sfc(Function function, Args... args, ObjThread* thread)
        : function_(std::move(function)), args_(std::move(args)...), thread_(thread)
    {
    }

protected:
    void run() override
    {
        std::apply([this](Args&... args) { function_(args..., thread_); }, args_);
    }
    ObjThread* workerThread() const override { return thread_; }

private:
    Function function_;
    std::tuple<Args...> args_;
    ObjThread* thread_;
};

template <class F>
using sfc0 = sfc<F>;
template <class F, class A1>
using sfc1 = sfc<F, A1>;
template <class F, class A1, class A2>
using sfc2 = sfc<F, A1, A2>;
template <class F, class A1, class A2, class A3>
using sfc3 = sfc<F, A1, A2, A3>;
template <class F, class A1, class A2, class A3, class A4>
using sfc4 = sfc<F, A1, A2, A3, A4>;
template <class F, class A1, class A2, class A3, class A4, class A5>
using sfc5 = sfc<F, A1, A2, A3, A4, A5>;
template <class F, class A1, class A2, class A3, class A4, class A5, class A6>
using sfc6 = sfc<F, A1, A2, A3, A4, A5, A6>;

// Starts `function(args..., thread)` on a new worker thread named `name`.
// Blocks while every permit is taken. `owner` is the thread that will delete
// the thread object once it has finished: it must run an event loop for the
// whole life of the worker (a worker's own thread, which ends first, would
// leak it), so launchers on worker threads pass a long-lived one. `made`, when
// given, sees the thread before it starts.
template <class Function, class... Args>
ObjThread* startWorker(const QString& name, QThread* owner, const std::function<void(ObjThread*)>& made,
                       Function function, Args... args)
{
    threadLimiter().acquire();
    auto* thread = new ObjThread();
    thread->setObjectName(name);
    if (owner != nullptr && owner != thread->thread())
        thread->moveToThread(owner);
    auto* worker = new sfc<Function, Args...>(std::move(function), std::move(args)..., thread);
    QObject::connect(thread, &QThread::started, worker, &ThreadedObject::starter);
    worker->moveToThread(thread);
    if (made)
        made(thread);
    thread->start(QThread::InheritPriority);
    return thread;
}

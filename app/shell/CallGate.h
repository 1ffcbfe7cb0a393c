#pragma once
// Calls from other threads into an object that may go meanwhile. A direct
// connection's emitter on another thread may already have chosen its
// receiver when the receiver's destructor disconnects it, and call in after
// that: Qt does not order the two. So the connection's handler holds the
// gate by shared pointer and passes through it, and the owner's destructor
// closes it before anything goes: a call inside runs to its end first, and a
// call that comes later finds the gate closed and touches nothing of the
// owner.

#include <condition_variable>
#include <mutex>
#include <utility>

class CallGate {
public:
    // Runs `call` unless the gate is closed; true when it ran.
    template <class Call>
    bool pass(Call&& call)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (closed_)
                return false;
            ++inside_;
        }
        struct Leave {
            CallGate& gate;
            ~Leave()
            {
                std::lock_guard<std::mutex> lock(gate.mutex_);
                if (--gate.inside_ == 0)
                    gate.idle_.notify_all();
            }
        } leave{*this};
        std::forward<Call>(call)();
        return true;
    }

    // Lets no call in any more and waits for those inside. Never from within
    // a call: it would wait for itself.
    void close()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        closed_ = true;
        idle_.wait(lock, [this] { return inside_ == 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable idle_;
    int inside_ = 0;
    bool closed_ = false;
};

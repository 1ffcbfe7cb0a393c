#pragma once
// The small state the list models share: how many of their web requests are
// outstanding, and bool properties that signal only when they change. Each
// operation answers whether the property changed; the model emits its own
// change signal, so its signal names stay its own.

#include <QAtomicInt>

// Outstanding web requests, counted with atomic operations so that workers
// may start and finish them on any thread. The property built on it is true
// while the count is not 0 and changes only when the count becomes 1 or 0.
class RequestCount {
public:
    bool active() const { return m_count.loadAcquire() != 0; }
    int count() const { return m_count.loadAcquire(); }

    // A request started (true) or its answer was handled (false). True when
    // the property changed: the count became 1 on a start or 0 on a finish.
    bool change(bool started)
    {
        if (started)
            return m_count.fetchAndAddOrdered(1) + 1 == 1;
        return m_count.fetchAndAddOrdered(-1) - 1 == 0;
    }

    // An answer arrived that may be to someone else's request: the count
    // goes down but never below 0. True when it went down and is now 0.
    bool settle()
    {
        int count = m_count.loadAcquire();
        while (count > 0 && !m_count.testAndSetOrdered(count, count - 1))
            count = m_count.loadAcquire();
        return count > 0 && m_count.loadAcquire() == 0;
    }

private:
    QAtomicInt m_count{0};
};

// A bool property that signals only when its value changes.
class ChangeFlag {
public:
    explicit ChangeFlag(bool initial) : m_value(initial) {}

    bool value() const { return m_value; }

    // True when `value` differs from the one held, which it then replaces.
    bool set(bool value)
    {
        if (m_value == value)
            return false;
        m_value = value;
        return true;
    }

private:
    bool m_value;
};

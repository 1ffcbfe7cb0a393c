#pragma once
// The process-wide timing-critical activity: every command exchange with a
// device runs between one begin and one end. On Linux there is no operating
// system request to make (no App Nap), so the activity is a count only.

// Raises the count.
void BeginTimingCriticalActivity();
// Lowers the count; an end without a matching begin is ignored.
void EndTimingCriticalActivity();
// The current count.
int TimingCriticalActivityCount();

// Holds the activity for a scope.
class TimingCriticalScope {
public:
    TimingCriticalScope() { BeginTimingCriticalActivity(); }
    ~TimingCriticalScope() { EndTimingCriticalActivity(); }
    TimingCriticalScope(const TimingCriticalScope&) = delete;
    TimingCriticalScope& operator=(const TimingCriticalScope&) = delete;
};

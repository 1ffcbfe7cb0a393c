#pragma once
// A case that cannot run on this machine (a tool or a header missing, an
// account it needs) is skipped on a developer's machine and fails under
// CI=true instead: CI installs everything the tests need
// (scripts/install-deps.sh) and runs as root, so a case that cannot run there
// has lost what it checks and must not pass unseen. The test scripts do the
// same through scripts/skip.sh.

#include <QtTest/QTest>

#define TS_SKIP_OUTSIDE_CI(reason)                                                    \
    do {                                                                              \
        if (qEnvironmentVariable("CI") == QLatin1String("true"))                      \
            QFAIL(reason ": this case cannot run here, and under CI=true none may skip"); \
        QSKIP(reason);                                                                \
    } while (false)

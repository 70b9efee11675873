#pragma once

#include <QByteArray>
#include <QTest>

// A case that needs something this machine may lack (root, a full device, an unprivileged user)
// skips where it is missing, but fails under CI=true: CI must run every such case, and a skip
// there would hide the fault the case is for.
namespace MissingFacility {

inline bool MustRun()
{
    return qgetenv("CI") == "true";
}

// Records the skip, or under CI the failure, for the running test function; the caller returns.
inline void Report(const char *what, const char *file, int line)
{
    if (MustRun())
        QTest::qFail((QByteArray("CI must run this case, but ") + what).constData(), file, line);
    else
        QTest::qSkip(what, file, line);
}

} // namespace MissingFacility

// Ends the running test function: a skip, or under CI=true a failure.
#define SKIP_WITHOUT_FACILITY(what)                                                                \
    do {                                                                                           \
        MissingFacility::Report(what, __FILE__, __LINE__);                                         \
        return;                                                                                    \
    } while (false)

#pragma once

// A peer's refused message once logged as an error of the unit and turned Home's unit status to a
// red cross, listed as "Internal Error", whichever of the thousands of error sites it reached.
//
// So the level is decided where the input came from, not at each site: while one of these lives
// on a thread, that thread handles outside input (a message that came over a connection, and
// what its handling posts; a peer's frames; a file a drive or another unit gave), and its error
// traces are the input's doing: they log as refusals, plain events, within the outside input's
// share of the log. Nested scopes count; an inactive one changes nothing, so a caller may say
// "outside input when ..." in one line.
class cOutsideInputTraceScope
{
public:
    explicit cOutsideInputTraceScope(bool active = true);
    ~cOutsideInputTraceScope();
    cOutsideInputTraceScope(const cOutsideInputTraceScope&) = delete;
    cOutsideInputTraceScope& operator=(const cOutsideInputTraceScope&) = delete;

    // Whether the calling thread is inside an active scope.
    static bool IsActive();

private:
    const bool mActive;
};

#pragma once

#include <QObject>
#include <QTimer>

#include <vector>

class cPEQQmlBackEnd;

// The one 20 ms timer of every started EQ graph: each graph is on the tick from its start for its
// whole life, its curves brought up to date within a tick of any change, but the program wakes
// once a tick for all of them instead of once per graph. The timer rests while no started graph
// has anything to draw, since such a tick changes nothing anyone could see, and the first change
// wakes it; GUI thread only (a wake from another thread is passed to it).
class cPEQGraphTicker : public QObject
{
    Q_OBJECT

public:
    static cPEQGraphTicker& Instance();

    void Add(cPEQQmlBackEnd* graph);
    void Remove(cPEQQmlBackEnd* graph);
    // A started graph has something to draw.
    void Wake(const cPEQQmlBackEnd* graph);
    // Whether the graph is on the tick (started and not gone), resting or not.
    bool Ticks(const cPEQQmlBackEnd* graph) const;
    bool IsResting() const { return !mTimer.isActive(); }

private:
    cPEQGraphTicker();
    void Tick();

    QTimer mTimer;
    std::vector<cPEQQmlBackEnd*> mGraphs;
    // Where the walk of the current tick stands, so that a graph removed during it is not skipped
    // over nor visited after it went.
    size_t mWalk = 0;
    bool mWalking = false;
};

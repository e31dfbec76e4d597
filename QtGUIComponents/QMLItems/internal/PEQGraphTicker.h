#pragma once

#include <QObject>
#include <QTimer>

#include <vector>

class cPEQQmlBackEnd;

// The one 20 ms timer of every started EQ graph: each graph still ticks from its start for its
// whole life, but the program wakes once a tick for all of them instead of once per graph (a
// strip's worth of graphs cost a wake-up each). The timer runs while any graph is started; GUI
// thread only.
class cPEQGraphTicker : public QObject
{
    Q_OBJECT

public:
    static cPEQGraphTicker& Instance();

    void Add(cPEQQmlBackEnd* graph);
    void Remove(cPEQQmlBackEnd* graph);
    bool Ticks(const cPEQQmlBackEnd* graph) const;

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

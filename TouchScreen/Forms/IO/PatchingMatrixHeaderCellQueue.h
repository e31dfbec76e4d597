#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPointer>

#include <deque>

class cPatchingMatrixHeaderRegion;

// Makes the header cells of hidden header regions on later turns of the event loop, in short
// slices and one region after another in the order they asked, so that a matrix screen's first
// frame waits only for the cells of the tabs it shows. A region whose view is not seen waits
// until it is: its scene takes in the new items frame by frame, never all at the next show.
// One queue serves every matrix.
class cPatchingMatrixHeaderCellQueue : public QObject
{
    Q_OBJECT

public:
    // As long as the QML engine's incubation slice: no frame is held longer by a turn.
    static constexpr int kSliceMilliseconds = 2;

    // Made on first use, a child of the application.
    static cPatchingMatrixHeaderCellQueue* Instance();

    // The region has cells waiting: it gets turns until it has none. Once per region in the queue.
    void Enqueue(cPatchingMatrixHeaderRegion* region);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    explicit cPatchingMatrixHeaderCellQueue(QObject* parent);
    void Start();

    std::deque<QPointer<cPatchingMatrixHeaderRegion>> mRegions;
    QBasicTimer mTimer;
};

#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQGraph.h"

#include <QColor>
#include <QMutex>
#include <QPoint>

#include <atomic>
#include <vector>

class cParametricWidgetBase;

// One curve of an EQ graph: its parameters in wire form, the ranges its handle may move in, the
// handle itself and the curve computed per pixel column. Parameters are set from the syscall
// thread (the drivers) and the GUI thread (drags), each group under its own lock, never two at
// once; the point arrays belong to the GUI thread, which alone replaces, computes and reads them.
class cCurveData
{
public:
    // The range rectangle in pixels, for clamping the handle.
    struct sPixelRange
    {
        SWORD mLowestFreqX = 0;
        SWORD mHighestFreqX = 0;
        SWORD mHighestGainY = 0;
        SWORD mLowestGainY = 0;
    };

    explicit cCurveData(cParametricWidgetBase* owner);
    virtual ~cCurveData();

    cCurveData(const cCurveData&) = delete;
    cCurveData& operator=(const cCurveData&) = delete;

    // GUI thread: computes the curve for every column of the graph.
    virtual void UpdateSPlaneCalculation(const cPEQGraph* graph) = 0;

    // GUI thread, after every size change of the graph: new arrays lying on 0 dB, the handle
    // placed and clamped, then a recalculation asked for.
    void SetPixelWidth(const cPEQGraph* graph);
    // Gains in 1/256 dB.
    void SetRange(UWORD lowestFreq, UWORD highestFreq, SWORD lowestGain, SWORD highestGain);
    void SetFreqRange(UWORD lowest, UWORD highest);
    void SetGainRange(SWORD lowest, SWORD highest);
    void SetFreqRangeCoords();
    void SetGainRangeCoords();
    void SetRangeCoords();
    // Keeps the handle inside the range rectangle.
    void SanitiseCoords();
    void SetColour(QColor colour);
    void Cleanup();

    // Each value under its group's lock.
    GAIN GetGain() const;
    void SetGainValue(GAIN gain);
    UWORD GetFrequency() const;
    void SetFrequencyValue(UWORD freq);
    UWORD GetWidth() const;
    void SetWidthValue(UWORD width);
    UWORD LowestFreq() const;
    UWORD HighestFreq() const;
    double LowestGain() const;
    double HighestGain() const;
    sPixelRange PixelRange() const;
    QPoint HandlePosition() const;
    void SetHandlePosition(int x, int y);
    void SetHandleX(int x);
    void SetHandleY(int y);
    // Moves the handle to the point (the y only when moveY) and clamps it, in one hold of the lock.
    void MoveHandleTo(int x, int y, bool moveY);
    QColor Colour() const;

    bool NeedsRecalculation() const { return mNeedsRecalculation.load(); }
    void MarkForRecalculation() { mNeedsRecalculation.store(true); }
    bool IsSized() const { return mSized.load(); }
    cParametricWidgetBase* Owner() const { return mOwner; }

    // The computed curve, one entry per column; empty until the first SetPixelWidth.
    const std::vector<double>& CurveDB() const { return mCurveDB; }
    const std::vector<float>& CurvePixels() const { return mCurvePixels; }

protected:
    // Clears the flag at the start of a recalculation, so a change during it asks again.
    void BeginRecalculation() { mNeedsRecalculation.store(false); }
    void RequestRecalculation();
    // Wakes the owner's drivers, which send what changed on their next tick.
    void NoteValueStored();
    // Stores dB and y for one column.
    void StorePoint(const cPEQGraph::sGainAxis& axis, int column, double dB);
    void SanitiseCoordsLocked();

    mutable QMutex mGainLock;
    mutable QMutex mFreqLock;
    mutable QMutex mWidthLock;
    mutable QMutex mTypeLock;
    mutable QMutex mRangeLock;
    mutable QMutex mHandleLock;
    mutable QMutex mFlagsLock;

private:
    std::atomic<bool> mNeedsRecalculation{true};
    cParametricWidgetBase* const mOwner;
    // The owner's graph, or for a curve without one the graph of its last SetPixelWidth.
    const cPEQGraph* mMapping;
    std::atomic<bool> mSized{false};
    UWORD mLowestFreq = 0;
    UWORD mHighestFreq = 0;
    double mLowestGain = 0.0;
    double mHighestGain = 0.0;
    sPixelRange mPixelRange;
    GAIN mGain = 0;
    UWORD mFreq = 0;
    UWORD mWidth = 0;
    std::vector<double> mCurveDB;
    std::vector<float> mCurvePixels;
    int mHandleX = 0;
    int mHandleY = 0;
    QColor mColour;
};

#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QPainterPath>
#include <QWidget>

class cFXUnit;
class cGatedVerbControlUnit;
class cUserControlDriverWrapper;
class cValueWidget;
class QPaintEvent;
class QResizeEvent;

// The gate envelope of the gated reverb: predelay, attack, hold and release drawn over a 0 to
// 600 ms axis, with a warning when attack, hold and release together reach the effect's longest
// gate. It follows the four parameters through drivers of its own, so it never feeds back into
// the panel's rotaries; every paint reads the four values afresh.
//
// Threads: the drivers' value changes arrive on the syscall thread and only request a repaint
// through the thread-safe path; everything else runs on the GUI thread.
class cGatedVerbGraphWidget : public QWidget, public cControlData
{
    Q_OBJECT

public:
    // The four parameters the envelope is drawn from, in their order on the widget.
    static constexpr int kNumberOfValues = 4;
    static const UWORD kParameterIndices[kNumberOfValues];
    // From this sum of attack, hold and release steps on, the warning shows.
    static constexpr int kWarningSteps = 500;

    cGatedVerbGraphWidget(cGatedVerbControlUnit* panel, cFXUnit* unit);
    ~cGatedVerbGraphWidget() override;

    void SetSizeProperties();
    void CreateControls();
    // Base lengths on the 355 x 95 graph, scaled to the widget and rounded halves away from zero.
    int GetRelativeX(int n) const;
    int GetRelativeY(int n) const;

    // What the next paint draws, for tests and pictures.
    QPainterPath EnvelopePath() const;
    bool IsWarningShown() const;
    int GetLeftEdge() const { return mLeftEdge; }
    int GetRightEdge() const { return mRightEdge; }
    int GetBaseline() const { return mBaseline; }
    int GetBaselinePlusOne() const { return mBaselinePlusOne; }
    int GetTickTop() const { return mTickTop; }
    int GetTickBottom() const { return mTickBottom; }
    int GetLabelBaseline() const { return mLabelBaseline; }
    cUserControlDriverWrapper* GetDriver(int value) const;

public Q_SLOTS:
    void Update();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct sEnvelope
    {
        int mPredelay;
        int mStart;
        int mPeakStart;
        int mPeakEnd;
        int mEnd;
    };

    UWORD Value(int value) const;
    double WidthScale() const;
    double HeightScale() const;
    sEnvelope Envelope() const;

    cGatedVerbControlUnit* mPanel;
    cFXUnit* mFXUnit;
    cValueWidget* mValueWidgets[kNumberOfValues] = {};
    cUserControlDriverWrapper* mDrivers[kNumberOfValues] = {};
    int mLeftEdge = 0;
    int mRightEdge = 0;
    int mBaseline = 0;
    int mBaselinePlusOne = 0;
    int mTickTop = 0;
    int mTickBottom = 0;
    int mLabelBaseline = 0;
};

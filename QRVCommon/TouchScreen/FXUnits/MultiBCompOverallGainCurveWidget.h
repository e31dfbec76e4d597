#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompView.h"
#include "QtGUIComponents/Widgets/GraphLineRecords.h"

#include <QPixmap>

#include <atomic>
#include <vector>

class cMultiBCompMeterNetObject;
class cMultiBCompWidget;
class QPainter;
class QPaintEvent;

// The upper view of the multiband compressor graph, +18 to -26 dB: the static curve (the
// bands' crossover responses with their make-up gains, summed), the potential curve (each band
// further at the gain it gives a full-scale input) and the gain reduction between the static
// curve and the live one built from the DSP's band gains, which its meter net object receives.
class cMultiBCompOverallGainCurveWidget : public cMultiBCompView
{
    Q_OBJECT

public:
    cMultiBCompOverallGainCurveWidget(cMultiBCompWidget* owner, const sGraphStyleData* style,
                                      const sGainFreqGraphLineData* lines, const char* name, UBYTE bandCount);
    ~cMultiBCompOverallGainCurveWidget() override;

    void SetPixelWidth(UWORD points);
    // A complete meter round with a change: the live curve again.
    void RepaintMeters();
    void CreateScale();

    // Each only when its curve is dirty; true when it computed.
    bool UpdateMBCOverallStaticGainCurvePixelY();
    bool UpdateMBCOverallPotentialGainCurvePixelY();
    bool UpdateMBCOverallDynamicGainCurvePixelY();
    void PaintGRPolygon(QPainter& painter);

    // Marks the static and live curves dirty (a band's static stash changed).
    void SetStaticCurvesDirty();
    void SetPotentialCurveDirty();

    cMultiBCompMeterNetObject* GetMeterNetObject() const { return mMeterNetObject; }
    const double* GetStaticY() const { return mStaticY.data(); }
    const double* GetDynamicY() const { return mDynamicY.data(); }
    const double* GetPotentialY() const { return mPotentialY.data(); }
    UWORD GetPointCount() const { return mPointCount; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double LevelRow(double real, double imaginary) const;

    cMultiBCompWidget* mOwner;
    sGraphStyleData mStyle;
    sGainFreqGraphLineData mLines;
    cMultiBCompMeterNetObject* mMeterNetObject = nullptr;
    std::vector<double> mStaticY;
    std::vector<double> mDynamicY;
    std::vector<double> mPotentialY;
    UWORD mPointCount = 0;
    std::vector<UWORD> mXIndex;
    bool mStaticCurveDirty = true;
    // Set by the meter object on the syscall thread, taken by the paint on the GUI thread.
    std::atomic<bool> mDynamicCurveDirty{true};
    bool mPotentialCurveDirty = true;
    QPixmap mScale;
};

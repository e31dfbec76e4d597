#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ProcessingGraphs/SonogramData.h"

#include <QImage>
#include <QWidget>

// The analyser strip under a sonogram: one bar per point, coloured with the sonogram's colour map
// by height, bright up to the level and dimmed above it. GUI thread only.
class cSonogramRTAWidget : public QWidget
{
    Q_OBJECT

public:
    cSonogramRTAWidget(SWORD minimum, SWORD maximum, UWORD width, UWORD height, QWidget* parent = nullptr);
    ~cSonogramRTAWidget() override;

    // A new range: the frame starts silent and the colour bars are made again.
    void ResetData(SWORD minimum, SWORD maximum);
    void SetFrameData(const sSonogramData& frame);

    const sSonogramData& GetFrame() const { return mFrame; }
    const QImage& GetBrightBar() const { return mBrightBar; }
    const QImage& GetDimmedBar() const { return mDimmedBar; }
    // The 61 x height picture as last painted.
    const QImage& GetPicture() const { return mPicture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SWORD mMinimum = 0;
    SWORD mMaximum = 0;
    int mRange = 1;
    float mPixelsPerUnit = 0.0f;
    int mHeight;
    sSonogramData mFrame;
    QImage mBrightBar;
    QImage mDimmedBar;
    QImage mPicture;
};

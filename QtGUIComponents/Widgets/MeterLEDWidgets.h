#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <QImage>
#include <QPixmap>

#include <atomic>
#include <vector>

// One image per state and the level at which each state begins (entry 0 is never compared).
struct sMultiLEDImages
{
    explicit sMultiLEDImages(UBYTE numberOfStates);
    sMultiLEDImages(const sMultiLEDImages& other) = default;
    virtual ~sMultiLEDImages() {}

    void AddTransition(QImage image, SWORD threshold, UBYTE index);
    UBYTE GetLEDImageIndex(SWORD level) const;

    std::vector<QPixmap> mImages;
    std::vector<SWORD> mThresholds;
    UBYTE mLastIndex;
};

// A lamp that shows one of several images chosen by level thresholds.
class cMultiLEDWidget : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)

public:
    explicit cMultiLEDWidget(QWidget* parent = nullptr);
    ~cMultiLEDWidget() override;

    virtual void Init(sMultiLEDImages* images, bool fixSize);
    void NewMeterValueLog(SWORD level, SWORD peak) override;
    bool UseDisplayValueNoBallistics() override { return false; }
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    void UpdateMeter(bool force);
    void MakeRigid(int width, int height);

    int GetMeterLevelProperty() const { return mMeterLevel; }
    UBYTE ImageIndex() const { return mImageIndex; }
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return QSize(5, 5); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::atomic<sMultiLEDImages*> mImages{nullptr};
    std::atomic<SWORD> mMeterLevel{GAIN_OFF};
    std::atomic<UBYTE> mImageIndex{0};
    std::atomic<bool> mDisconnected{true};
};

// Brightness frames from an off image to an on image; brightness rises with the square of the
// frame number.
struct sPulsingLEDImages
{
    sPulsingLEDImages(QImage offImage, QImage onImage, UWORD frameCount);
    sPulsingLEDImages(const sPulsingLEDImages& other) = default;
    virtual ~sPulsingLEDImages() {}

    std::vector<QPixmap> mFrames;
    UWORD mFrameCount;
};

// A lamp whose brightness frame follows the level within a range; it moves only when a value
// arrives.
class cPulsingLEDWidget : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)

public:
    explicit cPulsingLEDWidget(QWidget* parent = nullptr);
    ~cPulsingLEDWidget() override;

    virtual void Init(SWORD minimum, SWORD maximum, sPulsingLEDImages* images, bool fixSize);
    void NewMeterValueLog(SWORD level, SWORD peak) override;
    bool UseDisplayValueNoBallistics() override { return false; }
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    void UpdateMeter(bool force);
    void MakeRigid(int width, int height);

    int GetMeterLevelProperty() const { return mMeterLevel; }
    UWORD FrameIndex() const { return mFrameIndex; }
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return QSize(5, 5); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    UWORD FrameFor(SWORD level) const;

    std::atomic<sPulsingLEDImages*> mImages{nullptr};
    std::atomic<SWORD> mMeterLevel{0};
    std::atomic<UWORD> mFrameIndex{0};
    SWORD mMaximum = 0;
    SWORD mMinimum = 0;
    double mLevelStep = 0.0;
    std::atomic<bool> mDisconnected{true};
};

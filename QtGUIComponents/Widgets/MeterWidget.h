#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <QImage>
#include <QPixmap>

#include <atomic>

// The looks of a level meter; see cMeterWidget::Init.
enum eMeterStyle : int
{
    METER_STYLE_DEFAULT = 0,
    METER_STYLE_DEFAULT_BALLISTICS = 1,
    METER_STYLE_GR = 2,
    METER_STYLE_GR_NO_BORDER = 3,
    METER_STYLE_SQUARE_THREE_COLOUR_RAW = 4,
    METER_STYLE_SQUARE_THREE_COLOUR = 5,
    METER_STYLE_SQUARE_GREEN = 6,
    METER_STYLE_SQUARE_GREEN_HANGING = 7,
    METER_STYLE_SQUARE_RED = 8,
    METER_STYLE_SQUARE_RED_HANGING = 9,
    METER_STYLE_TINY = 10,
    METER_STYLE_TINY_GR = 11,
    METER_STYLE_SQUARE_ORANGE = 12,
    METER_STYLE_SQUARE_GREY = 13,
};

enum eStereoChannel
{
    STEREO_CHANNEL_LEFT = 0,
    STEREO_CHANNEL_RIGHT = 1,
    STEREO_CHANNEL_MONO = 2,
};

// Caller-owned images of a meter drawn without the graphics factory.
struct sMeterWidgetImages
{
    QImage mInactiveImage;
    QImage mActiveImage;
};

// A level meter: a background and one bar painter. Levels map linearly onto the bar (or onto
// steps); the bar repaints only the band that changed. NewMeterValueLog and
// SetDisplayStateToggle run on the syscall thread, everything else on the GUI thread.
class cMeterWidget : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)

public:
    explicit cMeterWidget(QWidget* parent = nullptr);
    ~cMeterWidget() override;

    virtual void Init(SWORD minimum, SWORD maximum, eMeterStyle style, sMeterWidgetImages* images, SWORD scaleOffset);
    void NewMeterValueLog(SWORD level, SWORD peak) override;
    void SetDisplayStateToggle(bool state) override;
    bool UseDisplayValueNoBallistics() override;

    void SetName(const char* name) override;
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool ignore) override;

    void SetStereoChannel(eStereoChannel channel);
    // Turns stepped mode on; thresholds are caller-owned, count entries, ascending.
    void SetStepped(UBYTE count, SWORD* thresholds, cBasicMeterWidget::eAlignment alignment);
    void SetAlignment(cBasicMeterWidget::eAlignment alignment);
    void DisableOverlay(bool disable);
    void ShowScaleNumbers(bool show);

    int GetMeterLevelProperty() const { return mMeterLevel; }
    eMeterStyle GetStyle() const { return mStyle; }
    cBasicMeterWidget* BasicMeter() const { return mBasicMeter; }
    int Border() const { return mBorder; }
    const QPixmap& Background() const { return mBackground; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void RequestPixmapUpdate();

public Q_SLOTS:
    virtual void UpdatePixmaps();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void SetScale();
    void UpdateMeter();
    int LevelToPixels(int level) const;
    void GetPixmapsFromGraphicsFactory();
    void CreatePixmapsFromImages();

    cBasicMeterWidget* mBasicMeter;
    int mBorder = 0;
    std::atomic<bool> mStepped{false};
    std::atomic<UBYTE> mNumberOfSteps{12};
    std::atomic<SWORD*> mStepThresholds{nullptr};
    std::atomic<float> mStepHeight{0.0f};
    eStereoChannel mStereoChannel = STEREO_CHANNEL_MONO;
    std::atomic<GAIN> mMeterLevel{GAIN_OFF};
    std::atomic<GAIN> mPeakLevel{GAIN_OFF};
    SWORD mScaleOffset = 0;
    std::atomic<float> mPixelsPerUnit{0.0f};
    sMeterWidgetImages* mImages = nullptr;
    eMeterStyle mStyle = METER_STYLE_DEFAULT;
    bool mOverlayEnabled = true;
    bool mLineScale = true;
    std::atomic<bool> mDisplayStateToggle{true};
    QPixmap mBackground;
    std::atomic<int> mMaxPixels;
    std::atomic<SWORD> mMaximum{0};
    std::atomic<SWORD> mMinimum{0};
};

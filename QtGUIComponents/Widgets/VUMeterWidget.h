#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <QPixmap>
#include <QRect>
#include <QString>

#include <atomic>
#include <vector>

// Level to frame index: a view of a caller-owned ascending level table of lastIndex + 1
// entries.
class cVUMeterLookup
{
public:
    cVUMeterLookup(const SWORD* table, UBYTE lastIndex) : mTable(table), mLastIndex(lastIndex) {}

    // The first entry at or above the level, or the last entry when none is that large.
    UBYTE GetMeterIndex(SWORD level) const;

    const SWORD* mTable;
    UBYTE mLastIndex;
};

// The needle positions of a VU meter as pre-rendered frames, rendered at once from a background,
// a needle and an overlay, or loaded one by one from files when first shown. Frames are only
// touched on the GUI thread.
struct sVUMeterImages
{
    sVUMeterImages(UWORD frameCount, cVUMeterLookup* lookup, const QPixmap& background, const QPixmap& needle,
                   const QPixmap& overlay, double firstAngle, double lastAngle, double angleStep, float pivotX,
                   float pivotY, int needleX, int needleY, int bottomCut, QRect crop);
    sVUMeterImages(UWORD frameCount, cVUMeterLookup* lookup, const QString* fileNames);
    sVUMeterImages(const sVUMeterImages& other) = default;
    virtual ~sVUMeterImages() {}

    // Frame i, loaded from its file first when it is not there yet; a frame that cannot
    // be loaded stays null and is tried again next time. An index past the set gives the last frame.
    const QPixmap& Frame(UWORD index);
    // Saves frame i as path + "_<i + 1>.png".
    void SaveAll(const QString& path);
    static void SaveBackground(const QString& path, const QPixmap& background, const QPixmap& overlay);

    std::vector<QPixmap> mFrames;
    std::vector<QString> mFileNames; // empty when the frames are drawn
    UWORD mFrameCount;
    cVUMeterLookup* mLookup;
};

// A moving-needle meter shown as one of a series of pre-rendered frames; a new level costs a
// binary search and, when the frame changes, one repaint request. NewMeterValueLog runs on the
// syscall thread.
class cVUMeterWidget : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)

public:
    enum eVUType : int
    {
        VU_LEVEL_PLUS_OFFSET = 0,
        VU_LEVEL = 1,
        VU_GAIN_REDUCTION_EXPANDED = 2,
    };

    explicit cVUMeterWidget(QWidget* parent = nullptr);
    ~cVUMeterWidget() override;

    // Images without frames or without a lookup are refused.
    virtual void Init(sVUMeterImages* images, bool fixSize, SWORD offset);
    void NewMeterValueLog(SWORD level, SWORD peak) override;
    bool UseDisplayValueNoBallistics() override { return false; }
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    void SetType(eVUType type);
    void UpdateMeter(bool force);
    void MakeRigid(int width, int height);

    // The level as the type converts it, wide and held to the 16-bit range.
    static SWORD ConvertLevel(int type, SWORD level, SWORD offset);

    int GetMeterLevelProperty() const { return mMeterLevel; }
    UWORD FrameIndex() const { return mFrameIndex; }
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return QSize(5, 5); }

public Q_SLOTS:
    // 0 … 1 across the frames; out-of-range positions stop at the ends.
    void PositionChanged(float Position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The frame of the stored level; true when it changed.
    bool RecomputeFrame();

    std::atomic<sVUMeterImages*> mImages{nullptr};
    std::atomic<UWORD> mFrameIndex{0};
    std::atomic<SWORD> mMeterLevel{0};
    std::atomic<int> mType{VU_LEVEL_PLUS_OFFSET};
    std::atomic<SWORD> mOffset{0};
    std::atomic<bool> mDisconnected{true};
};

#include "QtGUIComponents/Widgets/VUMeterWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

SWORD SaturateToGain(int value)
{
    return static_cast<SWORD>(std::clamp(value, -32768, 32767));
}

void SaveTraced(const QPixmap& pixmap, const QString& fileName)
{
    const QByteArray name = fileName.toLocal8Bit();
    if (pixmap.save(fileName, "PNG", 100))
        DebugErrTrace(TRACE_HERE, "Saved: %s", name.constData());
    else
        DebugErrTrace(TRACE_HERE, "Failed to save: %s", name.constData());
}

} // namespace

UBYTE cVUMeterLookup::GetMeterIndex(SWORD level) const
{
    if (mTable == nullptr)
        return 0;
    const SWORD* end = mTable + mLastIndex + 1;
    const SWORD* found = std::lower_bound(mTable, end, level);
    return found == end ? mLastIndex : static_cast<UBYTE>(found - mTable);
}

sVUMeterImages::sVUMeterImages(UWORD frameCount, cVUMeterLookup* lookup, const QPixmap& background,
                               const QPixmap& needle, const QPixmap& overlay, double firstAngle, double lastAngle,
                               double angleStep, float pivotX, float pivotY, int needleX, int needleY, int bottomCut,
                               QRect crop)
    : mFrames(frameCount)
    , mFrameCount(frameCount)
    , mLookup(lookup)
{
    const double lowAngle = std::min(firstAngle, lastAngle);
    const double highAngle = std::max(firstAngle, lastAngle);
    for (UWORD i = 0; i < frameCount; ++i) {
        QPixmap frame = background.copy();
        QPainter framePainter(&frame);
        cDrawingUtility::SetHighQuality(framePainter);
        framePainter.setClipRect(crop);

        QPixmap layer(frame.size());
        layer.fill(QColor(0, 0, 0, 0));
        {
            QPainter needlePainter(&layer);
            cDrawingUtility::SetHighQuality(needlePainter);
            const double angle = std::clamp(firstAngle + i * angleStep, lowAngle, highAngle);
            needlePainter.translate(pivotX, pivotY);
            needlePainter.rotate(angle);
            needlePainter.translate(-pivotX, -pivotY);
            needlePainter.drawPixmap(needleX, needleY, needle);
        }
        framePainter.drawPixmap(QRect(0, 0, frame.width(), frame.height() - bottomCut), layer, layer.rect());
        framePainter.drawPixmap(frame.rect(), overlay, overlay.rect());
        framePainter.end();
        mFrames[i] = frame.copy(crop);
    }
}

sVUMeterImages::sVUMeterImages(UWORD frameCount, cVUMeterLookup* lookup, const QString* fileNames)
    : mFrames(frameCount)
    , mFrameCount(frameCount)
    , mLookup(lookup)
{
    if (fileNames != nullptr)
        mFileNames.assign(fileNames, fileNames + frameCount);
}

const QPixmap& sVUMeterImages::Frame(UWORD index)
{
    // A frame number from outside the set is held to its last frame rather than read past it.
    if (index >= mFrames.size()) {
        static const QPixmap sNoFrame;
        if (mFrames.empty())
            return sNoFrame;
        DebugErrTrace(TRACE_HERE, "VU frame %d of a set of %d", int(index), int(mFrames.size()));
        index = UWORD(mFrames.size() - 1);
    }
    QPixmap& frame = mFrames[index];
    if (frame.isNull() && index < mFileNames.size())
        frame.load(mFileNames[index]);
    return frame;
}

void sVUMeterImages::SaveAll(const QString& path)
{
    for (UWORD i = 0; i < mFrameCount; ++i)
        SaveTraced(Frame(i), path + QString("_%1").arg(i + 1) + ".png");
}

void sVUMeterImages::SaveBackground(const QString& path, const QPixmap& background, const QPixmap& overlay)
{
    QPixmap copy = background.copy();
    {
        QPainter painter(&copy);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawPixmap(0, 0, overlay);
    }
    SaveTraced(copy, path + "VUBackground.png");
}

cVUMeterWidget::cVUMeterWidget(QWidget* parent) : cMeterWidgetBase(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setStyleSheet("background-color: rgb(50, 250, 50);");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cVUMeterWidget::~cVUMeterWidget()
{
    SignalDeletion();
}

void cVUMeterWidget::Init(sVUMeterImages* images, bool fixSize, SWORD offset)
{
    if (images == nullptr || images->mFrameCount == 0 || images->mLookup == nullptr ||
        images->mLookup->mTable == nullptr)
    {
        DebugErrTrace(TRACE_HERE, "A VU meter needs frames and a lookup table");
        return;
    }
    mFrameIndex = 0;
    mMeterLevel = images->mLookup->mTable[0];
    mOffset = offset;
    mImages = images;
    mSetUp = true;
    if (fixSize)
    {
        const QPixmap& first = images->Frame(0);
        MakeRigid(first.width(), first.height());
    }
    cDrawingUtility::Update(this);
}

void cVUMeterWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

SWORD cVUMeterWidget::ConvertLevel(int type, SWORD level, SWORD offset)
{
    if (type == VU_LEVEL)
        return level;
    if (type == VU_LEVEL_PLUS_OFFSET)
        return SaturateToGain(level + offset);
    int corrected = level;
    if (level <= -641)
        corrected = level - 768;
    else if (level <= -513)
        corrected = level - 640;
    else if (level <= -385)
        corrected = level - 512;
    else if (level <= -193)
        corrected = level - 384;
    else if (level <= -129)
        corrected = level - 256;
    else if (level <= -65)
        corrected = level - 25;
    // Wide, then held to the range: the no-signal level must stay at the bottom end.
    return SaturateToGain(corrected * 5 + offset);
}

void cVUMeterWidget::NewMeterValueLog(SWORD level, SWORD)
{
    const int type = mType;
    if (type < VU_LEVEL_PLUS_OFFSET || type > VU_GAIN_REDUCTION_EXPANDED)
        DebugErrTrace(TRACE_HERE, "Unahndled Type: %d", type);
    else
        mMeterLevel = ConvertLevel(type, level, mOffset);
    if (RecomputeFrame())
        cDrawingUtility::Update(this);
}

bool cVUMeterWidget::RecomputeFrame()
{
    const sVUMeterImages* images = mImages;
    if (images == nullptr)
        return false;
    const UWORD index = std::min<UWORD>(images->mLookup->GetMeterIndex(mMeterLevel), images->mFrameCount - 1);
    return mFrameIndex.exchange(index) != index;
}

void cVUMeterWidget::SetType(eVUType type)
{
    mType = type;
    if (RecomputeFrame())
        cDrawingUtility::Update(this);
}

void cVUMeterWidget::UpdateMeter(bool force)
{
    if (RecomputeFrame() || force)
        cDrawingUtility::Update(this);
}

void cVUMeterWidget::PositionChanged(float Position)
{
    const sVUMeterImages* images = mImages;
    if (images == nullptr)
        return;
    // The position comes from outside (a signal of any sender): held to 0 … 1, and the index to
    // the lookup's last entry, since an index past the table (a position beyond 1, NaN, or more
    // frames than table entries) would read past the caller's table.
    const int last = std::min<int>(images->mFrameCount - 1, images->mLookup->mLastIndex);
    const float position = std::isnan(Position) ? 0.0f : std::clamp(Position, 0.0f, 1.0f);
    const int index = std::min(static_cast<int>((images->mFrameCount - 1) * position), last);
    mMeterLevel = images->mLookup->mTable[index];
    RecomputeFrame();
    cDrawingUtility::Update(this);
}

void cVUMeterWidget::SetConnected(bool connected)
{
    mDisconnected = !connected;
    cDrawingUtility::Update(this);
}

void cVUMeterWidget::resizeEvent(QResizeEvent* event)
{
    cMeterWidgetBase::resizeEvent(event);
    if (mImages.load() == nullptr)
        return;
    RecomputeFrame();
    cDrawingUtility::Update(this);
}

void cVUMeterWidget::paintEvent(QPaintEvent*)
{
    sVUMeterImages* images = mImages;
    if (images == nullptr)
        return;
    const QPixmap& frame = images->Frame(mDisconnected ? 0 : mFrameIndex.load());
    if (frame.isNull())
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(rect(), frame, frame.rect());
}

#include "moc_VUMeterWidget.cpp"

#include "QRVQtGUIComponents/ProcessingGraphs/SonogramWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

#include <cstring>

namespace {

int AtLeastOne(int count, const char* what)
{
    if (count > 0)
        return count;
    DebugErrTrace(TRACE_HERE, "A sonogram of no %s: taken as 1", what);
    return 1;
}

QImage BlankLine()
{
    QImage line(sSonogramData::kPoints, 1, QImage::Format_RGB32);
    line.fill(Qt::black);
    return line;
}

} // namespace

cSonogramWidget::cSonogramWidget(SWORD minimum, SWORD maximum, UWORD width, UWORD height, UBYTE framesPerLine,
                                 UBYTE shortEntries, UBYTE longEntries, UWORD blockLength, QWidget* parent)
    : QWidget(parent)
    , mLineCount(AtLeastOne(height, "lines"))
    , mFramesPerLine(AtLeastOne(framesPerLine, "frames per line"))
    , mFrameCount(mLineCount * mFramesPerLine)
    , mShortCount(AtLeastOne(shortEntries, "1-minute entries"))
    , mLongCount(AtLeastOne(longEntries, "10-minute entries"))
    , mBlockLength(AtLeastOne(blockLength, "block length"))
    , mFrames(size_t(mFrameCount))
    , mLines(size_t(mLineCount), BlankLine())
    , mPicture(sSonogramData::kPoints, mLineCount, QImage::Format_RGB32)
    , mShort(size_t(mShortCount))
    , mLong(size_t(mLongCount))
{
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    mPicture.fill(Qt::black);
    mShortHistory.mLines.assign(size_t(mShortCount), BlankLine());
    mShortHistory.mPicture = QImage(sSonogramData::kPoints, mShortCount, QImage::Format_RGB32);
    mLongHistory.mLines.assign(size_t(mLongCount), BlankLine());
    mLongHistory.mPicture = QImage(sSonogramData::kPoints, mLongCount, QImage::Format_RGB32);
    ResetData(minimum, maximum, true);
}

cSonogramWidget::~cSonogramWidget() = default;

double cSonogramWidget::ColourFraction(SWORD level, SWORD minimum, SWORD maximum)
{
    if (level <= minimum)
        return 0.0;
    if (level >= maximum)
        return 1.0;
    const int range = maximum > minimum ? int(maximum) - int(minimum) : 1;
    return qBound(0.0, double(int(level) - int(minimum)) / range, 1.0);
}

QColor cSonogramWidget::GetColourForMeterGain(SWORD level) const
{
    return cProjectUIUtility::GetSonogramColour(ColourFraction(level, mMinimum, mMaximum));
}

void cSonogramWidget::ResetData(SWORD minimum, SWORD maximum, bool clear)
{
    mMinimum = minimum;
    mMaximum = maximum;
    mRange = maximum > minimum ? int(maximum) - int(minimum) : 1;
    if (clear) {
        const sSonogramData silence;
        std::fill(mFrames.begin(), mFrames.end(), silence);
        std::fill(mShort.begin(), mShort.end(), silence);
        std::fill(mLong.begin(), mLong.end(), silence);
        mWritePosition = 0;
        mSinceSummary = 0;
        mShortHistory.mPosition = 0;
        mShortSinceLong = 0;
        mLongHistory.mPosition = 0;
    }
    // Every line is drawn again in the new range.
    mPending = mFrameCount;
    mShortHistory.mPending = mShortCount;
    mLongHistory.mPending = mLongCount;
    cDrawingUtility::Update(this);
    Q_EMIT ShortHistoryChanged();
    Q_EMIT LongHistoryChanged();
}

void cSonogramWidget::SetFrameData(const sSonogramData& frame)
{
    mFrames[size_t(mWritePosition)] = frame;
    mWritePosition = (mWritePosition + 1) % mFrameCount;
    if (mPending < mFrameCount) {
        ++mPending;
        if (mPending >= mFramesPerLine)
            cDrawingUtility::Update(this);
    }
    if (++mSinceSummary == mFrameCount) {
        mSinceSummary = 0;
        UpdateShortHistory();
    }
}

void cSonogramWidget::UpdateShortHistory()
{
    sSonogramData summary;
    const int groups = (mFrameCount + mBlockLength - 1) / mBlockLength;
    for (int k = 0; k < sSonogramData::kBands; ++k) {
        int total = 0;
        for (int group = 0; group < groups; ++group) {
            int maximum = sSonogramData::kNoLevel;
            const int end = qMin(mFrameCount, (group + 1) * mBlockLength);
            for (int frame = group * mBlockLength; frame < end; ++frame)
                maximum = qMax(maximum, int(mFrames[size_t(frame)].mLevels[size_t(2 * k)]));
            total += maximum;
        }
        summary.mLevels[size_t(2 * k)] = SWORD(total / groups);
    }
    summary.InterpolateOddPoints();
    SetShortHistoryFrameData(summary);
}

void cSonogramWidget::SetShortHistoryFrameData(const sSonogramData& frame)
{
    mShort[size_t(mShortHistory.mPosition)] = frame;
    mShortHistory.mPosition = (mShortHistory.mPosition + 1) % mShortCount;
    if (mShortHistory.mPending < mShortCount)
        ++mShortHistory.mPending;
    Q_EMIT ShortHistoryChanged();
    if (++mShortSinceLong == mShortCount) {
        mShortSinceLong = 0;
        UpdateLongHistory();
    }
}

void cSonogramWidget::UpdateLongHistory()
{
    sSonogramData summary;
    for (int k = 0; k < sSonogramData::kBands; ++k) {
        int total = 0;
        for (const sSonogramData& entry : mShort)
            total += entry.mLevels[size_t(2 * k)];
        summary.mLevels[size_t(2 * k)] = SWORD(total / mShortCount);
    }
    summary.InterpolateOddPoints();
    SetLongHistoryFrameData(summary);
}

void cSonogramWidget::SetLongHistoryFrameData(const sSonogramData& frame)
{
    mLong[size_t(mLongHistory.mPosition)] = frame;
    mLongHistory.mPosition = (mLongHistory.mPosition + 1) % mLongCount;
    if (mLongHistory.mPending < mLongCount)
        ++mLongHistory.mPending;
    Q_EMIT LongHistoryChanged();
}

void cSonogramWidget::ColourLine(QImage& line, const sSonogramData& frame) const
{
    auto* pixels = reinterpret_cast<QRgb*>(line.scanLine(0));
    for (int point = 0; point < sSonogramData::kPoints; ++point)
        pixels[point] = GetColourForMeterGain(frame.mLevels[size_t(point)]).rgb();
}

void cSonogramWidget::Compose(QImage& picture, const std::vector<QImage>& lines, int nextLine)
{
    const int count = int(lines.size());
    const int bytes = sSonogramData::kPoints * int(sizeof(QRgb));
    for (int row = 0; row < count; ++row)
        std::memcpy(picture.scanLine(row), lines[size_t((nextLine + row) % count)].constScanLine(0), size_t(bytes));
}

void cSonogramWidget::PaintPendingLines()
{
    while (mPending >= mFramesPerLine) {
        const int oldest = ((mWritePosition - mPending) % mFrameCount + mFrameCount) % mFrameCount;
        sSonogramData mean;
        for (int point = 0; point < sSonogramData::kPoints; ++point) {
            int total = 0;
            for (int frame = 0; frame < mFramesPerLine; ++frame)
                total += mFrames[size_t((oldest + frame) % mFrameCount)].mLevels[size_t(point)];
            mean.mLevels[size_t(point)] = SWORD(total / mFramesPerLine);
        }
        QImage& line = mLines[size_t(mNextLine)];
        line.fill(Qt::black);
        ColourLine(line, mean);
        mNextLine = (mNextLine + 1) % mLineCount;
        mPending -= mFramesPerLine;
    }
    Compose(mPicture, mLines, mNextLine);
}

void cSonogramWidget::paintEvent(QPaintEvent*)
{
    PaintPendingLines();
    QPainter painter(this);
    painter.drawImage(rect(), mPicture);
}

QPixmap cSonogramWidget::PaintHistory(sHistory& history, const std::vector<sSonogramData>& entries)
{
    const int count = int(entries.size());
    while (history.mPending > 0) {
        const int oldest = ((history.mPosition - history.mPending) % count + count) % count;
        QImage& line = history.mLines[size_t(history.mNextLine)];
        line.fill(Qt::black);
        ColourLine(line, entries[size_t(oldest)]);
        history.mNextLine = (history.mNextLine + 1) % count;
        --history.mPending;
    }
    Compose(history.mPicture, history.mLines, history.mNextLine);
    return QPixmap::fromImage(history.mPicture);
}

QPixmap cSonogramWidget::GetShortHistory()
{
    return PaintHistory(mShortHistory, mShort);
}

QPixmap cSonogramWidget::GetLongHistory()
{
    return PaintHistory(mLongHistory, mLong);
}

#include "moc_SonogramWidget.cpp"

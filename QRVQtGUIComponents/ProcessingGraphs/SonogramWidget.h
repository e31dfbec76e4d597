#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ProcessingGraphs/SonogramData.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <vector>

// One sonogram: band level against time as colour, newest line at the bottom, with a 1-minute and
// a 10-minute summary. Each arriving frame costs a copy into a ring; lines are coloured once, F
// frames at a time, into 61 x 1 images reused as a ring, and the picture is put together from
// them when painted and scaled by the painter. The summaries run once per N frames and once per
// M summaries. GUI thread only.
class cSonogramWidget : public QWidget
{
    Q_OBJECT

public:
    // width x height pixels, one line per pixel of height; F frames per line, M 1-minute and T
    // 10-minute entries, the 1-minute summary in groups of B frames. A count of 0 is traced and
    // taken as 1.
    cSonogramWidget(SWORD minimum, SWORD maximum, UWORD width, UWORD height, UBYTE framesPerLine,
                    UBYTE shortEntries, UBYTE longEntries, UWORD blockLength, QWidget* parent = nullptr);
    ~cSonogramWidget() override;

    // A new range; clear empties all three histories. Every stored line is drawn again in the
    // new range.
    void ResetData(SWORD minimum, SWORD maximum, bool clear);
    void SetFrameData(const sSonogramData& frame);
    void SetShortHistoryFrameData(const sSonogramData& frame);
    void SetLongHistoryFrameData(const sSonogramData& frame);
    // Paint what is pending and give the 61 x M (or 61 x T) picture, oldest at the top.
    QPixmap GetShortHistory();
    QPixmap GetLongHistory();

    // The colour map: below the range black, through magenta, blue, cyan, green and yellow to red
    // at its top. A range with max <= min counts as 1 wide.
    QColor GetColourForMeterGain(SWORD level) const;
    static double ColourFraction(SWORD level, SWORD minimum, SWORD maximum);

    int GetFramesPending() const { return mPending; }
    int GetNextLine() const { return mNextLine; }
    int GetShortEntriesPending() const { return mShortHistory.mPending; }
    int GetLongEntriesPending() const { return mLongHistory.mPending; }
    const sSonogramData& GetShortEntry(int index) const { return mShort[size_t(index) % mShort.size()]; }
    const sSonogramData& GetLongEntry(int index) const { return mLong[size_t(index) % mLong.size()]; }
    // The 61 x L picture as last painted.
    const QImage& GetPicture() const { return mPicture; }

Q_SIGNALS:
    void ShortHistoryChanged();
    void LongHistoryChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // One history ring: entries, their lines and the picture made of them.
    struct sHistory
    {
        int mPosition = 0;
        int mPending = 0;
        int mNextLine = 0;
        std::vector<QImage> mLines;
        QImage mPicture;
    };

    void PaintPendingLines();
    void UpdateShortHistory();
    void UpdateLongHistory();
    void ColourLine(QImage& line, const sSonogramData& frame) const;
    static void Compose(QImage& picture, const std::vector<QImage>& lines, int nextLine);
    QPixmap PaintHistory(sHistory& history, const std::vector<sSonogramData>& entries);

    SWORD mMinimum = 0;
    SWORD mMaximum = 0;
    int mRange = 1;
    int mLineCount;
    int mFramesPerLine;
    int mFrameCount;
    int mShortCount;
    int mLongCount;
    int mBlockLength;

    std::vector<sSonogramData> mFrames;
    int mWritePosition = 0;
    int mPending = 0;
    int mSinceSummary = 0;
    std::vector<QImage> mLines;
    int mNextLine = 0;
    QImage mPicture;

    std::vector<sSonogramData> mShort;
    sHistory mShortHistory;
    int mShortSinceLong = 0;
    std::vector<sSonogramData> mLong;
    sHistory mLongHistory;
};

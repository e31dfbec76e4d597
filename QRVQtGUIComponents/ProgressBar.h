#pragma once

#include "QRVCommon/Archive/ArchiveProgressListener.h"

#include <QPixmap>
#include <QProgressBar>

// A progress bar drawn from factory pictures, 0 to 255, that can follow an archive job. It moves
// only in steps worth at least its minimum step in pixels, so a long job repaints it rarely.
class cProgressBar : public QProgressBar, public cArchiveProgressListener
{
    Q_OBJECT

public:
    cProgressBar(QWidget* parent, int minimumStep);

    // Done against total, scaled to 0-255. A total of 0 or less, or a negative done count, counts
    // as nothing done; more done than the total counts as all of it.
    void ProgressUpdate(qint64 bytesDone, qint64 bytesTotal) override;
    void Finished() override;

    void CreatePixmaps();
    bool PicturesReady() const { return mPicturesReady; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap mBackground;
    QPixmap mBar;
    QPixmap mBarEnd;
    bool mPicturesReady = false;
    int mMinimumStep;
};

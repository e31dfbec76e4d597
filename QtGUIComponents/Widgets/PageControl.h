#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QWidget>

// The row of pips under a paged panel: one per page, the active page's lit. It reports presses;
// its owner decides whether they turn the page.
class cPageControl : public QWidget
{
    Q_OBJECT

public:
    explicit cPageControl(QWidget* parent = nullptr);

    void Init(unsigned char pages, unsigned char activePage, bool wrap);
    void SetPipSize(QSize size);
    void SetPipSpace(unsigned char space);
    // Inactive first, then active; both must be given, or nothing changes.
    void SetPipImages(QImage inactive, QImage active, QSize size);
    void SetPixmap(QPixmap inactive, QPixmap active, QSize size);

    unsigned char GetActivePage() const { return mActivePage; }
    unsigned char GetNumberOfPages() const { return mNumberOfPages; }
    // Where the pip of a page is drawn, centred in the control.
    QRect GetPipRect(int page) const;

Q_SIGNALS:
    void Pressed(QPoint Pos);

public Q_SLOTS:
    void PreviousPage();
    void NextPage();
    void SetActivePage(unsigned char ActivePage);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FetchPips();

    QPixmap mBackgroundPixmap;
    QPixmap mActivePipPixmap;
    QPixmap mInactivePipPixmap;
    bool mCustomPips = false;
    QSize mPipSize{8, 8};
    unsigned char mPipSpace = 8;
    unsigned char mNumberOfPages = 1;
    unsigned char mActivePage = 0;
    bool mWrap = false;
};

#pragma once

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QStateMachine;
class cFlickablePagerTransition;

// Shows one of several pages, with a row of dots along the bottom. A tap on a dot or a sideways
// drag of the page turns it with a cube transition; while a page is shown, taps and short drags
// reach the controls on it. The owner adds every page before the event loop first runs.
class cFlickablePager : public QWidget
{
    Q_OBJECT

public:
    explicit cFlickablePager(QWidget* parent = nullptr);

    QWidget* AddPage();
    QRect GetPageButtonRect(int page) const;
    void CreatePixmaps();

    int GetCurrentPage() const { return mCurrentPage; }
    int GetTargetPage() const { return mTargetPage; }
    int GetPageCount() const { return mPages.size(); }
    bool IsOnAPage() const { return mOnAPage; }
    float GetTransitionTarget() const { return mTransitionTarget; }
    QWidget* GetPage(int page) const { return mPages.value(page); }
    QWidget* GetDragArea() const { return mDragArea; }
    cFlickablePagerTransition* GetTransition() const { return mTransition; }

Q_SIGNALS:
    void PageAdded();
    void PageButtonPressed();
    void HorizontalMouseDrag();
    void PageTransitionComplete();
    void DragAreaMouseDown();
    void DragAreaMouseUp();
    void DragAreaMouseMove();

public Q_SLOTS:
    void OnAPageEntered();
    void OnAPageExited();
    void FinishTransitionToPageEntered();
    void FinishTransitionToPageExited();
    void PartialTransitionMouseMove();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildStateMachine();
    void PassOn(QMouseEvent* event);

    QStateMachine* mStateMachine;
    QWidget* mDragArea;
    QList<QWidget*> mPages;
    int mPageButtonBarHeight = 20;
    bool mMouseDown = false;
    double mPressX = 0.0;
    double mPressY = 0.0;
    int mDragDelta = 0;
    int mDragThreshold = 5;
    int mCurrentPage = -1;
    int mTargetPage = 0;
    float mTransitionValue = 0.0f;
    float mTransitionTarget = 1.0f;
    float mTransitionStartValue = 0.0f;
    bool mOnAPage = true;
    cFlickablePagerTransition* mTransition;
    QPixmap mPageButtonPixmap;
    QPixmap mCurrentPageButtonPixmap;
    // The control that got a press passed on and no release yet: a page drag lets it go.
    QPointer<QWidget> mPressedChild;
};

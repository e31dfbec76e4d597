#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <atomic>
#include <utility>

// A two-state lamp a parameter can drive; SetLED may come from the syscall thread.
class cLEDWidgetBase : public cSquishableWidget
{
    Q_OBJECT

public:
    explicit cLEDWidgetBase(QWidget* parent = nullptr) : cSquishableWidget(true, false, false, parent) {}
    ~cLEDWidgetBase() override { Q_EMIT AboutToBeDeleted(); }

public Q_SLOTS:
    virtual void SetLED(UBYTE NewState) = 0;

Q_SIGNALS:
    void AboutToBeDeleted();
};

// Caller-owned images of a lamp.
struct sLEDImages
{
    QImage mOffImage;
    QImage mOnImage;
};

// A round lamp in a colour, or two caller images, showing one by state.
class cLEDWidget : public cLEDWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(bool State READ GetState)

public:
    explicit cLEDWidget(QWidget* parent = nullptr);
    ~cLEDWidget() override;

    bool GetState() const { return mState; }
    void SetInverted(bool inverted) { mInverted = inverted; }
    void SetBitMask(UBYTE mask);
    void SetColour(QColor colour);
    void SetLEDImages(sLEDImages* images, bool fixSize);
    void MakeRigid(int width, int height);
    // The (off, on) pair, null before the first build.
    const std::pair<QPixmap, QPixmap>* Pixmaps() const { return mPixmaps; }

public Q_SLOTS:
    void CreateLED();
    void SetLED(UBYTE NewState) override;
    void SetLED(bool NewState);

Q_SIGNALS:
    void StateChanged();
    void RequestPixmapUpdate();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowState(bool lit);
    void CreateLEDFromColours();
    void CreateLEDFromImages();

    std::pair<QPixmap, QPixmap>* mPixmaps = nullptr;
    sLEDImages* mImages = nullptr;
    QColor mColour{0, 255, 0, 255};
    std::atomic<bool> mState{false};
    std::atomic<bool> mInverted{false};
    std::atomic<UBYTE> mBitMask{0};
};

#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/Font.h"

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

class cChannel;
class cImageWidget;
class cTextDisplay;

// A translucent frame laid over a control while a task that picks controls is armed (copy,
// paste, reset, listen): rounded corners, an optional border inside the outline, a caption on
// the centre line and an indicator icon below it. It can switch to a highlight fill and reports
// presses; subclasses decide what a press means.
class cHighlightWidget : public cColouredWidget
{
    Q_OBJECT

public:
    cHighlightWidget(QWidget* parent, QString text, QString iconName, QColor colour, bool borderVisible,
                     bool stateChangesOnRelease);

    void BeginGesture(QPoint point) override;
    void EndGesture(QPoint point) override;
    virtual void Highlight(bool highlight);

    void SetFontStyle(const sFontStyle& style);
    void SetIndicatorIcon(QString iconName, QSize size);
    void SetIndicatorIconSize(QSize size);
    void SetIconVisible(bool visible);
    void SetText(QString text);
    void SetTextVisible(bool visible);
    void SetImageOffset(int offset);
    void SetBorderColour(QColor colour);
    void SetBorderHighlightColour(QColor colour) { mBorderHighlightColour = colour; }
    void SetBorderLineWidth(int width);
    void SetBorderVisible(bool visible);
    void SetHighlightColour(QColor colour);
    void StateChangesOnMouseRelease(bool onRelease) { mStateChangesOnRelease = onRelease; }
    void SetChannelLocked(sChannelStripKey key);
    void SetIgnoreVisibilityChanges(bool ignore) { mIgnoreVisibilityChanges = ignore; }

    bool IsHighlighted() const { return mHighlighted; }
    bool IsChannelLocked() const { return mChannelLocked; }
    const sChannelStripKey& LockedChannel() const { return mLockedChannel; }
    QColor BaseColour() const { return mBaseColour; }
    QColor HighlightColour() const { return mHighlightColour; }
    QColor BorderColour() const { return mBorderColour; }
    QColor BorderHighlightColour() const { return mBorderHighlightColour; }
    int BorderLineWidth() const { return mBorderLineWidth; }
    bool IsBorderVisible() const { return mBorderVisible; }
    const cTextDisplay* Caption() const { return mCaption; }
    const cImageWidget* Indicator() const { return mIndicator; }

public Q_SLOTS:
    void UpdateColour(QColor Colour);
    void UpdateIcon(QString IconStyleString);
    void UpdateText(QString Text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The channel the frame stands for: the locked strip's, or else the selected one; null when
    // there is none.
    cChannel* FrameChannel() const;
    bool StateChangesOnRelease() const { return mStateChangesOnRelease; }
    bool IgnoresVisibilityChanges() const { return mIgnoreVisibilityChanges; }

private:
    void ShowPressFeedback();
    void PlaceIndicator();

    cTextDisplay* mCaption = nullptr;
    bool mChannelLocked = false;
    sChannelStripKey mLockedChannel;
    bool mStateChangesOnRelease;
    QColor mHighlightColour;
    QColor mBaseColour;
    bool mHighlighted = false;
    bool mIgnoreVisibilityChanges = false;
    cImageWidget* mIndicator = nullptr;
    QPixmap mIconPixmap;
    QColor mBorderColour;
    QColor mBorderHighlightColour;
    QString mIconName;
    int mBorderLineWidth = 0;
    bool mBorderVisible;
    QSize mIconSize;
    int mImageOffset = 0;
};

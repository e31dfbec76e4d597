#pragma once

#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QPixmap>
#include <QSizePolicy>

// The one text label of the touch screen: text, background and border drawn into one cached
// pixmap that every paint only copies. Size hints are cached until the text, font, alignment,
// indent, margin or orientation change.
//
// Threads: SetText, TextChanged, SetActive and ThreadSafeSetVisible may be called from any
// thread and reach the GUI thread queued; every other setter belongs to the GUI thread and, called
// elsewhere, is reported and queued there.
class cTextDisplay : public cSquishableWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ GetText WRITE SetText)

public:
    explicit cTextDisplay(QWidget* parent = nullptr);
    cTextDisplay(QString text, const sFontStyle& fontStyle, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

    virtual QPixmap CreatePixmap();

    QString GetText() const { return mText; }
    const sFontStyle& FontStyle() const { return mFontStyle; }
    int Alignment() const { return mAlignment & kAlignmentBits; }
    int Indent() const { return mIndent; }
    int Margin() const { return mMargin; }
    QSize contentSize() const;
    int GetAscent() const;

    void SetFontStyle(const sFontStyle& fontStyle);
    void SetAlignment(Qt::Alignment alignment);
    void SetIndent(short indent);
    void SetMargin(int margin);
    void SetTextOrientation(Qt::Orientation orientation);
    void SetTextWrapMode(Qt::TextFlag wrapFlags);
    // Anything but Qt::ElideNone keeps the text to one line of the display, elided to its width.
    void SetElideMode(Qt::TextElideMode mode);
    Qt::TextElideMode ElideMode() const { return mElideMode; }
    // The text as the display draws it: elided when it does not fit and an elide mode is set.
    QString ShownText() const;
    void OccupyMinimumHeight(bool occupy);
    void SetActiveColour(QColor colour);
    // Whether the text shows in the active colour.
    bool IsActive() const { return mActive; }
    void SetBackground(QColor colour);
    void SetBorderColour(QColor colour);
    void SetBorderWidth(int width);
    void SetCornerRadius(int radius);
    // The strength the text is drawn at, 0 (not drawn) to 1: a fade that needs no off-screen
    // rendering of the window. GUI thread.
    void SetOpacity(qreal opacity);
    qreal Opacity() const { return mOpacity; }

    // The cached pixmap, as the last paint left it.
    const QPixmap& CachedPixmap() const { return mPixmap; }
    bool IsPixmapDirty() const { return mPixmapDirty; }

Q_SIGNALS:
    void UpdateVisuals();
    void CallSetVisible(bool Visible);

public Q_SLOTS:
    void TextChanged(QString Text);
    void SetText(QString Text);
    void SetActive(bool Active);
    void ThreadSafeSetVisible(bool Visible);
    void UpdateLabel();
    void UpdatePixmap();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    QRect DocumentRect() const;
    QSize SizeForWidth(int width) const;
    void InvalidateGeometry();
    // False, after a report, when called off the GUI thread; the caller then queues itself.
    bool OnGuiThread(const char* operation) const;

    static const int kAlignmentBits = 0x1FF;

    QString mText;
    sFontStyle mFontStyle;
    QColor mActiveColour;
    bool mActive = false;
    QColor mBackgroundColour;
    QColor mBorderColour;
    int mCornerRadius = 0;
    int mBorderWidth = 1;
    QPixmap mPixmap;
    bool mPixmapDirty = false;
    int mAlignment = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextExpandTabs;
    short mIndent = -1;
    Qt::Orientation mOrientation = Qt::Horizontal;
    bool mOccupyMinimumHeight = false;
    int mMargin = 0;
    mutable QSize mMinimumSizeHint{-1, -1};
    mutable QSize mSizeHint{-1, -1};
    mutable bool mHintsValid = false;
    mutable QSizePolicy mSizePolicyAtCaching;
    int mWrapFlags = Qt::TextWordWrap;
    Qt::TextElideMode mElideMode = Qt::ElideNone;
    qreal mOpacity = 1.0;

private:
    void Construct(QString text, const sFontStyle& fontStyle);
};

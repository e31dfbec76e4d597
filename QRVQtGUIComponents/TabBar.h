#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/SingleTouchWidget.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>

class QBoxLayout;
class cTabControllerAbstractQWidget;
class cTabGroup;

// How a bar, its tabs and the pane look; made once per look and shared by pointer. Lengths are
// given for the 1024 x 768 screen and stored scaled.
struct sTabWidgetStyle
{
    sTabWidgetStyle(QString name, QString firstTabKey, QString lastTabKey, sFontStyle inactiveFont,
                    sFontStyle activeFont, sFontStyle highlightFont, UWORD tabLength, UWORD tabSpacing,
                    UWORD barMargin, int freeSize, int orientation, QString paneKey, UBYTE paneMargin);

    bool IsHorizontal() const { return Orientation == 1; }
    // A vertical bar whose tabs are drawn turned by -90 degrees.
    bool IsTurned() const { return Orientation == 2; }

    QString Name;
    QString FirstTabKey;
    QString LastTabKey;
    sFontStyle InactiveFont;
    sFontStyle ActiveFont;
    sFontStyle HighlightFont;
    UWORD TabLength;
    UWORD TabSpacing;
    UWORD BarMargin;
    int FreeSize;
    int Orientation;
    QString PaneKey;
    UBYTE PaneMargin;
};

// One drawn tab of a bar: its background pictures are made again only when its size or its
// first or last mark changes.
class cStyledTab : public cSingleTouchWidget
{
    Q_OBJECT
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)

public:
    cStyledTab(cTab* tab, const sTabWidgetStyle* style, QWidget* bar);

    cTab* GetTab() const { return mTab; }
    void SetActive(bool active);
    bool IsActive() const { return mActive; }
    void Highlight(bool highlight);
    bool IsHighlighted() const { return mHighlighted; }
    void SetIsFirst(bool first);
    void SetIsLast(bool last);
    bool IsFirst() const { return mFirst; }
    bool IsLast() const { return mLast; }
    void SetMousePressRedirect(bool redirect) { mMousePressRedirect = redirect; }
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    // The style word of its pictures: "SINGLE_TAB", the style's first or last key, or "NORMAL_TAB".
    QString PositionKey() const;
    // The size its pictures are made at: its own, turned for a turned bar.
    QSize PictureSize() const;
    // How many times its pictures were made.
    int PictureUpdates() const { return mPictureUpdates; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void BeginGesture(QPoint position) override;
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}

Q_SIGNALS:
    void TabSelected(cStyledTab* Tab);

public Q_SLOTS:
    void FontSizeAdjusterChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdatePixmaps();
    void MarkStale();
    // The label drawn once for what it shows (text, look, underline, size), drawn again on a change.
    void UpdateTextPicture(QSize size);
    static void FitLabelFont(QFont& font, const QRect& area, const QString& label);

    // Guarded: the groups own the tab and may let it go while the bar keeps its drawing.
    QPointer<cTab> mTab;
    QPixmap mInactivePicture;
    QPixmap mActivePicture;
    bool mPicturesStale = true;
    bool mActive = false;
    bool mFirst = false;
    bool mLast = false;
    bool mHighlighted = false;
    bool mMousePressRedirect = false;
    const sTabWidgetStyle* mStyle;
    int mPictureUpdates = 0;
    QPixmap mTextPicture;
    QString mTextLabel;
    QSize mTextSize;
    const sFontStyle* mTextStyle = nullptr;
    bool mTextUnderlined = false;
};

// Lays a group's tabs out in a row or a column and turns a press into the tab's index in its
// group (hidden tabs keep their places). It marks a tab active only when told to.
class cTabBar : public cSquishableWidget
{
    Q_OBJECT

public:
    explicit cTabBar(QWidget* parent = nullptr);
    ~cTabBar() override;

    void SetStyle(const sTabWidgetStyle* style);
    const sTabWidgetStyle* GetStyle() const { return mStyle; }
    void SetTabController(cTabControllerAbstractQWidget* controller);
    void ShowTabGroup(cTabGroup* group);
    // For a bar used without a controller.
    void ShowTabList(QList<cTab*> tabs);
    void ClearTabs();
    void AddTab(cTab* tab);
    void InsertTab(unsigned char index, cTab* tab);
    void SetActiveTabIndex(unsigned char index);
    void SetActiveTab(const cTab* tab);
    cTab* GetActiveTab() const;
    void HighlightTab(unsigned char index, bool highlight);
    cStyledTab* GetStyledTab(cTab* tab) const;
    const QList<cStyledTab*>& GetShownTabs() const { return mShownTabs; }
    int GetNumberOfVisibleTabs() const;
    void SetMousePressRedirect(bool redirect);
    void SetMaximumLength(UWORD length) { mMaximumLength = length; }

Q_SIGNALS:
    void TabSelected(UBYTE Index);

public Q_SLOTS:
    void PrivateTabSelected(cStyledTab* Tab);
    void UpdateTabPositions();
    void UpdateFixedDimension();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowTabs(const QList<cTab*>& tabs);
    cStyledTab* DrawnTab(cTab* tab);
    void Place(int index, cStyledTab* styled);
    void SetFixedLength(QWidget* widget, int length) const;

    QBoxLayout* mLayout = nullptr;
    cTabControllerAbstractQWidget* mController = nullptr;
    QPixmap* mBackground = nullptr;
    const sTabWidgetStyle* mStyle = nullptr;
    QList<cStyledTab*> mShownTabs;
    QList<cStyledTab*> mAllDrawnTabs;
    cStyledTab* mActive = nullptr;
    cStyledTab* mFirstVisible = nullptr;
    cStyledTab* mLastVisible = nullptr;
    bool mMousePressRedirect = false;
    UWORD mMaximumLength = 0;
};

#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Forms/East/EastComponentBlock.h"
#include "TouchScreen/Forms/EastWestSettingsSceneList.h"
#include "TouchScreen/Forms/East/SoftRotaryControlPageNetObject.h"

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>


class cCPRHighlightWidget;
class cFormBase;
class cListenHighlightWidget;

// One of the East column's three pages: two blocks of three rotaries each, or the scenes list, as
// the surface's soft rotary page of that number says. Only the current page is active: its blocks
// are linked to their channels and the surface's rotaries.
class cEastComponentPage : public cSquishableWidget, public cControlData, public iSoftRotaryControlPageNetObjectParent
{
    Q_OBJECT

public:
    cEastComponentPage(const cControlData& controlData, cFormBase* form, UBYTE pageIndex, QWidget* parent);
    ~cEastComponentPage() override;

    void PageUpdated(UWORD sourceParam) override;

    void SetActive(bool active);
    void SetVisible(bool visible);
    void ForceControls(bool force);
    void Link();
    void Unlink();

    bool IsActive() const { return mActive; }
    UBYTE GetPageIndex() const { return mPageIndex; }
    cEastComponentBlock* GetTopBlock() const { return mTopBlock; }
    cEastComponentBlock* GetBottomBlock() const { return mBottomBlock; }
    cEastWestSettingsSceneList* GetScenesList() const { return mScenesList; }
    cCPRHighlightWidget* GetCPRHighlight(bool top) const;
    cListenHighlightWidget* GetListenHighlight(bool top) const;
    QRect GetSeparatorRect() const { return mSeparatorRect; }
    cSoftRotaryControlPageNetObject* GetPageNetObject() const { return mPageNetObject; }
    // How many times the page was built from a page record.
    int BuildCount() const { return mBuildCount; }

    // The block and separator rectangles of a page of that size.
    struct sLayout
    {
        QRect mTop;
        QRect mBottom;
        QRect mSeparator;
    };
    static sLayout LayoutFor(QSize size, double scaling);

Q_SIGNALS:
    void PageLeft();
    void PageRight();
    // A page arrived on the syscall thread.
    void NewPage();

public Q_SLOTS:
    void ResetPage(bool Forced = false);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreatePage(const sSoftControlPage& page, bool forced);
    void DeleteBlocks();
    void Layout();
    sSoftControlPage CurrentPage() const;
    void TurnOffSurfaceLights();
    void SetupHighlightWidgets();
    void DeleteHighlightWidgets();

    cFormBase* mForm;
    UBYTE mPageIndex;
    cSoftRotaryControlPageNetObject* mPageNetObject = nullptr;
    QPointer<cEastComponentBlock> mTopBlock;
    QPointer<cEastComponentBlock> mBottomBlock;
    QPointer<cEastWestSettingsSceneList> mScenesList;
    // Copy/paste/reset and listen frames of the top and bottom block, where the block has them.
    QPointer<cCPRHighlightWidget> mTopCPRHighlight;
    QPointer<cCPRHighlightWidget> mBottomCPRHighlight;
    QPointer<cListenHighlightWidget> mTopListenHighlight;
    QPointer<cListenHighlightWidget> mBottomListenHighlight;
    QRect mSeparatorRect;
    QPixmap mBackground;
    bool mHasBlocks = false;
    bool mActive = false;
    bool mVisible = false;
    bool mForceControls = false;
    // Rounds the rebuild has waited for the system builder to finish linking.
    int mBuilderWaits = 0;
    bool mRebuildForced = false;
    int mBuildCount = 0;
};

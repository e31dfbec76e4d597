#pragma once

#include "QRVQtGUIComponents/FormBase.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/Metering/MeteringSourcesSlaveQObject.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVector>

class cChannel;
class cChannelStripWidget;
class cFlickableScrollArea;
class cMeteringSourceSelectMenu;
class cStripLayoutManager;
class cStyledPanel;
class cTextDisplay;
class QHBoxLayout;

// A Meters screen page of strips in rows (the inputs, the mixes): the frame, the source point
// caption that follows the page's own metering location, the setup menu choosing it and the
// scroll area of strips, built again on the page's configuration change. What differs between
// the pages is a table, so that the strips can be made while the page itself is being made.
// A page of many rows makes those its scroll area shows at once, and each row below, whole, when
// a scroll first brings it into view.
class cStripMeteringPage : public cFormBase
{
    Q_OBJECT

public:
    // What a strip with meters takes from its channel when it is made; names, colours, mutes and
    // the metering source it follows as they change.
    // What a strip was made from. The channels are held weakly: a show recall replaces them, and a
    // new channel made at a deleted one's address must not pass for it.
    struct sStripSource
    {
        QPointer<QObject> mChannel;
        QPointer<QObject> mPair;
        bool mHasChannel = false;
        bool mHasPair = false;
        sChannelStripKey mKey;
        QString mNumber;
        bool mStereo = false;
        bool mLeftHand = false;
        bool mComp = false;
        bool mGate = false;
        bool operator==(const sStripSource& other) const;
    };

    struct sKind
    {
        const char* mHelpTag;
        const char* mObjectName;
        // The follower's name, "<kind> Metering Sources Slave".
        const char* mSourcesKind;
        cMeteringSourcesSlaveQObject::eMeterLocation mLocation;
        const char* mStripsName;
        int mSlotsPerRow;
        // The channels the page's strips stand for, in their order.
        QList<cChannel*> (*mChannels)();
        // Appends the page's strips from the first'th up to the last'th (-1: to the end), each
        // range after the one before, and returns how many strips the page has in all.
        int (*mAddStrips)(cStripLayoutManager* strips, cFormBase& page, cMeteringSourcesSlaveQObject* sources,
                          int first, int last);
        // Rows made a row at a time: the strips a row holds and the rows the scroll area shows
        // before it is scrolled; 0 rows: every strip at once.
        int mStripsPerRow;
        int mRowsInView;
        // A change keeps the strips whose channels it leaves as they were, wherever they now
        // stand, with these: the strip of the index'th channel, and the strips made laid out
        // again in order among as many as the page has in all. Null: every strip made anew.
        cChannelStripWidget* (*mMakeStrip)(cChannel* channel, int index, cFormBase& page,
                                           cMeteringSourcesSlaveQObject* sources);
        void (*mPlaceStrips)(cStripLayoutManager* strips, const QVector<cChannelStripWidget*>& made, int total);
    };

    cStripMeteringPage(const cControlData& controlData, QWidget* parent, const sKind& kind);
    ~cStripMeteringPage() override;

    void CreateStrips();
    void CreateSetupMenuPopup();

    cStripLayoutManager* GetStripLayoutManager() const { return mStrips; }
    cFlickableScrollArea* GetScrollArea() const { return mScrollArea; }
    cTextDisplay* GetSourcePointDisplay() const { return mSourcePoint; }
    cMeteringSourcesSlaveQObject* GetMeteringSources() const { return mSources; }
    // Null until the setup menu first opens.
    cMeteringSourceSelectMenu* GetSourceSelectMenu() const { return mSourceMenu; }
    // The configuration changes the page has answered, and how many times it made its strips.
    int RebuildCount() const { return mRebuilds; }
    int StripBuildCount() const { return mStripBuilds; }
    // Whether strips below the view wait for a scroll.
    bool HasStripsBelowView() const { return mFirstStripBelowView >= 0; }

public Q_SLOTS:
    void MeteringSourceTypeChanged(eMeterType NewSourceType, cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation);

protected:
    // Strips that would be made the same again are kept. A kind that can place its strips again
    // keeps them wherever they now stand and makes only the changed ones; otherwise the scroll
    // area takes every strip and gap with it. Caption, follower and menu stay.
    void RebuildStrips();

private:
    // The page's strips from the first'th up to the last'th, as the kind's table adds them; returns
    // how many strips the page has in all.
    int AddStrips(int first, int last);
    // The rows the area's view reaches down to at that scroll position.
    void BuildRowsInView(int scrolled);
    // The strips made kept where their sources are, the others made anew, all laid out again.
    void RebuildChangedStrips(const QVector<sStripSource>& now);
    // Rows below the view wait for the scroll that shows them from the first strip still to make.
    void WaitForRowsBelow(int madeStrips, int totalStrips);

    const sKind& mKind;
    cStyledPanel* mPanel = nullptr;
    QHBoxLayout* mInnerLayout = nullptr;
    cFlickableScrollArea* mScrollArea = nullptr;
    cStripLayoutManager* mStrips = nullptr;
    cTextDisplay* mSourcePoint = nullptr;
    cMeteringSourcesSlaveQObject* mSources = nullptr;
    cMeteringSourceSelectMenu* mSourceMenu = nullptr;
    int mRebuilds = 0;
    int mStripBuilds = 0;
    // What each strip made was made from, for the channels of the page's kind.
    QVector<sStripSource> mBuiltFrom;
    // The first strip still to be made, or -1.
    int mFirstStripBelowView = -1;
};

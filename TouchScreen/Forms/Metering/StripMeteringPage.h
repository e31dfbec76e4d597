#pragma once

#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/Metering/MeteringSourcesSlaveQObject.h"

#include <QString>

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
class cStripMeteringPage : public cFormBase
{
    Q_OBJECT

public:
    struct sKind
    {
        const char* mHelpTag;
        const char* mObjectName;
        // The follower's name, "<kind> Metering Sources Slave".
        const char* mSourcesKind;
        cMeteringSourcesSlaveQObject::eMeterLocation mLocation;
        const char* mStripsName;
        int mSlotsPerRow;
        // Appends every strip of the page to the empty layout and returns how many slots they take.
        int (*mAddStrips)(cStripLayoutManager* strips, cFormBase& page, cMeteringSourcesSlaveQObject* sources);
    };

    cStripMeteringPage(const cControlData& controlData, QWidget* parent, const sKind& kind);
    ~cStripMeteringPage() override;

    void CreateStrips();
    void CreateSetupMenuPopup();

    cStripLayoutManager* GetStripLayoutManager() const { return mStrips; }
    cFlickableScrollArea* GetScrollArea() const { return mScrollArea; }
    cTextDisplay* GetSourcePointDisplay() const { return mSourcePoint; }
    cMeteringSourcesSlaveQObject* GetMeteringSources() const { return mSources; }
    cMeteringSourceSelectMenu* GetSourceSelectMenu() const { return mSourceMenu; }
    // The configuration changes the page has answered, and how many times it made its strips.
    int RebuildCount() const { return mRebuilds; }
    int StripBuildCount() const { return mStripBuilds; }

public Q_SLOTS:
    void MeteringSourceTypeChanged(eMeterType NewSourceType, cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation);

protected:
    // The scroll area goes with every strip and gap, and the strips are made again for the
    // channels as they now are. Caption, follower and menu stay.
    void RebuildStrips();

private:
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
};

#pragma once

#include "KVNet/Core/KVTypes.h"
#include "TouchScreen/Forms/Processing/ProcessingTabForm.h"

#include <QPoint>
#include <QPointer>

#include <array>
#include <memory>
#include <vector>

class cBindingTable;
class cCPRHighlightWidget;
class cChannel;
class cColouredWidget;
class cImageWidget;
class cKVCCExponentSwitcher;
class cListenHighlightWidget;
class cParametricWidget;
class cPermissionBlockingWidget;
class cPreampModelTypeWatcher;
class cQtSignalSlotSwitchDriver;
class cRotaryWidget;
class cSocket;
class cSocketProxy;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cValueWidget;

// The West column's input stage of the selected channel: preamp gain, trim, high-pass and
// low-pass filter in four sections of 135 pixels, with the trim and preamp model meters. Every
// control is linked once to the surface's channel selector, which follows the selection, so a new
// channel only shows and hides sections and moves the meters and the per-input on-surface link.
// A release on a section asks the processing screen for the Preamp (or Ext In) or Filter tab.
class cWestProcessingForm : public cProcessingTabForm
{
    Q_OBJECT

public:
    enum eSection : int
    {
        SECTION_GAIN = 0,
        SECTION_TRIM = 1,
        SECTION_HPF = 2,
        SECTION_LPF = 3,
        NUMBER_OF_SECTIONS = 4,
    };

    cWestProcessingForm(const cControlData& controlData, QWidget* parent);
    ~cWestProcessingForm() override;

    // Builds the controls and links them; once, straight after construction.
    void Init();
    bool IsInitialised() const { return mInitialised; }

    // The links to the selector, made once from Init.
    void Link();
    // The selected input's link to the rack's "PreAmp Option Manager"; remove 1 takes it away.
    void CreateDynamicChannelAssignments(UBYTE remove);
    void ShowWidgets();

    bool IsSectionShown(eSection section) const { return mSectionShown[size_t(section)]; }
    cColouredWidget* GetSelArea(eSection section) const;
    cRotaryWidget* GetGainRotary() const { return mGainRotary; }
    cRotaryWidget* GetTrimRotary() const { return mTrimRotary; }
    cValueWidget* GetGainValue() const;
    cValueWidget* GetTrimValue() const;
    cValueWidget* GetHPFValue() const;
    cValueWidget* GetLPFValue() const;
    cParametricWidget* GetHPFGraph() const { return mHPFGraph; }
    cParametricWidget* GetLPFGraph() const { return mLPFGraph; }
    cStereoReadyMeterContainer* GetTrimMeter() const;
    cStereoReadyMeterContainer* GetPreampModelMeter() const;
    cStereoReadyMeterDriverWrapper* GetTrimMeterDriver() const { return mTrimMeterDriver; }
    cStereoReadyMeterDriverWrapper* GetPreampModelMeterDriver() const { return mPreampModelMeterDriver; }
    QWidget* GetPreampModelLogo() const;
    cImageWidget* GetDualStageLogo() const { return mDualStageLogo; }
    cImageWidget* GetSingleStageLogo() const { return mSingleStageLogo; }
    cPermissionBlockingWidget* GetGainPermissionBlock() const { return mGainValueBlock; }

public Q_SLOTS:
    void GainSelPressed(QPoint Pos);
    void GainSelReleased(QPoint Pos);
    void TrimSelPressed(QPoint Pos);
    void TrimSelReleased(QPoint Pos);
    void HPFSelPressed(QPoint Pos);
    void HPFSelReleased(QPoint Pos);
    void LPFSelPressed(QPoint Pos);
    void LPFSelReleased(QPoint Pos);
    void ReceivePointUpdated(cChannel* Channel);
    void SocketStatusUpdated();
    void PreampOnSurfaceChanged(UBYTE State);
    void PreampModelModeChanged();
    void VirtualSoundCheckActiveChanged();

protected:
    // Any channel, and none: the strip then shows no section.
    bool TakesChannel(const cChannel* channel) const override;
    void ChannelChanged(cChannel* previous) override;

private:
    struct sUi;

    void CreateGainAndTrim();
    void CreateFilters();
    void CreateHighlights();
    // Connects an object's signals to this form the first time it is followed and keeps them:
    // the slots test the sender, so a change of selection connects nothing it had before.
    void FollowChannel(cChannel* channel);
    void FollowSocketProxy(cSocketProxy* proxy);
    void FollowVirtualSocket(cSocket* socket);
    bool IsFollowed(cChannel* channel) const { return channel != nullptr && channel == GetChannel(); }
    void LinkPreampOption(const cChannel* channel, UBYTE remove);
    bool ComputeTrimShown() const;
    void RequestProcessingTab(int state, int filter);

    std::unique_ptr<sUi> mUi;
    bool mInitialised = false;
    cSocketProxy* mSocketProxy = nullptr;
    cSocket* mVirtualSocket = nullptr;
    std::vector<QPointer<QObject>> mFollowed;

    cRotaryWidget* mGainRotary = nullptr;
    cRotaryWidget* mTrimRotary = nullptr;
    cParametricWidget* mHPFGraph = nullptr;
    cParametricWidget* mLPFGraph = nullptr;
    cImageWidget* mDualStageLogo = nullptr;
    cImageWidget* mSingleStageLogo = nullptr;
    cPermissionBlockingWidget* mGainValueBlock = nullptr;
    cPermissionBlockingWidget* mGainRotaryBlock = nullptr;
    std::array<cSwitchWidget*, NUMBER_OF_SECTIONS> mSelSwitches{};
    std::array<cCPRHighlightWidget*, NUMBER_OF_SECTIONS> mCopyHighlights{};
    std::array<cListenHighlightWidget*, NUMBER_OF_SECTIONS> mListenHighlights{};
    std::array<bool, NUMBER_OF_SECTIONS> mSectionShown{};

    // Net objects of the form's own, Qt children of the form.
    cKVCCExponentSwitcher* mPadSwitcher = nullptr;
    cPreampModelTypeWatcher* mModelType = nullptr;
    cQtSignalSlotSwitchDriver* mVirtualSoundCheckMode = nullptr;
    cStereoReadyMeterDriverWrapper* mTrimMeterDriver = nullptr;
    cStereoReadyMeterDriverWrapper* mPreampModelMeterDriver = nullptr;
    // Made and deleted under the messages-poll lock.
    cSwitchWidgetDriver* mPreampOnSurface = nullptr;
};

#pragma once

#include "QRVCommon/AudioSource.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class cCPRHighlightWidget;
class cImageWidget;
class cKVCCExponentSwitcher;
class cLabeledComponent;
class cListenHighlightWidget;
class cPreampModelTypeWatcher;
class cQtSignalSlotSwitchDriver;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

// The preamp block of the input overview (narrow) and the external input block of the mix
// overview (wide): where the selected channel's input comes from, its phantom power, gain,
// polarity and trim, a note while virtual soundcheck feeds it, and its preamp model's logo. The
// values come through links from the surface's channel selector, made once; the source text and
// what shows follow the selected channel. Shows only. GUI thread.
class cPreampOverviewForm : public QWidget, public cControlData
{
    Q_OBJECT

public:
    cPreampOverviewForm(bool narrow, const cControlData& controlData, QWidget* parent = nullptr);

    // Builds the block with its title, its drivers named from the prefix ("Input", "Mix"), links
    // them and follows the selected channel.
    void Init(const QString& prefix, const QString& title);

    // The source text of a channel: a mono channel's source, or of a stereo one (stereo, its
    // source assigned) both legs' as the left's kind calls for. usesPartner tells whether the right
    // leg's description took part.
    static QString DescribeSource(bool stereo, eAudioSourceType type, UWORD number, const QString& left,
                                  const QString& right, bool* usesPartner = nullptr);

    // A base rectangle at the screen's scaling once the block is built and scaled; as given before.
    QRect GetScaledGeometry(QRect base) const;

    cChannel* GetChannel() const { return mChannel; }
    cTextDisplay* GetSourceText() const { return mSourceText; }
    cSwitchWidget* GetPhantomIndicator() const { return mPhantom; }
    cLabeledComponent* GetGain() const { return mGain; }
    cValueWidget* GetGainValue() const { return mGainValue; }
    cSwitchWidget* GetPolarityIndicator() const { return mPolarity; }
    cLabeledComponent* GetTrim() const { return mTrim; }
    cTextDisplay* GetVirtualSoundCheckNote() const { return mVirtualSoundCheckNote; }
    cImageWidget* GetDualStageLogo() const { return mDualStageLogo; }
    cImageWidget* GetSingleStageLogo() const { return mSingleStageLogo; }
    cCPRHighlightWidget* GetPreampFrame() const { return mPreampFrame; }
    cQtSignalSlotSwitchDriver* GetVirtualSoundCheckMode() const { return mVirtualSoundCheckMode; }
    cPreampModelTypeWatcher* GetModelType() const { return mModelType; }
    cKVCCExponentSwitcher* GetPadSwitcher() const { return mPadSwitcher; }

public Q_SLOTS:
    void ChangeChannel(cChannel* channel);
    void ReceivePointUpdated(cChannel* channel);
    void HasPreampChanged();
    void PreampModelModeChanged();
    void VirtualSoundCheckModeChanged();

private:
    void Build(const QString& title);
    void Link(const QString& prefix);
    void UpdatePreamp();
    void UpdateVisibility();
    void ConnectChannel(bool connect);
    bool IsVirtualSoundCheckActive() const;

    const bool mNarrow;
    bool mInitialised = false;
    QPointer<cChannel> mChannel;
    QPointer<cAudioSendPoint> mSource;
    QPointer<cAudioSendPoint> mPartnerSource;

    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mSourceText = nullptr;
    cSwitchWidget* mPhantom = nullptr;
    cLabeledComponent* mGain = nullptr;
    cValueWidget* mGainValue = nullptr;
    cTextDisplay* mVirtualSoundCheckNote = nullptr;
    cSwitchWidget* mPolarity = nullptr;
    cLabeledComponent* mTrim = nullptr;
    cValueWidget* mTrimValue = nullptr;
    cImageWidget* mDualStageLogo = nullptr;
    cImageWidget* mSingleStageLogo = nullptr;
    cCPRHighlightWidget* mPreampFrame = nullptr;
    cCPRHighlightWidget* mTrimFrame = nullptr;
    cListenHighlightWidget* mPreampListen = nullptr;
    cListenHighlightWidget* mTrimListen = nullptr;

    cSwitchControlDriverWrapper* mPhantomDriver = nullptr;
    cUserControlDriverWrapper* mGainDriver = nullptr;
    cKVCCExponentSwitcher* mPadSwitcher = nullptr;
    cSwitchControlDriverWrapper* mPolarityDriver = nullptr;
    cUserControlDriverWrapper* mTrimDriver = nullptr;
    cPreampModelTypeWatcher* mModelType = nullptr;
    cQtSignalSlotSwitchDriver* mVirtualSoundCheckMode = nullptr;
};

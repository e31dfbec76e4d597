#pragma once

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UserPermissions.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotStringDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchNonPollingDriver.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class QSignalMapper;
class cBindingTable;
class cSocketProxy;
class cSurfaceQmlBackEnd;

// One channel strip of the on-screen surface: a QML driver for every control of a console strip
// (display texts and colour, pre/post and "On" keys, the seven-function rotary, mute, select,
// mix and PAFL keys, motor fader, meters, gate and peak lamps), each named and linked to the
// surface model's object of the same control, and the texts the strip's rotary shows. From the
// channel it shows and the selected mix it works out the send highlights, and it links its pad
// switch to the preamp that feeds its channel.
class cSurfaceQmlStrip : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int stripNumber READ GetStripNumber CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchNonPollingDriver* prePostSwitchDriver READ prePostSwitchDriver NOTIFY prePostSwitchDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* prePostLEDDriver READ prePostLEDDriver NOTIFY prePostLEDDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* prePostModeDriver READ prePostModeDriver NOTIFY prePostModeDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchNonPollingDriver* onSwitchDriver READ onSwitchDriver NOTIFY onSwitchDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* onLEDDriver READ onLEDDriver NOTIFY onLEDDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* onModeDriver READ onModeDriver NOTIFY onModeDriverChanged)
    Q_PROPERTY(QQmlObjectListModel<cQtSignalSlotContinuousControllerDriver>* rotaryDriverList READ rotaryDriverList
                   NOTIFY rotaryDriverListChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* muteSwitchDriver READ muteSwitchDriver NOTIFY muteSwitchDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* dcaMuteLEDDriver READ dcaMuteLEDDriver NOTIFY dcaMuteLEDDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* selSwitchDriver READ selSwitchDriver NOTIFY selSwitchDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* mixSwitchDriver READ mixSwitchDriver NOTIFY mixSwitchDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* mixLEDDriver READ mixLEDDriver NOTIFY mixLEDDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* paflSwitchDriver READ paflSwitchDriver NOTIFY paflSwitchDriverChanged)
    Q_PROPERTY(cQtSignalSlotStringDriver* channelNameDriver READ channelNameDriver NOTIFY channelNameDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* channelColorDriver READ channelColorDriver NOTIFY channelColorDriverChanged)
    Q_PROPERTY(cQtSignalSlotStringDriver* channelTop1TextDriver READ channelTop1TextDriver NOTIFY channelTop1TextDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* faderDriver READ faderDriver NOTIFY faderDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterDriver READ channelMeterDriver NOTIFY channelMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelGRMeterDriver READ channelGRMeterDriver NOTIFY channelGRMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* channelGateActiveLEDDriver READ channelGateActiveLEDDriver NOTIFY channelGateActiveLEDDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* channelPeakLEDDriver READ channelPeakLEDDriver NOTIFY channelPeakLEDDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* currentRotaryTypeDriver READ currentRotaryTypeDriver NOTIFY currentRotaryTypeDriverChanged)
    Q_PROPERTY(QStringList rotaryFunctionTextList READ rotaryFunctionTextList NOTIFY rotaryFunctionTextListChanged)
    Q_PROPERTY(UWORD currentRotaryFunctionIndex READ currentRotaryFunctionIndex WRITE setCurrentRotaryFunctionIndex
                   NOTIFY currentRotaryFunctionIndexChanged)
    Q_PROPERTY(QString currentRotaryFunctionText READ currentRotaryFunctionText NOTIFY currentRotaryFunctionTextChanged)
    Q_PROPERTY(QString rotaryLEDStyle READ rotaryLEDStyle NOTIFY rotaryLEDStyleChanged)
    Q_PROPERTY(QString rotaryValue READ rotaryValue NOTIFY rotaryValueChanged)
    Q_PROPERTY(bool highlightPrePostOn READ highlightPrePostOn NOTIFY highlightPrePostOnChanged)
    Q_PROPERTY(bool highlightLevel READ highlightLevel NOTIFY highlightLevelChanged)
    Q_PROPERTY(cChannel* mixChannel READ mixChannel NOTIFY mixChannelChanged)
    Q_PROPERTY(bool haveRotaryFunctionPermission READ haveRotaryFunctionPermission NOTIFY
                   haveRotaryFunctionPermissionChanged)
    Q_PROPERTY(bool showStereo READ showStereo NOTIFY showStereoChanged)

public:
    static constexpr int kNumberOfRotaryFunctions = 7;
    // "Rotary Function Keys".
    static constexpr eUserPermissions kRotaryFunctionPermission = eUserPermissions(6);

    // stripNumber: 1-based across the surface; bankNumber: the bank plus 1; indexInBank from 0.
    cSurfaceQmlStrip(int stripNumber, int bankNumber, int indexInBank, cSurfaceQmlBackEnd* backEnd, QObject* parent);
    // Deletes every driver under the messages-poll lock.
    ~cSurfaceQmlStrip() override;

    int GetStripNumber() const { return mStripNumber; }
    int GetBankNumber() const { return mBankNumber; }
    int GetIndexInBank() const { return mIndexInBank; }

    cQtSignalSlotSwitchNonPollingDriver* prePostSwitchDriver() const { return mPrePostSwitch.get(); }
    cQtSignalSlotSwitchDriver* prePostLEDDriver() const { return mPrePostLED.get(); }
    cQtSignalSlotSwitchDriver* prePostModeDriver() const { return mPrePostMode.get(); }
    cQtSignalSlotSwitchNonPollingDriver* onSwitchDriver() const { return mOnSwitch.get(); }
    cQtSignalSlotSwitchDriver* onLEDDriver() const { return mOnLED.get(); }
    cQtSignalSlotSwitchDriver* onModeDriver() const { return mOnMode.get(); }
    QQmlObjectListModel<cQtSignalSlotContinuousControllerDriver>* rotaryDriverList() const { return mRotaryList; }
    cQtSignalSlotSwitchDriver* rotaryLEDDriver() const { return mRotaryLED.get(); }
    cQtSignalSlotSwitchDriver* muteSwitchDriver() const { return mMute.get(); }
    cQtSignalSlotSwitchDriver* dcaMuteLEDDriver() const { return mDCAMuteLED.get(); }
    cQtSignalSlotSwitchDriver* selSwitchDriver() const { return mSelect.get(); }
    cQtSignalSlotSwitchDriver* mixSwitchDriver() const { return mMix.get(); }
    cQtSignalSlotSwitchDriver* mixLEDDriver() const { return mMixLED.get(); }
    cQtSignalSlotSwitchDriver* paflSwitchDriver() const { return mPAFL.get(); }
    cQtSignalSlotStringDriver* channelNameDriver() const { return mName.get(); }
    cQtSignalSlotSwitchDriver* channelColorDriver() const { return mColour.get(); }
    cQtSignalSlotStringDriver* channelTop1TextDriver() const { return mTopText.get(); }
    cQtSignalSlotContinuousControllerDriver* faderDriver() const { return mFader.get(); }
    cQtSignalSlotMeterDriver* channelMeterDriver() const { return mMeter.get(); }
    cQtSignalSlotMeterDriver* channelGRMeterDriver() const { return mGRMeter.get(); }
    cQtSignalSlotSwitchDriver* channelGateActiveLEDDriver() const { return mGateActiveLED.get(); }
    cQtSignalSlotSwitchDriver* channelPeakLEDDriver() const { return mPeakLED.get(); }
    cQtSignalSlotSwitchDriver* currentRotaryTypeDriver() const { return mRotaryType.get(); }
    cQtSignalSlotSwitchDriver* padSwitchDriver() const { return mPad.get(); }

    QStringList rotaryFunctionTextList() const;
    UWORD currentRotaryFunctionIndex() const;
    // Shared by every strip: it sets the back end's rotary function driver.
    void setCurrentRotaryFunctionIndex(UWORD index);
    QString currentRotaryFunctionText() const;
    QString rotaryLEDStyle() const;
    QString rotaryValue() const;
    bool highlightPrePostOn() const { return mHighlightPrePostOn; }
    bool highlightLevel() const { return mHighlightLevel; }
    cChannel* mixChannel() const { return mMixChannel; }
    bool haveRotaryFunctionPermission() const { return mHaveRotaryFunctionPermission; }
    // Stereo and the left-hand channel of its pair; false while the strip shows no channel.
    bool showStereo() const;
    cChannel* GetChannel() const { return mChannel; }
    // The channel the bank shows on the strip, or none.
    void SetChannel(cChannel* channel);

public Q_SLOTS:
    // The selected mix, which the send highlights are worked out against.
    void ChangeMixChannel(cChannel* channel);
    void NoSendsOnFadersUpdated();
    // The mix channel's strip key changed.
    void ChannelStripTypeChanged();
    void RotaryDriverValueChanged(int index);
    // The channel's input source, or its socket's preamp, changed: the pad follows the new one.
    void PreampChanged();
    void PermissionChanged(bool granted, eUserPermissions permission);

Q_SIGNALS:
    void rotaryFunctionTextListChanged();
    void currentRotaryFunctionIndexChanged();
    void currentRotaryFunctionTextChanged();
    void rotaryLEDStyleChanged();
    void rotaryValueChanged();
    void highlightPrePostOnChanged();
    void highlightLevelChanged();
    void haveRotaryFunctionPermissionChanged();
    void showStereoChanged();
    void mixChannelChanged();
    // Each driver property's own signal: emitted as the strip lets go of the driver.
    void prePostSwitchDriverChanged();
    void prePostLEDDriverChanged();
    void prePostModeDriverChanged();
    void onSwitchDriverChanged();
    void onLEDDriverChanged();
    void onModeDriverChanged();
    void rotaryDriverListChanged();
    void muteSwitchDriverChanged();
    void dcaMuteLEDDriverChanged();
    void selSwitchDriverChanged();
    void mixSwitchDriverChanged();
    void mixLEDDriverChanged();
    void paflSwitchDriverChanged();
    void channelNameDriverChanged();
    void channelColorDriverChanged();
    void channelTop1TextDriverChanged();
    void faderDriverChanged();
    void channelMeterDriverChanged();
    void channelGRMeterDriverChanged();
    void channelGateActiveLEDDriverChanged();
    void channelPeakLEDDriverChanged();
    void currentRotaryTypeDriverChanged();

private:
    void NameAndLinkDrivers();
    void ConnectRelays();
    void UpdateHighlights();
    // Links the pad switch to the preamp of the channel's socket, or removes that link.
    void UpdatePreampLinks(bool remove);
    cSocketProxy* ProxyOfChannel() const;
    QString CustomRotaryText(int customRotary, UWORD value) const;
    // The format's value text followed by its units text.
    static QString GetValueString(const cKVCCFormat& format, UWORD value, double offset = 1.0);

    int mStripNumber;
    int mBankNumber;
    int mIndexInBank;
    cSurfaceQmlBackEnd* mBackEnd;
    const cKVCCFormat mGainFormat{cKVCCFormat::PADDED_GAIN_OFFSET_DB, cKVCCFormat::NO_DECIMAL_PLACES};
    const cKVCCFormat mLevelFormat{cKVCCFormat::GAIN_OFFSET_DB_FORCE_ZERO, cKVCCFormat::ONE_DECIMAL_PLACE};
    const cKVCCFormat mFrequencyFormat{cKVCCFormat::FREQ_HZ, cKVCCFormat::NO_DECIMAL_PLACES};

    std::unique_ptr<cQtSignalSlotSwitchNonPollingDriver> mPrePostSwitch;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mPrePostLED;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mPrePostMode;
    std::unique_ptr<cQtSignalSlotSwitchNonPollingDriver> mOnSwitch;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mOnLED;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mOnMode;
    std::array<std::unique_ptr<cQtSignalSlotContinuousControllerDriver>, kNumberOfRotaryFunctions> mRotaries;
    QQmlObjectListModel<cQtSignalSlotContinuousControllerDriver>* mRotaryList;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mRotaryLED;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mMute;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mDCAMuteLED;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mSelect;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mMix;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mMixLED;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mPAFL;
    std::unique_ptr<cQtSignalSlotStringDriver> mName;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mColour;
    std::unique_ptr<cQtSignalSlotStringDriver> mTopText;
    std::unique_ptr<cQtSignalSlotContinuousControllerDriver> mFader;
    std::unique_ptr<cQtSignalSlotMeterDriver> mMeter;
    std::unique_ptr<cQtSignalSlotMeterDriver> mGRMeter;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mGateActiveLED;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mPeakLED;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mRotaryType;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mPad;
    // The drivers' links to the surface's objects, made from the strip controls' rows.
    std::unique_ptr<cBindingTable> mLinks;

    // The preamp the pad switch is linked to, while there is one.
    std::unique_ptr<cBindingTable> mPadLink;

    cChannel* mChannel = nullptr;
    std::vector<QMetaObject::Connection> mChannelConnections;
    cChannel* mMixChannel = nullptr;
    std::vector<QMetaObject::Connection> mMixChannelConnections;
    QPointer<cSocketProxy> mProxy;
    bool mNoSendsOnFaders = false;
    // Tells RotaryDriverValueChanged which of the seven rotary drivers changed.
    QSignalMapper* mRotaryMapper;
    bool mHighlightLevel = false;
    bool mHighlightPrePostOn = false;
    bool mHaveRotaryFunctionPermission = false;
};

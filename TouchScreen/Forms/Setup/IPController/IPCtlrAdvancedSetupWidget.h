#pragma once

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "IPController/Common/IPControllerManagerType.h"
#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>

class cChannel;
class cColourAndTextObject;
class cIPCtlrContinuousControllerSetting;
class cIPCtlrStripBackend;
class cIPCtlrUIManager;
class cSoftSetting;

// The picture of one remote controller model in QML: every key, GPIO input and output, rotary
// and fader of the unit as a touchable control filled with the colour of its function on the
// current UI layer and, on an expanded strip, labelled with two short lines. A touch reports the
// control's index; the widget never changes a setting itself. Only the picture of the selected
// model listens to the side's UI manager; the others keep their last picture.
class cIPCtlrAdvancedSetupWidget : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
    Q_PROPERTY(QObject* channelStrips READ GetChannelStripsModel CONSTANT)
    Q_PROPERTY(QObject* utilityStrip READ GetUtilityStripObject CONSTANT)

public:
    // The object order of a full six-strip controller's strip.
    enum eChannelStripControlType {
        UPPER_KEY = 0,
        LOWER_KEY = 1,
        CONTINUOUS_CONTROLLER_MAIN = 2,
        CONTINUOUS_CONTROLLER_SHIFT = 3,
        TOTAL_NUM_CHANNEL_STRIP_CONTROL_TYPES = 4,
    };
    Q_ENUM(eChannelStripControlType)

    static constexpr UBYTE kNoIndex = 255;

    cIPCtlrAdvancedSetupWidget(cIPCtlrUIManager* uiManager, eIPControllerManagerType managerType, QWidget* parent);
    ~cIPCtlrAdvancedSetupWidget() override;

    // The two short lines a control shows: line 1 names the function, line 2 what it works on.
    // Fixed words are not translated; only channel type names are.
    static QString BuildSwitchDescriptionText1(const cSoftSetting* setting);
    static QString BuildSwitchDescriptionText2(const cSoftSetting* setting);
    static QString BuildCCDescriptionText1(const cIPCtlrContinuousControllerSetting* setting);
    static QString BuildCCDescriptionText2(const cIPCtlrContinuousControllerSetting* setting);
    // The picture's QML file, empty for an unknown model.
    static QString QmlFileFor(int managerType);

    // Connects to the UI manager and the configuration (then refreshes) or disconnects; asking
    // twice for the same changes nothing.
    void ListenToSignals(bool listen);
    bool IsListening() const { return mListening; }
    // Refills every control from the current UI layer, when the selected model is this one.
    void RefreshControls();

    eIPControllerManagerType GetManagerType() const { return mManagerType; }
    QQmlObjectListModel<cIPCtlrStripBackend>* GetChannelStrips() const { return mChannelStrips; }
    cIPCtlrStripBackend* GetUtilityStrip() const { return mUtilityStrip; }
    // The control of a key (Remgo: 8-15 the outputs) or a rotary or fader; null for none.
    cColourAndTextObject* GetSwitchObject(int switchIndex) const;
    cColourAndTextObject* GetCCObject(int ccIndex) const;
    // The channel whose colour a rotary or fader follows; null for none.
    cChannel* GetFollowedChannel(int ccIndex) const;
    // The control takes the channel's colour now and at every change, until it follows another
    // channel or none (then transparent).
    void FollowChannelColour(cColourAndTextObject* object, cChannel* channel);

    Q_INVOKABLE int getNumberOfChannelStrips() const;
    Q_INVOKABLE int getLayerKeyStartIndex() const { return mLayerKeyStartIndex; }
    Q_INVOKABLE int getViewKeyIndex() const { return mViewKeyIndex; }
    Q_INVOKABLE void switchWidgetPressed(int index);
    Q_INVOKABLE void continuousControllerWidgetPressed(int index, int PairedIndex);

public Q_SLOTS:
    void SwitchSettingChangedSlot(UBYTE LayerIndex, UWORD SwitchIndex);
    void LEDSettingChangedSlot(UBYTE LayerIndex, UWORD LEDIndex);
    void CCSettingChangedSlot(UBYTE LayerIndex, UWORD CCIndex);
    void UILayerChangedSlot(UBYTE LayerIndex);
    void MixerConfigurationChanged();
    void InputConfigurationChanged();

Q_SIGNALS:
    void SwitchWidgetPressed(int Index);
    void ContinuousControllerWidgetPressed(int Index, int PairedIndex);

private:
    struct sFollow
    {
        QPointer<cChannel> mChannel;
        QMetaObject::Connection mConnection;
    };

    void SetupStripsBackend();
    void InitialiseMembers();
    void SetupQML();
    bool ShowsLayer(UBYTE layer) const;
    void ShowKey(cColourAndTextObject* object, const cSoftSetting* setting);
    QObject* GetChannelStripsModel() const { return mChannelStrips; }
    QObject* GetUtilityStripObject() const;

    QPointer<cIPCtlrUIManager> mUIManager;
    const eIPControllerManagerType mManagerType;
    QQmlObjectListModel<cIPCtlrStripBackend>* mChannelStrips = nullptr;
    cIPCtlrStripBackend* mUtilityStrip = nullptr;
    UWORD mNumberOfSoftKeys = 0;
    UWORD mNumberOfCCs = 0;
    UBYTE mLowerKeyStartIndex = kNoIndex;
    UBYTE mLayerKeyStartIndex = kNoIndex;
    UBYTE mViewKeyIndex = kNoIndex;
    bool mListening = false;
    QList<QMetaObject::Connection> mConnections;
    QHash<cColourAndTextObject*, sFollow> mFollows;
};

#include "TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupWidget.h"

#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "IPController/SoftSettings/SoftSetting.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/QMLControls/QMLControlsResources.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripBackend.h"

#include <QQmlContext>
#include <QUrl>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitIPCtlrQmlOnce()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(IPCtlrAdvancedSetupQml);
        return true;
    }();
    (void)loaded;
}

namespace {

// Per model: channel strips, objects per strip, utility strip, keys, controllers, first lower,
// layer and view key.
struct sModel
{
    int mStrips;
    UBYTE mObjectsPerStrip;
    bool mUtilityStrip;
    UWORD mSoftKeys;
    UWORD mCCs;
    UBYTE mLowerKeyStart;
    UBYTE mLayerKeyStart;
    UBYTE mViewKey;
    const char* mQmlFile;
};

constexpr UBYTE kNone = cIPCtlrAdvancedSetupWidget::kNoIndex;
constexpr UBYTE kUtilityObjects = 7;

const sModel kModels[] = {
    {6, 4, true, 19, 12, 6, 12, 18, "qrc:/Setup/IPController/Qml/RemtaAdvancedSetup.qml"},
    {8, 3, true, 23, 8, 8, 16, 22, "qrc:/Setup/IPController/Qml/RemvoAdvancedSetup.qml"},
    {1, 2, false, 0, 2, kNone, kNone, kNone, "qrc:/Setup/IPController/Qml/RemkoAdvancedSetup.qml"},
    {8, 2, false, 8, 0, 8, kNone, kNone, "qrc:/Setup/IPController/Qml/RemgoAdvancedSetup.qml"},
};

const sModel* ModelOf(int type)
{
    return type >= IP_CONTROLLER_REMTA && type <= IP_CONTROLLER_GPIO_UNIT ? &kModels[type] : nullptr;
}

const QColor kTransparent(0, 0, 0, 0);
const QColor kWhite(255, 255, 255, 255);

} // namespace

cIPCtlrAdvancedSetupWidget::cIPCtlrAdvancedSetupWidget(cIPCtlrUIManager* uiManager,
                                                       eIPControllerManagerType managerType, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent)
    , mUIManager(uiManager)
    , mManagerType(managerType)
{
    setFocusPolicy(Qt::NoFocus);
    SetupStripsBackend();
    InitialiseMembers();
    SetupQML();
    show();
}

cIPCtlrAdvancedSetupWidget::~cIPCtlrAdvancedSetupWidget()
{
    ListenToSignals(false);
    for (const sFollow& follow : qAsConst(mFollows))
        QObject::disconnect(follow.mConnection);
    mFollows.clear();
    // The QML goes before the strips it reads.
    QQuickWidget::setSource(QUrl());
    Context()->setContextProperty(QStringLiteral("_parent"), nullptr);
    delete mUtilityStrip;
    delete mChannelStrips;
}

QString cIPCtlrAdvancedSetupWidget::QmlFileFor(int managerType)
{
    const sModel* model = ModelOf(managerType);
    return model != nullptr ? QLatin1String(model->mQmlFile) : QString();
}

void cIPCtlrAdvancedSetupWidget::SetupStripsBackend()
{
    // The model takes the strips, which have no parent, as its children.
    mChannelStrips = new QQmlObjectListModel<cIPCtlrStripBackend>(this);
    const sModel* model = ModelOf(mManagerType);
    if (model == nullptr)
    {
        DebugErrTrace(TRACE_HERE, "Invalid app type: %d", int(mManagerType));
        return;
    }
    for (int i = 0; i < model->mStrips; ++i)
        mChannelStrips->append(new cIPCtlrStripBackend(model->mObjectsPerStrip));
    if (model->mUtilityStrip)
        mUtilityStrip = new cIPCtlrStripBackend(kUtilityObjects);
}

void cIPCtlrAdvancedSetupWidget::InitialiseMembers()
{
    const sModel* model = ModelOf(mManagerType);
    if (model == nullptr)
    {
        DebugErrTrace(TRACE_HERE, "Invalid sim type: %d", int(mManagerType));
        return;
    }
    mNumberOfSoftKeys = model->mSoftKeys;
    mNumberOfCCs = model->mCCs;
    mLowerKeyStartIndex = model->mLowerKeyStart;
    mLayerKeyStartIndex = model->mLayerKeyStart;
    mViewKeyIndex = model->mViewKey;
}

void cIPCtlrAdvancedSetupWidget::SetupQML()
{
    InitQMLControlsResources();
    InitIPCtlrQmlOnce();
    RegisterIPCtlrStripBackendQmlType();
    QQmlContext* context = Context();
    context->setContextProperty(QStringLiteral("_parent"), this);
    const int parentWidth = parentWidget() != nullptr ? parentWidget()->width() : width();
    context->setContextProperty(QStringLiteral("_channelStripWidth"), qreal(parentWidth) * 0.075);
    context->setContextProperty(QStringLiteral("_overallWidth"), width());
    context->setContextProperty(QStringLiteral("_overallHeight"), height());
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    const QString file = QmlFileFor(mManagerType);
    if (file.isEmpty())
    {
        DebugErrTrace(TRACE_HERE, "Invalid sim type: %d", int(mManagerType));
        return;
    }
    setSource(QUrl(file));
}

void cIPCtlrAdvancedSetupWidget::ListenToSignals(bool listen)
{
    if (listen == mListening)
        return;
    mListening = listen;
    if (!listen)
    {
        for (const QMetaObject::Connection& connection : qAsConst(mConnections))
            QObject::disconnect(connection);
        mConnections.clear();
        return;
    }
    if (mUIManager != nullptr)
    {
        mConnections << connect(mUIManager, &cIPCtlrUIManager::SwitchSettingChanged, this,
                                &cIPCtlrAdvancedSetupWidget::SwitchSettingChangedSlot, Qt::QueuedConnection);
        if (mManagerType == IP_CONTROLLER_GPIO_UNIT)
            mConnections << connect(mUIManager, &cIPCtlrUIManager::LEDSettingChanged, this,
                                    &cIPCtlrAdvancedSetupWidget::LEDSettingChangedSlot, Qt::QueuedConnection);
        mConnections << connect(mUIManager, &cIPCtlrUIManager::CCSettingChanged, this,
                                &cIPCtlrAdvancedSetupWidget::CCSettingChangedSlot, Qt::QueuedConnection);
        mConnections << connect(mUIManager, &cIPCtlrUIManager::UILayerChanged, this,
                                &cIPCtlrAdvancedSetupWidget::UILayerChangedSlot, Qt::QueuedConnection);
    }
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
    {
        mConnections << connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                                &cIPCtlrAdvancedSetupWidget::MixerConfigurationChanged, Qt::QueuedConnection);
        mConnections << connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                                &cIPCtlrAdvancedSetupWidget::InputConfigurationChanged, Qt::QueuedConnection);
    }
    RefreshControls();
}

void cIPCtlrAdvancedSetupWidget::RefreshControls()
{
    if (mUIManager == nullptr || mUIManager->GetManagerType() != mManagerType)
        return;
    const UBYTE layer = mUIManager->GetCurrentUILayer();
    for (UWORD i = 0; i < mNumberOfSoftKeys; ++i)
        SwitchSettingChangedSlot(layer, i);
    if (mManagerType == IP_CONTROLLER_GPIO_UNIT)
        for (UWORD i = 0; i < mNumberOfSoftKeys; ++i)
            LEDSettingChangedSlot(layer, i);
    for (UWORD i = 0; i < mNumberOfCCs; ++i)
        CCSettingChangedSlot(layer, i);
}

bool cIPCtlrAdvancedSetupWidget::ShowsLayer(UBYTE layer) const
{
    return mUIManager != nullptr && mUIManager->GetManagerType() == mManagerType &&
           layer == mUIManager->GetCurrentUILayer();
}

cColourAndTextObject* cIPCtlrAdvancedSetupWidget::GetSwitchObject(int switchIndex) const
{
    const int keys = mManagerType == IP_CONTROLLER_GPIO_UNIT ? 2 * mNumberOfSoftKeys : mNumberOfSoftKeys;
    if (switchIndex < 0 || switchIndex >= keys)
        return nullptr;
    if (switchIndex < mLowerKeyStartIndex)
    {
        cIPCtlrStripBackend* strip = switchIndex < mChannelStrips->size() ? mChannelStrips->at(switchIndex) : nullptr;
        return strip != nullptr ? strip->GetObject(UPPER_KEY) : nullptr;
    }
    if (switchIndex < mLayerKeyStartIndex)
    {
        const int stripIndex = switchIndex - mLowerKeyStartIndex;
        cIPCtlrStripBackend* strip = stripIndex < mChannelStrips->size() ? mChannelStrips->at(stripIndex) : nullptr;
        return strip != nullptr ? strip->GetObject(LOWER_KEY) : nullptr;
    }
    if (switchIndex <= mViewKeyIndex && mUtilityStrip != nullptr)
        return mUtilityStrip->GetObject(switchIndex - mLayerKeyStartIndex);
    return nullptr;
}

cColourAndTextObject* cIPCtlrAdvancedSetupWidget::GetCCObject(int ccIndex) const
{
    if (ccIndex < 0 || ccIndex >= mNumberOfCCs)
        return nullptr;
    int stripIndex = 0;
    int objectIndex = 0;
    switch (mManagerType)
    {
    case IP_CONTROLLER_REMTA:
        stripIndex = ccIndex % 6;
        objectIndex = ccIndex < 6 ? CONTINUOUS_CONTROLLER_MAIN : CONTINUOUS_CONTROLLER_SHIFT;
        break;
    case IP_CONTROLLER_REMVO:
        stripIndex = ccIndex;
        objectIndex = CONTINUOUS_CONTROLLER_MAIN;
        break;
    case IP_CONTROLLER_REMKO:
        objectIndex = ccIndex;
        break;
    default:
        return nullptr;
    }
    cIPCtlrStripBackend* strip = stripIndex < mChannelStrips->size() ? mChannelStrips->at(stripIndex) : nullptr;
    if (strip == nullptr)
    {
        DebugErrTrace(TRACE_HERE, "Strip is NULL for StripIndex %d", stripIndex);
        return nullptr;
    }
    return strip->GetObject(objectIndex);
}

cChannel* cIPCtlrAdvancedSetupWidget::GetFollowedChannel(int ccIndex) const
{
    cColourAndTextObject* object = GetCCObject(ccIndex);
    return object != nullptr ? mFollows.value(object).mChannel.data() : nullptr;
}

QObject* cIPCtlrAdvancedSetupWidget::GetUtilityStripObject() const
{
    return mUtilityStrip;
}

int cIPCtlrAdvancedSetupWidget::getNumberOfChannelStrips() const
{
    const sModel* model = ModelOf(mManagerType);
    if (model == nullptr)
    {
        DebugErrTrace(TRACE_HERE, "Invalid app type: %d", int(mManagerType));
        return 0;
    }
    return model->mStrips;
}

void cIPCtlrAdvancedSetupWidget::ShowKey(cColourAndTextObject* object, const cSoftSetting* setting)
{
    if (setting != nullptr && cIPCtlrUIUtility::ChannelsAreVisibleInSoftSetting(setting))
    {
        object->SetColour(setting->GetColour() != RGB_LED_OFF ? cIPCtlrUIUtility::GetQColour(setting->GetColour())
                                                               : kTransparent);
        object->SetTexts(BuildSwitchDescriptionText1(setting), BuildSwitchDescriptionText2(setting));
        return;
    }
    object->SetColour(kTransparent);
    object->SetTexts(QString(), QString());
}

void cIPCtlrAdvancedSetupWidget::SwitchSettingChangedSlot(UBYTE LayerIndex, UWORD SwitchIndex)
{
    if (!ShowsLayer(LayerIndex))
        return;
    cColourAndTextObject* object = GetSwitchObject(SwitchIndex);
    if (object == nullptr)
    {
        DebugErrTrace(TRACE_HERE, "ColourAndTextObject is NULL");
        return;
    }
    const bool output = mManagerType == IP_CONTROLLER_GPIO_UNIT && SwitchIndex >= mNumberOfSoftKeys;
    const std::unique_ptr<cSoftSetting> setting =
        output ? mUIManager->GetSoftLEDSettingCopy(LayerIndex, UWORD(SwitchIndex - mNumberOfSoftKeys))
               : mUIManager->GetSoftSwitchSettingCopy(LayerIndex, SwitchIndex);
    ShowKey(object, setting.get());
}

void cIPCtlrAdvancedSetupWidget::LEDSettingChangedSlot(UBYTE LayerIndex, UWORD LEDIndex)
{
    if (mManagerType != IP_CONTROLLER_GPIO_UNIT || !ShowsLayer(LayerIndex))
        return;
    cColourAndTextObject* object = GetSwitchObject(int(LEDIndex) + mNumberOfSoftKeys);
    if (object == nullptr)
    {
        DebugErrTrace(TRACE_HERE, "ColourAndTextObject is NULL");
        return;
    }
    const std::unique_ptr<cSoftSetting> setting = mUIManager->GetSoftLEDSettingCopy(LayerIndex, LEDIndex);
    ShowKey(object, setting.get());
}

void cIPCtlrAdvancedSetupWidget::CCSettingChangedSlot(UBYTE LayerIndex, UWORD CCIndex)
{
    if (!ShowsLayer(LayerIndex))
        return;
    cColourAndTextObject* object = GetCCObject(CCIndex);
    if (object == nullptr)
    {
        DebugErrTrace(TRACE_HERE, "cColourAndTextObject is NULL");
        return;
    }
    const std::unique_ptr<cIPCtlrContinuousControllerSetting> setting =
        mUIManager->GetSoftContinuousControllerSettingCopy(LayerIndex, CCIndex);
    if (setting == nullptr)
    {
        DebugErrTrace(TRACE_HERE, "Unable to get CC settings for LayerIndex %d and CCIndex %d", int(LayerIndex),
                      int(CCIndex));
        return;
    }
    const ULONG function = setting->GetFunction();
    if (function == CCF_SOURCE_SELECTOR_LEVEL || function == CCF_SOURCE_SELECTOR_SOURCE ||
        function == CCF_SCENE_SELECT)
    {
        // A control that shows no channel no longer follows one.
        FollowChannelColour(object, nullptr);
        object->SetColour(kWhite);
        object->SetTexts(BuildCCDescriptionText1(setting.get()), BuildCCDescriptionText2(setting.get()));
        return;
    }
    if (function != CCF_UNUSED && cIPCtlrUIUtility::ChannelsAreVisibleInCCSetting(setting.get()))
    {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        cChannelManager* channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
        cChannel* channel = channels != nullptr ? channels->GetChannel(setting->GetChannelStripKey()) : nullptr;
        if (channel != nullptr)
        {
            FollowChannelColour(object, channel);
            object->SetTexts(BuildCCDescriptionText1(setting.get()), BuildCCDescriptionText2(setting.get()));
        }
        return;
    }
    FollowChannelColour(object, nullptr);
    object->SetTexts(QString(), QString());
}

void cIPCtlrAdvancedSetupWidget::FollowChannelColour(cColourAndTextObject* object, cChannel* channel)
{
    sFollow& follow = mFollows[object];
    if (follow.mChannel != channel || channel == nullptr)
    {
        QObject::disconnect(follow.mConnection);
        follow.mConnection = channel != nullptr ? connect(channel, qOverload<QColor>(&cChannel::ColourChanged), object,
                                                          &cColourAndTextObject::SetColour)
                                                : QMetaObject::Connection();
        follow.mChannel = channel;
    }
    object->SetColour(channel != nullptr ? channel->GetQColour() : kTransparent);
}

void cIPCtlrAdvancedSetupWidget::UILayerChangedSlot(UBYTE)
{
    RefreshControls();
}

void cIPCtlrAdvancedSetupWidget::MixerConfigurationChanged()
{
    RefreshControls();
}

void cIPCtlrAdvancedSetupWidget::InputConfigurationChanged()
{
    RefreshControls();
}

void cIPCtlrAdvancedSetupWidget::switchWidgetPressed(int index)
{
    const int keys = mManagerType == IP_CONTROLLER_GPIO_UNIT ? 2 * mNumberOfSoftKeys : mNumberOfSoftKeys;
    if (index < 0 || index >= keys)
    {
        DebugErrTrace(TRACE_HERE, "index %d out of bounds. Total number of soft keys is %d", index,
                      int(mNumberOfSoftKeys));
        return;
    }
    Q_EMIT SwitchWidgetPressed(index);
}

void cIPCtlrAdvancedSetupWidget::continuousControllerWidgetPressed(int index, int PairedIndex)
{
    if (index < 0 || index >= mNumberOfCCs)
    {
        DebugErrTrace(TRACE_HERE, "index %d out of bounds. Total number of continuous controllers is %d", index,
                      int(mNumberOfCCs));
        return;
    }
    if (PairedIndex < -1 || PairedIndex >= mNumberOfCCs)
    {
        DebugErrTrace(TRACE_HERE, "PairedIndex %d out of bounds. Total number of continuous controllers is %d",
                      PairedIndex, int(mNumberOfCCs));
        return;
    }
    Q_EMIT ContinuousControllerWidgetPressed(index, PairedIndex);
}

#include "moc_IPCtlrAdvancedSetupWidget.cpp"

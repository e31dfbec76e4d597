#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"

#include <QMetaType>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr UBYTE kRemove = 255;

void QueueMeterLink(const char* path, UWORD parameter, const cNetObject* meterObject, UWORD meterParameter,
                    UBYTE remove, UBYTE sync)
{
    if (meterObject == nullptr)
        return;
    CreateAssignmentsUtility(path, parameter, meterObject->GetName(), meterParameter, false, remove, sync);
}

UWORD LevelParameter(bool noBallistics)
{
    return noBallistics ? cMeterNet::kLevelAndPeakParameter : cMeterNet::kLevelParameter;
}

QString NameOf(const cAudioDriver* driver)
{
    const cNetObject* object = driver != nullptr ? driver->GetAudioObject() : nullptr;
    return object != nullptr ? QString::fromLocal8Bit(object->GetName()) : QString();
}

template <typename tDriver>
void DeleteUnderLock(tDriver*& driver)
{
    cMessagesPollLocker lock;
    delete driver;
    driver = nullptr;
}

} // namespace

void sMeterLink::Store(const char* path, UWORD parameter, bool noBallistics)
{
    std::snprintf(mPath, sizeof(mPath), "%s", path != nullptr ? path : "");
    mParameter = parameter;
    mLinked = true;
    mNoBallistics = noBallistics;
}

void sMeterLink::Clear()
{
    mPath[0] = '\0';
    mParameter = 0;
    mLinked = false;
    mNoBallistics = false;
}

cMeterWidgetDisplayDriver::cMeterWidgetDisplayDriver(cMeterDriverBase* meter, const char* name, SWORD attackStep,
                                                     SWORD decayStep, bool peakHold, UBYTE peakHoldTime)
    : cMeterDisplayDriverBase(name, attackStep, decayStep, peakHold, peakHoldTime)
    , mMeter(meter)
    , mMeterObject(static_cast<cMeterNet*>(GetAudioObject()))
{
    if (meter != nullptr && name != nullptr)
        meter->SetName(name);
}

cMeterWidgetDisplayDriver::~cMeterWidgetDisplayDriver()
{
    DestroyAudioObject();
}

void cMeterWidgetDisplayDriver::NewMeterValueLog(SWORD level, SWORD peak)
{
    if (mMeter != nullptr)
        mMeter->NewMeterValueLog(level, std::max(level, peak));
}

void cMeterWidgetDisplayDriver::SetDisplayStateToggle(bool state)
{
    if (mMeter != nullptr)
        mMeter->SetDisplayStateToggle(state);
}

void cMeterWidgetDisplayDriver::SetAttackAndDecayStep(SWORD attackStep, SWORD decayStep)
{
    if (attackStep == mAttackStep && decayStep == mDecayStep)
        return;
    mAttackStep = attackStep;
    mDecayStep = decayStep;
    if (mMeterObject == nullptr)
        return;
    cMessagesPollLocker lock;
    mMeterObject->SetAttackStep(attackStep);
    mMeterObject->SetDecayStep(decayStep);
    mMeterObject->TakeNextLevelAtOnce();
}

void cMeterWidgetDisplayDriver::ResetMeterBallistics()
{
    if (mMeterObject == nullptr)
        return;
    cMessagesPollLocker lock;
    mMeterObject->TakeNextLevelAtOnce();
}

cMeterWidgetDriverWrapper::cMeterWidgetDriverWrapper(cMeterWidgetBase* widget, const char* name)
    : QObject(widget)
    , mWidget(widget)
{
    setObjectName(QStringLiteral("cMeterWidgetDriverWrapper:") + QString::fromLocal8Bit(name != nullptr ? name : ""));
    {
        cMessagesPollLocker lock;
        mDriver = new cMeterWidgetDisplayDriver(widget, name, kMeterAttackStep, kMeterDecayStep, false, 0);
    }
    if (widget != nullptr)
        connect(widget, &cMeterWidgetBase::AboutToBeDeleted, this,
                &cMeterWidgetDriverWrapper::MeterWidgetAboutToBeDeleted, Qt::DirectConnection);
}

cMeterWidgetDriverWrapper::~cMeterWidgetDriverWrapper()
{
    DeleteUnderLock(mDriver);
}

void cMeterWidgetDriverWrapper::MeterWidgetAboutToBeDeleted()
{
    DeleteUnderLock(mDriver);
    mWidget = nullptr;
}

void cMeterWidgetDriverWrapper::Link(const char* remotePath, UWORD remoteParameter, UBYTE remove)
{
    if (mWidget == nullptr || mDriver == nullptr || !mWidget->IsSetUp()) {
        DebugErrTrace(TRACE_HERE, "Don't attempt to Link() before Setup()");
        return;
    }
    if (remove == 0 && mLink.mLinked)
        Unlink();
    const bool noBallistics = mWidget->UseDisplayValueNoBallistics();
    QueueMeterLink(remotePath, remoteParameter, mDriver->GetAudioObject(), LevelParameter(noBallistics), remove, 0);
    if (remove != 0) {
        mLink.Clear();
        mDriver->ResetMeterBallistics();
    } else {
        mLink.Store(remotePath, remoteParameter, noBallistics);
    }
    mWidget->SetConnected(remove == 0);
}

void cMeterWidgetDriverWrapper::Unlink()
{
    if (!mLink.mLinked)
        return;
    const sMeterLink old = mLink;
    Link(old.mPath, old.mParameter, kRemove);
}

QString cMeterWidgetDriverWrapper::GetObjectName() const
{
    return NameOf(mDriver);
}

void cMeterWidgetDriverWrapper::SetAttackAndDecayStep(SWORD attackStep, SWORD decayStep)
{
    if (mDriver != nullptr)
        mDriver->SetAttackAndDecayStep(attackStep, decayStep);
}

SWORD cMeterWidgetDriverWrapper::GetAttackStep() const
{
    return mDriver != nullptr ? mDriver->GetAttackStep() : SWORD(0);
}

SWORD cMeterWidgetDriverWrapper::GetDecayStep() const
{
    return mDriver != nullptr ? mDriver->GetDecayStep() : SWORD(0);
}

void cMeterWidgetDriverWrapper::SetAttackStep(SWORD step)
{
    if (mDriver != nullptr)
        mDriver->SetAttackStep(step);
}

void cMeterWidgetDriverWrapper::SetDecayStep(SWORD step)
{
    if (mDriver != nullptr)
        mDriver->SetDecayStep(step);
}

void cMeterWidgetDriverWrapper::ResetMeterBallistics()
{
    if (mDriver != nullptr)
        mDriver->ResetMeterBallistics();
}

cHistogramDriverQObject::cHistogramDriverQObject(QObject* parent, const char* name, UWORD historyLength)
    : QObject(parent)
    , mHistory(historyLength)
    , mHistoryLength(historyLength)
{
    qRegisterMetaType<GAIN>("GAIN");
    connect(this, &cHistogramDriverQObject::NewNetworkValue, this, &cHistogramDriverQObject::NetworkValueRecieved,
            Qt::QueuedConnection);
    cMessagesPollLocker lock;
    mDriver = std::make_unique<cMeterWidgetDisplayDriver>(this, name, cMeterNet::kInstantAttackStep,
                                                          cMeterNet::kInstantDecayStep, false, 0);
}

cHistogramDriverQObject::~cHistogramDriverQObject()
{
    cMessagesPollLocker lock;
    mDriver.reset();
}

void cHistogramDriverQObject::SetName(const char* name)
{
    setObjectName(QString::fromLocal8Bit(name != nullptr ? name : ""));
}

void cHistogramDriverQObject::NewMeterValueLog(SWORD level, SWORD)
{
    Q_EMIT NewNetworkValue(level);
}

void cHistogramDriverQObject::SetDisplayStateToggle(bool state)
{
    if (UBYTE(state) == mEnabled)
        return;
    mEnabled = UBYTE(state);
    Q_EMIT EnabledChanged(state);
}

void cHistogramDriverQObject::NetworkValueRecieved(GAIN MeterValue)
{
    mHistory.push_back(MeterValue);
    Q_EMIT CacheUpdated(MeterValue);
}

void cHistogramDriverQObject::LinkMeteringParameter(const char* path, UWORD parameter, UBYTE remove)
{
    QueueMeterLink(path, parameter, mDriver->GetAudioObject(), cMeterNet::kLevelParameter, remove, 0);
}

void cHistogramDriverQObject::LinkBypassParameter(const char* path, UWORD parameter, UBYTE remove)
{
    QueueMeterLink(path, parameter, mDriver->GetAudioObject(), cMeterNet::kDisplayStateToggleParameter, remove, 255);
}

void cHistogramDriverQObject::Reset()
{
    for (UWORD i = 0; i < mHistoryLength; ++i)
        mHistory.push_back(GAIN_OFF);
}

QString cHistogramDriverQObject::GetObjectName() const
{
    return NameOf(mDriver.get());
}

cPeakLEDMeterDriver::cPeakLEDMeterDriver(cPeakLEDWrapper* wrapper, bool leftSide, const char* name)
    : cMeterDisplayDriverBase(name, kMeterAttackStep, kMeterDecayStep, false, 0)
    , mLeftSide(leftSide)
    , mWrapper(wrapper)
{
}

cPeakLEDMeterDriver::~cPeakLEDMeterDriver()
{
    DestroyAudioObject();
}

void cPeakLEDMeterDriver::NewMeterValueLog(SWORD level, SWORD peak)
{
    if (mWrapper != nullptr)
        mWrapper->NewMeterValueLog(std::max(level, peak), mLeftSide);
}

void cPeakLEDMeterDriver::ResetMeterBallistics()
{
    cMeterNet* object = MeterObject();
    if (object == nullptr)
        return;
    cMessagesPollLocker lock;
    object->TakeNextLevelAtOnce();
}

void cPeakLEDMeterDriver::SetSteps(SWORD attackStep, SWORD decayStep)
{
    if (attackStep == mAttackStep && decayStep == mDecayStep)
        return;
    mAttackStep = attackStep;
    mDecayStep = decayStep;
    cMeterNet* object = MeterObject();
    if (object == nullptr)
        return;
    cMessagesPollLocker lock;
    object->SetAttackStep(attackStep);
    object->SetDecayStep(decayStep);
    object->TakeNextLevelAtOnce();
}

cPeakLEDWrapper::cPeakLEDWrapper(cLEDWidgetBase* widget, const char* leftName, const char* rightName)
    : QObject(widget)
    , mWidget(widget)
{
    const QString left = QString::fromLocal8Bit(leftName != nullptr ? leftName : "");
    if (widget != nullptr)
        widget->setObjectName(QStringLiteral("LEDWidgetBase:") + left);
    setObjectName(QStringLiteral("cPeakLEDWrapper:") + left);
    {
        cMessagesPollLocker lock;
        mLeft = new cPeakLEDMeterDriver(this, true, leftName);
        if (rightName != nullptr) {
            mRight = new cPeakLEDMeterDriver(this, false, rightName);
            mStereo = true;
        }
    }
    if (widget != nullptr)
        connect(widget, &cLEDWidgetBase::AboutToBeDeleted, this, &cPeakLEDWrapper::LEDWidgetAboutToBeDeleted,
                Qt::DirectConnection);
}

cPeakLEDWrapper::~cPeakLEDWrapper()
{
    LEDWidgetAboutToBeDeleted();
}

void cPeakLEDWrapper::LEDWidgetAboutToBeDeleted()
{
    cMessagesPollLocker lock;
    delete mLeft;
    mLeft = nullptr;
    delete mRight;
    mRight = nullptr;
    mWidget = nullptr;
}

void cPeakLEDWrapper::NewMeterValueLog(SWORD level, bool leftSide)
{
    if (mWidget == nullptr)
        return;
    if (!mStereo) {
        if (!leftSide)
            return;
        mLastLeftLevel = level;
        mWidget->SetLED(UBYTE(level > mPeakThreshold ? 1 : 0));
        return;
    }
    if (leftSide) {
        mLastLeftLevel = level;
        return;
    }
    mWidget->SetLED(UBYTE(mLastLeftLevel > mPeakThreshold || level > mPeakThreshold ? 1 : 0));
}

void cPeakLEDWrapper::LinkSide(cPeakLEDMeterDriver* driver, sMeterLink& link, const char* path, UWORD parameter,
                               UBYTE remove, bool noBallistics)
{
    if (remove == 0 && link.mLinked) {
        const sMeterLink old = link;
        LinkSide(driver, link, old.mPath, old.mParameter, kRemove, old.mNoBallistics);
    }
    QueueMeterLink(path, parameter, driver->GetAudioObject(), LevelParameter(noBallistics), remove, 0);
    if (remove != 0) {
        link.Clear();
        driver->ResetMeterBallistics();
    } else {
        link.Store(path, parameter, noBallistics);
    }
}

void cPeakLEDWrapper::LinkLeftHandSide(const char* path, UWORD parameter, UBYTE remove, bool noBallistics)
{
    if (mLeft != nullptr)
        LinkSide(mLeft, mLeftLink, path, parameter, remove, noBallistics);
}

void cPeakLEDWrapper::LinkRightHandSide(const char* path, UWORD parameter, UBYTE remove, bool noBallistics)
{
    if (mRight == nullptr) {
        DebugErrTrace(TRACE_HERE, "No Right Hand Side for \"%s\"", qPrintable(objectName()));
        return;
    }
    LinkSide(mRight, mRightLink, path, parameter, remove, noBallistics);
}

void cPeakLEDWrapper::UnlinkLeftHandSide()
{
    if (mLeftLink.mLinked) {
        const sMeterLink old = mLeftLink;
        LinkLeftHandSide(old.mPath, old.mParameter, kRemove, old.mNoBallistics);
    }
}

void cPeakLEDWrapper::UnlinkRightHandSide()
{
    if (mRightLink.mLinked) {
        const sMeterLink old = mRightLink;
        LinkRightHandSide(old.mPath, old.mParameter, kRemove, old.mNoBallistics);
    }
}

void cPeakLEDWrapper::SetStereo(bool stereo)
{
    if (stereo && mRight == nullptr) {
        DebugErrTrace(TRACE_HERE, "Cant set stereo as no Right Hand Side for \"%s\"", qPrintable(objectName()));
        return;
    }
    mStereo = stereo;
    ResetMeterBallistics();
}

QString cPeakLEDWrapper::GetLeftObjectName() const
{
    return NameOf(mLeft);
}

QString cPeakLEDWrapper::GetRightObjectName() const
{
    return NameOf(mRight);
}

void cPeakLEDWrapper::ResetMeterBallistics()
{
    if (mLeft != nullptr)
        mLeft->ResetMeterBallistics();
    if (mRight != nullptr)
        mRight->ResetMeterBallistics();
}

void cPeakLEDWrapper::SetAttackAndDecayStep(SWORD attackStep, SWORD decayStep)
{
    if (mLeft != nullptr)
        mLeft->SetSteps(attackStep, decayStep);
    if (mRight != nullptr)
        mRight->SetSteps(attackStep, decayStep);
}

void cPeakLEDWrapper::SetAttackStep(SWORD step)
{
    if (mLeft != nullptr)
        SetAttackAndDecayStep(step, mLeft->GetDecayStep());
}

void cPeakLEDWrapper::SetDecayStep(SWORD step)
{
    if (mLeft != nullptr)
        SetAttackAndDecayStep(mLeft->GetAttackStep(), step);
}

cStereoReadyMeterDriverWrapper::cStereoReadyMeterDriverWrapper(cStereoReadyMeterContainer* container,
                                                               const char* name)
    : QObject(container)
    , mContainer(container)
    , mStereo(container != nullptr && container->IsStereo())
{
    if (container == nullptr || name == nullptr)
        return;
    if (std::strlen(name) > size_t(kLongestName)) {
        DebugErrTrace(TRACE_HERE, "Meter name \"%s\" is longer than %d characters", name, kLongestName);
        return;
    }
    char sideName[64];
    {
        cMessagesPollLocker lock;
        std::snprintf(sideName, sizeof(sideName), "%sL-M Ch", name);
        mLeft = new cMeterWidgetDisplayDriver(container->LeftMeter(), sideName, kMeterAttackStep, kMeterDecayStep,
                                              false, 0);
        std::snprintf(sideName, sizeof(sideName), "%sR Ch", name);
        mRight = new cMeterWidgetDisplayDriver(container->RightMeter(), sideName, kMeterAttackStep, kMeterDecayStep,
                                               false, 0);
    }
    connect(container, &cStereoReadyMeterContainer::AboutToBeDeleted, this,
            &cStereoReadyMeterDriverWrapper::MeterWidgetAboutToBeDeleted, Qt::DirectConnection);
}

cStereoReadyMeterDriverWrapper::~cStereoReadyMeterDriverWrapper()
{
    MeterWidgetAboutToBeDeleted();
}

void cStereoReadyMeterDriverWrapper::MeterWidgetAboutToBeDeleted()
{
    cMessagesPollLocker lock;
    delete mLeft;
    mLeft = nullptr;
    delete mRight;
    mRight = nullptr;
    mContainer = nullptr;
}

void cStereoReadyMeterDriverWrapper::LinkSide(cMeterWidgetBase* meter, cMeterWidgetDisplayDriver* driver,
                                              sMeterLink& link, const char* path, UWORD parameter, UBYTE remove)
{
    if (meter == nullptr || driver == nullptr || !meter->IsSetUp()) {
        DebugErrTrace(TRACE_HERE, "Don't attempt to Link() before Setup()");
        return;
    }
    QueueMeterLink(path, parameter, driver->GetAudioObject(), LevelParameter(meter->UseDisplayValueNoBallistics()),
                   remove, 0);
    if (remove != 0)
        link.Clear();
    else
        link.Store(path, parameter, meter->UseDisplayValueNoBallistics());
    meter->SetConnected(remove == 0);
}

void cStereoReadyMeterDriverWrapper::LinkLeft(const char* path, UWORD parameter, UBYTE remove)
{
    LinkSide(mContainer != nullptr ? mContainer->LeftMeter() : nullptr, mLeft, mLeftLink, path, parameter, remove);
}

void cStereoReadyMeterDriverWrapper::LinkRight(const char* path, UWORD parameter, UBYTE remove)
{
    LinkSide(mContainer != nullptr ? mContainer->RightMeter() : nullptr, mRight, mRightLink, path, parameter, remove);
}

void cStereoReadyMeterDriverWrapper::Link(const char* path, UWORD leftParameter, UWORD rightParameter, UBYTE remove,
                                          bool keepLinks)
{
    if (remove == 0)
        UnlinkMeters();
    mKeepLinks = keepLinks;
    LinkLeft(path, leftParameter, remove);
    if (rightParameter != 0)
        LinkRight(path, rightParameter, remove);
}

void cStereoReadyMeterDriverWrapper::UnlinkMeters()
{
    if (mLeftLink.mLinked) {
        const sMeterLink old = mLeftLink;
        LinkLeft(old.mPath, old.mParameter, kRemove);
    }
    if (mRightLink.mLinked) {
        const sMeterLink old = mRightLink;
        LinkRight(old.mPath, old.mParameter, kRemove);
    }
}

void cStereoReadyMeterDriverWrapper::SetStereo(bool stereo)
{
    if (stereo == mStereo)
        return;
    mStereo = stereo;
    if (!mKeepLinks)
        UnlinkMeters();
    if (mContainer != nullptr)
        mContainer->SetStereo(stereo);
}

QString cStereoReadyMeterDriverWrapper::GetLeftAudioObjectName() const
{
    return NameOf(mLeft);
}

#include "moc_MeterDrivers.cpp"

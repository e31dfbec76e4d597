#include "TouchScreen/Forms/Home/Status.h"

#include "TouchScreen/Forms/Home/StatusMessage.h"
#include "TouchScreen/Forms/Home/SystemNode.h"

namespace {

QString Joined(const QString& first, const QString& second)
{
    return QStringLiteral("%1 %2").arg(first, second);
}

// Queued connections and spies carry the tree's enums and pointers by name.
bool RegisterMetaTypes()
{
    qRegisterMetaType<cStatus::eDeviceStatus>("cStatus::eDeviceStatus");
    qRegisterMetaType<cStatus*>("cStatus*");
    qRegisterMetaType<cStatusMessage*>("cStatusMessage*");
    qRegisterMetaType<cSystemNode*>("cSystemNode*");
    qRegisterMetaType<cSystemNode::eTabPosition>("cSystemNode::eTabPosition");
    qRegisterMetaType<cSystemNode::eExistance>("cSystemNode::eExistance");
    qRegisterMetaType<eScreenState>("eScreenState");
    return true;
}

const bool sMetaTypesRegistered = RegisterMetaTypes();

} // namespace

cStatus::cStatus(const QString& name, eScreenState screenState, cSystemNode* node, const QString& badText,
                 const QString& goodText, bool dismissable)
    : QObject(node)
    , mName(name)
    , mNode(node)
    , mDesiredScreenState(screenState)
{
    MakeMessages(badText, goodText, dismissable);
}

cStatus::cStatus(const QString& name, eDeviceStatus state, eScreenState screenState, cSystemNode* node,
                 const QString& badText, const QString& goodText, bool dismissable)
    : QObject(node)
    , mName(name)
    , mStatusA(state)
    , mNode(node)
    , mDesiredScreenState(screenState)
{
    MakeMessages(badText, goodText, dismissable);
}

cStatus::cStatus(const QString& name, eScreenState screenState, cSystemNode* node)
    : QObject(node)
    , mName(name)
    , mNode(node)
    , mDesiredScreenState(screenState)
{
}

cStatus::cStatus(const QString& name, eDeviceStatus state, eScreenState screenState, QObject* parent)
    : QObject(parent)
    , mName(name)
    , mStatusA(state)
    , mDesiredScreenState(screenState)
{
}

cStatus::cStatus(const QString& name, const QString& aText, const QString& bText, eScreenState screenState,
                 cSystemNode* node, const QString& badText, const QString& goodText, bool dismissable)
    : QObject(node)
    , mName(name)
    , mAText(aText)
    , mBText(bText)
    , mHasRedundant(true)
    , mNode(node)
    , mDesiredScreenState(screenState)
{
    MakeMessages(badText, goodText, dismissable);
}

cStatus::cStatus(const QString& name, eDeviceStatus state, eScreenState screenState, QObject* parent, bool)
    : cStatus(name, state, screenState, parent)
{
}

cStatus::~cStatus() = default;

void cStatus::MakeMessages(const QString& badText, const QString& goodText, bool dismissable)
{
    const auto text = [this](const QString& side, const QString& what) {
        return mHasRedundant ? Joined(Joined(mName, side), what) : Joined(mName, what);
    };
    if (!badText.isEmpty()) {
        mABad = new cStatusMessage(text(mAText, badText), DEVICE_ERROR, mDesiredScreenState, this, false, dismissable);
        if (mHasRedundant)
            mBBad = new cStatusMessage(text(mBText, badText), DEVICE_ERROR, mDesiredScreenState, this, true,
                                       dismissable);
    }
    if (!goodText.isEmpty()) {
        mAGood = new cStatusMessage(text(mAText, goodText), DEVICE_INFORMATION, mDesiredScreenState, this, false,
                                    dismissable);
        if (mHasRedundant)
            mBGood = new cStatusMessage(text(mBText, goodText), DEVICE_INFORMATION, mDesiredScreenState, this, true,
                                        dismissable);
    }
}

void cStatus::setName(const QString& name)
{
    if (name == mName)
        return;
    mName = name;
    Q_EMIT nameChanged(mName);
}

void cStatus::setHasRedundant(bool hasRedundant)
{
    if (hasRedundant == mHasRedundant)
        return;
    mHasRedundant = hasRedundant;
    Q_EMIT hasRedundantChanged(mHasRedundant);
}

void cStatus::setDesiredScreenState(eScreenState state)
{
    if (state == mDesiredScreenState)
        return;
    mDesiredScreenState = state;
    Q_EMIT desiredScreenStateChanged(mDesiredScreenState);
}

void cStatus::setStatusAFromBool(bool ok)
{
    const eDeviceStatus state = ok ? DEVICE_OK : DEVICE_ERROR;
    // A redundant side never seen good is not fitted; a line waiting for its first lock ignores
    // the unlocked reports that come before it.
    if ((mHasRedundant && mStatusA == DEVICE_UNKNOWN_REDUNDANT && !ok) || mStatusA == state
        || (mStatusA == DEVICE_YET_TO_SYNC && !ok))
        return;
    const eDeviceStatus old = mStatusA;
    mStatusA = state;
    FollowChange(false, old, state, old == DEVICE_UNKNOWN_REDUNDANT || old == DEVICE_YET_TO_SYNC);
    EmitSide(false);
}

void cStatus::setStatusBFromBool(bool ok)
{
    const eDeviceStatus state = ok ? DEVICE_OK : DEVICE_ERROR;
    if (mStatusB == state || (mStatusB == DEVICE_UNKNOWN_REDUNDANT && !ok))
        return;
    const eDeviceStatus old = mStatusB;
    mStatusB = state;
    FollowChange(true, old, state, old == DEVICE_UNKNOWN_REDUNDANT);
    EmitSide(true);
}

void cStatus::setStatusA(eDeviceStatus state)
{
    if (state == mStatusA || (state == DEVICE_ERROR && mStatusA == DEVICE_UNKNOWN_REDUNDANT))
        return;
    const eDeviceStatus old = mStatusA;
    mStatusA = state;
    FollowChange(false, old, state, old == DEVICE_UNKNOWN_REDUNDANT || state == DEVICE_UNKNOWN_REDUNDANT);
    EmitSide(false);
}

void cStatus::setStatusB(eDeviceStatus state)
{
    if (state == mStatusB || (state == DEVICE_ERROR && mStatusB == DEVICE_UNKNOWN_REDUNDANT))
        return;
    const eDeviceStatus old = mStatusB;
    mStatusB = state;
    FollowChange(true, old, state, old == DEVICE_UNKNOWN_REDUNDANT || state == DEVICE_UNKNOWN_REDUNDANT);
    EmitSide(true);
}

void cStatus::FollowChange(bool sideB, eDeviceStatus oldState, eDeviceStatus newState, bool quiet)
{
    if (mNode == nullptr)
        return;
    cStatusMessage* bad = GetBadMessage(sideB);
    cStatusMessage* good = GetGoodMessage(sideB);
    if (quiet) {
        RemoveMessages(sideB);
        return;
    }
    if (newState < oldState) {
        mNode->RemoveMessage(bad);
        mNode->AddMessage(good);
    } else {
        mNode->RemoveMessage(good);
        mNode->AddMessage(bad);
    }
}

void cStatus::RemoveMessages(bool sideB) const
{
    if (mNode == nullptr)
        return;
    mNode->RemoveMessage(GetBadMessage(sideB));
    mNode->RemoveMessage(GetGoodMessage(sideB));
}

void cStatus::EmitSide(bool sideB)
{
    if (sideB)
        Q_EMIT statusBChanged(mStatusB);
    else
        Q_EMIT statusAChanged(mStatusA);
    Q_EMIT statusChanged();
}

bool cStatus::Dismissed(bool sideB)
{
    if (Side(sideB) < DEVICE_INFORMATION)
        return false;
    Side(sideB) = DEVICE_UNKNOWN_REDUNDANT;
    RemoveMessages(sideB);
    EmitSide(sideB);
    return true;
}

#include "moc_Status.cpp"

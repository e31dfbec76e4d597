#include "TouchScreen/Forms/Routing/UIFollowPanSettings.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"

#include <QMutexLocker>

#include <cstdio>

namespace {

constexpr UWORD kFollowPanSettingsParameters = 2;

} // namespace

cUIFollowPanSettings::cUIFollowPanSettings(const char* name)
    : cFollowPanSettingsBase(name, kFollowPanSettingsParameters, false, false)
{
}

cUIFollowPanSettings::~cUIFollowPanSettings()
{
    Unregister();
}

void cUIFollowPanSettings::LinkToStagebox()
{
    char rack[sParameterLinkingCommand::kPathSize];
    std::snprintf(rack, sizeof(rack), "%s%s", StageBoxUnitPrefix(), kRackObjectName);
    CreateAssignmentsUtility(rack, kSettingsParameter, GetName(), kSettingsParameter, true, 0, 1);
}

void cUIFollowPanSettings::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kSettingsParameter) {
        SetFromKVNetMessage(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cUIFollowPanSettings::SetFromKVNetMessage(const cKVNetMessage& message)
{
    bool unpacked = false;
    {
        QMutexLocker lock(&mMutex);
        unpacked = UnpackKVNetMessage(mSettings, message);
    }
    if (unpacked)
        Q_EMIT SettingsChangedViaKVNetMessage();
}

cUIFollowPanSettings::containerType cUIFollowPanSettings::GetFollowPanSettings() const
{
    QMutexLocker lock(&mMutex);
    return mSettings;
}

void cUIFollowPanSettings::SetSettings(const containerType& settings)
{
    {
        QMutexLocker lock(&mMutex);
        mSettings = settings;
    }
    InformOtherObjectsOfSettingsChange();
}

void cUIFollowPanSettings::InformOtherObjectsOfSettingsChange()
{
    cKVNetMessage message;
    bool packed = false;
    {
        QMutexLocker lock(&mMutex);
        packed = PackKVNetMessage(message, mSettings);
    }
    if (!packed)
        return;
    message.mMethod = kSettingsParameter;
    InformOtherObjects(message);
}

#include "moc_UIFollowPanSettings.cpp"

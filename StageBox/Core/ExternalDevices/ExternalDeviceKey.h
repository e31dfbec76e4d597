#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/AudioSource.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceTypes.h"

#include <QString>

// The worker side's record of one registry entry. Every change is sent to the entry's channel
// object as a queued message from and to its own handle; the worker side never touches the
// object otherwise.
struct sDeviceKey
{
    int mIndex = 0;
    UWORD mHandle = 0;
    bool mConnected = false;
    DevCategory_t mDeviceCategory = DevCategoryNone;
    UBYTE mChannelCount = 0;
    UBYTE mQuadversityMode = 0;
    char mNodeName[kNodeNameFieldSize] = {};
    sAudioSource mAudioSource[kExternalDeviceChannels] = {};

    void SetNodeName(const char* name, DevCategory_t category);
    void SetAudioSource(const sAudioSource& source, UBYTE channel);
    void UnassignAllChannels();
    // Back to a free entry: the channel object resets itself at the empty name.
    void Reset();
    void UpdateDeviceCategory(DevCategory_t category);
    void UpdateConnected(bool connected);
    void UpdateChannelCount(UBYTE count);
    void UpdateQuadversityMode(UBYTE mode);
    bool IsMuted() const;
    bool MatchNodeName(const char* name) const;
    bool MatchNodeNameAsQString(const QString& name) const;
    bool IsThisUnconnectedDevice(DevCategory_t category) const;
    bool IsRegistered() const { return mNodeName[0] != '\0'; }

    void TransmitString(const char* value, UWORD parameter) const;
    void TransmitUBYTE(UBYTE value, UWORD parameter) const;
    void TransmitSBYTE(SBYTE value, UWORD parameter) const;
    void TransmitUWORD(UWORD value, UWORD parameter) const;
    void TransmitSWORD(SWORD value, UWORD parameter) const;
    void TransmitULONG(ULONG value, UWORD parameter) const;
    void TransmitSLONG(SLONG value, UWORD parameter) const;
};

#pragma once

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/AudioObjects/StoreMessageReading.h"

#include <utility>

// Which store requests a unit answers itself; the others go to the net-object base, which
// refuses them.
struct sStoreMethods
{
    // Method 12 loads the unit's defaults.
    bool mDefaults;
    // Methods 15 and 18: the absolute scene update and the change tracking.
    bool mUpdates;
    // Method 14 is applied even while safed (objects no recall filter reaches).
    bool mIgnoreSafe;
};

constexpr sStoreMethods kEveryStoreMethod{true, true, false};

// The store protocol of a unit whose scene record is one block under a single recall safe, on
// either net-object base (cNetObject, or cAudioObject whose right-hand units report nothing).
// Method 10 sets the record; 14 too unless safed; 11 answers it; 12 loads the defaults; 15
// answers the record, or refuses while change tracking has seen no change; 18 switches the
// tracking and clears the changed flag. Method 19 and the rest go to the base. The derived
// unit reads and writes its record, loads its defaults and marks its changes.
template <typename tBase>
class tStoreProtocolUnit : public tBase
{
public:
    template <typename... tArgs>
    explicit tStoreProtocolUnit(sStoreMethods methods, tArgs&&... baseArguments)
        : tBase(std::forward<tArgs>(baseArguments)...)
        , mStoreMethods(methods)
    {
    }

    // The safe of the recall filter: while set, method 14 is ignored.
    void SetRecallFilter(bool safe) { mSafe = safe; }
    bool IsSafe() const { return mSafe; }
    bool IsTrackingChanges() const { return mTrackingChanges; }
    bool HasChanged() const { return mChanged; }

protected:
    // True when the message is one of the store requests this unit answers; then it is handled.
    bool HandleStoreRequest(const cKVNetMessage& message)
    {
        switch (message.mMethod) {
        case M_ALL_SET_CURRENT_STORE:
            SetStatus(message);
            return true;
        case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
            if (!mSafe || mStoreMethods.mIgnoreSafe)
                SetStatus(message);
            return true;
        case M_ALL_GET_CURRENT_STORE:
            GetStatus(message);
            return true;
        case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
            if (!mStoreMethods.mDefaults)
                return false;
            LoadDefaultsOnRequest();
            return true;
        case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
            if (!mStoreMethods.mUpdates)
                return false;
            if (mTrackingChanges && !mChanged)
                this->ReplyFail(message);
            else
                GetStatus(message);
            return true;
        case M_CURRENT_STORE_TRACKING_CHANGES:
            if (!mStoreMethods.mUpdates)
                return false;
            if (ReadTrackingSwitch(*this, message, mTrackingChanges))
                mChanged = false;
            return true;
        default:
            return false;
        }
    }

    virtual void SetStatus(const cKVNetMessage& message) = 0;
    // Replies M_REPLY_OK with the record to the request's sender.
    virtual void GetStatus(const cKVNetMessage& request) = 0;
    // Method 12, for units that answer it.
    virtual void LoadDefaultsOnRequest() {}

    // The unit's own change of a parameter, reported to every link (through the allow-inform
    // switch of an audio object).
    void InformOwnUBYTE(UWORD method, UBYTE value)
    {
        this->PrepareOwnParameterMessage(method, 1);
        this->mMessage.SetDataBufferUBYTE(value, 0);
        this->InformOtherObjects(this->mMessage);
    }
    void InformOwnUWORD(UWORD method, UWORD value)
    {
        this->PrepareOwnParameterMessage(method, 2);
        this->mMessage.SetDataBufferUWORD(value, 0);
        this->InformOtherObjects(this->mMessage);
    }
    // The current value of a parameter, to a newly linked object.
    void AnswerUBYTE(UWORD connectionId, UWORD handle, UWORD method, UBYTE value)
    {
        this->mMessage.SetLength(1);
        this->mMessage.SetDataBufferUBYTE(value, 0);
        this->AddressMessageTo(connectionId, handle, method);
        SyscallSendMessage(this->mMessage);
    }
    void AnswerUWORD(UWORD connectionId, UWORD handle, UWORD method, UWORD value)
    {
        this->mMessage.SetLength(2);
        this->mMessage.SetDataBufferUWORD(value, 0);
        this->AddressMessageTo(connectionId, handle, method);
        SyscallSendMessage(this->mMessage);
    }
    // The record's version and length checked: false, with the trace, when the version is not
    // one the caller takes (the unit's own text) or the record is shorter than its version's
    // length.
    bool ReadRecordOfLength(const cKVNetMessage& message, UBYTE& version, UWORD length)
    {
        if (!ReadRecordVersion(*this, message, version))
            return false;
        if (message.GetLength() != length) {
            DebugErrTrace(TRACE_HERE, "Record of \"%s\" refused: %d bytes, version %d has %d", this->GetName(),
                          int(message.GetLength()), int(version), int(length));
            return false;
        }
        return true;
    }

    sStoreMethods mStoreMethods;
    bool mSafe = false;
    bool mTrackingChanges = false;
    bool mChanged = false;
};

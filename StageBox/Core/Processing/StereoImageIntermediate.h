#pragma once

#include "KVNet/Core/NetObject.h"

// The link point of a stereo pair's stereo image: one width and one mode for the pair
// (parameters 1 and 2), linked to the left unit (3 and 4) and the right unit (5 and 6). The
// left unit leads; the right unit is always put back to the pair's setting.
class cStereoImageIntermediate : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 7;
    static constexpr UWORD kWidthMethod = PARAMETER_BASE + 1;
    static constexpr UWORD kModeMethod = PARAMETER_BASE + 2;
    static constexpr UWORD kLeftWidthMethod = PARAMETER_BASE + 3;
    static constexpr UWORD kLeftModeMethod = PARAMETER_BASE + 4;
    static constexpr UWORD kRightWidthMethod = PARAMETER_BASE + 5;
    static constexpr UWORD kRightModeMethod = PARAMETER_BASE + 6;

    // leftChannel counts from 1: the pair's odd channel.
    cStereoImageIntermediate(const char* name, UBYTE leftChannel);
    ~cStereoImageIntermediate() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void CreateAssignments();
    UWORD GetWidth() const { return mWidth; }
    UBYTE GetMode() const { return mMode; }

private:
    // What each parameter message does before it is passed on; the payload is checked first.
    void NewWidth(const cKVNetMessage& message);
    void NewMode(const cKVNetMessage& message);
    void NewLeftWidth(const cKVNetMessage& message);
    void NewLeftMode(const cKVNetMessage& message);
    void NewRightWidth(const cKVNetMessage& message);
    void NewRightMode(const cKVNetMessage& message);
    void SendWidth(UWORD method);
    void SendMode(UWORD method);

    UBYTE mLeftChannel;
    UWORD mWidth = 100;
    UBYTE mMode = 0;
};

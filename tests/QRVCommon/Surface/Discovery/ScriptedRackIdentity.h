#pragma once

#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"

#include <map>
#include <string>
#include <vector>

// A rack identity whose answers a test writes: each command is answered with the payload held
// for it (none held: no answer), and every command that arrives is counted.
class cScriptedRackIdentity : public cNetObject
{
public:
    explicit cScriptedRackIdentity(const char* name = "RK Box Identification")
        : cNetObject(name, 5, false, false)
    {
        SetText(0x100, "QRVRakoCStagebox V1.71 - Rev. 41944", true);
        mAnswers[0x101] = {0};
        SetText(0x102, "V1.7X - Rev. 41944", false);
        std::vector<UBYTE> name16(16, 0);
        const std::string rack = "Rack";
        std::copy(rack.begin(), rack.end(), name16.begin());
        mAnswers[0x103] = name16;
        std::vector<UBYTE> network(49, ' ');
        network[0] = 0;
        mAnswers[0x105] = network;
        SetText(0x107, "DSP 2.0", true);
        mAnswers[0x112] = {1, 0, 1, 0};
    }
    ~cScriptedRackIdentity() override { Unregister(); }

    void SetText(UWORD command, const std::string& text, bool terminated)
    {
        std::vector<UBYTE> bytes(text.begin(), text.end());
        if (terminated)
            bytes.push_back(0);
        mAnswers[command] = bytes;
    }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod < 0x100 || message.mMethod >= 0x1000) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        ++mRequests[message.mMethod];
        const auto answer = mAnswers.find(message.mMethod);
        if (answer == mAnswers.end())
            return;
        mMessage.SetLength(UWORD(answer->second.size()));
        if (!answer->second.empty())
            mMessage.SetDataBufferBytes(answer->second.data(), int(answer->second.size()), 0);
        ReplyOK(message);
    }

    std::map<UWORD, std::vector<UBYTE>> mAnswers;
    std::map<UWORD, int> mRequests;
};

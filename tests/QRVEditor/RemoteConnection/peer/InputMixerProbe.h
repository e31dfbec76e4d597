#pragma once

#include <QString>

#include <functional>
#include <memory>

class cTestPeerLineReader;
class cTestPeerParameterObject;

// A net object of the test's own, linked both ways to the main level of the first input of this
// process's "Input Mixer" (the link synchronised from the mixer): it prints every level it
// receives as "VALUE Input Mixer Probe 0x1000 <level>", and a "SET <level>" line on standard
// input moves the level as a fader would. "QUIT" ends the event loop. Any other line goes to the
// unit's own commands, which answer whether they took it. Made and ended with the syscall thread
// running; the mixer must exist while it lives.
class cInputMixerProbe
{
public:
    static constexpr const char* kName = "Input Mixer Probe";
    using tCommands = std::function<bool(const QString& line)>;

    explicit cInputMixerProbe(tCommands unitCommands = tCommands());
    ~cInputMixerProbe();

    cInputMixerProbe(const cInputMixerProbe&) = delete;
    cInputMixerProbe& operator=(const cInputMixerProbe&) = delete;

private:
    void HandleCommand(const QString& line);

    tCommands mUnitCommands;
    std::unique_ptr<cTestPeerParameterObject> mProbe;
    std::unique_ptr<cTestPeerLineReader> mCommands;
};

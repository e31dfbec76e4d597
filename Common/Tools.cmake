vantor_add_library(CommonTools
  SOURCES
    MIDI/MIDIMatch/MIDIMatchBranchNode.h MIDI/MIDIMatch/MIDIMatchBranchNode.cpp
    MIDI/MIDIMatch/MIDIMatchBranchNodeEndpoint.h MIDI/MIDIMatch/MIDIMatchBranchNodeEndpoint.cpp
    MIDI/MIDIMatch/MIDIMatchManager.h MIDI/MIDIMatch/MIDIMatchManager.cpp
    MIDI/MIDIMatch/MIDIMatchNibble.h
    MIDI/MIDIMatch/MIDIMatchProcessState.h MIDI/MIDIMatch/MIDIMatchProcessState.cpp
    MIDI/MIDIMatch/MIDIMatchTriggerListener.h
    MIDI/MIDIMatch/MIDIRunningStatusFixer.h MIDI/MIDIMatch/MIDIRunningStatusFixer.cpp
    Qt/HeavyProfile.h Qt/HeavyProfile.cpp
    Qt/UnixSignalManager.h Qt/UnixSignalManager.cpp
  DEPENDS
    Vantor::KVNet
    Qt5::Core
)

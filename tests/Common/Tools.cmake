vantor_add_test(CommonToolsTests LABEL Common
  SOURCES
    MIDIMatchManagerTest.cpp
    MIDIRunningStatusFixerTest.cpp
    HeavyProfileTest.cpp
    UnixSignalManagerTest.cpp
  DEPENDS
    Vantor::CommonTools
    Vantor::TestSupport
)

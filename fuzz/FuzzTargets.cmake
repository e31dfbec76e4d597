# Every fuzz target with the folder of seeds it starts from, the folder where each input that once
# failed it is kept, and its share of the fuzzing time. Read by every build tree: the tests of each
# area replay both folders through the target's entry (vantor_replay_fuzz_inputs), and
# scripts/run-fuzzers.sh fuzzes each target for its share from its seeds and writes an input that
# fails into its regressions folder, so the next test run replays it. Folders are relative to the
# source root and must exist (an empty one keeps a .gitkeep).
#
# The most time to the targets with the most code behind them.

vantor_fuzz_target(ReceiveStateMachineFuzzer
  SEEDS fuzz/KVNet/corpus REGRESSIONS fuzz/KVNet/regressions SHARE 40)
vantor_fuzz_target(UnitDiscoveryFuzzer
  SEEDS fuzz/KVNet/UnitDiscovery/corpus REGRESSIONS fuzz/KVNet/UnitDiscovery/regressions SHARE 15)
vantor_fuzz_target(RegistryFindFuzzer
  SEEDS fuzz/KVNet/RegistryFind/corpus REGRESSIONS fuzz/KVNet/RegistryFind/regressions SHARE 15)
vantor_fuzz_target(StageBoxMessageFuzzer
  SEEDS fuzz/StageBox/corpus REGRESSIONS fuzz/StageBox/regressions SHARE 60)
vantor_fuzz_target(ProcessingFuzzer
  SEEDS fuzz/StageBox/Processing/corpus REGRESSIONS fuzz/StageBox/Processing/regressions SHARE 25)
vantor_fuzz_target(GraphicEQFuzzer
  SEEDS fuzz/StageBox/Processing/graphic-eq-corpus
  REGRESSIONS fuzz/StageBox/Processing/graphic-eq-regressions SHARE 15)
vantor_fuzz_target(ConfigurationRecordFuzzer
  SEEDS fuzz/QRVCommon/corpus REGRESSIONS fuzz/QRVCommon/regressions SHARE 20)
vantor_fuzz_target(SceneSafesFuzzer
  SEEDS fuzz/QRVCommon/scene-safes-corpus REGRESSIONS fuzz/QRVCommon/scene-safes-regressions SHARE 20)
vantor_fuzz_target(MIDIMatchFuzzer
  SEEDS fuzz/Common/corpus REGRESSIONS fuzz/Common/regressions SHARE 20)
vantor_fuzz_target(AutoMicMixerFuzzer
  SEEDS fuzz/StageBox/AutoMicMixer/corpus REGRESSIONS fuzz/StageBox/AutoMicMixer/regressions SHARE 15)
vantor_fuzz_target(SceneFileFuzzer
  SEEDS fuzz/QRVCommon/SceneFile/corpus REGRESSIONS fuzz/QRVCommon/SceneFile/regressions SHARE 15)
vantor_fuzz_target(SceneManagerFuzzer
  SEEDS fuzz/QRVCommon/SceneManager/corpus REGRESSIONS fuzz/QRVCommon/SceneManager/regressions SHARE 15)
vantor_fuzz_target(AudioCoreFuzzer
  SEEDS fuzz/StageBox/AudioCore/corpus REGRESSIONS fuzz/StageBox/AudioCore/regressions SHARE 15)
vantor_fuzz_target(RackSceneSafesFuzzer
  SEEDS fuzz/StageBox/RackSceneSafes/corpus REGRESSIONS fuzz/StageBox/RackSceneSafes/regressions
  SHARE 15)
vantor_fuzz_target(UserProfileFuzzer
  SEEDS fuzz/StageBox/UserProfiles/corpus REGRESSIONS fuzz/StageBox/UserProfiles/regressions SHARE 15)
vantor_fuzz_target(ShowRecallFuzzer
  SEEDS fuzz/StageBox/ShowRecall/corpus REGRESSIONS fuzz/StageBox/ShowRecall/regressions SHARE 10)
vantor_fuzz_target(MIDIStreamFuzzer
  SEEDS fuzz/StageBox/MIDI/corpus REGRESSIONS fuzz/StageBox/MIDI/regressions SHARE 15)
vantor_fuzz_target(SceneFrontEndDataFuzzer
  SEEDS fuzz/QRVCommon/SceneFrontEndData/corpus REGRESSIONS fuzz/QRVCommon/SceneFrontEndData/regressions
  SHARE 15)
vantor_fuzz_target(SceneFrontEndFuzzer
  SEEDS fuzz/Surface/SceneFrontEnd/corpus REGRESSIONS fuzz/Surface/SceneFrontEnd/regressions SHARE 15)
vantor_fuzz_target(SurfaceMessageFuzzer
  SEEDS fuzz/Surface/Messages/corpus REGRESSIONS fuzz/Surface/Messages/regressions SHARE 15)
vantor_fuzz_target(DriverObjectsFuzzer
  SEEDS fuzz/QtGUIComponents/KVNetDrivers/corpus REGRESSIONS fuzz/QtGUIComponents/KVNetDrivers/regressions
  SHARE 15)
vantor_fuzz_target(ArchiveFuzzer
  SEEDS fuzz/QRVCommon/Archive/corpus REGRESSIONS fuzz/QRVCommon/Archive/regressions SHARE 15)
vantor_fuzz_target(EventLogLineFuzzer
  SEEDS fuzz/QRVCommon/EventLog/corpus REGRESSIONS fuzz/QRVCommon/EventLog/regressions SHARE 10)
vantor_fuzz_target(SystemServicesMessageFuzzer
  SEEDS fuzz/QRVCommon/SystemServices/corpus REGRESSIONS fuzz/QRVCommon/SystemServices/regressions
  SHARE 15)
vantor_fuzz_target(EventLogClientFuzzer
  SEEDS fuzz/QRVCommon/TouchScreen/EventLogs/corpus REGRESSIONS fuzz/QRVCommon/TouchScreen/EventLogs/regressions
  SHARE 10)
vantor_fuzz_target(EventLogArchiveFuzzer
  SEEDS fuzz/QRVCommon/TouchScreen/EventLogs/archive-corpus
  REGRESSIONS fuzz/QRVCommon/TouchScreen/EventLogs/archive-regressions SHARE 10)
vantor_fuzz_target(AcnLayerFuzzer
  SEEDS fuzz/StageBox/ExternalDevices/corpus REGRESSIONS fuzz/StageBox/ExternalDevices/regressions SHARE 15)
vantor_fuzz_target(ConfigurationNamesFuzzer
  SEEDS fuzz/QRVCommon/corpus REGRESSIONS fuzz/QRVQtGUIComponents/configuration-names-regressions SHARE 10)
vantor_fuzz_target(HelpFileFuzzer
  SEEDS fuzz/QRVQtGUIComponents/help-file-corpus REGRESSIONS fuzz/QRVQtGUIComponents/help-file-regressions
  SHARE 10)
vantor_fuzz_target(GraphicsStyleFuzzer
  SEEDS fuzz/QRVQtGUIComponents/corpus REGRESSIONS fuzz/QRVQtGUIComponents/regressions SHARE 10)
vantor_fuzz_target(SoftSettingFuzzer
  SEEDS fuzz/IPController/SoftSettings/corpus REGRESSIONS fuzz/IPController/SoftSettings/regressions SHARE 10)
vantor_fuzz_target(ShowArchiveFuzzer
  SEEDS fuzz/Surface/Shows/corpus REGRESSIONS fuzz/Surface/Shows/regressions SHARE 15)
vantor_fuzz_target(SceneArchiveFuzzer
  SEEDS fuzz/Surface/Shows/scene-archive-corpus REGRESSIONS fuzz/Surface/Shows/scene-archive-regressions
  SHARE 10)
vantor_fuzz_target(ShowCommandFuzzer
  SEEDS fuzz/Surface/Shows/command-corpus REGRESSIONS fuzz/Surface/Shows/command-regressions SHARE 15)
vantor_fuzz_target(LibraryFileFuzzer
  SEEDS fuzz/Surface/Libraries/corpus REGRESSIONS fuzz/Surface/Libraries/regressions SHARE 10)
vantor_fuzz_target(IPControllerUIFuzzer
  SEEDS fuzz/QRVCommon/SurfaceUI/ipcontroller-corpus REGRESSIONS fuzz/QRVCommon/SurfaceUI/ipcontroller-regressions
  SHARE 10)
vantor_fuzz_target(SurfaceUIFuzzer
  SEEDS fuzz/QRVCommon/SurfaceUI/corpus REGRESSIONS fuzz/QRVCommon/SurfaceUI/regressions SHARE 15)
vantor_fuzz_target(RemoteConnectionFuzzer
  SEEDS fuzz/QRVEditor/RemoteConnection/corpus REGRESSIONS fuzz/QRVEditor/RemoteConnection/regressions SHARE 10)
vantor_fuzz_target(UIModelFuzzer
  SEEDS fuzz/QRVCommon/UIModel/corpus REGRESSIONS fuzz/QRVCommon/UIModel/regressions SHARE 10)
vantor_fuzz_target(SceneClientsFuzzer
  SEEDS fuzz/QRVCommon/SceneClients/corpus REGRESSIONS fuzz/QRVCommon/SceneClients/regressions SHARE 10)
vantor_fuzz_target(SceneClientMessagesFuzzer
  SEEDS fuzz/QRVCommon/SceneClients/messages-corpus REGRESSIONS fuzz/QRVCommon/SceneClients/messages-regressions
  SHARE 10)
vantor_fuzz_target(LibraryListFuzzer
  SEEDS fuzz/QRVCommon/LibraryLists/corpus REGRESSIONS fuzz/QRVCommon/LibraryLists/regressions SHARE 10)
vantor_fuzz_target(SoftRotaryFuzzer
  SEEDS fuzz/TouchScreen/SoftRotaries/corpus REGRESSIONS fuzz/TouchScreen/SoftRotaries/regressions SHARE 5)
vantor_fuzz_target(PanelConfigurationFuzzer
  SEEDS fuzz/TouchScreen/PanelConfigurations/corpus REGRESSIONS fuzz/TouchScreen/PanelConfigurations/regressions
  SHARE 5)
vantor_fuzz_target(ExternalAppSettingFuzzer
  SEEDS fuzz/TouchScreen/ExternalAppSetting/corpus REGRESSIONS fuzz/TouchScreen/ExternalAppSetting/regressions
  SHARE 5)
vantor_fuzz_target(LanguageFileFuzzer
  SEEDS fuzz/TouchScreen/LanguageFile/corpus REGRESSIONS fuzz/TouchScreen/LanguageFile/regressions SHARE 2)
vantor_fuzz_target(DeviceListingsFuzzer
  SEEDS fuzz/TouchScreen/DeviceListings/corpus REGRESSIONS fuzz/TouchScreen/DeviceListings/regressions SHARE 2)
vantor_fuzz_target(EventLogBatchFuzzer
  SEEDS fuzz/TouchScreen/EventLogBatches/corpus REGRESSIONS fuzz/TouchScreen/EventLogBatches/regressions SHARE 5)
vantor_fuzz_target(VirtualSoundCheckRangeFuzzer
  SEEDS fuzz/TouchScreen/VirtualSoundCheckRange/corpus
  REGRESSIONS fuzz/TouchScreen/VirtualSoundCheckRange/regressions SHARE 5)
vantor_fuzz_target(FollowPanSettingsFuzzer
  SEEDS fuzz/TouchScreen/FollowPanSettings/corpus REGRESSIONS fuzz/TouchScreen/FollowPanSettings/regressions
  SHARE 5)
vantor_fuzz_target(EmbeddedRecallFuzzer
  SEEDS fuzz/TouchScreen/EmbeddedRecall/corpus REGRESSIONS fuzz/TouchScreen/EmbeddedRecall/regressions
  SHARE 5)
vantor_fuzz_target(SceneSafeNetObjectFuzzer
  SEEDS fuzz/TouchScreen/SceneSafeNetObject/corpus REGRESSIONS fuzz/TouchScreen/SceneSafeNetObject/regressions
  SHARE 5)

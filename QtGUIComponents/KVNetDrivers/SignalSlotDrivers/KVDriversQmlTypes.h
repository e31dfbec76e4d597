#pragma once

// Registers the QML module "KVDrivers" 1.0 once per process, before any QML is loaded: the
// creatable "QtSignalSlotSwitchDriver", "QtSignalSlotSwitchNonPollingDriver",
// "QtSignalSlotContinuousControllerDriver", "QtSignalSlotMeterDriver", "QtSignalSlotStringDriver"
// and "KVCCFormat", and the names of the integer types their properties and slots take.
void RegisterKVDriversQmlTypes();

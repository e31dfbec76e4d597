#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QString>

class cMeterWidget;

// What the receiver panels share about showing a receiver channel.
enum eReceiverMeter { RECEIVER_METER_RF, RECEIVER_METER_AUDIO };

// Sets a receiver meter up for the panel's enabled or offline look.
void InitReceiverMeter(cMeterWidget* meter, eReceiverMeter kind, bool enabled);
// A receiver level in whole decibels as a meter value (1/256 dB), kept to 16 bits.
SWORD ReceiverLevelToMeter(SLONG level);
// Makes the battery, mute and clip pictures (":/Batteries/...", ":/Icons/...") readable; once
// is enough, more are harmless.
void RegisterExternalDevicePictures();
// "Rx%1:%2": the channel index plus one and the channel's name.
QString ReceiverChannelText(UWORD channelIndex, const QString& name);

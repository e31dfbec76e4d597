#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QByteArray>

#include <optional>

class cKVNetMessage;

enum eSouthViewType : UBYTE {
    SOUTH_VIEW_SEPARATE_GRAPHS = 0,
    SOUTH_VIEW_UNIFIED_GRAPHS = 1,
    SOUTH_VIEW_VALUES_ONLY = 2,
    SOUTH_VIEW_METERS = 3,
    NUMBER_OF_SOUTH_VIEW_TYPES
};

// The meter banks a meter view shows: inputs, FX, mixes, user 1 to 4, the automatic mic mixer.
enum eSouthMeterBank : UBYTE { SOUTH_INPUT_METERS = 0, SOUTH_MIX_METERS = 2, SOUTH_AMM_METERS = 7 };

// One view of a touch screen's south panel and its settings, in its message and text forms.
struct sSouthViewConfig
{
    static constexpr UBYTE kDefaultInputMeterPoint = 5;
    static constexpr UBYTE kDefaultMixMeterPoint = 15;
    static constexpr UBYTE kMaximumMeterPoint = 64;

    eSouthViewType mType = SOUTH_VIEW_VALUES_ONLY;
    // The graphs' setting.
    bool mShowValuesOnChannelSelect = false;
    // The meter view's settings.
    int mBank = 0;
    int mInputMeterPoint = kDefaultInputMeterPoint;
    int mMixMeterPoint = kDefaultMixMeterPoint;

    static sSouthViewConfig Graphs(eSouthViewType type) { return {type}; }
    static sSouthViewConfig Meters(int bank);

    // 1 for the type byte and the settings' bytes (1, 1, 0 or 3).
    int CalculateMessageLength() const;
    // Writes the type and the settings at the position and moves it past them.
    void FillMessage(cKVNetMessage& message, int& position) const;
    // Reads one view at the position and moves past it; none, traced, for an unknown type or one
    // cut short. A bank above 7 and a meter point above 64 read as 0.
    static std::optional<sSouthViewConfig> FromMessage(const cKVNetMessage& message, int& position);
    // "type," then each setting and ","; none for an unknown type or missing settings. A bank
    // outside 0 to 7 reads as 0; the meter points are kept as they are.
    static std::optional<sSouthViewConfig> FromText(const QByteArray& line);
    QByteArray ToText() const;
};

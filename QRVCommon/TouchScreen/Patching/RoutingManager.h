#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"

#include <QList>

#include <array>
#include <memory>

class cChannel;

// Which rack parameters route one class of channel to another (a send's on switch, level,
// pre/post switch and pan, a DCA or PAFL assignment), and how the two channels turn into the
// offset added to each base parameter number.
struct sRoutingParams
{
    // The routing classes of channels; ANY_MIX is a mix bus addressed by its mix number.
    enum eChannelType : UBYTE {
        INPUT = 0,
        FX_RETURN = 1,
        GROUP = 2,
        AUX = 3,
        FX_SEND = 4,
        MAIN = 5,
        MATRIX = 6,
        DCA = 7,
        PAFL = 8,
        NONE = 9,
        ANY_MIX = 10,
    };
    static constexpr int kNumberOfClasses = 9;

    sRoutingParams() = default;
    sRoutingParams(UWORD on, UWORD level, UWORD prePost, UWORD pan, eChannelType busClass, eChannelType routedClass,
                   int kind);
    // A copy leaves out the alternative.
    sRoutingParams(const sRoutingParams& other);
    sRoutingParams& operator=(const sRoutingParams& other);
    ~sRoutingParams();

    static eChannelType Translate(eChannelStripType type);
    static QList<eChannelStripType> ChannelTypeToStripType(eChannelType type);

    // The offset of the pair's parameters from their base numbers; when objectName is given (at
    // least 128 characters), the rack object holding them is copied into it.
    int GetParamOffset(const cChannel* x, const cChannel* y, char* objectName) const;

    UWORD mOnParam = 0;
    UWORD mLevelParam = 0;
    UWORD mPrePostParam = 0;
    UWORD mPanParam = 0;
    eChannelType mBusClass = NONE;
    eChannelType mRoutedClass = NONE;
    int mKind = 0;
    // Used instead of the record for the mono main in main mix mode 3.
    std::unique_ptr<sRoutingParams> mAlternative;
};

// The fixed routing tables and the rack's main mix mode they are read under. Read from the GUI
// thread; only RefreshMixConfig changes anything.
class cRoutingManager
{
public:
    static constexpr int kNumberOfRecords = 81;

    cRoutingManager();
    virtual ~cRoutingManager();

    cRoutingManager(const cRoutingManager&) = delete;
    cRoutingManager& operator=(const cRoutingManager&) = delete;

    // The record for a pair; a null second channel stands for the main. A pair without routing
    // gives a default record (every parameter 0).
    sRoutingParams GetRoutingInfo(const cChannel* first, const cChannel* second) const;

    // Strip types of the classes that feed, are fed by or are controlled by the given class.
    static QList<eChannelStripType> GetRelevantChannelTypesIn(sRoutingParams::eChannelType type);
    static QList<eChannelStripType> GetRelevantChannelTypesOut(sRoutingParams::eChannelType type);
    static QList<eChannelStripType> GetRelevantChannelTypesDCA(sRoutingParams::eChannelType type);
    // The record indexes of the class's row; all 0 for a class out of range.
    static std::array<UBYTE, sRoutingParams::kNumberOfClasses> GetRelevantChannels(sRoutingParams::eChannelType type);

    // Caches the rack's current main mix mode.
    void RefreshMixConfig();
    UBYTE GetMainMixMode() const { return mMainMixMode; }

private:
    // Whether the pair names the main that main mix mode 3 routes on the alternative records.
    static bool IsMonoMainOfPair(const cChannel* first, const cChannel* second);

    std::array<sRoutingParams, kNumberOfRecords> mRecords;
    UBYTE mMainMixMode = 0;
};

// The two tables: the record index for (second's class, first's class), and how the row's class
// relates to the column's (1 fed by, -1 feeds, 2 controls, -2 controlled by, 0 none).
extern const UBYTE RoutingMatrix[sRoutingParams::kNumberOfClasses][sRoutingParams::kNumberOfClasses];
extern const int RoutingMatrix2[sRoutingParams::kNumberOfClasses][sRoutingParams::kNumberOfClasses];

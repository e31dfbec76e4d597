#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelImpl.h"

// The thirteen grids of the safes editors, one class per category. Each builds its header trees
// through its node manager; the model template does the rest.
// Any further arguments are more members of the class, after its two builders.
#define VANTOR_DECLARE_SAFES_MODEL(tClass, tColumn, tRow, ...)                                              \
    template <> QString cSafesModelImpl<tColumn, tRow>::ModelName();                                      \
    template <> bool cSafesModelImpl<tColumn, tRow>::StaticExists(tColumn column, tRow row);              \
    class tClass : public cSafesModelImpl<tColumn, tRow>                                                  \
    {                                                                                                     \
    public:                                                                                               \
        tClass(cUISceneSafeManager* uiSceneSafeManager, QObject* parent);                                 \
        bool shouldShow() const override;                                                                 \
                                                                                                          \
    protected:                                                                                            \
        cSceneSafeColumnHeader* CreateColumns(const cChannelProxyManager& channelProxies,                 \
                                              const cSurfaceHardwareDiscoveryBase& hardware) override;    \
        cSceneSafeRowHeader* CreateRows(const cChannelProxyManager& channelProxies,                       \
                                        const cSurfaceHardwareDiscoveryBase& hardware) override;          \
        __VA_ARGS__                                                                                       \
    };

VANTOR_DECLARE_SAFES_MODEL(cInputSafesModel, eInputSafeColumnType, eInputSafeRowType, public:
                           // An input's send columns to every bus, by kind; perhaps none.
                           NodeList CreateRouting(const cChannelProxyManager& channelProxies);
                           // The T of the column and row groups, one per kind of leaf.
                           class cGroupColumn; class cStereoGroupColumn; class cAuxColumn;
                           class cStereoAuxColumn; class cFXSendColumn; class cStereoFXSendColumn;
                           class cMatrixColumn; class cStereoMatrixColumn; class cDCAColumn;
                           class cMuteGroupColumn; class cInputRow;)
VANTOR_DECLARE_SAFES_MODEL(cMixSafesModel, eMixSafeColumnType, eMixSafeRowType, public:
                           // The T of the column and row groups, one per kind of leaf.
                           class cInputColumn; class cFXRetColumn; class cGroupColumn;
                           class cStereoGroupColumn; class cAuxColumn; class cStereoAuxColumn;
                           class cFXSendColumn; class cStereoFXSendColumn; class cMatrixColumn;
                           class cStereoMatrixColumn; class cDCAColumn; class cMuteGroupColumn;
                           class cGroupRow; class cStereoGroupRow; class cAuxRow; class cStereoAuxRow;
                           class cMatrixRow; class cStereoMatrixRow; class cMainRow;)
VANTOR_DECLARE_SAFES_MODEL(cFXUnitSafesModel, eFXUnitSafeColumnType, eFXUnitSafeRowType)
VANTOR_DECLARE_SAFES_MODEL(cFXSendSafesModel, eFXSendSafeColumnType, eFXSendSafeRowType, public:
                           // The T of the column and row groups, one per kind of leaf.
                           class cInputColumn; class cFXRetColumn; class cGroupColumn;
                           class cStereoGroupColumn; class cDCAColumn; class cMuteGroupColumn;
                           class cFXSendRow; class cStereoFXSendRow;)
VANTOR_DECLARE_SAFES_MODEL(cFXReturnSafesModel, eFXReturnSafeColumnType, eFXReturnSafeRowType, public:
                           // The FX return's send columns to every bus, by kind; perhaps none.
                           NodeList CreateRouting(const cChannelProxyManager& channelProxies);
                           // The T of the column and row groups, one per kind of leaf.
                           class cGroupColumn; class cStereoGroupColumn; class cAuxColumn;
                           class cStereoAuxColumn; class cFXSendColumn; class cStereoFXSendColumn;
                           class cMatrixColumn; class cStereoMatrixColumn; class cDCAColumn;
                           class cMuteGroupColumn; class cFXReturnRow;)
VANTOR_DECLARE_SAFES_MODEL(cDCASafesModel, eDCASafeColumnType, eDCASafeRowType, public:
                           // The strips' membership columns by category, under "Members".
                           cSceneSafeColumnHeader* CreateDCAMembership(
                               const cChannelProxyManager& channelProxies);
                           // The T of the column and row groups, one per kind of leaf.
                           class cInputColumn; class cFXReturnColumn; class cGroupColumn;
                           class cStereoGroupColumn; class cAuxColumn; class cStereoAuxColumn;
                           class cFXSendColumn; class cStereoFXSendColumn; class cMainColumn;
                           class cMatrixColumn; class cStereoMatrixColumn; class cDCARow;)
VANTOR_DECLARE_SAFES_MODEL(cMuteGroupSafesModel, eMuteGroupSafeColumnType, eMuteGroupSafeRowType, public:
                           // "Members": every channel that can join a mute group, by category.
                           cSceneSafeColumnHeader* CreateDCAMembership(
                               const cChannelProxyManager& channelProxies);
                           // The T of the column groups, one per kind of member.
                           class cInputColumn; class cFXReturnColumn; class cGroupColumn;
                           class cStereoGroupColumn; class cAuxColumn; class cStereoAuxColumn;
                           class cFXSendColumn; class cStereoFXSendColumn; class cMainColumn;
                           class cMatrixColumn; class cStereoMatrixColumn;)
VANTOR_DECLARE_SAFES_MODEL(cSoftKeySafesModel, eSoftKeySafeColumnType, eSoftKeySafeRowType)
VANTOR_DECLARE_SAFES_MODEL(cMIDISafesModel, eMIDISafeColumnType, eMIDISafeRowType, public:
                           // The row of one MIDI strip, the T of the row groups.
                           class cMIDIStripRow;)
VANTOR_DECLARE_SAFES_MODEL(cIPControllerSafesModel, eIPControllerSafeColumnType, eIPControllerSafeRowType)
VANTOR_DECLARE_SAFES_MODEL(cDynamicsSafesModel, eDynamicsSafeColumnType, eDynamicsSafeRowType)
VANTOR_DECLARE_SAFES_MODEL(cSocketSafesModel, eSocketSafeColumnType, eSocketSafeRowType)
VANTOR_DECLARE_SAFES_MODEL(cOtherSafesModel, eOtherSafeColumnType, eOtherSafeRowType)

#undef VANTOR_DECLARE_SAFES_MODEL

// What every grid whose leaf cells all exist defines alike: its constructor, its tab title, that
// it shows and that every cell exists.
#define VANTOR_DEFINE_SAFES_MODEL_BASICS(tClass, tColumn, tRow, title)                                  \
    template <> QString cSafesModelImpl<tColumn, tRow>::ModelName() { return QStringLiteral(title); }    \
    template <> bool cSafesModelImpl<tColumn, tRow>::StaticExists(tColumn, tRow) { return true; }       \
    tClass::tClass(cUISceneSafeManager* uiSceneSafeManager, QObject* parent)                              \
        : cSafesModelImpl<tColumn, tRow>(uiSceneSafeManager, parent)                                      \
    {                                                                                                     \
    }                                                                                                     \
    bool tClass::shouldShow() const { return true; }

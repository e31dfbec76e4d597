#include "QRVCommon/TouchScreen/FXUnits/FXUnitSocketContext.h"

#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"

namespace {

template <typename tParent>
cFXUnit* FXUnitOwning(tParent* parent)
{
    return parent != nullptr && parent->GetParentType() == AUDIO_POINT_PARENT_FX_UNIT ? dynamic_cast<cFXUnit*>(parent)
                                                                                      : nullptr;
}

} // namespace

cFXUnit* cFXUnitSocketContext::FXUnitOf(cAudioReceivePointParent* parent) const
{
    return FXUnitOwning(parent);
}

cFXUnit* cFXUnitSocketContext::FXUnitOf(cAudioSendPointParent* parent) const
{
    return FXUnitOwning(parent);
}

#include "moc_FXUnitSocketContext.cpp"

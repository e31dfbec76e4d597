#include "TouchScreen/Forms/Setup/Audio/OptionCardWidgetFactory.h"

#include "TouchScreen/Forms/Setup/Audio/AESXLROptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/LinxOptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/MADIMk2OptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/VelaOptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/WavesOptionCardForm.h"

#include <QWidget>

namespace {

using tMakeCardWidget = QWidget* (*)(int portIndex, cOptionCard* card, cFormBase* parentForm, QWidget* panel);

struct sCardWidgetEntry
{
    eOptionCardType mType;
    tMakeCardWidget mMake;
};

QWidget* MakeVela(int portIndex, cOptionCard*, cFormBase* parentForm, QWidget* panel)
{
    return new cVelaOptionCardForm(portIndex, parentForm, panel);
}

QWidget* MakeAESXLR(int portIndex, cOptionCard* card, cFormBase* parentForm, QWidget* panel)
{
    return new cAESXLROptionCardForm(portIndex, card, parentForm, panel);
}

QWidget* MakeLinx(int portIndex, cOptionCard*, cFormBase* parentForm, QWidget* panel)
{
    return new cLinxOptionCardForm(portIndex, parentForm, panel);
}

QWidget* MakeWaves(int, cOptionCard*, cFormBase*, QWidget* panel)
{
    return new cWavesOptionCardForm(panel);
}

QWidget* MakeMADI(int portIndex, cOptionCard*, cFormBase* parentForm, QWidget* panel)
{
    return new cMADIOptionCardForm(UBYTE(portIndex), parentForm, panel);
}

QWidget* MakeMADIMk2(int portIndex, cOptionCard*, cFormBase* parentForm, QWidget* panel)
{
    return new cMADIMk2OptionCardForm(UBYTE(portIndex), parentForm, panel);
}

// One entry per card type that has a settings widget; the others show their name only.
const sCardWidgetEntry kCardWidgets[] = {
    {OPTION_CARD_VELA, &MakeVela},
    {OPTION_CARD_WAVES_V3, &MakeWaves},
    {OPTION_CARD_AES_0_IN_5_OUT, &MakeAESXLR},
    {OPTION_CARD_AES_1_IN_4_OUT, &MakeAESXLR},
    {OPTION_CARD_AES_2_IN_3_OUT, &MakeAESXLR},
    {OPTION_CARD_AES_3_IN_2_OUT, &MakeAESXLR},
    {OPTION_CARD_LINX_LINK, &MakeLinx},

    // The MADI cards.
    {OPTION_CARD_MADI, &MakeMADI},
    {OPTION_CARD_MADI_HX, &MakeMADIMk2},
};

} // namespace

QWidget* CreateOptionCardWidget(eOptionCardType type, int portIndex, cOptionCard* card, cFormBase* parentForm,
                                QWidget* panel)
{
    for (const sCardWidgetEntry& entry : kCardWidgets) {
        if (entry.mType == type && entry.mMake) {
            return entry.mMake(portIndex, card, parentForm, panel);
        }
    }
    return nullptr;
}

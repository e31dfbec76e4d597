#include "TouchScreen/Forms/AudioSetup/OptionCardWidgetFactory.h"

#include <QWidget>

namespace {

using tMakeCardWidget = QWidget* (*)(int portIndex, cOptionCard* card, cFormBase* parentForm, QWidget* panel);

struct sCardWidgetEntry
{
    eOptionCardType mType;
    tMakeCardWidget mMake;
};

// One entry per card type that has a settings widget; the others show their name only.
const sCardWidgetEntry kCardWidgets[] = {
    {OPTION_CARD_NONE, nullptr},

    // The MADI cards.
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

#include "TouchScreen/Forms/Setup/Memory/MemoryFormCommon.h"

#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"

#include <QCoreApplication>

#include <algorithm>

namespace MemoryFormCommon {

QString CommonButtonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

const sButtonDetail* KeyboardButtons()
{
    // Made on first use: the common buttons are themselves made at start-up, in another unit.
    static const sButtonDetail buttons[cKeyboardForm::kMaximumActionButtons] = {BUTTON_APPLY, BUTTON_CANCEL_RED,
                                                                                 BUTTON_END_MARKER};
    return buttons;
}

void TitlePanel(cStyledPanel* panel, const QString& title)
{
    // Setting a title renames the panel; the help and the tests know it by its own name.
    const QString name = panel->objectName();
    const int height = std::min(cQRVScreenScaling::GetScaledGeometry(0, 0, 36, 36).height(), 255);
    panel->SetTitle(title, UBYTE(height), Qt::Horizontal, Qt::AlignHCenter);
    panel->setObjectName(name);
}

void UseSmallLabels(cSwitchWidget* button)
{
    // Off, on and disabled, as the momentary styles' own 12 point labels.
    constexpr int kSmallMomentaryLabels = 103;
    const cProjectFontManager* fonts = cProjectFontManager::Instance();
    button->SetFonts(fonts->Style(kSmallMomentaryLabels), fonts->Style(kSmallMomentaryLabels + 1),
                     fonts->Style(kSmallMomentaryLabels + 2));
    if (cTextDisplay* label = button->Label())
        label->SetTextWrapMode(Qt::TextSingleLine);
}

bool IsBlankName(const QString& name)
{
    return name.trimmed().isEmpty();
}

} // namespace MemoryFormCommon

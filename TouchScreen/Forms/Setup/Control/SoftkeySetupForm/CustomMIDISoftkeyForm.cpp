#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/CustomMIDISoftkeyForm.h"

#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"

#include <QCoreApplication>

cCustomMIDISoftkeyForm::cCustomMIDISoftkeyForm(cFormBase* hostForm, QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cCustomMIDISoftkeyForm"));
    resize(350, 147);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const auto label = [&](const char* name, const char* text, int y) {
        auto* display = new cTextDisplay(this);
        display->setObjectName(QString::fromLatin1(name));
        display->setGeometry(0, y, 350, 20);
        display->SetFontStyle(fonts->White10());
        display->SetText(QCoreApplication::translate("cCustomMIDISoftkeyForm", text));
        return display;
    };
    const auto box = [&](const char* name, int y) {
        auto* editor = new cCustomMIDIForm(kMaximumLength, this);
        editor->setObjectName(QString::fromLatin1(name));
        editor->setGeometry(0, y, 350, 30);
        editor->SetFormBase(hostForm);
        connect(editor, &cCustomMIDIForm::FormControlsChanged, this, &cCustomMIDISoftkeyForm::FormControlsChanged);
        return editor;
    };
    mPressLabel = label("mPressLabel", QT_TRANSLATE_NOOP("cCustomMIDISoftkeyForm", "Press"), 0);
    mPressMIDIBox = box("mPressMIDIBox", 20);
    mReleaseLabel = label("mReleaseLabel", QT_TRANSLATE_NOOP("cCustomMIDISoftkeyForm", "Release"), 87);
    mReleaseMIDIBox = box("mReleaseMIDIBox", 107);
}

cCustomMIDISoftkeyForm::~cCustomMIDISoftkeyForm() = default;

void cCustomMIDISoftkeyForm::GetPressMIDIString(std::vector<UBYTE>& bytes, UBYTE maximumLength) const
{
    mPressMIDIBox->GetMIDIString(bytes, maximumLength);
}

void cCustomMIDISoftkeyForm::GetReleaseMIDIString(std::vector<UBYTE>& bytes, UBYTE maximumLength) const
{
    mReleaseMIDIBox->GetMIDIString(bytes, maximumLength);
}

void cCustomMIDISoftkeyForm::SetPressMIDIString(const std::vector<UBYTE>& bytes)
{
    mPressMIDIBox->SetMIDIString(bytes);
}

void cCustomMIDISoftkeyForm::SetReleaseMIDIString(const std::vector<UBYTE>& bytes)
{
    mReleaseMIDIBox->SetMIDIString(bytes);
}

void cCustomMIDISoftkeyForm::Reset()
{
    mPressMIDIBox->Reset();
    mReleaseMIDIBox->Reset();
}

#include "moc_CustomMIDISoftkeyForm.cpp"

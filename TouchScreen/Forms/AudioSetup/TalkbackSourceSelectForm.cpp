#include "TouchScreen/Forms/AudioSetup/TalkbackSourceSelectForm.h"

cTalkbackSourceSelectForm::cTalkbackSourceSelectForm(const cControlData& controlData, cFormBase* parent)
    : cPlaceholderForm(QStringLiteral("Talkback Settings"), controlData, parent)
{
}

cTalkbackSourceSelectForm::~cTalkbackSourceSelectForm() = default;

#include "moc_TalkbackSourceSelectForm.cpp"

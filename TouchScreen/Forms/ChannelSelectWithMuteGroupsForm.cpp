#include "TouchScreen/Forms/ChannelSelectWithMuteGroupsForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>

cChannelSelectWithMuteGroupsForm::cChannelSelectWithMuteGroupsForm(cFormBase* owner, const QString& name,
                                                                   QWidget* parent)
    : cChannelSelectForm(owner, name, parent)
{
}

void cChannelSelectWithMuteGroupsForm::SetChannelTypes(const sChannelTypes& types, const QString& label)
{
    if (!FillTypeList(types))
        return;
    mTypeList->AddItem(QCoreApplication::translate("Channel Types", "Mute Group"));
    mMuteGroupIndex = mChannelTypes.size();
    SetTypeListIndex(0);
    GetTypeLabel()->SetText(label);
}

const sRepresentedData* cChannelSelectWithMuteGroupsForm::NumbersOfIndex(int index, eChannelStripType& type) const
{
    if (mMuteGroupIndex < 0 || index != mMuteGroupIndex)
        return cChannelSelectForm::NumbersOfIndex(index, type);
    type = CST_DCA;
    return cProjectUIUtility::GetMuteGroupChannelRepresentedData();
}

void cChannelSelectWithMuteGroupsForm::ChannelTypeChanged(int index)
{
    if (index == mMuteGroupIndex && index >= 0) {
        ChangeType(index, kFirstMuteGroup);
        return;
    }
    cChannelSelectForm::ChannelTypeChanged(index);
}

void cChannelSelectWithMuteGroupsForm::SetSelectedChannelStripKey(sChannelStripKey key)
{
    const int position = mChannelTypes.indexOf(key.mChannelStripType);
    if (position < 0) {
        DebugErrTrace(TRACE_HERE, "Channel type %d not available in current selection", int(key.mChannelStripType));
        return;
    }
    const bool muteGroup = key.mChannelStripType == CST_DCA && key.mChannelStripTypeNumber >= kFirstMuteGroup;
    const int index = muteGroup && mMuteGroupIndex >= 0 ? mMuteGroupIndex : position;
    SetTypeListIndex(index);
    eChannelStripType type = CST_NONE;
    if (Represents(NumbersOfIndex(index, type), key.mChannelStripTypeNumber))
        SelectNumber(key.mChannelStripTypeNumber);
    else
        DebugErrTrace(TRACE_HERE, "Channel type number %d not available in current data selection",
                      int(key.mChannelStripTypeNumber));
}

#include "moc_ChannelSelectWithMuteGroupsForm.cpp"

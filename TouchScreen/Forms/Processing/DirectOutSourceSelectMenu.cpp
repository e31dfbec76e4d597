#include "TouchScreen/Forms/Processing/DirectOutSourceSelectMenu.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>

#include <string>

namespace {

// In list order, which is the points' order.
const char* const kSourcePointNames[cDirectOutSourceSelectMenu::SOURCE_POINT_COUNT] = {
    QT_TRANSLATE_NOOP("Audio Source Points", "Post Preamp"),    QT_TRANSLATE_NOOP("Audio Source Points", "Post LPF"),
    QT_TRANSLATE_NOOP("Audio Source Points", "Post Gate"),      QT_TRANSLATE_NOOP("Audio Source Points", "Post Ins A Ret"),
    QT_TRANSLATE_NOOP("Audio Source Points", "Post PEQ"),       QT_TRANSLATE_NOOP("Audio Source Points", "Post Comp"),
    QT_TRANSLATE_NOOP("Audio Source Points", "Post Ins B Ret"), QT_TRANSLATE_NOOP("Audio Source Points", "Post Delay"),
};

// The project's label styles of the grey latching switches: off, on, disabled.
constexpr int kGreyLatchingLabelStyle = 106;

cSwitchWidget* FollowSwitch(QWidget* parent, const char* name, const QString& label, QRect geometry)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    SetSwitchStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
    // The style's colours at nine points: in the style's own size the labels wrap to
    // two lines, taller than the switch.
    const cProjectFontManager* project = cProjectFontManager::Instance();
    const sFont* small = cTouchScreenFontManager::Instance()->White9().mFont;
    if (project != nullptr)
        button->SetFonts(sFontStyle(small, project->Style(kGreyLatchingLabelStyle).mColour),
                         sFontStyle(small, project->Style(kGreyLatchingLabelStyle + 1).mColour),
                         sFontStyle(small, project->Style(kGreyLatchingLabelStyle + 2).mColour));
    button->SetLabelText(label, label);
    return button;
}

} // namespace

cDirectOutSourceSelectMenu::cDirectOutSourceSelectMenu(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , cNetObject(ApplyPrefix(controlData.GetTouchScreenType(), "Direct Out Source Menu").mName, 1, false, false)
{
    MarkWholeValueParameter(kSourcePointParam);
    // The list belongs to the GUI thread: a point from the rack moves it there.
    connect(this, &cDirectOutSourceSelectMenu::SourcePointReceived, this,
            &cDirectOutSourceSelectMenu::ShowReceivedSourcePoint, Qt::QueuedConnection);

    setObjectName(QStringLiteral("DirectOutSourceSelectMenu"));
    resize(270, 180);
    setWindowTitle(QString());
    mSourcesCombo = new cLabeledComponent(this);
    mSourcesCombo->setObjectName(QStringLiteral("mSourcesCombo"));
    mSourcesCombo->setGeometry(30, 53, 211, 50);
    mFollowFaderButton = FollowSwitch(this, "mFollowFaderButton", tr("Follow Fader"), QRect(30, 124, 100, 35));
    mFollowMuteButton = FollowSwitch(this, "mFollowMuteButton", tr("Follow Mute"), QRect(140, 124, 100, 35));

    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mSourceList = new cListSelectionWidget(*this, mSourcesCombo);
    mSourceList->setObjectName(QStringLiteral("DirectOutSourceList"));
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mSourceList->GetListbox());
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    mSourceList->Init(this, this, fonts->White10(), styles->Selected, styles->Normal, styles->Touched,
                      styles->Inactive);
    for (const char* name : kSourcePointNames)
        mSourceList->AddItem(QCoreApplication::translate("Audio Source Points", name));
    mSourceList->setFixedSize(211, 30);
    NewSourcePoint(POST_PREAMP);
    connect(mSourceList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cDirectOutSourceSelectMenu::SourcePointComboChanged);
    mSourcesCombo->Init(tr("Global Direct Output Source"), fonts->White10(), mSourceList, 2, LABEL_ABOVE);

    CreateAssignments();
    mPermissionBlock = new cPermissionBlockingWidget(this, eUserPermissions(kPermission), true);
}

// The drivers go under the messages-poll lock while their widgets stand; then the menu's object.
cDirectOutSourceSelectMenu::~cDirectOutSourceSelectMenu()
{
    mBindings.reset();
    cMessagesPollLocker lock;
    Unregister();
}

void cDirectOutSourceSelectMenu::CreateAssignments()
{
    const sBindingRow rows[] = {
        // Links nothing: the screen's external controller works it.
        sBindingRow::List(mSourceList->GetListbox(), "Direct Out Source List", PARAMETER_BASE)
            .ControlNamed("Direct Out Source List")
            .Unlinked(),
        sBindingRow::Object(cNetObject::GetName(), kSourcePointParam, kSourcePointParam)
            .ControlNamed("Direct Out Source Menu")
            .Fixed(),
        sBindingRow::Switch(mFollowFaderButton, "Direct Out Follow Fader Switch", kFollowFaderParam).Fixed(),
        sBindingRow::Switch(mFollowMuteButton, "Direct Out Follow Mute Switch", kFollowMuteParam).Fixed(),
    };
    mBindings =
        std::make_unique<cBindingTable>("Direct Out Source", GetTouchScreenType(), GetExternalControllerManager());
    mBindings->SetRemotePath(RackObjectPath(kRackObject));
    // The menu's object goes with the menu, and its link with it.
    mBindings->SetUnlinkObjectsOnRelease(false);
    mBindings->AddRows(rows);
    mBindings->Bind(this, -1);
}

cDirectOutSourceSelectMenu::eInputChannelSourcePoint cDirectOutSourceSelectMenu::GetSourcePoint() const
{
    return eInputChannelSourcePoint(mSourcePoint.Get());
}

void cDirectOutSourceSelectMenu::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kSourcePointParam) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!mSourcePoint.Receive(message)) {
        DebugErrTrace(TRACE_HERE, "Direct output source point without its byte refused");
        return;
    }
    InformOtherObjects(message);
    Q_EMIT SourcePointReceived();
}

void cDirectOutSourceSelectMenu::NewSourcePoint(eInputChannelSourcePoint point)
{
    // Stored before the list moves: the list's change finds it equal and sends nothing.
    mSourcePoint.Store(point);
    if (point < SOURCE_POINT_COUNT)
        mSourceList->SetCurrentIndex(int(point));
    Q_EMIT SourcePointChanged();
}

void cDirectOutSourceSelectMenu::ShowReceivedSourcePoint()
{
    // The latest point the rack sent, not the one this call was queued for.
    NewSourcePoint(GetSourcePoint());
}

void cDirectOutSourceSelectMenu::SourcePointComboChanged(int ComboIndex)
{
    if (ComboIndex >= 0 && ComboIndex < SOURCE_POINT_COUNT && mSourcePoint.Replace(UBYTE(ComboIndex))) {
        cMessagesPollLocker lock;
        PrepareOwnParameterMessage(kSourcePointParam, 1);
        mMessage.SetDataBufferUBYTE(UBYTE(ComboIndex), 0);
        InformOtherObjects(mMessage);
    }
    Q_EMIT SourcePointChanged();
}

QString cDirectOutSourceSelectMenu::GetCurrentSource() const
{
    return mSourceList->GetSelectedItemText();
}

#include "moc_DirectOutSourceSelectMenu.cpp"

#include "TouchScreen/Forms/Metering/MeteringSourceSelectMenu.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>

#include <string>

namespace {

struct sSourcePoint
{
    UBYTE mType;
    const char* mText;
};

// In list order.
const sSourcePoint kInputPoints[cMeteringSourceSelectMenu::kInputPointCount] = {
    {2, QT_TRANSLATE_NOOP("Metering Source Points", "Post Preamp")},
    {3, QT_TRANSLATE_NOOP("Metering Source Points", "Post Gate/PEQ")},
    {4, QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor")},
    {5, QT_TRANSLATE_NOOP("Metering Source Points", "Post Delay")},
};
const sSourcePoint kMixPoints[cMeteringSourceSelectMenu::kMixPointCount] = {
    {10, QT_TRANSLATE_NOOP("Metering Source Points", "Post Preamp")},
    {16, QT_TRANSLATE_NOOP("Metering Source Points", "Post Insert Return")},
    {12, QT_TRANSLATE_NOOP("Metering Source Points", "Post PEQ")},
    {13, QT_TRANSLATE_NOOP("Metering Source Points", "Post GEQ")},
    {14, QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor")},
    {15, QT_TRANSLATE_NOOP("Metering Source Points", "Post Fader")},
};

template <size_t N>
int RowOf(const sSourcePoint (&points)[N], int type)
{
    for (size_t row = 0; row < N; ++row)
        if (points[row].mType == type)
            return int(row);
    return -1;
}

std::string MenuName(cMeteringSourceSelectMenu::eChannelType type, eTouchScreenType screen)
{
    const char* kind = type == cMeteringSourceSelectMenu::INPUT_CHANNELS ? "Input" : "Mix";
    const QByteArray name = QString::asprintf("%s Metering Source Point Menu", kind).toLatin1();
    return cControlData::ApplyPrefix(screen, name.constData()).mName;
}

} // namespace

cMeteringSourceSelectMenu::cMeteringSourceSelectMenu(eChannelType type, const cControlData& controlData,
                                                     QWidget* parent)
    : cFormBase(controlData, parent)
    , cNetObject(MenuName(type, controlData.GetTouchScreenType()).c_str(), 2, false, false)
    , mType(type)
{
    MarkWholeValueParameter(kInputSourceParam);
    MarkWholeValueParameter(kMixSourceParam);

    if (parent != nullptr)
        setFixedSize(parent->size());
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cMeteringSourceSelectMenu"));
    setWindowTitle(QString());
    mInputSourcesCombo = new cLabeledComponent(this);
    mInputSourcesCombo->setObjectName(QStringLiteral("mInputSourcesCombo"));
    mInputSourcesCombo->setGeometry(20, 46, 220, 55);
    mMixSourcesCombo = new cLabeledComponent(this);
    mMixSourcesCombo->setObjectName(QStringLiteral("mMixSourcesCombo"));
    mMixSourcesCombo->setGeometry(20, 123, 220, 55);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    const sFontStyle& label = cTouchScreenFontManager::Instance()->White10();
    mInputSources = MakeSelector(mInputSourcesCombo, "InputMeteringSourceList");
    for (const sSourcePoint& point : kInputPoints)
        mInputSources->AddItem(QCoreApplication::translate("Metering Source Points", point.mText));
    if (type == INPUT_CHANNELS)
        connect(mInputSources, &cListSelectionWidget::CurrentIndexChanged, this,
                &cMeteringSourceSelectMenu::InputSourcePointComboChanged);
    else
        mInputSources->setEnabled(false);
    mInputSources->SetCurrentIndex(0);
    mInputSourcesCombo->Init(tr("Input Metering Source Point"), label, mInputSources, 2, LABEL_ABOVE);

    mMixSources = MakeSelector(mMixSourcesCombo, "MixMeteringSourceList");
    for (const sSourcePoint& point : kMixPoints)
        mMixSources->AddItem(QCoreApplication::translate("Metering Source Points", point.mText));
    if (type == MIX_CHANNELS)
        connect(mMixSources, &cListSelectionWidget::CurrentIndexChanged, this,
                &cMeteringSourceSelectMenu::MixSourcePointComboChanged);
    else
        mMixSources->setEnabled(false);
    mMixSources->SetCurrentIndex(0);
    mMixSourcesCombo->Init(tr("Mix Metering Source Point"), label, mMixSources, 2, LABEL_ABOVE);

    // The own kind's list gets its driver for the screen's rotary; the rack's value reaches the
    // list through this menu's own parameters, so the driver is not linked.
    const char* name = type == INPUT_CHANNELS ? "Input Metering Source Point List" : "Mix Metering Source Point List";
    mListDriver = std::make_unique<cBindingTable>("Metering Source Point", GetTouchScreenType(),
                                                  GetExternalControllerManager());
    mListDriver->AddRow(sBindingRow::List((type == INPUT_CHANNELS ? mInputSources : mMixSources)->GetListbox(), name,
                                          PARAMETER_BASE)
                            .ControlNamed(name)
                            .Fixed());
    mListDriver->Bind(this);

    mLastInputPoint = 0;
    Link(0);
}

// The driver goes while its list stands; the links go with the object.
cMeteringSourceSelectMenu::~cMeteringSourceSelectMenu()
{
    mListDriver.reset();
    cMessagesPollLocker lock;
    Unregister();
}

cListSelectionWidget* cMeteringSourceSelectMenu::MakeSelector(cLabeledComponent* field, const char* name)
{
    auto* list = new cListSelectionWidget(*this, field);
    list->setObjectName(QString::fromLatin1(name));
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*list->GetListbox());
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    list->Init(this, this, fonts->White10(), styles->Selected, styles->Normal, styles->Touched, styles->Inactive);
    list->setFixedSize(cQRVScreenScaling::GetScaledGeometry(0, 0, 220, 35).size());
    return list;
}

// Synchronised, so the menu shows the rack's choice as soon as it is linked.
void cMeteringSourceSelectMenu::Link(UBYTE remove)
{
    const std::string rack = RackObjectPath(kRackObject);
    for (UWORD parameter : {kInputSourceParam, kMixSourceParam})
        CreateAssignmentsUtility(rack.c_str(), parameter, GetName(), parameter, true, remove, 1);
}

int cMeteringSourceSelectMenu::InputRowOf(int meterType)
{
    return RowOf(kInputPoints, meterType);
}

int cMeteringSourceSelectMenu::MixRowOf(int meterType)
{
    return RowOf(kMixPoints, meterType);
}

void cMeteringSourceSelectMenu::InputSourcePointComboChanged(int ComboIndex)
{
    if (ComboIndex < 0 || ComboIndex >= kInputPointCount)
        return;
    // The choice counts as the last point shown: a rack that answers with the point it held
    // before, without an echo of the choice, still moves the list back to it.
    mLastInputPoint = kInputPoints[ComboIndex].mType;
    Send(kInputSourceParam, kInputPoints[ComboIndex].mType);
}

void cMeteringSourceSelectMenu::MixSourcePointComboChanged(int ComboIndex)
{
    if (ComboIndex < 0 || ComboIndex >= kMixPointCount)
        return;
    Send(kMixSourceParam, kMixPoints[ComboIndex].mType);
}

void cMeteringSourceSelectMenu::Send(UWORD parameter, UBYTE point)
{
    cMessagesPollLocker lock;
    PrepareOwnParameterMessage(parameter, 1);
    mMessage.SetDataBufferUBYTE(point, 0);
    InformOtherObjects(mMessage);
}

void cMeteringSourceSelectMenu::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kInputSourceParam && message.mMethod != kMixSourceParam) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "Metering source point without its byte refused");
        return;
    }
    const int point = message.GetDataBufferUBYTE(0);
    if (message.mMethod == kInputSourceParam) {
        if (mLastInputPoint.exchange(point) != point)
            QMetaObject::invokeMethod(this, "ShowInputPoint", Qt::QueuedConnection, Q_ARG(int, point));
    } else {
        QMetaObject::invokeMethod(this, "ShowMixPoint", Qt::QueuedConnection, Q_ARG(int, point));
    }
    InformOtherObjects(message);
}

// A point outside the list leaves the list where it was.
void cMeteringSourceSelectMenu::ShowInputPoint(int MeterType)
{
    const int row = InputRowOf(MeterType);
    if (row >= 0)
        mInputSources->SetCurrentIndex(row);
}

void cMeteringSourceSelectMenu::ShowMixPoint(int MeterType)
{
    const int row = MixRowOf(MeterType);
    if (row >= 0)
        mMixSources->SetCurrentIndex(row);
}

#include "moc_MeteringSourceSelectMenu.cpp"

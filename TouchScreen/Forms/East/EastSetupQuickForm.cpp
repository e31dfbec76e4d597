#include "TouchScreen/Forms/East/EastSetupQuickForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "TouchScreen/Forms/East/EastPictures.h"
#include "QtGUIComponents/QMLControls/QMLControlsResources.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitEastQmlOnce()
{
    Q_INIT_RESOURCE(EastSetupQml);
}

void InitEastSetupResources()
{
    static const bool initialised = [] {
        InitEastQmlOnce();
        InitEastPictures();
        InitQMLControlsResources();
        return true;
    }();
    Q_UNUSED(initialised)
}

cEastSetupQuickForm::cEastSetupQuickForm(eTouchScreenType screenType, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent)
{
    Q_UNUSED(screenType)
    setObjectName(QStringLiteral("EastSetupQuickForm"));
    SetDefaultConfig();
    if (mPageTypes.size() != kPages)
        DebugErrTrace(TRACE_HERE, "Number of default page type != 3");
    static const bool registered = [] {
        qmlRegisterUncreatableType<cEastSetupQuickForm>("EastConfig", 1, 0, "EastSetupQuickForm",
                                                        QStringLiteral("Do not create instances of this"));
        return true;
    }();
    Q_UNUSED(registered)
    InitEastSetupResources();
    Context()->setContextProperty(QStringLiteral("_EastSetupQuickForm"), this);
    Context()->setContextProperty(QStringLiteral("_parent"), this);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::NoFocus);
    setSource(QUrl(QLatin1String(kViewUrl)));
}

cEastSetupQuickForm::~cEastSetupQuickForm()
{
    setSource(QUrl());
    Context()->setContextProperty(QStringLiteral("_parent"), nullptr);
}

void cEastSetupQuickForm::SetDefaultConfig()
{
    mCurrentPageIndex = 0;
    mPageTypes = {None, None, None};
    mOptionsDirty = {false, false, false};
    mAvailableTypes = {GateAndCompressor, Compressor, Gate, SendLevels, FX, Scenes};
    mApplyEnabled = false;
    mDiscardEnabled = false;
}

QVariantList cEastSetupQuickForm::GetAvailableTypes() const
{
    QVariantList types;
    for (int type : mAvailableTypes)
        types.append(type);
    return types;
}

void cEastSetupQuickForm::EmitPageTypeNotify(UBYTE page)
{
    switch (page) {
    case 0: Q_EMIT page1TypeChanged(); break;
    case 1: Q_EMIT page2TypeChanged(); break;
    default: Q_EMIT page3TypeChanged(); break;
    }
}

void cEastSetupQuickForm::EmitOptionsDirtyNotify(UBYTE page)
{
    switch (page) {
    case 0: Q_EMIT page1OptionsDirtyChanged(); break;
    case 1: Q_EMIT page2OptionsDirtyChanged(); break;
    default: Q_EMIT page3OptionsDirtyChanged(); break;
    }
}

cEastSetupQuickForm::eEastSetupAvailableTypes cEastSetupQuickForm::getPageType(UBYTE PageIndex) const
{
    return PageIndex < mPageTypes.size() ? mPageTypes[PageIndex] : None;
}

void cEastSetupQuickForm::setPageType(UBYTE PageIndex, eEastSetupAvailableTypes Type, bool InhibitPageTypeChanged)
{
    if (PageIndex >= kPages) {
        DebugErrTrace(TRACE_HERE, "Attempt to set page index greater than 2");
        return;
    }
    if (mPageTypes[PageIndex] == Type)
        return;
    mPageTypes[PageIndex] = Type;
    if (!InhibitPageTypeChanged)
        Q_EMIT PageTypeChanged(PageIndex);
    EmitPageTypeNotify(PageIndex);
}

void cEastSetupQuickForm::setPageType(UBYTE PageIndex, eEastSetupAvailableTypes Type)
{
    setPageType(PageIndex, Type, false);
}

void cEastSetupQuickForm::switchPages(UBYTE SourcePageIndex, UBYTE DestPageIndex)
{
    if (SourcePageIndex >= kPages || DestPageIndex >= kPages) {
        DebugErrTrace(TRACE_HERE, "Attempt to switch pages with index greater than 2");
        return;
    }
    const eEastSetupAvailableTypes source = mPageTypes[SourcePageIndex];
    setPageType(SourcePageIndex, mPageTypes[DestPageIndex], true);
    setPageType(DestPageIndex, source, true);
    Q_EMIT PageSwitchRequest(SourcePageIndex, DestPageIndex);
}

void cEastSetupQuickForm::setCurrentPageIndex(UBYTE PageIndex)
{
    if (PageIndex == mCurrentPageIndex)
        return;
    mCurrentPageIndex = PageIndex;
    Q_EMIT currentPageIndexChanged();
    Q_EMIT ChangePhysicalPageIndex();
}

void cEastSetupQuickForm::NetworkSetCurrentPageIndex(UBYTE PageIndex)
{
    if (PageIndex == mCurrentPageIndex)
        return;
    mCurrentPageIndex = PageIndex;
    Q_EMIT currentPageIndexChanged();
}

void cEastSetupQuickForm::SetOptionsDirty(UBYTE PageIndex, bool Dirty)
{
    if (PageIndex >= kPages) {
        DebugErrTrace(TRACE_HERE, "PageIndex out of range");
        return;
    }
    if (mOptionsDirty[PageIndex] == Dirty)
        return;
    mOptionsDirty[PageIndex] = Dirty;
    EmitOptionsDirtyNotify(PageIndex);
}

void cEastSetupQuickForm::SetApplyEnabled(bool Enabled)
{
    if (mApplyEnabled == Enabled)
        return;
    mApplyEnabled = Enabled;
    Q_EMIT applyEnabledChanged();
}

void cEastSetupQuickForm::SetDiscardEnabled(bool Enabled)
{
    if (mDiscardEnabled == Enabled)
        return;
    mDiscardEnabled = Enabled;
    Q_EMIT discardEnabledChanged();
}

void cEastSetupQuickForm::optionsPressed(UBYTE PageIndex)
{
    Q_EMIT OptionsPressed(PageIndex);
}

void cEastSetupQuickForm::applyPressed()
{
    Q_EMIT ApplyPressed();
}

void cEastSetupQuickForm::discardPressed()
{
    Q_EMIT DiscardPressed();
}

#include "moc_EastSetupQuickForm.cpp"

#include "TouchScreen/Forms/Unconnected/SelectTargetKorvoForm.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetSurfaceForm.h"
#include "TouchScreen/Forms/Unconnected/TargetHostName.h"

#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/QT/MultiUnitFinder.h"
#include "QRVCommon/TouchScreen/UIManagers/ApplicationSurfaceInterface.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>

#include <cstdlib>
#include <memory>

namespace {

class cQuietSurfaceApplication : public cApplicationSurfaceInterface
{
public:
    void SurfaceConnectionTimeout() override {}
    void SurfaceUnitTypeInvalid() override {}
    void SurfaceVersionMissmatch() override {}
    void SurfaceInitialEnquiryComplete() override {}
    void SurfacesConnectionState(eSurfaceApplicationState, eSurfaceConnectionFailedSubTypes) override {}
    void SurfacePAFLNumberChanged(UBYTE) override {}
};

sUnit Unit(const char* address, const char* name, const char* findString)
{
    return sUnit{QHostAddress(QLatin1String(address)), QLatin1String(name), QLatin1String(findString)};
}

TEST(TargetHostNameTest, NamesAreCutTo16BytesOnACharacterBoundary)
{
    const struct
    {
        QString name;
        QByteArray cut;
    } cases[] = {
        {"192.168.1.20", "192.168.1.20"},
        {"Korvo-2.local", "Korvo-2.local"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop"},
        {QString::fromUtf8("abcdefghijklmno\xc3\xa9"), "abcdefghijklmno"},
        {QString::fromUtf8("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"),
         QByteArray("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9")},
        {"", ""},
        {"rack 2", "rack 2"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(TargetHostName::Cut(row.name), row.cut) << qPrintable(row.name);
}

// The choice of target on a surface discovery object that reaches no surface: what it is told to
// store stays in its own copy, and no unit restarts. The discovery object and the finder are each
// case's own, on the suite's offline system.
class TargetSelectionTest : public cOfflineFormSuiteTest
{
protected:
    TargetSelectionTest()
        : cOfflineFormSuiteTest(QSize(1024, 768))
    {
        gMultiUnitFinder = &mFinder;
        cSurfaceDiscovery::Instance()->Connect("Nowhere", &mApplication);
        gSystemBuilder->AbortAllLinksAndExitbusy();
        Store("10.0.0.7");
        mDialog.show();
    }
    ~TargetSelectionTest() override
    {
        mKorvo.reset();
        mSurface.reset();
        gSystemBuilder->AbortAllLinksAndExitbusy();
        cSurfaceDiscovery::DeleteInstance();
        gMultiUnitFinder = nullptr;
        cSelectTargetSurfaceForm::SetTargetAccess({});
    }
    static cSurfaceDiscoveryObject* Surface() { return cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject(); }
    static void Store(const char* name, bool offline = false) { Surface()->SetTargetStageBoxHostName(name, false, offline); }
    cSelectTargetKorvoForm& Korvo()
    {
        mKorvo = std::make_unique<cSelectTargetKorvoFormParent>(false, *mForm, mForm);
        mKorvo->show();
        return *mKorvo->GetForm();
    }
    static QString Label(const cSwitchWidget* button) { return button->GetLabelText(); }

    cQuietSurfaceApplication mApplication;
    cMultiUnitFinder mFinder;
    std::unique_ptr<cSelectTargetKorvoFormParent> mKorvo;
    std::unique_ptr<cSelectTargetSurfaceFormParent> mSurface;
};

// The two titles keep the designer's places (150 wide centred on the Korvo form, 200 at the left
// of the surface form) and grow only where the value font would cut their words.
TEST_F(TargetSelectionTest, TheTitlesShowWholeAtTheDesignersPlaces)
{
    const struct
    {
        QWidget* mForm;
        const char* mText;
        QRect mDesigned;
    } cases[] = {
        {&Korvo(), "Korvo Connection", QRect((770 - 1 - 149) / 2, 10, 150, 30)},
        {nullptr, "Surface Connection", QRect(0, 0, 200, 30)},
    };
    mSurface = std::make_unique<cSelectTargetSurfaceFormParent>(*mForm, mForm);
    mSurface->show();
    for (const auto& c : cases) {
        QWidget* form = c.mForm != nullptr ? c.mForm : static_cast<QWidget*>(mSurface->GetForm());
        cTextDisplay* title = nullptr;
        for (cTextDisplay* text : form->findChildren<cTextDisplay*>())
            if (text->GetText() == QLatin1String(c.mText))
                title = text;
        ASSERT_NE(title, nullptr) << c.mText;
        const int needed = title->sizeHint().width();
        EXPECT_GE(title->width(), needed) << c.mText << " is cut";
        if (needed <= c.mDesigned.width()) {
            EXPECT_EQ(title->geometry(), c.mDesigned) << c.mText << " needs " << needed;
        } else {
            EXPECT_EQ(title->width(), needed) << c.mText;
            EXPECT_LE(std::abs(title->geometry().center().x() - c.mDesigned.center().x()), 1) << c.mText;
            EXPECT_EQ(title->y(), c.mDesigned.y()) << c.mText;
        }
    }
}

TEST_F(TargetSelectionTest, TheKorvoFormStartsFromTheStoredTargetAndCancelGoesBackToIt)
{
    cSelectTargetKorvoForm& form = Korvo();
    EXPECT_EQ(Label(form.GetAddressButton()), QStringLiteral("10.0.0.7"));
    EXPECT_FALSE(form.GetApplyButton()->isEnabled());
    EXPECT_FALSE(form.GetCancelButton()->isEnabled());
    EXPECT_EQ(mKorvo->size(), QSize(790, 520));
    EXPECT_EQ(form.GetUnitList()->objectName(), QStringLiteral("StageboxList"));

    form.SetHostAddress(QHostAddress(QStringLiteral("10.0.0.9")));
    EXPECT_TRUE(form.GetApplyButton()->isEnabled());
    EXPECT_TRUE(form.GetCancelButton()->isEnabled());
    form.CancelPressed();
    EXPECT_EQ(Label(form.GetAddressButton()), QStringLiteral("10.0.0.7"));
    EXPECT_FALSE(form.GetApplyButton()->isEnabled());
    EXPECT_FALSE(form.GetCancelButton()->isEnabled());

    form.KorvoIPSettingsChanged(QStringLiteral("10.0.0.50"));
    EXPECT_EQ(Label(form.GetAddressButton()), QStringLiteral("10.0.0.50"));
    EXPECT_FALSE(form.GetApplyButton()->isEnabled()) << "an outside change enables nothing";

    // A stored target that is a name: the same address typed is still a change.
    Store("rack-2");
    cSelectTargetKorvoForm& named = Korvo();
    named.SetHostAddress(QHostAddress(QStringLiteral("10.0.0.7")));
    EXPECT_TRUE(named.GetApplyButton()->isEnabled());
    SavePicture(&mDialog, "Target Korvo");
}

TEST_F(TargetSelectionTest, TheOfflineTargetLeavesNothingToChoose)
{
    Store("127.0.0.1", true);
    cSelectTargetKorvoForm& form = Korvo();
    EXPECT_TRUE(form.IsOffline());
    EXPECT_FALSE(form.GetUnitList()->isEnabled());
    EXPECT_FALSE(form.GetAddressButton()->isEnabled());
    EXPECT_FALSE(form.GetApplyButton()->isEnabled());
    EXPECT_FALSE(form.GetCancelButton()->isEnabled());
}

TEST_F(TargetSelectionTest, TheListHoldsTheKorvosFoundAndAPickIsStoredWithTheRestartAfterOK)
{
    mFinder.SingleUnitFound(Unit("10.0.0.7", "Korvo-A", "QRV Find"));
    cSelectTargetKorvoForm& form = Korvo();
    mFinder.SingleUnitFound(Unit("10.0.0.8", "Korvo-B", "QRV Find"));
    mFinder.SingleUnitFound(Unit("10.0.0.20", "Desk", "QRV Surface Find"));
    ASSERT_EQ(form.GetUnitList()->Count(), 2) << "a second rack appears, a surface does not";
    EXPECT_EQ(form.GetUnitList()->GetSelectedIndex(), 0) << "the stored target's address";
    // A touched unit shows in red in the list's plain font; the other rows keep the list looks.
    const sFontStyle& touched = form.GetUnitList()->TouchedFontStyle();
    EXPECT_EQ(touched.mFont, nullptr);
    ASSERT_NE(touched.mColour, nullptr);
    EXPECT_EQ(*touched.mColour, QColor(255, 0, 0));
    EXPECT_NE(form.GetUnitList()->NormalFontStyle().mFont, nullptr);

    form.GetUnitList()->SetIndex(1, true);
    form.StageboxListItemClicked();
    EXPECT_EQ(Label(form.GetAddressButton()), QStringLiteral("Korvo-B"));
    form.ApplyPressed();
    EXPECT_TRUE(form.GetApplyPopup()->IsDisplaying());
    form.GetApplyPopup()->ReportPositiveAction();
    EXPECT_TRUE(form.isHidden());
    EXPECT_STREQ(Surface()->GetTargetStageBoxHostName(), "10.0.0.7") << "stored once the popup has gone";
    QCoreApplication::processEvents();
    EXPECT_STREQ(Surface()->GetTargetStageBoxHostName(), "Korvo-B");
    EXPECT_FALSE(form.GetAddressButton()->isEnabled());
}

// The form asks about whatever the button shows and hands it on, cut to 16 bytes; the stores
// judge the name themselves.
TEST_F(TargetSelectionTest, TheShownChoiceIsOfferedAndStoredCutTo16Bytes)
{
    const struct
    {
        const char* shown;
        const char* stored;
    } cases[] = {{"rack 2", "rack 2"}, {"korvo-front-of-house", "korvo-front-of-h"}, {"", ""}};
    for (const auto& row : cases) {
        cSelectTargetKorvoForm& form = Korvo();
        form.KorvoIPSettingsChanged(QString::fromLatin1(row.shown));
        form.ApplyPressed();
        EXPECT_TRUE(form.GetApplyPopup()->IsDisplaying()) << row.shown;
        form.GetApplyPopup()->ReportPositiveAction();
        QCoreApplication::processEvents();
        EXPECT_STREQ(Surface()->GetTargetStageBoxHostName(), row.stored) << row.shown;
        EXPECT_FALSE(form.GetApplyButton()->isEnabled()) << row.shown;
    }
}

TEST_F(TargetSelectionTest, TheSurfaceFormStoresThroughTheApplication)
{
    QString stored = QStringLiteral("10.0.0.30");
    QStringList set;
    cSelectTargetSurfaceForm::SetTargetAccess({[&] { return stored; }, [&](const char* name) {
                                                   set << QString::fromLatin1(name);
                                                   return true;
                                               }});
    mFinder.SingleUnitFound(Unit("10.0.0.30", "Desk", "QRV Surface Find"));
    mFinder.SingleUnitFound(Unit("10.0.0.8", "Korvo-B", "QRV Find"));
    mSurface = std::make_unique<cSelectTargetSurfaceFormParent>(*mForm, mForm);
    mSurface->show();
    cSelectTargetSurfaceForm& form = *mSurface->GetForm();
    EXPECT_EQ(mSurface->size(), QSize(350, 490));
    EXPECT_EQ(form.GetUnitList()->Count(), 1);
    EXPECT_EQ(Label(form.GetAddressButton()), stored);
    EXPECT_FALSE(form.GetApplyButton()->isEnabled());
    SavePicture(&mDialog, "Target surface");

    form.ShowIPAddressKeyboard();
    EXPECT_EQ(form.GetKeyboard()->GetAddress(), QHostAddress(stored));
    form.GetKeyboard()->SetAddress(QHostAddress(QStringLiteral("10.0.0.31")));
    Q_EMIT form.GetKeyboard()->KeyboardResult(form.GetKeyboard(), POPUP_RESULT_POSITIVE);
    EXPECT_EQ(Label(form.GetAddressButton()), QStringLiteral("10.0.0.31"));
    EXPECT_TRUE(form.GetApplyButton()->isEnabled());
    form.ApplyPressed();
    form.GetApplyPopup()->ReportPositiveAction();
    QCoreApplication::processEvents();
    EXPECT_EQ(set, QStringList({"10.0.0.31"}));

    cSelectTargetSurfaceForm::SetTargetAccess({[&] { return QStringLiteral("bad name"); }, [&](const char* name) {
                                                   set << QString::fromLatin1(name);
                                                   return true;
                                               }});
    mSurface = std::make_unique<cSelectTargetSurfaceFormParent>(*mForm, mForm);
    mSurface->GetForm()->SetHostName();
    EXPECT_EQ(set, QStringList({"10.0.0.31", "bad name"})) << "the application judges the name";
}

} // namespace

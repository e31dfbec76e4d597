#include "QRVCommon/Shows/FactoryLibraryStandIns.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/FileLocations.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "QtGUIComponents/Widgets/UserControl.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/PreampForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/LauncherPassTest.h"
#include "tests/support/UI/OfflineSystemTest.h"
#include "tests/support/UI/QuickWidgetFrame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The running editor with the factory libraries the build ships, a preamp model recalled on
// input 1 from the Preamp tab as a person recalls it. The cases share one start.
class PreampModelPassTest : public LauncherPassTest
{
public:
    static void SetUpTestSuite()
    {
        ShareOneStart();
        const QString shipped = cFileLocations::FactoryLibraryFilePath();
        QDir().mkpath(QFileInfo(shipped).absolutePath());
        QFile::remove(shipped);
        ASSERT_TRUE(QFile::copy(QStringLiteral(SHIPPED_FACTORY_LIBRARIES), shipped));
    }
    static void TearDownTestSuite()
    {
        LauncherPassTest::TearDownTestSuite();
        QFile::remove(cFileLocations::FactoryLibraryFilePath());
    }

protected:
    static cUserInterfaceDialog& Window() { return *cApplication::Get()->GetUserInterfaceDialog(); }

    static cProcessingForm* ShownProcessingForm()
    {
        cFormHolder* centre = Window().GetShownHolder(FORM_POSITION_CENTRE);
        if (centre == nullptr || centre->objectName() != QLatin1String("ProcessingFormHolder"))
            return nullptr;
        return qobject_cast<cProcessingForm*>(centre->GetForm());
    }

    // Input 1 selected and its Preamp tab shown; asked again until it stays, as a pass just
    // started may not take a selection yet.
    static cPreampForm* OpenPreampTab()
    {
        for (int attempt = 0; attempt < 15; ++attempt) {
            cUIManagerHolder::Instance()->GetChannelSelectListener()->SelectChannel({CST_INPUT, 0});
            if (!QTest::qWaitFor([] { return ShownProcessingForm() != nullptr; }, 1000))
                continue;
            Window().ChangeProccessingTab(PROCESSING_STATE_PREAMP);
            QTest::qWait(200);
            if (cProcessingForm* form = ShownProcessingForm()) {
                auto* preamp = qobject_cast<cPreampForm*>(form->GetBlockForm(cProcessingForm::FORM_PREAMP));
                if (preamp != nullptr && QTest::qWaitFor([&] { return preamp->isVisible(); }, 5000))
                    return preamp;
            }
        }
        return nullptr;
    }

    // The window's Lib key, held as a person clicks it.
    static void ClickLibKey()
    {
        QQuickItem* root = cApplication::Get()->GetMainQmlView()->rootObject();
        QQuickItem* key = root != nullptr ? FindItem(root, QStringLiteral("screenKeyLibraries")) : nullptr;
        ASSERT_NE(key, nullptr);
        QQuickWidget* view = cApplication::Get()->GetMainQmlView();
        const QPoint centre = SeenCentre(view, key);
        QTest::mousePress(view, Qt::LeftButton, {}, centre);
        QTest::qWait(400);
        QTest::mouseRelease(view, Qt::LeftButton, {}, centre);
    }

    // The library popup opened from the empty model panel, or by the Lib key once a model shows;
    // the row of that name touched, then Recall.
    static void Recall(cPreampForm* preamp, const QString& name)
    {
        cLibraryForm* library = preamp->GetLibrary();
        if (preamp->GetModelPressCatcher()->isVisible())
            Touch(preamp->GetModelPressCatcher());
        else
            ClickLibKey();
        // The popup slides in over the animation's time: a thread-sanitised build on two busy
        // cores has taken over 3 s to get it there, and the wait ends as soon as it is open.
        ASSERT_TRUE(QTest::qWaitFor([&] { return library->IsOpen(); }, 15000));
        cQRVListboxWidget* list = library->GetList();
        for (int row = 0; row < list->Count() && library->SelectedKey().mName != name; ++row)
            list->SetSelectedIndex(row);
        ASSERT_EQ(library->SelectedKey().mName, name);
        auto* recall = list->parentWidget()->findChild<cSwitchWidget*>(QStringLiteral("RecallButton"));
        ASSERT_NE(recall, nullptr);
        Touch(recall);
        ASSERT_TRUE(QTest::qWaitFor([&] { return library->IsClosed(); }, 15000));
    }

    // White letters of the face within reach of the rectangle (in the picture's widget pixels).
    static bool Lettered(const QImage& face, const QWidget* picture, QRect at, int reach, int below)
    {
        const double x = double(face.width()) / picture->width();
        const double y = double(face.height()) / picture->height();
        const QRect area = QRect(int(at.x() * x), int(at.y() * y), int(at.width() * x), int(at.height() * y))
                               .adjusted(-reach, -reach, reach, reach)
                               .intersected(QRect(0, below, face.width(), face.height() - below));
        for (int py = area.top(); py <= area.bottom(); ++py)
            for (int px = area.left(); px <= area.right(); ++px)
                if (face.pixel(px, py) == qRgb(255, 255, 255))
                    return true;
        return false;
    }
};

// Each model as a person meets it after its recall: the face shows whole inside the tab and
// names the model; every control has its name printed at it; each rotary shows its value beside
// it, whole and over no control; the values follow the rotaries.
TEST_F(PreampModelPassTest, ARecalledModelNamesItselfItsControlsAndTheirValues)
{
    const struct
    {
        UBYTE mModel;
        const char* mPicture;
        // Each read-out's units, by object name.
        std::map<std::string, std::string> mReadOuts;
        const char* mTurned;
        const char* mTurnedReadOut;
    } models[] = {
        {1,
         "pass-preamp-model-face-dual-stage",
         {{"PreampModelHarmonicValue", "dB"},
          {"PreampModelStage2BiasValue", ""},
          {"PreampModelGridResonanceValue", "dB"},
          {"PreampModelOutTrimValue", "dB"}},
         "out trim",
         "PreampModelOutTrimValue"},
        {2,
         "pass-preamp-model-face-single-stage",
         {{"PreampModelTSVDriveValue", ""}, {"PreampModelTSVLevelValue", "dB"}},
         "level",
         "PreampModelTSVLevelValue"},
    };
    const int result = Run({
        [&] {
            cPreampForm* preamp = OpenPreampTab();
            ASSERT_NE(preamp, nullptr);
            for (const auto& model : models) {
                SCOPED_TRACE(model.mPicture);
                Recall(preamp, FactoryLibraryStandIns::PreampModelLibraryName(model.mModel));
                cImageWidget* picture =
                    model.mModel == 1 ? preamp->GetDualStagePicture() : preamp->GetSingleStagePicture();
                ASSERT_TRUE(QTest::qWaitFor([&] { return picture->isVisible(); }, 5000));
                QTest::qWait(200);
                SavePicture(&Window(), model.mPicture);

                // Whole inside the tab, bottom screws and all.
                EXPECT_TRUE(preamp->rect().contains(picture->geometry()))
                    << picture->geometry().bottom() << " below the tab's " << preamp->rect().bottom();
                const QImage face = picture->Pixmap().toImage();
                ASSERT_FALSE(face.isNull());
                // The model's name across the top.
                EXPECT_TRUE(Lettered(face, picture, QRect(40, 12, 160, 10), 0, 0)) << "no model name";

                QList<QWidget*> controls;
                for (cUserControl* control : picture->findChildren<cUserControl*>())
                    if (auto* widget = dynamic_cast<QWidget*>(control); widget != nullptr && widget->isVisible())
                        controls << widget;
                for (cSwitchWidget* control : picture->findChildren<cSwitchWidget*>())
                    if (control->isVisible())
                        controls << control;
                // Four rotaries and four switches; three rotaries and the In switch.
                EXPECT_EQ(controls.size(), model.mModel == 1 ? 8 : 4);
                // The single-stage drive is named by the drive label under it, which follows the type.
                auto* driveLabel = picture->findChild<cImageWidget*>(QStringLiteral("PreampModelTSVLabel"));
                for (QWidget* control : controls) {
                    if (control == preamp->GetTSVDriveRotary()) {
                        ASSERT_NE(driveLabel, nullptr);
                        EXPECT_TRUE(control->geometry().adjusted(0, 0, 0, 20).intersects(driveLabel->geometry()));
                        continue;
                    }
                    EXPECT_TRUE(Lettered(face, picture, control->geometry(), 16, 30))
                        << control->objectName().toStdString() << " has no name beside it";
                }

                const QList<cTwinTextWidget*> readOuts = picture->findChildren<cTwinTextWidget*>();
                EXPECT_EQ(size_t(readOuts.size()), model.mReadOuts.size());
                for (cTwinTextWidget* readOut : readOuts) {
                    const std::string name = readOut->objectName().toStdString();
                    ASSERT_EQ(model.mReadOuts.count(name), 1u) << name;
                    EXPECT_TRUE(readOut->isVisible()) << name;
                    EXPECT_FALSE(readOut->ValueDisplay()->GetText().isEmpty()) << name;
                    EXPECT_EQ(readOut->UnitsDisplay()->GetText().trimmed().toStdString(), model.mReadOuts.at(name))
                        << name;
                    EXPECT_LE(readOut->sizeHint().width(), readOut->width()) << name << " is cut";
                    EXPECT_TRUE(picture->rect().contains(readOut->geometry())) << name;
                    for (QWidget* control : controls)
                        EXPECT_FALSE(readOut->geometry().intersects(control->geometry()))
                            << name << " over " << control->objectName().toStdString();
                    for (cTwinTextWidget* other : readOuts)
                        EXPECT_TRUE(other == readOut || !readOut->geometry().intersects(other->geometry())) << name;
                }

                auto* turned = picture->findChild<cTwinTextWidget*>(QString::fromLatin1(model.mTurnedReadOut));
                ASSERT_NE(turned, nullptr);
                cRotaryWidget* rotary = model.mModel == 1 ? preamp->GetOutTrimRotary() : preamp->GetTSVLevelRotary();
                const QString before = turned->ValueDisplay()->GetText();
                DragBy(rotary, QPoint(0, -40));
                EXPECT_TRUE(QTest::qWaitFor([&] { return turned->ValueDisplay()->GetText() != before; }, 3000))
                    << "the " << model.mTurned << " read-out stayed at " << before.toStdString();
            }
        },
    });
    EXPECT_EQ(result, 0);
}

// The Overview's preamp block shows the recalled model's logo, lettered with the model's initials.
TEST_F(PreampModelPassTest, TheOverviewsPreampBlockNamesTheRecalledModel)
{
    const int result = Run({
        [&] {
            cPreampForm* preamp = OpenPreampTab();
            ASSERT_NE(preamp, nullptr);
            for (UBYTE model : {UBYTE(1), UBYTE(2)}) {
                SCOPED_TRACE(int(model));
                Recall(preamp, FactoryLibraryStandIns::PreampModelLibraryName(model));
                cStyledTab* overview = nullptr;
                for (cStyledTab* tab : Window().window()->findChildren<cStyledTab*>())
                    if (tab->isVisible() && tab->GetTab()->GetLabel() == QLatin1String("Overview"))
                        overview = tab;
                ASSERT_NE(overview, nullptr);
                QTest::mouseClick(overview, Qt::LeftButton, Qt::NoModifier, overview->rect().center());
                auto* logo = Window().window()->findChild<cImageWidget*>(
                    model == 1 ? QStringLiteral("DualStageValveLogo") : QStringLiteral("SingleStageValveLogo"));
                ASSERT_NE(logo, nullptr);
                ASSERT_TRUE(QTest::qWaitFor([&] { return logo->isVisible(); }, 15000));
                QTest::qWait(200);
                SavePicture(&Window(),
                            model == 1 ? "pass-preamp-overview-dual-stage" : "pass-preamp-overview-single-stage");
                const QImage shown = logo->grab().toImage();
                int lettered = 0;
                for (int y = 0; y < shown.height(); ++y)
                    for (int x = 0; x < shown.width(); ++x)
                        lettered += qGray(shown.pixel(x, y)) > 230 ? 1 : 0;
                EXPECT_GE(lettered, 30) << "the logo carries no letters";
                ASSERT_NE(OpenPreampTab(), nullptr);
            }
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace

#include "QRVQtGUIComponents/ListRowPainters/LibraryListWidgetPainter.h"
#include "QRVQtGUIComponents/ListRowPainters/ShowListWidgetPainter.h"
#include "QRVQtGUIComponents/ProjectLooks.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class cListRowPaintersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks = ProjectLooks();
        looks.mFonts.clear();
        mLooks = std::make_unique<cUILooks>(looks);
    }

    void TearDown() override
    {
        mLooks.reset();
    }

    // The row painted on a transparent picture of 300 x 40 in white text.
    static QImage Paint(cAbstractListItem& row)
    {
        QImage image(300, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setPen(Qt::white);
        QRect rect(0, 0, 300, 40);
        row.CustomPaint(painter, rect);
        return image;
    }

    // Whether anything was drawn in the area.
    static bool Drawn(const QImage& image, const QRect& area)
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y).alpha() != 0)
                    return true;
        return false;
    }

    // The rows and columns with anything drawn in the area, as one rectangle.
    static QRect Ink(const QImage& image, const QRect& area)
    {
        QRect ink;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y).alpha() != 0)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }

    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(cListRowPaintersTest, LibrariesAndShowsSortByNameWhateverTheCase)
{
    std::vector<std::unique_ptr<cLibraryListWidgetPainter>> libraries;
    for (const char* name : {"gamma", "Beta", "alpha"})
        libraries.push_back(std::make_unique<cLibraryListWidgetPainter>(
            sLibraryKey(name, LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE), false));
    std::sort(libraries.begin(), libraries.end(), [](const auto& a, const auto& b) {
        return cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare(a.get(), b.get());
    });
    QStringList names;
    for (const auto& row : libraries)
        names << row->GetDescription();
    EXPECT_EQ(names, QStringList({"alpha", "Beta", "gamma"}));

    cShowListWidgetPainter lower(sShowKey("band", SHOW_LOCATION_USER, 1, "d"));
    cShowListWidgetPainter upper(sShowKey("Zoo", SHOW_LOCATION_USB, 1, "d"));
    EXPECT_TRUE(cShowListWidgetPainter::CaseInsensitiveShowCompare(&lower, &upper));
    EXPECT_FALSE(cShowListWidgetPainter::CaseInsensitiveShowCompare(&upper, &lower));
}

TEST_F(cListRowPaintersTest, TypeAliasesAndTheInvalidKey)
{
    EXPECT_EQ(sLibraryKey("a", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PREAMP_MODEL).GetTypeAlias(true), QString("PreModel"));
    EXPECT_EQ(sLibraryKey("a", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PREAMP_MODEL).GetTypeAlias(false),
              QString("Preamp Model"));
    EXPECT_EQ(sLibraryKey("a", LIBRARY_LOCATION_USER, LIBRARY_TYPE_FX_PEQ).GetTypeAlias(true), QString("FX PEQ"));
    EXPECT_EQ(sLibraryKey("a", LIBRARY_LOCATION_USER, static_cast<eLibraryType>(42)).GetTypeAlias(true),
              QString("Invalid"));
    const sLibraryKey invalid;
    EXPECT_EQ(invalid.mName, QString("InvalidLibrary"));
    EXPECT_EQ(invalid.mLocation, LIBRARY_LOCATION_INVALID);
    EXPECT_EQ(invalid.GetTypeAlias(false), QString("Invalid"));
}

TEST_F(cListRowPaintersTest, RowsDrawTheirLocationIconNameAndType)
{
    const QRect icon(7, 7, 20, 20);
    const QRect name(30, 0, 150, 40);
    const QRect type(224, 0, 72, 40);

    cLibraryListWidgetPainter typed(sLibraryKey("Vocal gate", LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_GATE), true);
    const QImage withType = Paint(typed);
    EXPECT_TRUE(Drawn(withType, icon));
    EXPECT_TRUE(Drawn(withType, name));
    EXPECT_TRUE(Drawn(withType, type));
    EXPECT_FALSE(Drawn(withType, QRect(0, 30, 6, 10)));

    cLibraryListWidgetPainter untyped(sLibraryKey("Vocal gate", LIBRARY_LOCATION_INVALID, LIBRARY_TYPE_GATE), false);
    const QImage withoutType = Paint(untyped);
    EXPECT_FALSE(Drawn(withoutType, icon)); // no icon for another location
    EXPECT_FALSE(Drawn(withoutType, type));

    // A name too wide for its row is written smaller, whole within the row's name area; a short
    // one keeps the list's size.
    const auto paintName = [](const QString& text) {
        cLibraryListWidgetPainter row(sLibraryKey(text, LIBRARY_LOCATION_INVALID, LIBRARY_TYPE_GATE), false);
        QImage image(300, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(24);
        painter.setFont(font);
        QRect rect(0, 0, 200, 40);
        row.CustomPaint(painter, rect);
        return Ink(image, QRect(0, 0, 300, 40));
    };
    const QRect shortName = paintName(QStringLiteral("EEEE"));
    const QRect longName = paintName(QStringLiteral("EEEEEEEEEEEEEEEEEE"));
    EXPECT_LT(longName.height(), shortName.height());
    EXPECT_GE(longName.left(), 30);
    EXPECT_LE(longName.right(), 190);

    cShowListWidgetPainter usb(sShowKey("Friday", SHOW_LOCATION_USB, 1, "d"));
    cShowListWidgetPainter internal(sShowKey("Friday", SHOW_LOCATION_INTERNAL, 1, "d"));
    EXPECT_TRUE(Drawn(Paint(usb), icon));
    EXPECT_FALSE(Drawn(Paint(internal), icon));
    EXPECT_TRUE(Drawn(Paint(internal), name));
}

} // namespace

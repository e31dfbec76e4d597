#include "QtGUIComponents/Widgets/SharedPictures.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every screen that shows a picture gets the one decode; a picture that is not there yet is
// read once it is.
TEST(SharedPicturesTest, APictureIsDecodedOnceAndAMissingOneIsReadWhenItAppears)
{
    QTemporaryDir folder;
    QImage image(8, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QString present = folder.filePath(QStringLiteral("present.png"));
    ASSERT_TRUE(image.save(present));

    const QPixmap first = SharedPicture(present);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(8, 4));
    EXPECT_EQ(SharedPicture(present).cacheKey(), first.cacheKey());

    const QString late = folder.filePath(QStringLiteral("late.png"));
    EXPECT_TRUE(SharedPicture(late).isNull());
    ASSERT_TRUE(image.save(late));
    EXPECT_EQ(SharedPicture(late).size(), QSize(8, 4));
}

} // namespace

#include "QRVCommon/Encryption.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

namespace {

TEST(ProjectUIUtility, PasswordsArePaddedToSixteenAndLongerOnesRefused)
{
    cRecordingEventLogger log;
    EXPECT_EQ(cProjectUIUtility::EncryptPassword(""), cEncryption::EncryptPassword("                "));
    EXPECT_EQ(cProjectUIUtility::EncryptPassword("abc"), cEncryption::EncryptPassword("abc             "));
    EXPECT_EQ(cProjectUIUtility::EncryptPassword(QString(16, 'p')), cEncryption::EncryptPassword("pppppppppppppppp"));
    EXPECT_NE(cProjectUIUtility::EncryptPassword("abc"), cProjectUIUtility::EncryptPassword("abd"));
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(cProjectUIUtility::EncryptPassword(QString(17, 'p')), 0u);
    EXPECT_EQ(log.CountErrors("Password is too long!"), 1);
}

TEST(ProjectUIUtility, ALoginTellsARefusedPasswordFromAStoredValue)
{
    cRecordingEventLogger log;
    ULONG value = 7;
    EXPECT_TRUE(cProjectUIUtility::EncryptPassword(QString(16, 'p'), value));
    EXPECT_EQ(value, cEncryption::EncryptPassword("pppppppppppppppp"));
    EXPECT_FALSE(cProjectUIUtility::EncryptPassword(QString(17, 'p'), value));
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(log.CountErrors("Password is too long!"), 1);
}

} // namespace

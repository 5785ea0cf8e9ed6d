/*
 * Checks how preferences travel between a PreferenceManager and its settings file: when the file
 * is written, what is returned if it is missing or invalid, and which file wins. Most checks
 * compare the file's exact bytes or ask a fresh manager, so that a value held in memory cannot
 * pass for a stored one.
 */
#include "tests/support/Documents.h"
#include "tests/support/ProcessorFixture.h"

using namespace support;
using quillmora::PreferenceManager;

namespace
{

std::string settingsWith (const std::string& zoom)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PROPERTIES>\r\n  <VALUE name=\"EditorScale\" val=\""
           + zoom + "\"/>\r\n</PROPERTIES>\r\n";
}

} // namespace

using Preferences = ProcessorFixture;

TEST_F (Preferences, AValueIsWrittenAtOnceAndReadByTheNextInstance)
{
    EXPECT_EQ (processor.preferenceManager.getPreference ("EditorScale", 7.0), 7.0);
    // Reading a preference must not create the settings folder.
    EXPECT_FALSE (home.preferences().getParentDirectory().exists());

    processor.preferenceManager.setPreference ("EditorScale", 1.5);
    EXPECT_EQ (readFile (home.preferences()), settingsWith ("1.5"));

    // The fixture's manager is still alive here, so the value cannot have waited for its
    // destructor.
    EXPECT_EQ (PreferenceManager().getPreference ("EditorScale", 7.0), 1.5);
    // Names are case-sensitive; another spelling gets the default.
    EXPECT_EQ (PreferenceManager().getPreference ("editorscale", 7.0), 7.0);
}

TEST_F (Preferences, AnInvalidFileGivesDefaultsAndIsNeverOverwritten)
{
    writeFile (home.preferences(), "not a properties file");

    {
        PreferenceManager preferences;
        preferences.setPreference ("EditorScale", 1.5);
        // With an invalid file, even the value just set is not handed back.
        EXPECT_EQ (preferences.getPreference ("EditorScale", 7.0), 7.0);
    }

    EXPECT_EQ (readFile (home.preferences()), "not a properties file");
}

TEST_F (Preferences, AWriteThatFailedIsMadeUpForAtTheEnd)
{
    {
        // A plain file at the folder's path keeps the folder from being made, so the first write
        // fails.
        const auto inTheWay = writeFile (home.preferences().getParentDirectory(), "a file where the folder belongs");

        PreferenceManager preferences;
        preferences.setPreference ("EditorScale", 1.5);
        ASSERT_FALSE (home.preferences().exists());

        // Must go before `preferences` is destroyed at the end of this block, since the destructor
        // makes the second attempt.
        inTheWay.deleteFile();
    }

    EXPECT_EQ (readFile (home.preferences()), settingsWith ("1.5"));
}

// Only there can a test write to the all-users folder without leaving its throwaway world.
#if JUCE_WINDOWS
TEST_F (Preferences, TheAllUsersFileIsAFallbackThatIsNeverWritten)
{
    const auto allUsers =
        writeFile (juce::File ("C:\\ProgramData\\Quillmora\\Halvo\\Halvo.settings"), settingsWith ("1.25"));
    EXPECT_EQ (PreferenceManager().getPreference ("EditorScale", 7.0), 1.25);

    PreferenceManager().setPreference ("EditorScale", 1.5);
    EXPECT_EQ (PreferenceManager().getPreference ("EditorScale", 7.0), 1.5);
    EXPECT_EQ (readFile (allUsers), settingsWith ("1.25"));

    // An invalid file of the user's own gives the default 7.0; it does not fall through to the
    // 1.25 for all users.
    writeFile (home.preferences(), "not a properties file");
    EXPECT_EQ (PreferenceManager().getPreference ("EditorScale", 7.0), 7.0);
}
#endif

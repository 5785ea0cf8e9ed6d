/*
 * Checks the names, codes and version that the build gives the module, first as preprocessor
 * macros and then as the version resource read back from the running executable, so a value
 * changed in just one place fails a test.
 */
#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <windows.h>

#include <vector>

// This program is built with the module's settings and its version resource.

TEST (WindowsModule, DescribesItselfToAnAaxHost)
{
    EXPECT_STREQ (JucePlugin_Name, "Halvo");
    EXPECT_STREQ (JucePlugin_Desc, "Halvo");
    EXPECT_STREQ (JucePlugin_Manufacturer, "Quillmora");
    EXPECT_EQ (JucePlugin_VersionCode, 0x10001);
    EXPECT_EQ (JucePlugin_AAXCategory, 0x20);
    // The first letter goes in the highest byte, so "QLMR" is 0x514C4D52.
    EXPECT_EQ (JucePlugin_AAXManufacturerCode, juce::ByteOrder::bigEndianInt ("QLMR"));
    EXPECT_EQ (JucePlugin_AAXProductId, juce::ByteOrder::bigEndianInt ("halv"));
}

TEST (WindowsModule, CarriesItsVersionResource)
{
    const auto program = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    EXPECT_EQ (program.getVersion(), "1.0.1.0");

    const auto* path = program.getFullPathName().toWideCharPointer();
    // Without a resource the size is 0 and the next assertion ends the test. The texts found below
    // point into this buffer.
    std::vector<char> resource (GetFileVersionInfoSizeW (path, nullptr));
    ASSERT_TRUE (GetFileVersionInfoW (path, 0, static_cast<DWORD> (resource.size()), resource.data()));

    const std::pair<std::string, const char*> fields[] = {
        { "CompanyName", "Quillmora" }, { "FileDescription", "QuillmoraHalvo" }, { "ProductName", "QuillmoraHalvo" },
        { "FileVersion", "1.0.1" },     { "ProductVersion", "1.0.1" },
    };

    for (const auto& [name, expected] : fields)
    {
        // The block is named by language and code page in hex, 0409 and 04E4 (1252), and is not
        // found under another pair.
        const juce::String key ("\\StringFileInfo\\040904E4\\" + name);
        void* text = nullptr;
        UINT length = 0;

        ASSERT_TRUE (VerQueryValueW (resource.data(), key.toWideCharPointer(), &text, &length)) << name;
        EXPECT_EQ (juce::String (static_cast<const wchar_t*> (text)), expected);
    }
}

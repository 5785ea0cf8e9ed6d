/*
 * Builds presets and state blocks as raw bytes and moves whole files to and from disk. The
 * builders nest: entry() makes one parameter, document() wraps a run of them, and stateBlock()
 * puts the binary frame around the text.
 */
#pragma once

#include <juce_core/juce_core.h>

#include <string>

// The stored forms, put together by hand.

namespace support
{

inline std::string repeat (const std::string& text, int count)
{
    std::string result;

    while (--count >= 0)
        result += text;

    return result;
}

inline std::string entry (const std::string& id, const std::string& value)
{
    return "<PARAM id=\"" + id + "\" value=\"" + value + "\"/>";
}

/** Good as a preset file and, in a state block, as a project state. */
inline std::string document (const std::string& entries)
{
    return "<Quillmora product=\"Halvo\" version=\"1.0.1\"><Parameters>" + entries + "</Parameters></Quillmora>";
}

// The length goes out low byte first on every machine, so 300 becomes 2C 01 00 00. It is stated
// apart from the text so that the two can disagree. The closing zero byte is not part of the
// text's own size.
inline std::string stateBlock (const std::string& text, int statedLength)
{
    std::string block = "VC2!";

    for (int shift = 0; shift < 32; shift += 8)
        block += static_cast<char> (statedLength >> shift);

    return block + text + '\0';
}

inline std::string stateBlock (const std::string& text)
{
    return stateBlock (text, static_cast<int> (text.size()));
}

inline juce::File writeFile (const juce::File& file, const std::string& bytes)
{
    // appendData() adds to what is there, so an old file has to go first. create() also makes
    // missing parent folders.
    file.deleteFile();
    file.create();
    file.appendData (bytes.data(), bytes.size());
    return file;
}

inline std::string readFile (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return { bytes.begin(), bytes.end() };
}

} // namespace support

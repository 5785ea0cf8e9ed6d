#include "presets/StoredDocument.h"

#include <algorithm>
#include <string_view>

namespace quillmora
{
namespace
{

// Halvo writes under a kilobyte, with five tags that are not self-closing.
constexpr int maxBytes = 128 * 1024;
constexpr int maxOpenAndCloseTags = 128;

constexpr juce::uint32 stateBlockMagic = 0x21324356;
constexpr int stateBlockHeaderBytes = 8;

/** The parser descends one level only at a ">" that follows no "/", so their number bounds its depth, whatever
    quotes and comments the text hides them in.
*/
int countOpenAndCloseTags (std::string_view text)
{
    int count = 0;

    for (size_t i = 1; i < text.size(); ++i)
        if (text[i] == '>' && text[i - 1] != '/')
            ++count;

    return count;
}

bool isSafeToParse (std::string_view text)
{
    // The parser expands entities without limit: those that a DOCTYPE declares, and markup posing as a name.
    const bool hasEntities = text.find ("<!DOCTYPE") != text.npos || text.find ("&<") != text.npos;

    return ! hasEntities && countOpenAndCloseTags (text) <= maxOpenAndCloseTags;
}

std::unique_ptr<juce::XmlElement> readDocument (const void* bytes, int numBytes)
{
    if (numBytes > maxBytes)
        return nullptr;

    // Going through UTF-32 leaves every character one spelling, so that the checks see what the parser will see.
    // The line end keeps the parser inside a text that breaks off within a character reference.
    const auto text = juce::String (juce::String::createStringFromData (bytes, numBytes).toUTF32()) + "\n";

    return isSafeToParse (text.toRawUTF8()) ? juce::parseXML (text) : nullptr;
}

} // namespace

std::unique_ptr<juce::XmlElement> readDocumentFromFile (const juce::File& file)
{
    juce::MemoryBlock bytes;

    if (const auto stream = file.createInputStream())
        stream->readIntoMemoryBlock (bytes, maxBytes + 1);

    return readDocument (bytes.getData(), static_cast<int> (bytes.getSize()));
}

std::unique_ptr<juce::XmlElement> readDocumentFromStateBlock (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= stateBlockHeaderBytes)
        return nullptr;

    juce::MemoryInputStream header (data, stateBlockHeaderBytes, false);
    const auto magic = static_cast<juce::uint32> (header.readInt());
    const int statedBytes = header.readInt();

    if (magic != stateBlockMagic || statedBytes <= 0)
        return nullptr;

    return readDocument (static_cast<const char*> (data) + stateBlockHeaderBytes,
                         std::min (statedBytes, sizeInBytes - stateBlockHeaderBytes));
}

bool writeDocumentToFile (const juce::XmlElement& document, const juce::File& file)
{
    // The size is checked because JUCE takes a write that a full disk cut short for a success.
    const auto expectedBytes = static_cast<juce::int64> (document.toString().getNumBytesAsUTF8());
    const juce::TemporaryFile temporary (file);

    return document.writeTo (temporary.getFile()) && temporary.getFile().getSize() == expectedBytes
           && temporary.overwriteTargetFileWithTemporary();
}

} // namespace quillmora

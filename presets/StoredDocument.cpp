#include "presets/StoredDocument.h"

#include <charconv>
#include <string>
#include <string_view>

namespace quillmora
{
namespace
{

// Halvo writes under a kilobyte, with five tags that are not self-closing.
constexpr int maxBytes = 128 * 1024;
constexpr int maxOpenAndCloseTags = 128;

// The most that JUCE reads, and that its strings hold. An ill-encoded file name can make it write beyond Unicode.
constexpr size_t maxReferenceDigits = 8;
constexpr juce::uint32 maxCharacterCode = 0x3fffff;

constexpr juce::uint32 stateBlockMagic = 0x21324356;
constexpr int stateBlockHeaderBytes = 8;

bool startsWith (std::string_view text, std::string_view start)
{
    return text.substr (0, start.size()) == start;
}

/** A comment may hold anything and means nothing, so neither the checks nor the parser get to see it. */
std::string withoutComments (std::string_view text)
{
    constexpr std::string_view opening = "<!--", closing = "-->";
    std::string kept;

    for (auto start = text.find (opening); start != text.npos; start = text.find (opening))
    {
        const auto end = text.find (closing, start + opening.size());

        if (end == text.npos)
            break;

        kept += text.substr (0, start);
        text.remove_prefix (end + closing.size());
    }

    return kept.append (text);
}

/** Whether the "<" that starts the text opens an element's tag, and that tag ends. */
bool opensTag (std::string_view text)
{
    const auto end = text.find_first_of ("<>", 1);
    return end != text.npos && text[end] == '>' && text[1] != '!' && text[1] != '?';
}

/** Whether the "&" that starts the text opens a reference to one character, by name or by number. */
bool opensReference (std::string_view text)
{
    const auto isNamed = [text] (std::string_view reference) { return startsWith (text, reference); };

    const auto isNumbered = [text] (std::string_view prefix, int base)
    {
        if (! startsWith (text, prefix))
            return false;

        const auto digits = text.substr (prefix.size(), maxReferenceDigits);
        juce::uint32 code = 0;
        const auto [end, error] = std::from_chars (digits.data(), digits.data() + digits.size(), code, base);

        return error == std::errc() && code <= maxCharacterCode && startsWith (text.substr (end - text.data()), ";");
    };

    return isNamed ("&amp;") || isNamed ("&lt;") || isNamed ("&gt;") || isNamed ("&quot;") || isNamed ("&apos;")
           || isNumbered ("&#", 10) || isNumbered ("&#x", 16);
}

/** The rule: after the XML declaration, every "<" opens a tag and every "&" a character reference. It holds inside
    quotes as well, so it does not depend on where the parser takes them to end.
*/
bool isPlainXml (std::string_view text)
{
    if (const auto first = text.find ('<'); first == text.find ("<?xml") && first != text.npos)
        text.remove_prefix (first + 1);

    for (; ! text.empty(); text.remove_prefix (1))
        if ((text[0] == '<' && ! opensTag (text)) || (text[0] == '&' && ! opensReference (text)))
            return false;

    return true;
}

/** The parser descends one level only at a ">" that follows no "/", so their number bounds its depth. */
int countOpenAndCloseTags (std::string_view text)
{
    int count = 0;

    for (size_t i = 1; i < text.size(); ++i)
        if (text[i] == '>' && text[i - 1] != '/')
            ++count;

    return count;
}

std::unique_ptr<juce::XmlElement> readDocument (std::string_view bytes)
{
    if (bytes.size() > maxBytes)
        return nullptr;

    // JUCE looks at the byte after a byte-order mark even if there is none, so it decodes a terminated copy.
    const auto decoded =
        juce::String::createStringFromData (std::string (bytes).c_str(), static_cast<int> (bytes.size()));

    // Going through UTF-32 leaves every character one spelling, so that the checks see what the parser will see.
    const auto text = withoutComments (juce::String (decoded.toUTF32()).toRawUTF8());

    if (! isPlainXml (text) || countOpenAndCloseTags (text) > maxOpenAndCloseTags)
        return nullptr;

    return juce::parseXML (juce::String::fromUTF8 (text.c_str()));
}

} // namespace

std::unique_ptr<juce::XmlElement> readDocumentFromFile (const juce::File& file)
{
    juce::MemoryBlock bytes;

    if (const auto stream = file.createInputStream())
        stream->readIntoMemoryBlock (bytes, maxBytes + 1);

    return readDocument ({ bytes.begin(), bytes.getSize() });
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

    const std::string_view block (static_cast<const char*> (data), sizeInBytes);
    return readDocument (block.substr (stateBlockHeaderBytes, statedBytes));
}

bool writeDocumentToFile (const juce::XmlElement& document, const juce::File& file)
{
    // The temporary name is not made from the file's, which may already be as long as a name can be.
    const auto temporaryName = juce::String::toHexString (juce::Random().nextInt()) + ".tmp";
    const juce::TemporaryFile temporary (file, file.getSiblingFile (temporaryName));

    // The size is checked because JUCE takes a write that a full disk cut short for a success.
    const auto expectedBytes = static_cast<juce::int64> (document.toString().getNumBytesAsUTF8());

    return document.writeTo (temporary.getFile()) && temporary.getFile().getSize() == expectedBytes
           && temporary.overwriteTargetFileWithTemporary();
}

} // namespace quillmora

#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// The way in and out for preset files and project states. Both may come from strangers, and JUCE's XML parser
// trusts its input, so it gets only plain XML of modest size: a declaration, tags, text and character references.
// Comments are dropped. Anything else is turned away unparsed, and whatever is unreadable gives null.

namespace quillmora
{

std::unique_ptr<juce::XmlElement> readDocumentFromFile (const juce::File& file);

/** Reads what juce::AudioProcessor::copyXmlToBinary() wrote. */
std::unique_ptr<juce::XmlElement> readDocumentFromStateBlock (const void* data, int sizeInBytes);

/** Replaces the file whole, or leaves it as it was and returns false. Creates no folder. */
bool writeDocumentToFile (const juce::XmlElement& document, const juce::File& file);

} // namespace quillmora

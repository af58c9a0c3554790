#pragma once
// The image-list stream: a resource header, then the binary component stream ("TPF0") of one
// carrier component whose "List" property is the collection of image items. Each item
// carries its name, picture (PNG or Windows bitmap), tile size, transparent colour and file
// path. The reader checks every length against the data it has; the writer produces what the
// reader reads.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tw {

class TImageListCollection;

// Appends the stream's items to the collection. On an error it stops, keeps the items read
// completely before it, and returns false with the reason.
bool ReadImageListStream(std::span<const uint8_t> data, TImageListCollection& into, std::string& whyNot);

// The stream of the collection's items: name, picture (pictures made in code are stored as
// PNG), tile height and width, transparent colour, transparency and file path.
std::vector<uint8_t> WriteImageListStream(const TImageListCollection& items);

// The colour (0x00BBGGRR) of an identifier such as "clFuchsia" or "clBtnFace"; false if it is
// not a colour name.
bool ColourFromIdentifier(const std::string& name, uint32_t& colour);

// The identifier of one of the sixteen standard colours ("clFuchsia" for 0xFF00FF), as the
// stream writes them; false for any other colour.
bool StandardColourName(uint32_t colour, std::string& name);

} // namespace tw

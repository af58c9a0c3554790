/*
 * Converts image list entries to and from their sectioned text. WriteImageListText emits a header
 * and one [item] per entry; ReadImageListText parses the sections and reads each key through
 * TSectionReader. ColourText and ReadColour mirror each other: a standard name, #RRGGBB for
 * colours within 24 bits, and otherwise the value as a signed decimal.
 */
#include "tools/qdbtool/ImageListText.h"

#include "engine/graphics/ImageListStream.h"
#include "tools/qdbtool/SectionText.h"

#include <cstdio>

namespace tw {

namespace {

std::string ColourText(uint32_t colour) {
    std::string name;
    if (StandardColourName(colour, name)) return name;
    // Red sits in the low byte, so 0x00FF8000 is written #0080FF.
    if (colour <= 0xFFFFFF) { // #RRGGBB of a 0x00BBGGRR colour
        char text[8];
        std::snprintf(text, sizeof(text), "#%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF, colour >> 16);
        return text;
    }
    // A value above 0xFFFFFF is printed as a signed 32-bit number, so 0x80000005 becomes
    // -2147483643.
    return std::to_string(static_cast<int32_t>(colour)); // a system colour, say, as the stream stores it
}

uint32_t ReadColour(TSectionReader& item, const std::string& key) {
    const TTextValue* value = item.Raw(key);
    // A missing key gives 0, black.
    if (!value) return 0;
    uint32_t colour = 0;
    const std::string& text = value->Value;
    // Names and #RRGGBB are recognised only unquoted; a quoted value gets the mistake message.
    if (!value->Quoted && ColourFromIdentifier(text, colour)) return colour;
    if (!value->Quoted && text.size() == 7 && text[0] == '#' &&
        text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
        const uint32_t rgb = static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16));
        // Swaps red and blue back: #0080FF becomes 0x00FF8000.
        return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | rgb >> 16;
    }
    if (!value->Quoted && text.find_first_not_of("+-0123456789") == std::string::npos)
        return static_cast<uint32_t>(item.Integer(key, 0, INT32_MIN, UINT32_MAX));
    item.Mistake(*value, "takes a colour name such as clFuchsia, #RRGGBB or a number");
}

} // namespace

bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

std::string WriteImageListText(const std::string& about, const std::vector<TImageListEntry>& entries) {
    std::string text = CommentLine(about) +
                       "# One [item] per picture, in the order the game numbers them. Picture is a PNG or\n"
                       "# bitmap file in this folder; TileWidth and TileHeight are the cell size in pixels\n"
                       "# (0: the whole picture); TransparentColor (a name such as clFuchsia, #RRGGBB or a\n"
                       "# number) turns transparent where Transparent is true. See docs/modding.md.\n";
    for (const TImageListEntry& entry : entries) {
        text += "\n[item]\n";
        // Empty Name, Picture and Filepath are left out; the tile size, colour and Transparent are
        // always written.
        if (!entry.Name.empty()) text += "Name = " + QuotedText(entry.Name) + "\n";
        if (!entry.Picture.empty()) text += "Picture = " + QuotedText(entry.Picture) + "\n";
        text += "TileWidth = " + std::to_string(entry.TileWidth) + "\n";
        text += "TileHeight = " + std::to_string(entry.TileHeight) + "\n";
        text += "TransparentColor = " + ColourText(entry.TransparentColor) + "\n";
        text += std::string("Transparent = ") + (entry.Transparent ? "true" : "false") + "\n";
        if (!entry.Filepath.empty()) text += "Filepath = " + QuotedText(entry.Filepath) + "\n";
    }
    return text;
}

std::vector<TImageListEntry> ReadImageListText(std::string_view text) {
    std::vector<TImageListEntry> entries;
    for (const TTextSection& section : ParseSectionText(text)) {
        if (section.Name != "item")
            throw ETextMistake("line " + std::to_string(section.Line) + ": unknown section [" + section.Name +
                               "]; an image list has [item] sections");
        TSectionReader item(section);
        TImageListEntry& entry = entries.emplace_back();
        entry.Name = item.Text("Name");
        entry.Picture = item.Text("Picture");
        // Checked only when the key is present; a missing Picture is empty and means no picture.
        if (item.Has("Picture") && !IsPlainFileName(entry.Picture))
            item.Mistake(*item.Raw("Picture"), "names a file in this folder, without a folder of its own");
        entry.TileWidth = static_cast<int32_t>(item.Integer("TileWidth", 0, INT32_MIN, INT32_MAX));
        entry.TileHeight = static_cast<int32_t>(item.Integer("TileHeight", 0, INT32_MIN, INT32_MAX));
        entry.TransparentColor = ReadColour(item, "TransparentColor");
        entry.Transparent = item.Boolean("Transparent", false);
        entry.Filepath = item.Text("Filepath");
        item.Finish();
    }
    return entries;
}

} // namespace tw

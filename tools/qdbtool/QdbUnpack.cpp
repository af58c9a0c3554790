/*
 * Turns a data file of the game's kind into a folder and back again. Unpack inflates each record's
 * FileData block. If the result parses as an image-list stream, it becomes a list folder of
 * pictures plus list.txt; otherwise it is kept as a .bin file, and data.txt lists every record in
 * order. Repack reads data.txt, rebuilds each stream from its folder or file, deflates it and
 * writes the whole database in one step. SafeFileName, with a case-folded set of taken names,
 * keeps the names written in one folder distinct.
 */
#include "tools/qdbtool/QdbUnpack.h"

#include "datastore/StrataformError.h"
#include "datastore/StrataformFileContent.h"
#include "datastore/StrataformFileData.h"
#include "datastore/StrataformWriter.h"
#include "engine/graphics/ImageListStream.h"
#include "engine/graphics/VantaImageList.h"
#include "tools/qdbtool/FileBytes.h"
#include "tools/qdbtool/ImageListText.h"
#include "tools/qdbtool/SectionText.h"
#include "tools/qdbtool/UnpackIndexText.h"

#include <algorithm>
#include <filesystem>

namespace tw {

namespace fs = std::filesystem;

namespace {

constexpr size_t NameField = 0;
constexpr size_t DataField = 1;
// Cap on the bytes of a record name kept in a file stem; the extension and any -N suffix come
// after it.
constexpr size_t LongestFileStem = 60;

std::string Folded(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Text(std::span<const uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

// A file name made of the text's letters, digits, '-', '_' and '.', unique in `taken`
// (letter case ignored, so it also works on file systems that ignore it).
std::string SafeFileName(const std::string& text, const std::string& extension,
                         std::set<std::string>& taken) {
    std::string stem;
    for (const char c : text.substr(0, LongestFileStem)) {
        const bool safe = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
        // A dot is kept only after some earlier character, so a stem never starts with one and
        // can't be . or .. (e.g. ".hidden/x" becomes "_hidden_x").
        stem += safe && (c != '.' || !stem.empty()) ? c : '_';
    }
    if (stem.empty()) stem = "unnamed";
    std::string name = stem + extension;
    // Tries stem, then stem-2, stem-3 and so on until the folded name is new, e.g. records Ridu
    // and ridu give Ridu and ridu-2; the winning name stays in taken.
    for (int n = 2; !taken.insert(Folded(name)).second; ++n)
        name = stem + "-" + std::to_string(n) + extension;
    return name;
}

// The data file's one table, if it is the game's kind.
const TDSTableContent& GameTable(const TDSFileContent& content, const std::string& file) {
    const auto fieldIs = [&](size_t f, const char* name, TDSFieldType type) {
        const TDSField& field = content.Tables[0].Fields[f];
        return field.Name == name && field.Type == type;
    };
    // The size checks come first so that fieldIs, which indexes Tables[0].Fields, runs only once
    // both fields exist.
    if (content.Tables.size() != 1 || content.Tables[0].Fields.size() != 2 ||
        !fieldIs(NameField, "FileName", TDSFieldType::String) ||
        !fieldIs(DataField, "FileData", TDSFieldType::RawData))
        throw EStrataformError(file + " is not a data file of the game's kind: one table of FileName and "
                                      "FileData records");
    return content.Tables[0];
}

void WriteText(const fs::path& path, const std::string& text) {
    WriteBytesToFile(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// The extension follows the picture's stored format, not the record name; anything other than a
// bitmap is named .png.
const char* ExtensionOf(const TPicture& picture) {
    return picture.Format() == TPictureFormat::Bitmap ? ".bmp" : ".png";
}

// Writes the list's pictures and list.txt into the folder; the number of pictures.
size_t UnpackList(const TImageListCollection& items, const fs::path& folder, const std::string& about) {
    // create_directory is enough because the parent is the unpack folder that Unpack has already
    // made.
    fs::create_directory(folder);
    std::vector<TImageListEntry> entries;
    // Seeding taken with list.txt keeps a picture from being named like the list's own text file.
    std::set<std::string> taken = {Folded(ImageListTextFile)};
    // Width of the last index, for zero padding: 12 items give last index 11 and width 2; an empty
    // list gives max(-1, 0) = 0 and width 1.
    const size_t digits = std::to_string(std::max(items.Count() - 1, 0)).size();
    size_t pictures = 0;
    for (int32_t i = 0; i < items.Count(); ++i) {
        const TImageListItem& item = *items.Items(i);
        TImageListEntry& entry = entries.emplace_back();
        entry = {item.Name,        "",           item.TileWidth, item.TileHeight, item.TransparentColor,
                 item.Transparent, item.Filepath};
        if (item.Picture.Empty()) continue;
        std::string number = std::to_string(i);
        // Pads to the common width, e.g. item 3 becomes 03 when digits is 2, so item 3 named Walk
        // is saved as 03-Walk.png.
        number.insert(0, digits - number.size(), '0');
        entry.Picture = SafeFileName(number + (item.Name.empty() ? "" : "-" + item.Name),
                                     ExtensionOf(item.Picture), taken);
        WriteBytesToFile(folder / entry.Picture, item.Picture.Data());
        ++pictures;
    }
    WriteText(folder / ImageListTextFile, WriteImageListText(about, entries));
    return pictures;
}

std::string MistakeIn(const fs::path& file, const ETextMistake& mistake) {
    return file.string() + ": " + mistake.what();
}

// The image-list stream of a list folder, every picture checked to decode as the game will.
std::vector<uint8_t> RepackList(const fs::path& folder) {
    const fs::path textFile = folder / ImageListTextFile;
    std::vector<TImageListEntry> entries;
    try {
        // Text mistakes are raised again as EStrataformError prefixed with the file's path, so
        // callers catch one type and see where the mistake is.
        entries = ReadImageListText(Text(ReadFileBytes(textFile)));
    } catch (const ETextMistake& mistake) {
        throw EStrataformError(MistakeIn(textFile, mistake));
    }
    TImageListCollection items;
    for (const TImageListEntry& entry : entries) {
        TImageListItem& item = *items.Add();
        item.Name = entry.Name;
        item.TileWidth = entry.TileWidth;
        item.TileHeight = entry.TileHeight;
        item.TransparentColor = entry.TransparentColor;
        item.Transparent = entry.Transparent;
        item.Filepath = entry.Filepath;
        if (entry.Picture.empty()) continue;
        const fs::path picture = folder / entry.Picture;
        // LoadFromFile only reads the file; the Decode below is what shows the game can draw it,
        // so a bad picture stops the repack here.
        if (!TPicture::LoadFromFile(picture.string(), item.Picture))
            throw EStrataformError("cannot read \"" + picture.string() + "\" as a PNG or bitmap picture");
        TPixelImage pixels;
        std::string whyNot;
        if (!item.Picture.Decode(pixels, whyNot))
            throw EStrataformError(picture.string() + ": the game cannot draw this picture: " + whyNot);
    }
    return WriteImageListStream(items);
}

} // namespace

void CheckRecordName(const std::string& name, std::set<std::string>& seen) {
    if (name.empty()) throw EStrataformError("a record needs a name");
    if (name.back() == ' ')
        throw EStrataformError("name \"" + name + "\" ends with a space, which reads back cut");
    // Names are found ignoring letter case, so two that differ only in case would shadow.
    if (!seen.insert(Folded(name)).second) throw EStrataformError("name \"" + name + "\" is given twice");
}

void Unpack(const std::string& file, const std::string& folder, std::ostream& out, std::ostream& err) {
    const TDSFileContent content = ReadFileContent(ReadFileBytes(file), fs::path(file).filename().string());
    const TDSTableContent& table = GameTable(content, file);
    std::error_code error;
    // The error_code overloads don't throw, and a failed check reads as false. An existing empty
    // folder is accepted; anything else at that path is refused.
    if (fs::exists(folder, error) && !(fs::is_directory(folder, error) && fs::is_empty(folder, error)))
        throw EStrataformError(folder +
                               " is not an empty folder: unpack into a new one, so nothing is overwritten");
    fs::create_directories(folder);

    const std::string fileName = fs::path(file).filename().string();
    TUnpackIndex index{content.Database, table.Name, table.Fields[NameField].Width, {}};
    // One set serves the whole folder, shared by list folders, .bin files and data.txt, so none of
    // them clash when letter case is ignored.
    std::set<std::string> taken = {Folded(UnpackIndexFile)};
    size_t lists = 0;
    size_t pictures = 0;
    for (const auto& record : table.Records) {
        const auto& name = std::get<std::string>(record[NameField]);
        const auto& block = std::get<std::vector<uint8_t>>(record[DataField]);
        const std::vector<uint8_t> stream = InflateFileData(block);
        // Deflating the inflated stream again shows whether repack would restore this exact block;
        // a difference is only noted.
        if (DeflateFileData(stream) != block)
            err << "qdbtool: note: record \"" << name
                << "\" will be compressed anew by repack (same content, other bytes)\n";
        TImageListCollection items;
        std::string whyNot;
        TUnpackedRecord& entry = index.Records.emplace_back();
        entry.Name = name;
        if (!ReadImageListStream(stream, items, whyNot)) {
            entry.Content = SafeFileName(name, ".bin", taken);
            WriteBytesToFile(fs::path(folder) / entry.Content, stream);
            err << "qdbtool: note: record \"" << name << "\" holds no image list (" << whyNot << "); kept as "
                << entry.Content << "\n";
            continue;
        }
        // The same round-trip test for the list's own layout: if rewriting the parsed list gives
        // other bytes, repack will too.
        if (WriteImageListStream(items) != stream)
            err << "qdbtool: note: the image list \"" << name
                << "\" will be repacked in qdbtool's own layout (same pictures and values, other bytes)\n";
        entry.List = SafeFileName(name, "", taken);
        pictures += UnpackList(items, fs::path(folder) / entry.List,
                               "Image list \"" + name + "\" of " + fileName + ", unpacked by qdbtool.");
        ++lists;
    }
    WriteText(fs::path(folder) / UnpackIndexFile,
              WriteUnpackIndex(fileName + ", unpacked by qdbtool.", index));
    out << folder << ": " << lists << " image lists, " << pictures << " pictures\n";
}

void Repack(const std::string& folder, const std::string& file, std::ostream& out) {
    const fs::path indexFile = fs::path(folder) / UnpackIndexFile;
    TUnpackIndex index;
    try {
        index = ReadUnpackIndex(Text(ReadFileBytes(indexFile)));
    } catch (const ETextMistake& mistake) {
        throw EStrataformError(MistakeIn(indexFile, mistake));
    }
    TDSFileContent content{index.Database, {}};
    TDSTableContent& table = content.Tables.emplace_back();
    // NameWidth is 1 to 255 after ReadUnpackIndex, so the uint8_t cast keeps it; FileData takes
    // raw data's fixed width.
    table = {index.Table,
             {{"FileName", TDSFieldType::String, static_cast<uint8_t>(index.NameWidth)},
              {"FileData", TDSFieldType::RawData, FixedValueWidth(TDSFieldType::RawData)}},
             {}};
    std::set<std::string> seen;
    for (const TUnpackedRecord& record : index.Records) {
        CheckRecordName(record.Name, seen);
        // Counts bytes against NameWidth; a longer name would not fit the FileName field.
        if (record.Name.size() > static_cast<size_t>(index.NameWidth))
            throw EStrataformError("name \"" + record.Name + "\" is longer than the NameWidth " +
                                   std::to_string(index.NameWidth) + " of " + indexFile.string());
        const std::vector<uint8_t> stream = record.List.empty()
                                                ? ReadFileBytes(fs::path(folder) / record.Content)
                                                : RepackList(fs::path(folder) / record.List);
        table.Records.push_back({record.Name, DeflateFileData(stream)});
    }
    // OUT is touched only after every record is built, so an error above leaves it as it was.
    ReplaceFileBytes(file, WriteFileContent(content));
    out << file << ": " << table.Records.size() << " records\n";
}

} // namespace tw

/*
 * Writes and reads data.txt, the index of an unpacked folder, in the section text format.
 * WriteUnpackIndex emits a [data] section with the table's header values, then one [record]
 * section per record in file order. ReadUnpackIndex parses it back, using TUnpackIndex's defaults
 * for absent values. It also checks that each record names exactly one List folder or Content
 * file.
 */
#include "tools/qdbtool/UnpackIndexText.h"

#include "tools/qdbtool/ImageListText.h"
#include "tools/qdbtool/SectionText.h"

namespace tw {

namespace {

// Points at the section's header line, for mistakes about a whole section rather than one value.
[[noreturn]] void Mistake(const TTextSection& section, const std::string& what) {
    throw ETextMistake("line " + std::to_string(section.Line) + ": " + what);
}

// A List or Content value: a plain name inside the unpacked folder.
std::string PlainName(TSectionReader& record, const std::string& key) {
    const std::string name = record.Text(key);
    // Has guards the check, so an absent key, read as empty, is not tested as a name.
    if (record.Has(key) && !IsPlainFileName(name))
        record.Mistake(*record.Raw(key),
                       "names a file or folder in this folder, without a folder of its own");
    return name;
}

} // namespace

std::string WriteUnpackIndex(const std::string& about, const TUnpackIndex& index) {
    std::string text = CommentLine(about) +
                       "# Each [record] is one record of the data file, in its order: List names the\n"
                       "# folder of an image list, Content a file kept as it is. Build the data file\n"
                       "# again with: qdbtool repack FOLDER OUT.qdb (see docs/modding.md).\n"
                       "\n[data]\n";
    // Kind is a bare word; Table and every name are quoted, so any byte in them reads back.
    text += std::string("Kind = ") + (index.Database ? "database" : "table") + "\n";
    text += "Table = " + QuotedText(index.Table) + "\n";
    text += "NameWidth = " + std::to_string(index.NameWidth) + "\n";
    for (const TUnpackedRecord& record : index.Records) {
        text += "\n[record]\nName = " + QuotedText(record.Name) + "\n";
        if (!record.List.empty()) text += "List = " + QuotedText(record.List) + "\n";
        if (!record.Content.empty()) text += "Content = " + QuotedText(record.Content) + "\n";
    }
    return text;
}

TUnpackIndex ReadUnpackIndex(std::string_view text) {
    const std::vector<TTextSection> sections = ParseSectionText(text);
    if (sections.empty() || sections.front().Name != "data")
        throw ETextMistake("the file must start with a [data] section");
    TUnpackIndex index;
    TSectionReader data(sections.front());
    // Read through Raw, so both database and "database" pass; an absent Kind means database.
    const TTextValue* kind = data.Raw("Kind");
    if (kind && kind->Value != "database" && kind->Value != "table")
        data.Mistake(*kind, "is database or table");
    index.Database = !kind || kind->Value == "database";
    index.Table = data.Text("Table", index.Table);
    // The range 1 to 255 keeps the width within the uint8_t that Repack stores it in.
    index.NameWidth = static_cast<int32_t>(data.Integer("NameWidth", index.NameWidth, 1, 255));
    data.Finish();
    for (size_t s = 1; s < sections.size(); ++s) {
        const TTextSection& section = sections[s];
        if (section.Name != "record") Mistake(section, "unknown section [" + section.Name + "]");
        TSectionReader record(section);
        TUnpackedRecord& entry = index.Records.emplace_back();
        entry.Name = record.Text("Name");
        // Text gives an empty string both for a missing Name and for Name = "", so both are caught
        // here.
        if (entry.Name.empty()) Mistake(section, "a [record] needs a Name");
        entry.List = PlainName(record, "List");
        entry.Content = PlainName(record, "Content");
        // Refuses a record with both values set or with neither.
        if (entry.List.empty() == entry.Content.empty())
            Mistake(section, "a [record] has either a List folder or a Content file");
        record.Finish();
    }
    return index;
}

} // namespace tw

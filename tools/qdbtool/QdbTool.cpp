/*
 * Carries out qdbtool's commands on data store files. RunQdbTool picks a command by its first
 * argument and argument count, reports any std::exception as a message with exit code 1, and
 * answers wrong usage with exit code 2. List and Extract load through TLoaded, which collects the
 * store's reported errors. Pack builds a single table of names and deflated file bytes and writes
 * it out.
 */
#include "tools/qdbtool/QdbTool.h"

#include "datastore/Strataform.h"
#include "datastore/StrataformContent.h"
#include "datastore/StrataformError.h"
#include "datastore/StrataformFileData.h"
#include "datastore/StrataformWriter.h"
#include "tools/qdbtool/FileBytes.h"
#include "tools/qdbtool/QdbUnpack.h"

#include <filesystem>
#include <set>

namespace tw {

namespace {

constexpr const char* Usage = "usage: qdbtool list FILE\n"
                              "       qdbtool extract FILE NAME OUT\n"
                              "       qdbtool pack OUT NAME=FILE...\n"
                              "       qdbtool unpack FILE FOLDER\n"
                              "       qdbtool repack FOLDER OUT\n";

// The width of FileName in a packed table: room for every name, and never less than this.
constexpr size_t PackedNameWidth = 32;

// Loads a file and remembers every error the data store reports on the way.
struct TLoaded {
    TStrataform Store;
    std::vector<std::string> Errors;

    // The handler is set before Load so errors raised while loading are caught. It captures this,
    // so the object stays where it was built.
    explicit TLoaded(const std::string& path) {
        Store.OnError = [this](TStrataform*, TStrataformTable* table, const std::string& section,
                               const std::string& msg) {
            // Errors not tied to a table are labelled <DATABASE>.
            Errors.push_back((table ? table->Name : std::string("<DATABASE>")) + ":" + section + ":" + msg);
        };
        Store.Load(path);
    }
};

std::string Describe(const TDSField& field) {
    std::string text = field.Name + " " + FieldTypeName(field.Type);
    // Only string fields show their width.
    if (field.Type == TDSFieldType::String) text.append("(").append(std::to_string(field.Width)).append(")");
    return text;
}

std::string Describe(const TDSFileValue& value) {
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    if (const auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    if (const auto* s = std::get_if<std::string>(&value)) return "\"" + *s + "\"";
    // The one remaining alternative is a byte block, shown by its size.
    return std::to_string(std::get<std::vector<uint8_t>>(value).size()) + " bytes";
}

int List(const std::string& path, std::ostream& out, std::ostream& err) {
    TLoaded loaded(path);
    const auto tables = ContentOf(loaded.Store);
    out << path << ": " << tables.size() << (tables.size() == 1 ? " table\n" : " tables\n");
    for (size_t t = 0; t < tables.size(); ++t) {
        const TDSTableContent& table = tables[t];
        out << "table " << t << " \"" << table.Name << "\": " << table.Fields.size() << " fields, "
            << table.Records.size() << " records, image "
            << loaded.Store.Tables(static_cast<int32_t>(t))->Image.size() << " bytes\n";
        for (const TDSField& field : table.Fields)
            out << "  field " << Describe(field) << "\n";
        for (size_t r = 0; r < table.Records.size(); ++r) {
            out << "  record " << r << ":";
            for (size_t f = 0; f < table.Fields.size(); ++f)
                out << " " << table.Fields[f].Name << "=" << Describe(table.Records[r][f]);
            out << "\n";
        }
    }
    for (const std::string& error : loaded.Errors)
        err << "qdbtool: " << path << ": " << error << "\n";
    // The listing is printed even when errors were reported; any error makes the exit code 1.
    return loaded.Errors.empty() ? 0 : 1;
}

int Extract(const std::string& path, const std::string& name, const std::string& outPath, std::ostream& out,
            std::ostream& err) {
    TLoaded loaded(path);
    for (const std::string& error : loaded.Errors)
        err << "qdbtool: " << path << ": " << error << "\n";
    // Any load error stops the extraction before searching.
    if (!loaded.Errors.empty()) return 1;
    // Only the first table is searched.
    TStrataformTable* table = loaded.Store.Tables(0);
    if (!table) throw EStrataformError(path + " holds no table");
    table->MasterWarn(true);
    const int32_t found = table->Find("FileName", name, 0);
    if (!table->LastError.empty()) throw EStrataformError(path + ": " + table->LastError);
    // A result at or past the record count means no record matched.
    if (found >= static_cast<int32_t>(table->Records.size()))
        throw EStrataformError(path + " has no record with FileName \"" + name + "\"");
    table->Point(found);
    const uint32_t size = table->GetRawDataSize("FileData");
    const uint8_t* data = table->GetFieldRawData("FileData");
    if (!table->LastError.empty()) throw EStrataformError(path + ": " + table->LastError);
    // A zero size with no data is accepted and inflates to an empty file.
    if (size > 0 && !data) throw EStrataformError("the FileData block of \"" + name + "\" is missing");
    const auto content = InflateFileData({data, size});
    WriteBytesToFile(outPath, content);
    out << outPath << ": " << content.size() << " bytes\n";
    return 0;
}

int Pack(const std::string& outPath, const std::vector<std::string>& pairs, std::ostream& out) {
    // The table is named after the output file's stem, so "out/sounds.qdb" gives "sounds"; an
    // empty stem falls back to "Data".
    TDSTableContent table{std::filesystem::path(outPath).stem().string(),
                          {{"FileName", TDSFieldType::String, 0}, {"FileData", TDSFieldType::RawData, 21}},
                          {}};
    if (table.Name.empty()) table.Name = "Data";
    std::set<std::string> names;
    size_t width = PackedNameWidth;
    for (const std::string& pair : pairs) {
        const size_t equals = pair.find('=');
        // Rejects a pair with no '=', an empty name or an empty file. The split is at the first
        // '=', so the file part may itself contain '='.
        if (equals == std::string::npos || equals == 0 || equals + 1 == pair.size())
            throw EStrataformError("\"" + pair + "\" is not NAME=FILE");
        const std::string name = pair.substr(0, equals);
        // Each name is checked against the names seen so far.
        CheckRecordName(name, names);
        // FileName grows to the longest name, at least 32; the width is stored in a byte, hence
        // the 255 limit.
        width = std::max(width, name.size());
        table.Records.push_back({name, DeflateFileData(ReadFileBytes(pair.substr(equals + 1)))});
    }
    if (width > 255) throw EStrataformError("a name is longer than 255 bytes");
    table.Fields[0].Width = static_cast<uint8_t>(width);
    WriteDatabaseFile(outPath, std::vector{table});
    out << outPath << ": " << table.Records.size() << " records in table \"" << table.Name << "\"\n";
    return 0;
}

} // namespace

int RunQdbTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::string command = args.empty() ? "" : args[0];
    // Help and version are honoured only as the sole argument.
    if (args.size() == 1 && (command == "--help" || command == "-h")) {
        out << Usage << "See the qdbtool(6) manual page and docs/modding.md.\n";
        return 0;
    }
    if (args.size() == 1 && command == "--version") {
        out << "qdbtool " << TW_VERSION << "\n";
        return 0;
    }
    try {
        if (command == "list" && args.size() == 2) return List(args[1], out, err);
        if (command == "extract" && args.size() == 4) return Extract(args[1], args[2], args[3], out, err);
        // Pack needs at least one NAME=FILE pair.
        if (command == "pack" && args.size() >= 3) return Pack(args[1], {args.begin() + 2, args.end()}, out);
        if (command == "unpack" && args.size() == 3) {
            Unpack(args[1], args[2], out, err);
            return 0;
        }
        if (command == "repack" && args.size() == 3) {
            Repack(args[1], args[2], out);
            return 0;
        }
    } catch (const std::exception& failure) {
        err << "qdbtool: " << failure.what() << "\n";
        return 1;
    }
    // An unknown command or a wrong argument count ends here.
    err << Usage;
    return 2;
}

} // namespace tw

/*
 * Converts a loaded table into plain values. Fields come in record-text position order through
 * FieldOrder. Each record's position texts become a bool, an integer, a string or a byte vector.
 * The database overload does this for each table in index order.
 */
#include "datastore/StrataformContent.h"

#include "datastore/Strataform.h"
#include "datastore/StrataformRecordText.h"

namespace tw {

namespace {

TDSFileValue FileValueOf(const TStrataformTable& table, const TDSField& field, std::string_view text) {
    if (field.Type == TDSFieldType::RawData) {
        // A RawData text is a descriptor whose reference is looked up in the table's blocks. An
        // unknown or released reference yields an empty byte vector.
        const auto bytes = table.Blocks().Bytes(ParseDescriptor(text).Reference);
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }
    const TDSValue value = ValueOf(field, text);
    if (value.IsBoolean()) return value.AsBoolean();
    if (value.IsInteger()) return value.AsInteger();
    return value.AsText();
}

} // namespace

TDSTableContent ContentOf(const TStrataformTable& table) {
    TDSTableContent content{table.Name, {}, {}};
    for (const int32_t field : table.FieldOrder)
        content.Fields.push_back(table.Fields[field]);
    for (const std::string& record : table.Records) {
        auto& values = content.Records.emplace_back();
        for (size_t p = 0; p < content.Fields.size(); ++p)
            values.push_back(FileValueOf(table, content.Fields[p], ValueAt(record, p)));
    }
    return content;
}

std::vector<TDSTableContent> ContentOf(const TStrataform& database) {
    std::vector<TDSTableContent> tables;
    for (int32_t t = 0; t < database.TableCount(); ++t)
        tables.push_back(ContentOf(*database.Tables(t)));
    return tables;
}

} // namespace tw

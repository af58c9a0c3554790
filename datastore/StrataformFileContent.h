#pragma once
// A whole Strataform file as plain content, tables and records in the order the file holds
// them: what a tool reads to rewrite a file (the data store itself serves records sorted).
// Writing content read from a file the writer made gives that file's bytes again.

#include "datastore/StrataformContent.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tw {

struct TDSFileContent {
    bool Database = true; // false: a file of one table, named after the file
    std::vector<TDSTableContent> Tables;
};

// Reads the bytes of a database or table file; `fileName` names the table of a table file, as
// the data store names it. A String value stored longer than its field is cut to the field's
// width, as the data store reads it. Raises EStrataformError on what the data store refuses
// (the magics, the pass code, a bad type code or width, counts and sizes past the end) and on
// what the writer cannot write back (a table or field name used twice).
TDSFileContent ReadFileContent(std::span<const uint8_t> file, const std::string& fileName);

// The file of that content: a database, or a table file of the one table.
std::vector<uint8_t> WriteFileContent(const TDSFileContent& content);

} // namespace tw

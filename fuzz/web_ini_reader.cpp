// Reads any bytes with the browser build's INI reader and with libinih, which it stands for
// there: both must give the same entries in the same order and the same first bad line. The
// handler refuses the entries whose value starts with '!', so that refused entries count as
// bad lines in both too.

#include <ini.h> // libinih

#include "fuzz/FuzzChecks.h"
#include "platform/web/ini/ini.h"
#undef ini_parse_stream
#include "tests/web/ini/IniReads.h"

#include <cstdint>
#include <string_view>

namespace {

bool Refused(const char*, const char* value) {
    return value[0] == '!';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using tw::fuzz::Check;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tw::ini_reads::TRead ours = tw::ini_reads::Read(text, &tw_ini_parse_stream, &Refused);
    const tw::ini_reads::TRead theirs = tw::ini_reads::Read(text, &ini_parse_stream, &Refused);
    Check(ours.Result >= 0 && ours.Result <= static_cast<int>(size));
    Check(ours == theirs);
    return 0;
}

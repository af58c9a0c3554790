/*
 * Reads the settings file once, as it is made, and keeps what it parsed twice: as Values, which
 * the game changes, and as saved_, the snapshot of what the file holds. Save writes only when the
 * two differ. When some lines are bad, a copy of the text as read is written beside the file at
 * once. When the file cannot be read at all, it is renamed aside only at the first write. SaveSoon
 * and SaveDue let the owner hold back that write until a burst of changes settles, and Save ends
 * any such wait.
 */
#include "game/shell/SettingsFile.h"

#include "platform/SafeFiles.h"

#include <cstdio>
#include <limits>

namespace tw {

namespace {

// A message lists this many bad lines at most.
constexpr size_t kListedProblems = 6;

// Lists at most six problems and counts the rest; nine problems, for example, give six "line N"
// entries and then "and 3 more".
std::string ProblemList(const std::vector<TSettingsProblem>& problems) {
    std::string list;
    for (size_t i = 0; i < problems.size() && i < kListedProblems; ++i)
        list += "  line " + std::to_string(problems[i].Line) + ": " + problems[i].What + "\n";
    if (problems.size() > kListedProblems)
        list += "  and " + std::to_string(problems.size() - kListedProblems) + " more\n";
    return list;
}

} // namespace

TSettingsFile::TSettingsFile(std::string path) : path_(std::move(path)) {
    std::string text, whyNot;
    switch (ReadWholeFile(path_, text, whyNot)) {
    case TFileRead::Missing:
        // A missing file is not a fault: Values and saved_ both keep their defaults, no message is
        // set, and nothing is written until a setting changes.
        return;
    case TFileRead::Failed:
        // The rename waits for Save, so the unreadable file is moved aside only when a new one
        // replaces it.
        moveAsideFirst_ = true;
        readMessage_ = "The settings file could not be read (" + whyNot +
                       "),\nso the game starts with the default settings.\nThe file: " + path_ +
                       "\nIt is kept as settings.ini.bad beside it when you next change a setting.";
        return;
    case TFileRead::Read:
        break;
    }
    TSettingsRead read = ParseSettings(text);
    // Both hold the parsed values, so even a file with bad lines is not rewritten until the player
    // changes something.
    Values = saved_ = read.Settings;
    if (read.Problems.empty()) return;
    readMessage_ = "Some lines of the settings file could not be used;\nwhat they set keeps its default:\n" +
                   ProblemList(read.Problems) + "The file: " + path_ + "\n";
    // The copy holds the text exactly as read, made now, before any later Save can replace the
    // file.
    if (ReplaceFile(BadCopy(), text, whyNot))
        readMessage_ += "It is kept as it was in settings.ini.bad beside it,\n";
    else
        readMessage_ += "A copy could not be kept as settings.ini.bad beside it (" + whyNot + "),\n";
    readMessage_ += "and replaced when you next change a setting.";
}

std::string TSettingsFile::Save() {
    changedAt_ = -1;
    // The wait is cleared first, so a due save ends even when nothing is written; an empty path
    // means settings in memory alone.
    if (path_.empty() || Values == saved_) return {};
    // A successful rename clears the flag, so later saves do not try to move the file aside again.
    if (moveAsideFirst_ && std::rename(path_.c_str(), BadCopy().c_str()) == 0) moveAsideFirst_ = false;
    std::string whyNot;
    if (ReplaceFile(path_, WriteSettings(Values), whyNot)) {
        saved_ = Values;
        moveAsideFirst_ = false;
        return {};
    }
    // Only the first failure is returned. saved_ stays unchanged, so each later Save tries the
    // write again without telling the player.
    if (failureReported_) return {};
    failureReported_ = true;
    return "The settings could not be saved (" + whyNot +
           ").\nThe game keeps them until it ends.\nThe file: " + path_;
}

double TSettingsFile::SaveDue(double now) const {
    // A negative changedAt_ means no save is waiting. For example, SaveSoon(10.0) and then
    // SaveDue(10.2) gives 0.5 - 0.2 = 0.3 seconds.
    if (changedAt_ < 0) return std::numeric_limits<double>::infinity();
    return changedAt_ + SettleSeconds - now;
}

} // namespace tw

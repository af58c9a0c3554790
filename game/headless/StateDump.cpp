/*
 * Builds one JSON object per call that describes the game at a frame: menu state, scroll, player,
 * level, live sprites counted by class, on-screen texts, music and key bindings. PrintStateLine
 * writes it as one line. TJsonLine gathers the text, and its Key adds the separating comma unless
 * the text is empty or ends with an opening brace, so callers write only braces, brackets and
 * array commas. Floats are written as the shortest text that reads back the same, and non-finite
 * floats as null.
 */
#include "game/headless/StateDump.h"

#include "engine/input/KeyNames.h"
#include "game/player/uSpriteRidu.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace tw {

namespace {

// The shortest text that reads back as the same float, as std::to_chars writes it: fixed or
// scientific notation, whichever is shorter (fixed on a tie).
void AppendShortest(std::string& text, float value) {
#ifdef __cpp_lib_to_chars
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr);
#else
    // The C++ library of the WebAssembly build has no floating-point to_chars: the fewest
    // correctly rounded digits that read back the same, from printf.
    char scientific[32];
    // Tries one to nine significant digits until strtof reads back the same float; nine digits
    // always round-trip a float, so the loop ends on a text that reads back exactly.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
        if (std::strtof(scientific, nullptr) == value) break;
    }
    std::string_view written(scientific);
    // The mantissa's digits are gathered without sign or point: -1.25e+02 gives digits 125 and
    // exponent 2.
    const size_t e = written.find('e');
    const bool negative = written[0] == '-';
    std::string digits;
    for (const char c : written.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
        if (c != '.') digits += c;
    const int exponent = std::atoi(scientific + e + 1);
    const auto count = static_cast<int>(digits.size());
    std::string fixed;
    // 1.5e+03 has digits 15 and exponent 3, so it is whole and %.0f prints 1500; the sign is added
    // afterwards, hence fabs.
    if (exponent >= count - 1) { // a whole number: written with all its digits, as they are
        char whole[48];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
        fixed = whole;
    } else if (exponent < 0) {
        // 2.5e-03 gives exponent -3: "0." then two zeros then 25, which is 0.0025.
        fixed = "0." + std::string(-exponent - 1, '0') + digits;
    } else {
        // Exponent plus one digits go before the point: 1.25e+01 gives 12.5.
        fixed = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
    if (negative) fixed.insert(0, "-");
    // The fixed form wins a tie; the scientific text is kept only when strictly shorter.
    text += fixed.size() <= written.size() ? std::string_view(fixed) : written;
#endif
}

// Appends JSON values to a line; the caller writes the punctuation between them.
class TJsonLine {
public:
    std::string Text;

    TJsonLine& Raw(std::string_view text) {
        Text += text;
        return *this;
    }
    TJsonLine& Key(std::string_view key) {
        // The comma rule relies on objects being opened with a brace written just before their
        // first key.
        if (!Text.empty() && Text.back() != '{') Text += ',';
        String(key);
        Text += ':';
        return *this;
    }
    TJsonLine& Number(int64_t value) {
        Text += std::to_string(value);
        return *this;
    }
    TJsonLine& Number(float value) {
        if (!std::isfinite(value)) return Raw("null"); // JSON has no infinities
        AppendShortest(Text, value);
        return *this;
    }
    TJsonLine& Bool(bool value) { return Raw(value ? "true" : "false"); }
    // Opens the object under `key`, or writes null there when there is no object to describe.
    bool BeginObjectOrNull(std::string_view key, const void* object) {
        // On true the caller must close the object with "}"; on false the null is already complete
        // and nothing more belongs there.
        Key(key).Raw(object ? "{" : "null");
        return object != nullptr;
    }
    TJsonLine& String(std::string_view text) {
        Text += '"';
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                Text += '\\';
                Text += c;
            } else if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                Text += escaped;
            } else if (byte >= 0x80) {
                // The game's texts are Latin-1; JSON wants UTF-8.
                Text += static_cast<char>(0xC0 | (byte >> 6));
                // 0xE9 becomes the two bytes 0xC3 and 0xA9.
                Text += static_cast<char>(0x80 | (byte & 0x3F));
            } else {
                Text += c;
            }
        }
        Text += '"';
        return *this;
    }
};

// The class of a sprite as the game names it (TKxLandMine), without the namespace.
const std::string& ClassName(const TSprite& sprite) {
    // Cached per dynamic type so each class is demangled once; the returned references stay valid
    // because unordered_map keeps its elements in place when it rehashes.
    static std::unordered_map<std::type_index, std::string> names;
    const std::type_index type(typeid(sprite));
    auto known = names.find(type);
    if (known != names.end()) return known->second;
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer that free releases; if it fails, the mangled name
    // is used instead.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Only the part after the last scope is kept: tw::TKxLandMine becomes TKxLandMine.
    if (const size_t scope = name.rfind("::"); scope != std::string::npos) name = name.substr(scope + 2);
    return names.emplace(type, std::move(name)).first->second;
}

void WritePlayer(TJsonLine& json, const TKxRidu* player) {
    if (!json.BeginObjectOrNull("player", player)) return;
    json.Key("animX").Number(player->AnimX);
    json.Key("animY").Number(player->AnimY);
    json.Key("velX").Number(player->VelX);
    json.Key("velY").Number(player->VelY);
    json.Key("altitude").Number(player->Altitude);
    json.Key("aim").Number(player->Aim);
    json.Key("flying").Bool(player->Flying);
    json.Key("transforming").Bool(player->Transforming);
    json.Key("shield").Number(player->Shield);
    json.Key("fuel").Number(player->Fuel);
    json.Key("lives").Number(int64_t{player->Lives});
    json.Key("aliveTime").Number(player->AliveTime);
    json.Key("immortal").Bool(player->Immortal);
    json.Key("infiniteShields").Bool(player->InfiniteShields);
    json.Key("autoPilot").Bool(player->AutoPilot);
    json.Raw("}");
}

void WriteLevel(TJsonLine& json, const TKxLevel* level) {
    if (!json.BeginObjectOrNull("level", level)) return;
    json.Key("difficulty").Number(int64_t{level->Difficulty});
    json.Key("terrainKind").Number(int64_t{level->TerrainKind()});
    json.Key("nextWaveX").Number(int64_t{level->NextWaveX});
    json.Key("nextFuelX").Number(int64_t{level->NextFuelX});
    json.Key("boss1Spawned").Bool(level->Boss1Spawned);
    json.Key("boss1Destroyed").Bool(level->Boss1Destroyed);
    json.Key("finalBossSpawned").Bool(level->FinalBossSpawned);
    json.Key("finalBossDestroyed").Bool(level->FinalBossDestroyed);
    json.Key("endCountdown").Number(level->EndCountdown);
    json.Raw("}");
}

void WriteSprites(TJsonLine& json, const TVantaSprite& sprites) {
    std::map<std::string, int64_t> counts; // by name, so the order never depends on addresses
    for (int32_t i = 0; i < sprites.Count(); ++i) {
        const TSprite* sprite = sprites.Items(i);
        // Dead sprites still in the list are not counted.
        if (!sprite->Dead) ++counts[ClassName(*sprite)];
    }
    json.Key("sprites").Raw("{");
    for (const auto& [name, count] : counts)
        json.Key(name).Number(count);
    json.Raw("}");
}

void WriteTexts(TJsonLine& json, const TKxTextDisplay* texts) {
    json.Key("texts").Raw("[");
    bool first = true;
    if (texts)
        for (const auto& text : texts->Texts) {
            // Empty texts are left out, and a comma goes before every written text but the first.
            if (text->Text.empty()) continue;
            if (!first) json.Raw(",");
            json.String(text->Text);
            first = false;
        }
    json.Raw("]");
}

void WriteMusic(TJsonLine& json, const TKxMusic* music) {
    if (!json.BeginObjectOrNull("music", music)) return;
    json.Key("current").Number(int64_t{music->Current});
    json.Key("next").Number(int64_t{music->Next});
    json.Key("soundVolume").Number(int64_t{music->SoundVolume});
    json.Key("musicVolume").Number(int64_t{music->MusicVolume});
    json.Raw("}");
}

// The bindings in use: the keys as the game's keyboard reads them (the settings' until a game
// made the keyboard), and the pad buttons.
void WriteKeys(TJsonLine& json, const TfrmInterface& form) {
    // The keyboard keys come from GameInput once a game has made it, overriding the settings; the
    // pad buttons always come from the settings.
    TControlBindings bound = form.Settings.Values.Controls;
    if (form.GameInput)
        for (int action = 0; action < GameActionCount; ++action)
            bound.Keys[action] = form.GameInput->Keyboard().Assigns[ActionStates[action]];
    // Writes an object that maps each action's name to the name of the key or button bound to it.
    const auto group = [&json](std::string_view name, const std::array<int32_t, GameActionCount>& values,
                               std::string_view (*nameOf)(int32_t)) {
        json.Key(name).Raw("{");
        for (int action = 0; action < GameActionCount; ++action)
            json.Key(ActionName(static_cast<TGameAction>(action))).String(nameOf(values[action]));
        json.Raw("}");
    };
    json.Key("keys").Raw("{");
    group("keyboard", bound.Keys, KeyName);
    group("pad", bound.PadButtons, PadButtonName);
    json.Raw("}");
}

} // namespace

std::string StateDump(const TfrmInterface& form, int64_t frame) {
    const TGameWorld& world = form.World;
    TJsonLine json;
    json.Raw("{");
    json.Key("frame").Number(frame);
    json.Key("inMenu").Bool(form.InMenu);
    json.Key("menuPage").Number(int64_t{form.MenuPage});
    json.Key("menuCursor").Number(int64_t{form.MenuCursor});
    // Paused means outside the menu, with the frame skipped while the timer is stopped.
    json.Key("paused").Bool(!form.InMenu && form.SkipFrame && !form.DXTimer.Enabled);
    json.Key("difficulty").Number(int64_t{form.Difficulty});
    json.Key("worldX").Number(form.Sprites.WorldX);
    json.Key("worldY").Number(form.Sprites.WorldY);
    json.Key("scrollSpeed").Number(form.ScrollSpeed);
    // Moon is null when there is no scenery.
    json.Key("moon");
    if (world.GameScenary)
        json.Bool(world.GameScenary->Moon);
    else
        json.Raw("null");
    WritePlayer(json, world.GamePlayer);
    WriteLevel(json, world.GameLevel);
    WriteSprites(json, form.Sprites);
    WriteTexts(json, form.GameTexts.get());
    WriteMusic(json, form.GameMusic.get());
    WriteKeys(json, form);
    json.Raw("}");
    return std::move(json.Text);
}

void PrintStateLine(std::FILE* out, const TfrmInterface& form, int64_t frame) {
    const std::string line = StateDump(form, frame);
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    // Flushing after each line makes every frame's state reach the reader at once rather than
    // waiting in the buffer.
    std::fflush(out);
}

} // namespace tw

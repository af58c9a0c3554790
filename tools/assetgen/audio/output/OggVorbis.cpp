/*
 * libsndfile encodes into a MemoryFile through virtual I/O callbacks instead of a real file.
 * EncodeOggVorbis feeds it interleaved chunks and closes the encoder so the last pages get
 * written. It then rewrites the pages' serial with SetOggSerial so the output repeats exactly from
 * run to run. WriteFileAtomically puts those bytes on disk behind a rename.
 */
#include "tools/assetgen/audio/output/OggVorbis.h"

#include "tools/assetgen/audio/output/OggPages.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <sndfile.h>
#include <stdexcept>
#include <string>

namespace tw::audiogen {
namespace {

// This value is written into every page, so changing it changes every encoded file.
constexpr std::uint32_t kStreamSerial = 0x54574E47; // any fixed value will do

// libsndfile writes into this through its virtual I/O hooks.
struct MemoryFile {
    std::vector<std::uint8_t> Bytes;
    // Can point past the end after a seek. Reads there return nothing, and a write there fills the
    // gap with zeros.
    sf_count_t Position = 0;
};

MemoryFile& Of(void* user) {
    return *static_cast<MemoryFile*>(user);
}

SF_VIRTUAL_IO MemoryIo() {
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* user) -> sf_count_t { return static_cast<sf_count_t>(Of(user).Bytes.size()); };
    io.seek = [](sf_count_t offset, int whence, void* user) -> sf_count_t {
        MemoryFile& file = Of(user);
        // SEEK_SET and any other whence count from 0. A result below 0 is clamped to 0 rather than
        // reported as an error.
        const sf_count_t base = whence == SEEK_CUR   ? file.Position
                                : whence == SEEK_END ? static_cast<sf_count_t>(file.Bytes.size())
                                                     : 0;
        file.Position = std::max<sf_count_t>(0, base + offset);
        return file.Position;
    };
    io.read = [](void* out, sf_count_t count, void* user) -> sf_count_t {
        MemoryFile& file = Of(user);
        const auto size = static_cast<sf_count_t>(file.Bytes.size());
        // Clamped so that a read at or past the end returns 0 and copies nothing.
        const sf_count_t n = std::clamp<sf_count_t>(size - file.Position, 0, count);
        if (n > 0) std::memcpy(out, file.Bytes.data() + file.Position, static_cast<std::size_t>(n));
        file.Position += n;
        return n;
    };
    io.write = [](const void* in, sf_count_t count, void* user) -> sf_count_t {
        MemoryFile& file = Of(user);
        const auto end = static_cast<std::size_t>(file.Position + count);
        // The buffer grows only when the write ends past it, so a write after a backward seek
        // overwrites bytes in place.
        if (end > file.Bytes.size()) file.Bytes.resize(end);
        std::memcpy(file.Bytes.data() + file.Position, in, static_cast<std::size_t>(count));
        file.Position += count;
        return count;
    };
    io.tell = [](void* user) -> sf_count_t { return Of(user).Position; };
    return io;
}

} // namespace

std::vector<std::uint8_t> EncodeOggVorbis(const std::vector<const Mono*>& channels, double quality) {
    if (channels.empty()) throw std::runtime_error("nothing to encode");
    const std::size_t frames = channels.front()->size();
    for (const Mono* channel : channels)
        if (channel->size() != frames) throw std::runtime_error("channels differ in length");

    // Declared before `sound`, so it is destroyed after the encoder, which still writes into it
    // when the deleter closes it.
    MemoryFile file;
    SF_VIRTUAL_IO io = MemoryIo();
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = static_cast<int>(channels.size());
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    // With sf_close as the deleter, the encoder is closed on any throw below. The explicit close
    // at the end releases it first, so it is never closed twice.
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(sf_open_virtual(&io, SFM_WRITE, &info, &file),
                                                      sf_close);
    if (!sound)
        throw std::runtime_error(std::string("cannot start the Ogg Vorbis encoder: ") + sf_strerror(nullptr));
    sf_command(sound.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    constexpr std::size_t kChunk = 4096;
    // Reused for every chunk. The last chunk fills only n frames' worth of entries, and only those
    // are written.
    std::vector<float> interleaved(kChunk * channels.size());
    for (std::size_t done = 0; done < frames; done += kChunk) {
        // For example, 10000 frames go out as 4096, 4096 and 1808.
        const std::size_t n = std::min(kChunk, frames - done);
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t c = 0; c < channels.size(); ++c)
                interleaved[i * channels.size() + c] = (*channels[c])[done + i];
        if (sf_writef_float(sound.get(), interleaved.data(), static_cast<sf_count_t>(n)) !=
            static_cast<sf_count_t>(n))
            throw std::runtime_error(std::string("Ogg Vorbis encoding failed: ") + sf_strerror(sound.get()));
    }
    // Closing flushes the last pages, so its failure matters too.
    if (sf_close(sound.release()) != 0)
        throw std::runtime_error("Ogg Vorbis encoding failed at the end of the stream");
    // Must come after sf_close, because the final pages exist only once closing has flushed them.
    SetOggSerial(file.Bytes, kStreamSerial);
    return std::move(file.Bytes);
}

void WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path temporary = path;
    // The temporary name extends the whole file name, so "song.ogg" becomes "song.ogg.part" in the
    // same directory.
    temporary += ".part";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::error_code error;
    // std::filesystem::rename replaces an existing file at `path`, so the old version stays in
    // place until the new one is complete.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        // Any error from this cleanup is dropped; the failure reported is the rename.
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace tw::audiogen

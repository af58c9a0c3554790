#include "platform/SafeFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {

namespace fs = std::filesystem;

namespace {

std::string Reason(int error) {
    return std::strerror(error != 0 ? error : EIO);
}

// Closes the descriptor when it goes out of scope.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : fd_(fd) {}
    ~TDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now; false with errno set when the close reports a failed write.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes the folder and any missing parents, each readable by the player alone.
bool MakeFolders(const fs::path& folder) {
    if (folder.empty()) return true;
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return true;
        errno = ENOTDIR;
        return false;
    }
    if (errno != ENOENT || !MakeFolders(folder.parent_path())) return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// The file a write to path really replaces: the target of a symbolic link, else path itself.
fs::path FileToReplace(const std::string& path) {
    std::error_code error;
    if (fs::is_symlink(path, error)) {
        const fs::path target = fs::weakly_canonical(path, error);
        if (!error) return target;
    }
    return path;
}

} // namespace

TFileRead ReadWholeFile(const std::string& path, std::string& contents, std::string& whyNot,
                        size_t maxBytes) {
    contents.clear();
    TDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        // No file, or a part of the path that is no folder: there is none by that name.
        if (errno == ENOENT || errno == ENOTDIR) return TFileRead::Missing;
        whyNot = Reason(errno);
        return TFileRead::Failed;
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        whyNot = Reason(errno);
        return TFileRead::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        whyNot = S_ISDIR(info.st_mode) ? Reason(EISDIR) : "it is not a file";
        return TFileRead::Failed;
    }
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            whyNot = Reason(errno);
            contents.clear();
            return TFileRead::Failed;
        }
        if (got == 0) break;
        if (contents.size() + static_cast<size_t>(got) > maxBytes) {
            whyNot = maxBytes % (1 << 20) == 0
                         ? "it is larger than " + std::to_string(maxBytes >> 20) + " MiB"
                         : "it is larger than " + std::to_string(maxBytes >> 10) + " KiB";
            contents.clear();
            return TFileRead::Failed;
        }
        contents.append(buffer, static_cast<size_t>(got));
    }
    return TFileRead::Read;
}

bool ReplaceFile(const std::string& path, std::string_view contents, std::string& whyNot,
                 const std::function<void()>& beforeRename) {
    const fs::path target = FileToReplace(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (!MakeFolders(folder)) {
        whyNot = Reason(errno);
        return false;
    }
    // A hidden name beside the file, made unique by mkostemp.
    std::string temporary = (folder / target.filename().concat(".XXXXXX")).string();
    temporary.insert(temporary.rfind('/') + 1, 1, '.');
    TDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0) {
        whyNot = Reason(errno);
        return false;
    }
    // A player who opened the file up to others keeps it that way.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) ::fchmod(file.Get(), old.st_mode & 07777);
    const bool written = WriteAll(file.Get(), contents) && ::fsync(file.Get()) == 0 && file.Close();
    if (!written) {
        whyNot = Reason(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (beforeRename) beforeRename();
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        whyNot = Reason(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself is only safe once the folder's entry is on the disk.
    TDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) ::fsync(directory.Get());
    return true;
}

} // namespace tw

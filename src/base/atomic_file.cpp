// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace trimba {

namespace fs = std::filesystem;

namespace {

// How many symbolic links a path may pass through before it counts as a loop.
constexpr int kMaxLinkHops = 40;
// How many fresh names a write tries for its temporary file.
constexpr int kTemporaryNameTries = 100;

// The file a write replaces: the path itself, or for a symbolic link the file it finally
// points to, so that the link stays a link and its target gets the new content. Empty for a
// loop of links.
std::string replacedFile(const std::string& path) {
    fs::path p = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return p.string();
        const fs::path link = fs::read_symlink(p, ec);
        if (ec) return {};
        p = link.is_absolute() ? link : p.parent_path() / link;
    }
    return {};
}

// A name beside `target` for a temporary file that no earlier write used.
std::string temporaryName(const std::string& target, int attempt) {
    static std::atomic<unsigned> counter{0};
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    const unsigned long long mixed = (ticks * 0x9E3779B97F4A7C15ull) ^
                                     (static_cast<unsigned long long>(::getpid()) << 20) ^
                                     (static_cast<unsigned long long>(counter.fetch_add(1)) << 8) ^
                                     static_cast<unsigned long long>(attempt);
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string name = target + ".tmp.";
    unsigned long long rest = mixed;
    for (int k = 0; k < 8; ++k, rest /= 36)
        name += digits[rest % 36];
    return name;
}

// Writes every byte, whatever the kernel takes at a time.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself last: the folder's entry reaches the disk.
void syncFolderOf(const std::string& file) {
    const fs::path parent = fs::path(file).parent_path();
    const std::string folder = parent.empty() ? "." : parent.string();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& bytes) {
    const std::string target = replacedFile(path);
    if (target.empty()) return false;
    // Only a regular file is replaced, and only one the user may write: a read-only file
    // stays protected even though renaming over it would succeed.
    struct stat old {};
    const bool replacing = ::lstat(target.c_str(), &old) == 0;
    if (replacing && (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0)) return false;
    if (!replacing && errno != ENOENT) return false;

    // A fresh file, created here and now: whatever else lies beside the target (a leftover
    // of an interrupted write, a pipe, a link) is never opened. A new file gets the user's
    // default permissions (the mode asked for less the umask), a replacement the old file's.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < kTemporaryNameTries && fd < 0; ++attempt) {
        temp = temporaryName(target, attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool ok = (!replacing || ::fchmod(fd, old.st_mode & 07777) == 0) && writeAll(fd, bytes) &&
              ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), target.c_str()) == 0) {
        syncFolderOf(target);
        return true;
    }
    ::unlink(temp.c_str());
    return false;
}

FileHead readFileHead(const std::string& path, std::size_t maxBytes) {
    FileHead head;
    // Opened without waiting (a pipe put at the path would block a plain open), then read
    // only when it turns out to be a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A broken link or a path through a missing folder is missing too.
        head.status = errno == ENOENT ? FileHead::Status::Missing : FileHead::Status::Failed;
        return head;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {  // a folder, a pipe, a device
        ::close(fd);
        return head;
    }
    head.bytes.resize(maxBytes + 1);  // one byte more tells whether the file goes on
    std::size_t got = 0;
    bool error = false;
    while (got < head.bytes.size()) {
        const ssize_t n = ::read(fd, head.bytes.data() + got, head.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = true;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (error) {
        head.bytes.clear();
        return head;
    }
    head.complete = got <= maxBytes;
    head.bytes.resize(std::min(got, maxBytes));
    head.status = FileHead::Status::Ok;
    return head;
}

std::vector<std::string> splitLines(const FileHead& head, std::size_t maxLines) {
    std::vector<std::string> lines;
    const std::string& b = head.bytes;
    std::size_t start = 0;
    while (lines.size() < maxLines && start < b.size()) {
        const std::size_t end = b.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            if (head.complete) lines.push_back(b.substr(start));
            break;
        }
        lines.push_back(b.substr(start, end - start));
        start = end + 1;
        if (b[end] == '\r' && start < b.size() && b[start] == '\n') ++start;
    }
    return lines;
}

}  // namespace trimba

// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/atomic_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#if __has_include(<unistd.h>)
#include <unistd.h>
#define TRIMBA_HAVE_POSIX 1
#endif

namespace trimba {

namespace fs = std::filesystem;

namespace {

// Whether an existing target refuses to be written: a read-only file stays protected even
// though renaming over it would succeed.
bool targetRefusesWriting(const std::string& path) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(path, ec);
    if (ec || !fs::exists(st)) return false;
    if (!fs::is_regular_file(fs::status(path, ec)) || ec) return true;
#ifdef TRIMBA_HAVE_POSIX
    return ::access(path.c_str(), W_OK) != 0;
#else
    return (st.permissions() & fs::perms::owner_write) == fs::perms::none;
#endif
}

bool writeAll(std::FILE* f, const std::string& bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
        return false;
    if (std::fflush(f) != 0) return false;
#ifdef TRIMBA_HAVE_POSIX
    if (::fsync(::fileno(f)) != 0) return false;
#endif
    return true;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& bytes) {
    if (targetRefusesWriting(path)) return false;
    const std::string temp = path + ".tmp";
    std::error_code ec;
    // A leftover of an interrupted write goes; anything else there makes the write fail.
    const fs::file_status leftover = fs::symlink_status(temp, ec);
    if (fs::is_regular_file(leftover) || fs::is_symlink(leftover)) fs::remove(temp, ec);
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    const bool written = writeAll(f, bytes);
    const bool closed = std::fclose(f) == 0;
    if (written && closed) {
        fs::rename(temp, path, ec);
        if (!ec) return true;
    }
    if (fs::is_regular_file(fs::symlink_status(temp, ec))) fs::remove(temp, ec);
    return false;
}

FileHead readFileHead(const std::string& path, std::size_t maxBytes) {
    FileHead head;
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (!fs::exists(st)) {
        // A broken link or a path through a missing folder is missing too; anything else
        // that makes the status unknown is a failure.
        head.status = (ec && ec != std::errc::no_such_file_or_directory)
                          ? FileHead::Status::Failed
                          : FileHead::Status::Missing;
        return head;
    }
    if (!fs::is_regular_file(st)) return head;  // a folder, a pipe, a device: Failed
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return head;
    head.bytes.resize(maxBytes);
    const std::size_t got = std::fread(head.bytes.data(), 1, maxBytes, f);
    const bool error = std::ferror(f) != 0;
    head.bytes.resize(got);
    if (!error) {
        head.complete = got < maxBytes || std::fgetc(f) == EOF;
        head.status = FileHead::Status::Ok;
        if (std::ferror(f)) head.status = FileHead::Status::Failed;
    }
    std::fclose(f);
    if (head.status != FileHead::Status::Ok) head.bytes.clear();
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/file_store.h"

namespace trimba {

namespace {

// Keeps files behind one interface in two ways: on the disk, by passing calls to the atomic file
// functions, or in a map keyed by the exact path text.
class DiskFiles final : public FileStore {
  public:
    FileHead readHead(const std::string& path, std::size_t maxBytes) override {
        return readFileHead(path, maxBytes);
    }
    bool write(const std::string& path, const std::string& bytes) override {
        return writeFileAtomically(path, bytes);
    }
};

}  // namespace

FileStore& diskFiles() {
    // Built on the first call and shared by every caller, who must not delete it.
    static DiskFiles files;
    return files;
}

FileHead MemoryFiles::readHead(const std::string& path, std::size_t maxBytes) {
    FileHead head;
    const auto it = m_files.find(path);
    if (it == m_files.end()) {
        head.status = FileHead::Status::Missing;
        return head;
    }
    head.status = FileHead::Status::Ok;
    // Five stored bytes are complete at a limit of 5, but not at 4.
    head.complete = it->second.size() <= maxBytes;
    head.bytes = it->second.substr(0, maxBytes);
    return head;
}

bool MemoryFiles::write(const std::string& path, const std::string& bytes) {
    m_files[path] = bytes;
    return true;
}

}  // namespace trimba

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game keeps its two small files: on the disk (the desktop game and the scripts),
// or in memory (a simulation, whose games throw their files away).

#include <cstddef>
#include <map>
#include <string>

#include "base/atomic_file.h"

namespace trimba {

class FileStore {
  public:
    virtual ~FileStore() = default;
    // At most `maxBytes` bytes from the beginning of the file at `path`.
    virtual FileHead readHead(const std::string& path, std::size_t maxBytes) = 0;
    // Replaces the whole file at `path` with `bytes`; false when it could not be written.
    virtual bool write(const std::string& path, const std::string& bytes) = 0;
};

// The files on the disk, written atomically.
FileStore& diskFiles();

// Files held in memory only: a write always succeeds, a file never written is missing.
class MemoryFiles final : public FileStore {
  public:
    FileHead readHead(const std::string& path, std::size_t maxBytes) override;
    bool write(const std::string& path, const std::string& bytes) override;
    // Forgets every file.
    void clear() { m_files.clear(); }

  private:
    std::map<std::string, std::string, std::less<>> m_files;
};

}  // namespace trimba

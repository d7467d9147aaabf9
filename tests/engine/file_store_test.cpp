// SPDX-License-Identifier: GPL-3.0-or-later
// The game's files kept in memory read back exactly as the same files on the disk do.
#include <gtest/gtest.h>

#include <string>

#include "base/file_store.h"
#include "support/test_table.h"

namespace trimba::testing {
namespace {

// Writes the same content through the disk store and the one in memory and compares what reading
// the head of the file gives back. In the first test the disk's answer is the expected value. The
// second states the expected statuses outright and shows that the two stores share nothing, even
// under one path.
TEST(FileStore, MemoryReadsLikeTheDiskForEveryLengthAndLimit) {
    TempDir dir;
    MemoryFiles memory;
    const std::string path = dir.file("trimba2.dll");
    // 4097 bytes is one more than the largest fixed limit below, so at limit 4096 a single byte is
    // left unread.
    for (const std::string& content : {std::string(), std::string("abc"), std::string(4097, 'x')}) {
        ASSERT_TRUE(diskFiles().write(path, content));
        ASSERT_TRUE(memory.write(path, content));
        // For "abc" the limits are 0, 2, 3, 4 and 4096: nothing, a part, exactly all, and more
        // than there is.
        for (std::size_t limit : {std::size_t{0}, std::size_t{2}, content.size(),
                                  content.size() + 1, std::size_t{4096}}) {
            const FileHead disk = diskFiles().readHead(path, limit);
            const FileHead held = memory.readHead(path, limit);
            const std::string what =
                std::to_string(content.size()) + " bytes, limit " + std::to_string(limit);
            EXPECT_EQ(held.status, disk.status) << what;
            EXPECT_EQ(held.bytes, disk.bytes) << what;
            EXPECT_EQ(held.complete, disk.complete) << what;
        }
    }
}

TEST(FileStore, AFileNeverWrittenOrClearedIsMissing) {
    TempDir dir;
    MemoryFiles memory;
    const std::string path = dir.file("option.dll");
    EXPECT_EQ(memory.readHead(path, 10).status, FileHead::Status::Missing);
    EXPECT_EQ(diskFiles().readHead(path, 10).status, FileHead::Status::Missing);
    ASSERT_TRUE(memory.write(path, " 6 \r\n"));
    EXPECT_EQ(memory.readHead(path, 10).status, FileHead::Status::Ok);
    // Nothing reached the disk.
    EXPECT_EQ(diskFiles().readHead(path, 10).status, FileHead::Status::Missing);
    // Clearing must make the path Missing again, not Ok with no bytes.
    memory.clear();
    EXPECT_EQ(memory.readHead(path, 10).status, FileHead::Status::Missing);
}

}  // namespace
}  // namespace trimba::testing

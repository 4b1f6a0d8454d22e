/*
 * Checks that an in-memory image file owns its bytes, gets a name of its own, and is not created
 * from empty or missing input.
 */
#include "core/toolbox/MemoryImageFile.h"
#include "tests/support/EngineTest.h"

using namespace morvo;

namespace {

class MemoryImageFileTest : public support::EngineTest {};

TEST_F(MemoryImageFileTest, HoldsACopyOfTheBytesUnderARandomName) {
    Bytes bytes{0xFF, 0xD8, 0xFF};
    Ref<MemoryImageFile> file = MemoryImageFile::fileWithData(bytes, ImageFormat::Jpeg);
    // Changing the source after creation shows that the file does not share this buffer: its first
    // byte must still read 0xFF.
    bytes[0] = 0;
    ASSERT_TRUE(file);
    EXPECT_EQ(file->getData()[0], 0xFF);
    EXPECT_EQ(file->getFileLength(), 3u);
    EXPECT_EQ(file->getFileType(), ImageFormat::Jpeg);
    EXPECT_FALSE(file->getFileName().empty());
    EXPECT_NE(MemoryImageFile::fileWithData(bytes)->getFileName(), file->getFileName());
}

TEST_F(MemoryImageFileTest, NoBytesMakeNoFile) {
    EXPECT_FALSE(MemoryImageFile::fileWithData({}));
    EXPECT_FALSE(MemoryImageFile::fileWithFile("missing.png"));
    EXPECT_FALSE(MemoryImageFile::fileWithFile(folder.write("package/empty.png", "")));

    Ref<MemoryImageFile> file = MemoryImageFile::fileWithFile(folder.write("package/photo.png", "png"));
    ASSERT_TRUE(file);
    // Empty input has to be refused before any member is overwritten, so the three bytes and the
    // Unknown type both survive.
    EXPECT_FALSE(file->initWithData({}, ImageFormat::Png));
    EXPECT_EQ(file->getFileLength(), 3u) << "a failed set-up leaves what was there";
    EXPECT_EQ(file->getFileType(), ImageFormat::Unknown);
}

}  // namespace

/*
 * Follows the global data model through its life: destroying when there is none, the first
 * creation, a repeated creation and the end.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "core/data/DataModal.h"
#include "tests/support/EngineTest.h"

using namespace morvo;

namespace {

using DataModalLife = support::EngineTest;

TEST_F(DataModalLife, IsMadeOnceWithTheWritableFolderAndGoesOnce) {
    GameGlobal::destoryDataModal();
    EXPECT_EQ(GameGlobal::dataModal, nullptr) << "destroying none does nothing";

    const std::filesystem::path writable = files().getWritablePath();
    // The folder is removed first, so finding it afterwards proves that initDataModal made it.
    std::filesystem::remove_all(writable);
    GameGlobal::initDataModal();
    DataModal* first = GameGlobal::dataModal;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(writable)) << "the data classes write their caches below it";
    // Pictures and animations are loaded again from these caches: nobody but the app may change them.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(writable)) {
        if (!entry.is_directory()) continue;
        const std::filesystem::perms others =
            std::filesystem::perms::group_write | std::filesystem::perms::others_write;
        // The mask keeps just the write bits of group and others. A folder with mode 755 gives
        // none and passes, while 775 leaves the group's bit and fails.
        EXPECT_EQ(entry.status().permissions() & others, std::filesystem::perms::none) << entry.path();
    }

    GameGlobal::initDataModal();
    EXPECT_EQ(GameGlobal::dataModal, first) << "a second start-up keeps the first data model";

    GameGlobal::destoryDataModal();
    EXPECT_EQ(GameGlobal::dataModal, nullptr);
}

}  // namespace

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
    std::filesystem::remove_all(writable);
    GameGlobal::initDataModal();
    DataModal* first = GameGlobal::dataModal;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(writable)) << "the data classes write their caches below it";

    GameGlobal::initDataModal();
    EXPECT_EQ(GameGlobal::dataModal, first) << "a second start-up keeps the first data model";

    GameGlobal::destoryDataModal();
    EXPECT_EQ(GameGlobal::dataModal, nullptr);
}

}  // namespace

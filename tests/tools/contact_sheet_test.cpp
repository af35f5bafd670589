// kelvarin-pic sheet: one PNG with every picture of the game.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/pic/contact_sheet.h"
#include "tools/png/png_io.h"

namespace {

class ContactSheetTest : public GameFixture {};

TEST_F(ContactSheetTest, HoldsEveryPictureDoubled) {
    const TempFolder folder;
    const std::string path = folder.Path("sheet.png");
    std::string error;
    ASSERT_TRUE(WriteContactSheet(path, error)) << error;
    PngPixels sheet;
    ASSERT_TRUE(ReadPng(path, sheet, error)) << error;
    // The panorama doubled is the widest picture; the title doubled the tallest.
    EXPECT_GE(sheet.width, 1280u);
    EXPECT_GE(sheet.height, 480u);
    // The title's top-left corner, doubled, lies under its label.
    bool foundTitleSky = false;
    for (uint32_t y = 0; y < 60 && !foundTitleSky; ++y) {
        const uint8_t* p = &sheet.rgba[(static_cast<size_t>(y) * sheet.width + 14) * 4];
        foundTitleSky = p[2] > 150 && p[2] > p[0] + 40;
    }
    EXPECT_TRUE(foundTitleSky);
}

}  // namespace

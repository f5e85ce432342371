#include <gtest/gtest.h>

#include "platform/Cp437.h"

namespace {

TEST(Cp437, TheFarewellReadsRightInATerminal) {
    EXPECT_EQ(cp437ToUtf8("DANKE F\x9aR IHR INTERESSE"), "DANKE F\xC3\x9CR IHR INTERESSE");
    EXPECT_EQ(cp437ToUtf8("\x84\x94\x81\x8e\x99\x9a\xe1"), "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F");
    EXPECT_EQ(cp437ToUtf8("\xdb\xff"), "\xE2\x96\x88\xC2\xA0");  // full block, no-break space
}

TEST(Cp437, EveryByteGoesThereAndBack) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    EXPECT_EQ(utf8ToCp437(cp437ToUtf8(all)), all);
}

TEST(Cp437, TextThatIsNotUtf8IsTakenAsCp437) {
    EXPECT_EQ(utf8ToCp437("F\x9aR"), "F\x9aR");
    EXPECT_EQ(utf8ToCp437("\xC3"), "\xC3");          // cut short
    EXPECT_EQ(utf8ToCp437("\xC0\xAF"), "\xC0\xAF");  // an overlong form is no character
    EXPECT_EQ(utf8ToCp437("\xE2\x82\xAC"), std::nullopt);  // the euro sign has no byte
}

}  // namespace

// The house door of a town: Lastra, the newspaper woman, the actress and
// the dancer, and nobody anywhere else.
#include "pantra/TownHouseScene.h"

#include "pantra/PantraFixture.h"

namespace {

class TownHouseTest : public PantraFixture {
protected:
    void knock(int town, const std::string& script) {
        state().currentObject = static_cast<uint16_t>(town);
        playScene(platform(), script, [&] { runTownHouseScene(game()); });
    }
};

TEST_F(TownHouseTest, NobodyIsHomeWhereNoErrandLeadsAndTheTownStaysOnTheScreen) {
    const struct {
        int order, orderTown, knockAt;
    } cases[] = {
        {0, kFirstTown, kFirstTown},   // no order open
        {1, kSecondTown, kFirstTown},  // the order names another town
        {5, kSecondTown, kThirdTown},
        {2, 0, kFirstTown},            // an order without a town
    };
    for (const auto& c : cases) {
        state().pantraOrder = static_cast<uint8_t>(c.order);
        state().pantraOrderObject = static_cast<int16_t>(c.orderTown);
        clearPage(game(), 6, kScreenPage);
        knock(c.knockAt, clickOk());
        EXPECT_EQ(game().page(kScreenPage)[199 * kScreenWidth + 319], 6) << "order " << c.order;
        EXPECT_EQ(state().pantraOrder, c.order);
        EXPECT_EQ(state().pantraOrderDone, 0);
    }
}

}  // namespace

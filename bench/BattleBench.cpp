// The field battle without a screen: a whole battle of the finale's size,
// as the simulations of the fairness test fight hundreds of them.
#include <benchmark/benchmark.h>

#include "scenes/combat/FieldBattle.h"

namespace {

void BM_FinaleSizedBattle(benchmark::State& state) {
    uint32_t seed = 1;
    BattleWatcher quiet;
    for (auto _ : state) {
        Battle battle;
        battle.ownReserve = {0, 800, 500, 400, 300, 300};
        battle.enemyReserve = {1300, 40, 40, 40, 40, 40};
        Random random;
        random.seed(seed++);
        RoundEnd end = RoundEnd::Continue;
        while (end == RoundEnd::Continue) end = playBattleRound(battle, random, quiet);
        benchmark::DoNotOptimize(battle.ownCount);
    }
}
BENCHMARK(BM_FinaleSizedBattle);

}  // namespace

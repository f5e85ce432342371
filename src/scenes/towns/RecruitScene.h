// The recruiting office of a town: men of the five fighting troop types,
// paid for as the day's offers ask.
#pragma once

#include <cstdint>
#include <string>

#include "ground/Game.h"

// What the party pays the offer with: the chips, or its count of the goods.
int64_t meansForOffer(const GameState& state, const RecruitOffer& offer);

// How many men the means pay for; none at a price of nothing.
int64_t menAffordable(const GameState& state, const RecruitOffer& offer);

// The office's last line for the troop type: how many men the means pay
// for, or "ALLE" when they pay for more than the town has.
std::string reachLine(const GameState& state, const WorldObject& town, int type);

// Recruits up to amount men of the troop type from town: no more than the
// town has, the means pay for and the party has room for. Returns how many.
int32_t recruitMen(GameState& state, WorldObject& town, int type, int32_t amount);

// The office of currentObject, with the offers in state.recruitOffers.
void runRecruitScene(Game& game);

/*
 * Finds the first row whose text and condition match the command line, prints its lines, then
 * takes its own step or its jump.
 */
#include "game/Rules.hpp"

#include <algorithm>

namespace game {

namespace {

bool matches(const Rule& rule, const Game& game) {
    // Any edition but English reads the Spanish texts; equality is exact and case-sensitive.
    const auto& texts = game.edition == Edition::English ? rule.english : rule.spanish;
    const bool said = std::find(texts.begin(), texts.end(), game.commandLine) != texts.end();
    return said && (rule.when == nullptr || rule.when(game.state));
}

}  // namespace

Outcome applyRules(Game& game, const std::vector<Rule>& rules) {
    const auto row = std::find_if(rules.begin(), rules.end(),
                                  [&](const Rule& rule) { return matches(rule, game); });
    if (row == rules.end()) return {};
    for (const Said& line : row->effect.lines) say(game, line);
    if (row->effect.own != nullptr) return {true, row->effect.own(game)};
    return {true, row->effect.jump};
}

}  // namespace game

// The park: the money the stores want, and the cat in the tree that the dog wants. The
// cat can only be reached with the ladder from the ghetto standing at the tree.
#include <array>

#include "game/places/Places.hpp"

namespace game::places {

namespace {

// The picture for each park state: 0 money and cat, 1 cat, 2 cat and ladder, 3 ladder.
const std::array<const char*, 4> parkPictures{"park.grh", "park2.grh", "park3.grh", "park4.grh"};

template <int value>
bool parkStateIs(const GameState& s) {
    return s.parkState == value;
}

struct ParkEvent {
    Said line;
    float GameState::*item;
    float itemValue;
    int drawStep;
};

// The events that move the park on, by the park state each leads to.
// clang-format off
const std::array<ParkEvent, 3> parkEvents{{
    {{"YOU TOOK THE MONEY.", "USTED SE TOMO EL DINERO."}, &GameState::money, 1, 10515},
    {{"YOU PUT THE LADDER NEXT TO THE TREE.", "QUE LA ESCALERA APOYADA CONTRA EL ARBOL."}, &GameState::ladder, 2, 10615},
    {{"YOU CLIMBED THE LADDER AND TOOK THE CAT", "SUBIAS LA ESCALERA Y SE LLEVO EL GATO"}, &GameState::cat, 1, 10715},
}};
// clang-format on

// The line, the item, the park state, then the new picture over the old one; the
// description is not printed again.
template <int newParkState>
std::optional<Step> parkEvent(Game& game) {
    const ParkEvent& event = parkEvents[newParkState - 1];
    say(game, event.line);
    game.state.*event.item = event.itemValue;
    game.state.parkState = newParkState;
    showScene(game, parkPictures[newParkState], event.drawStep);
    return prompt(Step::Park);
}

// clang-format off
const Place place{
    .entry = Step::Park,
    .pictures = {
        {parkStateIs<0>, parkPictures[0]},
        {parkStateIs<1>, parkPictures[1]},
        {parkStateIs<2>, parkPictures[2]},
        {parkStateIs<3>, parkPictures[3]},
    },
    .description = {
        {nullptr, {"THIS IS THE PARK. THE ROAD CONTINUES NORTH.", "ESTE ES EL PARQUE. EL CAMINO CONDUCE NORTE."}},
        {parkStateIs<0>, {"THERE'S MONEY ON THE GROUND AND A CAT IN THE TREE.", "HAY DINERO EN EL SUELO Y UN GATO EN EL ARBOL."}},
        {parkStateIs<1>, {"THERE IS A CAT IN THE TREE.", "HAY UN GATO EN EL ARBOL."}},
        {parkStateIs<2>, {"THERE IS A CAT IN THE TREE. A LADDER IS HERE.", "HAY UN GATO EN EL ARBOL. LA ESCALERA ES AQUI."}},
        {parkStateIs<3>, {"THERE IS A LADDER NEXT TO THE TREE.", "HAY UNA ESCALERA SE MANTINE A FLOTE A LADO DEL ARBOL."}},
    },
    .rules = {
        /*  1 */ {{"TAKE MONEY"}, {"TOMAR DINERO"}, parkStateIs<0>, runs(parkEvent<1>)},
        /*  2 */ {{"USE LADDER"}, {"USAR ESCALERA"}, [](const GameState& s) { return s.ladder == 1; }, runs(parkEvent<2>)},
        /*  3 */ {{"USE SAW"}, {"USAR SIERRA"}, [](const GameState& s) { return s.buzzsaw == 1; },
                  says({"THE TREE IS TOO THICK FOR THE BUZZSAW", "EL ARBOL ES DEMASIADO GRUESO PARA LA SIERRA"})},
        /*  4 */ {{"TAKE CAT"}, {"TOMAR GATO"}, parkStateIs<2>, runs(parkEvent<3>)},
        /*  5 */ {{"TAKE CAT"}, {"TOMAR GATO"}, [](const GameState& s) { return s.parkState < 2; },
                  says({"YOU CAN'T REACH THE CAT", "USTED NO PUEDE LLEGAR AL GATO"})},
        /*  6 */ {{"TAKE LADDER"}, {"TOMAR ESCALERA"}, [](const GameState& s) { return s.parkState > 1; },
                  says({"YOU DON'T NEED THE LADDER ANYMORE", "NO LO NECESITA MAS"})},
        /*  7 */ {{"LOOK TREE"}, {"MIRAR ARBOL"}, nullptr, says({"THE TREE IS AN IDIOT", "EL ARBOL ES UNA ESTUPIDEZ"})},
        /*  8 */ {{"N", "NORTH"}, {"N", "NORTE"}, nullptr, goTo(Step::Crossroads)},
        /*  9 */ {{"LOOK"}, {"MIRAR"}, nullptr, goTo(look(Step::Park))},
        /* 10 */ {{"LOOK MONEY"}, {"MIRAR DINERO"}, [](const GameState& s) { return s.money == 0; },
                  says({"A BIT OF MONEY.", "UN POCO DE DINERO"})},
        /* 11 */ {{"LOOK LADDER"}, {"MIRAR ESCALERA"}, [](const GameState& s) { return s.ladder == 2; },
                  says({"IT'S BIG.", "ES GRANDE"})},
        /* 12 */ {{"LOOK CAT"}, {"MIRAR GATO"}, [](const GameState& s) { return s.cat == 0; },
                  says({"HOW HANDSOME!", "QUE LINDO!"})},
        /* 13 */ {{"KILL CAT"}, {"MATAR GATO"}, [](const GameState& s) { return s.cat == 0; }, goTo(Step::CrimeNotTolerated)},
    },
    .rowTestBeforeDescription = false,
};
// clang-format on

}  // namespace

const Place& park() {
    return place;
}

}  // namespace game::places

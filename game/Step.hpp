// The script's step numbers that control jumps to. A jump never returns: every routine runs
// until it jumps and hands back the step it jumps to.
#pragma once

namespace game {

enum class Step : int {
    ProgramEnd = 0,  // the console's end step
    Title = 5,
    TitleRestart = 10,  // "RESTART": everything from the new screen image on
    Backyard = 1000,
    BackyardChapter4 = 1660,  // the dog's chapter-4 step, also reached by "CIERVO"
    House = 2000,
    TvScene = 3000,
    FrontOfHouse = 4000,
    TownSquare = 5000,
    RuinedSquare = 5500,
    HamStore = 6000,
    GeneralStore = 7000,
    Ghetto = 8000,
    Crossroads = 9000,
    Park = 10000,
    OutsideSchool = 11000,
    Classroom = 12000,
    PowerPlant = 13000,
    DoorKeypad = 13500,
    InsidePlant = 14000,
    Shed = 15000,
    Ending = 16000,
    GameOver = 20000,
    // The death screens.
    RadioSong = 25000,
    BumCounterattack = 26000,
    CrimeNotTolerated = 27000,
    CityBlownUp = 28000,
    GiantHam = 29000,
    DogsRevenge = 30000,
    EyesOnFire = 31000,
    SelfExploded = 32000,
    GiantRock = 33000,
    SwedishCurse = 34000,
    Kidnapped = 34500,
};

constexpr int number(Step step) {
    return static_cast<int>(step);
}
constexpr Step operator+(Step step, int offset) {
    return static_cast<Step>(number(step) + offset);
}

// A screen that begins at step S draws its picture at S+30 and puts the cursor at the text
// area at S+40. A place that begins at step P has its "LOOK" re-entry at P+65 and its prompt
// at P+80.
constexpr int drawOffset = 30;
constexpr int cursorOffset = 40;
constexpr int lookOffset = 65;
constexpr int promptOffset = 80;
constexpr Step look(Step place) {
    return place + lookOffset;
}
constexpr Step prompt(Step place) {
    return place + promptOffset;
}

}  // namespace game

/*
 * Plays the death screens from a table keyed by step. Each screen shows its picture, says its
 * lines, waits for Enter and names the step that follows. That step is the game-over prompt,
 * except in the kidnapping chain of three screens. The radio death first sings one line thirty
 * thousand times. The game-over prompt ends the program on QUIT or DEJAR and otherwise goes back
 * to the title.
 */
#include "game/Deaths.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace game {

namespace {

// One death screen: the step that shows it, its picture file, its lines as Said pairs said in
// order, and the step run after Enter.
struct DeathScreenData {
    Step step;
    const char* picture;
    std::vector<Said> lines;
    Step next;
};

// clang-format off
const std::array<DeathScreenData, 13> screens{{
    {Step::RadioSong, "dead5.grh", {{"YOUR HEAD EXPLODED!", "SU CABEZA EXPLOTADO!"}}, Step::GameOver},
    {Step::BumCounterattack, "dead9.grh",
     {{"THE BUM COUNTERATTACKS AND EATS YOUR ARM.", "EL VAGABUNDO CONTRAATAQUES Y SE COME EL BRAZO."}}, Step::GameOver},
    {Step::CrimeNotTolerated, "dead2.grh",
     {{"CRIME IS NOT TOLERATED. ANY LAST WORDS?", "CRIMEN ES INTOLERABLE. ALGUNA ULTIMA PALABRA?"}}, Step::GameOver},
    {Step::CityBlownUp, "dead1.grh", {{"OOPS. YOU BLEW UP THE CITY.", "OOPS. USTED VOLARON LA CUIDAD."}}, Step::GameOver},
    {Step::GiantHam, "dead7.grh",
     {{"AGAINST ALL ODDS YOU GUESSED THE NUMBER. THE ", "CONTRA VIENTO Y MARERA LO ADIVINADO EL NUMBER. LOS "},
      {"GODS OF PROBABILITY BALANCE OUT THE UNIVERSE BY", "DIOSES DE LA IMPROBABILIDAD LLEVAR EL UNIVERSO"},
      {"DROPPING A GIANT HAM ON YOU.", "DEJANDO CAER UNA JAMON DE TI."}}, Step::GameOver},
    {Step::DogsRevenge, "dead3.grh",
     {{"YOU WILL PAY FOR YOUR TRANSGRESSIONS AGAINST", "USTED DEBERA PAGAR POR NUESTRAS TRANSGRESIONES"},
      {"THE DOG.", "CONTRA EL DUZEZ."}}, Step::GameOver},
    {Step::EyesOnFire, "dead4.grh",
     {{"YOUR EYES HAVE CAUGHT ON FIRE.", "TUS OJOS TIENEN ATRAPADOS EN EL FUEGO."}}, Step::GameOver},
    {Step::SelfExploded, "dead8.grh", {{"YOU HAVE EXPLODED.", "USTED EXPLOTADO."}}, Step::GameOver},
    {Step::GiantRock, "dead6.grh",
     {{"YOU ARE SMASHED BY A GIANT ROCK.", "USTED HA SIDO APLASTADO POR UNA ROCK GIGANTE."}}, Step::GameOver},
    {Step::SwedishCurse, "dead13.grh",
     {{"THE CURSE OF THE SWEDISH RIPS THE FLESH FROM", "LA MALDICION DE LOS SUECOS ARRANCA LA CARNE DE"},
      {"YOUR BONES.", "SUS HUESOS."}}, Step::GameOver},
    {Step::Kidnapped, "dead10.grh", {{"YOU HAVE BEEN KIDNAPPED!", "USTED ES SECUESTRADA!"}}, Step::Kidnapped + 100},
    {Step::Kidnapped + 100, "dead11.grh",
     {{"YOU ARE THEN SOLD INTO PROSTITUTION.", "USTED SE VENDEN A LA PROSTITUCION."}}, Step::Kidnapped + 200},
    {Step::Kidnapped + 200, "dead12.grh",
     {{"ON THE JOB, YOU MEET YOUR TRUE LOVE, AND YOU", "EN EL TRABAJO, QUE ENCUENTRE SU AMOR"},
      {"MARRY HER. BUT THEN, SHE DIES OF SUPER GONORRHEA.", "VERDADERO, Y SE CASAN. PERO ENTONCES"},
      {nullptr, "ELLA MUERE DE GONORREA ESTUPENDO."}}, Step::GameOver},
}};
// clang-format on

const Said pleasePressEnter{"PLEASE PRESS ENTER TO CONTINUE.",
                            "POR FAVOR PRESIONE ENTRAR PARA CONTINUAR."};

constexpr int songLength = 30000;
const char* const songLine = "GUANTANAMERA GUAJIRA GUANTANAMERA";

const DeathScreenData* findScreen(Step step) {
    const auto found = std::find_if(screens.begin(), screens.end(),
                                    [step](const DeathScreenData& d) { return d.step == step; });
    // A null result means the step is not a death screen; isDeathScreen tests exactly this.
    return found == screens.end() ? nullptr : &*found;
}

// Sung from wherever the ham store left the cursor, as fast as the console draws, and
// scrolling the store's picture away with the rest of the view.
void singRadioSong(Game& game) {
    // The whole view scrolls while the song is sung, and only the text area scrolls after it,
    // before the death picture is shown.
    scrollWholeView(game);
    // The counter lives in game.state rather than in a local, so it stays at songLength + 1 once
    // the song is done.
    for (game.state.songCounter = 1; game.state.songCounter <= songLength;
         game.state.songCounter += 1) {
        game.console.fitText(songLine);
        game.console.printText(songLine, false);
        game.console.nextZone();
    }
    scrollTextArea(game);
}

}  // namespace

bool isDeathScreen(Step step) {
    return findScreen(step) != nullptr;
}

Step deathScreen(Game& game, Step step) {
    // The step must be a death screen, because findScreen returns null otherwise and the result is
    // dereferenced at once. run checks isDeathScreen before calling.
    const DeathScreenData& screen = *findScreen(step);
    if (step == Step::RadioSong) singRadioSong(game);
    // number(step) is passed along with the picture; in the kidnapping chain it is Kidnapped's
    // number plus 100 or 200.
    showScreen(game, screen.picture, number(step));
    for (const Said& line : screen.lines) say(game, line);
    say(game, pleasePressEnter);
    ask(game);
    return screen.next;
}

Step GameOver(Game& game) {
    clearScreen(game);
    // The image handle is kept as a float in state.scratch and drawn at once.
    game.state.scratch = static_cast<float>(game.console.loadImage("gameover2.grh"));
    drawPicture(game, game.state.scratch, number(Step::GameOver) + drawOffset);
    putCursorAtTextArea(game, number(Step::GameOver) + cursorOffset);
    say(game, {"THE GAME HAS TERMINATED.", "EL JUEGO HA TERMINADO."});
    say(game, {"PRESS ENTER TO CONTINUE, OR TYPE 'QUIT'",
               "PRESIONE ENTRAR PARA CONTINUAR, O ESCRIBA 'DEJAR'"});
    say(game, {"TO EXIT.", "PARA SALIR"});
    ask(game);
    // The command is upper-cased before comparing, so quit in any case ends the program; the words
    // of both languages are accepted in either edition.
    upperCaseCommand(game);
    if (game.commandLine == "DEJAR" || game.commandLine == "QUIT") return Step::ProgramEnd;
    return Step::Title;
}

}  // namespace game

// The classroom: the camera on the teacher's desk, and the teacher, who trades a math book
// for the photo of Ziro that the camera takes in the backyard.
#include "game/places/Places.hpp"

namespace game::places {

namespace {

// Inputs for the shared takes template: the message, the field that taking sets, the picture of
// the empty desk, its draw step, and the step to return to.
constexpr Take cameraTaken{{"YOU TOOK THE CAMERA", "USTED TOMO LA CAMARA"},
                           &GameState::camera,
                           "insideschool2.grh",
                           12530,
                           Step::Classroom};

// The trade needs only the photo: the book is given whatever was had before.
std::optional<Step> tradePhoto(Game& game) {
    // Reached only while photo is 1, and photo goes to 2 here, so the trade can happen once.
    // mathBook is set to 1 even if it was already 2.
    say(game, {"YOU GAVE THE PHOTO OF ZIRO TO THE TEACHER. SHE",
               "LE DIO EL FOTO DE ZIRO A LA PROFESORA. ELLA LA"});
    say(game, {"GIVES YOU A MATH BOOK.", "DIO UN LIBRO DE MATEMATICAS"});
    game.state.mathBook = 1;
    game.state.photo = 2;
    return prompt(Step::Classroom);
}

// The camera counts as on the desk only at 0. Both 1 (held) and 2 (spent in the backyard) show the
// empty-desk picture and hide the camera's description line and the LOOK CAMERA answer.
bool cameraOnDesk(const GameState& s) {
    return s.camera == 0;
}

// Both the woman and the teacher phrasings share this answer, as several pairs of rules below do.
const Said crush{"'I HAVE A CRUSH ON ZIRO'", "'ME GUSTA ZIRO MUCHO'"};
// Answer to TAKE BOOK and TAKE BOOKS alike. No rule here ever hands out a book except the photo
// trade.
const Said notAStudent{"'YOU CAN'T TAKE THAT! YOU AREN'T A STUDENT.'",
                       "'USTED NO PUEDE TOMAR! USTED NO ES UN ESTUDIANTE.'"};
// Shared by LOOK WOMAN and LOOK TEACHER.
const Said veryHot{"SHE IS VERY HOT", "ELLA ES MUY CALIENTE"};
// Shared by looking at the portrait and at the picture.
const Said itsZiro{"IT'S ZIRO", "ES ZIRO"};
// Shared by taking the portrait and taking the picture.
const Said itsMine{"'YOU CAN'T TAKE THAT, IT'S MINE'", "'USTED NO PUEDE TENER, YO LO QUIERO'"};

// clang-format off
const Place place{
    .entry = Step::Classroom,
    .pictures = {
        {cameraOnDesk, "insideschool.grh"},
        {[](const GameState& s) { return s.camera > 0; }, "insideschool2.grh"},
    },
    .description = {
        {nullptr, {"YOU ARE IN THE CLASSROOM. THERE IS A TEACHER HERE.", "SE ENCUENTRA EN EL AULA. HAY UNA PROFESORA AQUI."}},
        {nullptr, {"THERE ARE MANY MATH BOOKS ON THE SHELF. THERE IS", "EXISTEN LIBROS DE TEXTO EN EL ESTANTE. HAY UN"}},
        {nullptr, {"A PORTRAIT ON THE DESK. THE EXIT IS NORTH", "RETRATO EN LA OFICINIA. LA SALIDA ES EL NORTE."}},
        {cameraOnDesk, {"THERE IS A CAMERA HERE.", "HAY UNA CAMARA AQUI."}},
    },
    .rules = {
        /*  1 */ {{"TAKE CAMERA"}, {"TOMAR CAMARA"}, cameraOnDesk, runs(takes<cameraTaken>)},
        /*  2 */ {{"TAKE CAMERA"}, {"TOMAR CAMARA"}, [](const GameState& s) { return s.camera > 0; },
                  says({"YOU TOOK THE CAMERA", "USTED YA TIENE LA CAMARA"})},
        /*  3 */ {{"TALK WOMAN"}, {"HABLAR MUJER"}, nullptr, says(crush)},
        /*  4 */ {{"TAKE BOOK"}, {"TOMAR LIBRO"}, nullptr, says(notAStudent)},
        /*  5 */ {{"TAKE BOOKS"}, {"TOMAR LIBROS"}, nullptr, says(notAStudent)},
        /*  6 */ {{"TALK TEACHER"}, {"HABLAR PROFESORA"}, nullptr, says(crush)},
        /*  7 */ {{"LOOK WOMAN"}, {"MIRAR MUJER"}, nullptr, says(veryHot)},
        /*  8 */ {{"LOOK TEACHER"}, {"MIRAR PROFESORA"}, nullptr, says(veryHot)},
        /*  9 */ {{"GIVE PHOTO"}, {"DAR FOTO"}, [](const GameState& s) { return s.photo == 1; }, runs(tradePhoto)},
        /* 10 */ {{"LOOK CAMERA"}, {"MIRAR CAMARA"}, cameraOnDesk, says({"IT COULD BE NEWER", "SE DEBE MEJORAR LA"})},
        /* 11 */ {{"LOOK PORTRAIT"}, {"MIRAR RETRATO"}, nullptr, says(itsZiro)},
        /* 12 */ {{"LOOK PICTURE"}, {"MIRAR IMAGEN"}, nullptr, says(itsZiro)},
        /* 13 */ {{"TAKE PORTRAIT"}, {"TOMAR RETRATO"}, nullptr, says(itsMine)},
        /* 14 */ {{"TAKE PICTURE"}, {"TOMAR IMAGEN"}, nullptr, says(itsMine)},
        /* 15 */ {{"N", "NORTH"}, {"N", "NORTE"}, nullptr, goTo(Step::OutsideSchool)},
        /* 16 */ {{"KILL WOMAN", "FIGHT WOMAN", "KILL TEACHER", "FIGHT TEACHER"},
                  {"MATAR MUJER", "ATACAR MUJER", "MATAR PROFESORA", "ATACAR PROFESORA"}, nullptr, goTo(Step::CrimeNotTolerated)},
        /* 17 */ {{"LOOK"}, {"MIRAR"}, nullptr, goTo(look(Step::Classroom))},
    },
};
// clang-format on

}  // namespace

// Returns the file's single static Place.
const Place& classroom() {
    return place;
}

}  // namespace game::places

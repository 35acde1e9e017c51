/*
 * Gives the shared Tutorial player the content of the night film: the spoken lines, the contact
 * card and a FilmScript of settings and callbacks. build adds the doorman, his Z, the doctor and
 * the card, off stage or hidden; step then shows, moves and hides them by step number. The two are
 * tied by node names alone: step finds by path, such as Logos/Human/Face, what build added. No
 * callback here checks what came before, so the picture at step 7 rests on steps 2 to 5 having
 * run.
 */
#include "game/nightmare/Tutorial_Nightmare.hpp"

#include "engine/core/SceneTree.hpp"
#include "engine/core/Tween.hpp"
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/AudioPlayer.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/art/NightPictureNames.hpp"
#include "game/art/PictureNames.hpp"
#include "game/screens/FilmLook.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/state/Global.hpp"

namespace game {

namespace pics = art::pictures;

// The order is the film's order: step passes its own number as the line number, so a line put in
// the middle would move the later texts away from the picture changes, which sit at fixed step
// numbers.
const std::array<Texts, 8> NIGHT_FILM_LINES{{
    {"The Department of Doppelganger Defence presents: a film for the mental health of building staff.",
     "El Departamento de Defensa contra Doppelgangers presenta: una película por la salud mental del "
     "personal "
     "de edificios.",
     "替身防卫局出品：关爱大楼工作人员心理健康的影片。"},
    {"Hello!\nThe D.D.D. cares about your mental health.",
     "¡Hola!\nEl D.D.D. se preocupa por tu salud mental.", "你好！\nD.D.D.关心你的心理健康。"},
    {"Doormen often suffer recurring nightmares from the weight of their work.",
     "Los porteros suelen sufrir pesadillas recurrentes por el peso de su trabajo.",
     "门卫常因工作的重担而反复做噩梦。"},
    {"If that is you, use the service of our psychology department.",
     "Si es tu caso, usa el servicio de nuestro departamento de psicología.",
     "如果你也是这样，请使用我们心理部门的服务。"},
    {"Our medical staff will help you cope with the nightmare.",
     "Nuestro personal médico te ayudará a sobrellevar la pesadilla.", "我们的医护人员会帮助你应对噩梦。"},
    {"A good night's sleep matters for your work.", "Dormir bien es importante para tu trabajo.",
     "睡个好觉对你的工作很重要。"},
    {"Henry, our star employee, recommends the service.",
     "Henry, nuestro empleado estrella, recomienda el servicio.", "我们的明星员工亨利推荐这项服务。"},
    {"He uses it all the time, even though his nightmares have never stopped.",
     "Lo usa todo el tiempo, aunque sus pesadillas nunca han parado.",
     "他一直在使用，尽管他的噩梦从未停止。"},
}};

// The header does not declare this constant or CONTACT_LINES extern, so both stay local to this
// file.
const Texts CONTACT_TITLE{"Psychology Department", "Departamento de Psicología", "心理部门"};
const Texts CONTACT_LINES{
    "Department of Doppelganger Defence\nOpen day and night\nAsk at your building's desk",
    "Departamento de Defensa contra Doppelgangers\nAbierto día y noche\nPregunta en la "
    "recepción de tu edificio",
    "替身防卫局\n日夜开放\n请向你所在大楼的前台咨询"};

// Only the typing part is stretched for Chinese, not the base: a line typed in 2 s waits 3.6 s
// plus TIME_BETWEEN_TEXT there, and 2 s plus TIME_BETWEEN_TEXT in the other languages.
double night_film_pause(int language, double typing) {
    return (language == CHINESE_VALUE ? 1.8 * typing : typing) + Tutorial::TIME_BETWEEN_TEXT;
}

namespace {

using engine::Vec2;

// Where the doorman and the doctor wait before they walk in.
constexpr Vec2 OFF_STAGE{-300, 560};

// The picture is a child of the figure, so moving the figure carries it along with whatever else
// is hung on it, such as the doorman's face. The returned reference serves for adding such parts.
engine::Node2D& standing(engine::Node2D& logos, const std::string& name, std::string_view picture) {
    auto& f = logos.add<engine::Node2D>(name);
    f.position = OFF_STAGE;
    f.add<engine::Sprite>("Picture", std::string(picture)).position = {0, 20};
    return f;
}

// Frame numbers start at 1: a count of 3 gives frames 1, 2 and 3, and a count of 0 gives an empty
// list.
std::vector<std::string> frames(std::string_view name, int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back(pics::frame(name, i));
    return out;
}

void build(Tutorial& film, engine::Node2D& logos) {
    auto& human = standing(logos, "Human", pics::NIGHT_FILM_HUMAN);
    auto& face = human.add<engine::AnimatedSprite>("Face");
    face.position = {0, -150};
    face.add_animation("Happy",
                       {frames(pics::NIGHT_FILM_FACE_HAPPY, pics::NIGHT_FILM_FACE_FRAMES), 1.5, true});
    face.add_animation("Sad", {frames(pics::NIGHT_FILM_FACE_SAD, pics::NIGHT_FILM_FACE_FRAMES), 2.0, true});
    // No animation plays until step 1 starts Happy, so the face gets a still picture here.
    face.texture = pics::frame(pics::NIGHT_FILM_FACE_HAPPY, 1);
    auto& z = logos.add<engine::AnimatedSprite>("Z");
    // The Z hangs on logos, not on the doorman, so it does not walk in with him; its place is
    // worked out from the end of his walk.
    z.position = film::HUMAN_PLACE + Vec2{230, -330};
    z.add_animation("IDLE", {frames(pics::NIGHT_FILM_Z, pics::NIGHT_FILM_Z_FRAMES), 3.0, true});
    z.visible = false;
    standing(logos, "Dr", pics::NIGHT_FILM_DOCTOR);
    film::add_henry(logos);

    // The contact card stands where the day film shows its eyes.
    auto& contact = film.add<engine::Node2D>("Contact");
    contact.visible = false;
    contact.z_index = 30;
    contact.position = {960, 520};
    contact.add<engine::Sprite>("Card", std::string(pics::NIGHT_FILM_CONTACT));
    auto& title = contact.add<engine::Label>("Title");
    title.position = {-160, -180};
    title.size = {720, 150};
    title.style.size = 48;
    // Bottom alignment keeps a one-line title close to the lines under it.
    title.style.valign = engine::VAlign::Bottom;
    title.style.color = film::FILM_INK;
    auto& lines = contact.add<engine::Label>("Lines");
    lines.position = {-160, 10};
    lines.size = {720, 260};
    lines.style.size = 32;
    lines.style.color = film::FILM_INK;
}

// The figure walks to its place, then rises a little.
void walk_in(Tutorial& film, engine::Node2D& figure) {
    auto tw = film.tween();
    tw->tween_property(figure, "position", film::HUMAN_PLACE, Tutorial::LOGO_TWEEN_TIME);
    tw->tween_property(figure, "position", film::HUMAN_PLACE - Vec2{0, 100}, Tutorial::LOGO_TWEEN_TIME / 2);
}

void step(Tutorial& film, int n) {
    auto& face = film.get<engine::AnimatedSprite>("Logos/Human/Face");
    if (n >= 0 && n <= 8 && n != 1) film.line(NIGHT_FILM_LINES, n == 0 ? 1 : n);
    // The voice goes on through steps 9 and 10, which have no line.
    if (n >= 2 && n <= 10) film._voice();
    switch (n) {
        case 0:
            film._play_sfx(Tutorial::SFX_DDD_VOICE);
            break;
        case 1:
            film.blank_line();
            film.get<engine::Node2D>("DDD").visible = false;
            face.play("Happy");
            // build leaves the card's labels empty; they are filled here, in the language set when
            // step 1 runs.
            film.get<engine::Label>("Contact/Title").text = CONTACT_TITLE.in(film.global().language);
            film.get<engine::Label>("Contact/Lines").text = CONTACT_LINES.in(film.global().language);
            // The card is no shock: it shows whatever the trypophobia and flashing-light options say.
            film.show_shock(true);
            break;
        case 2:
            film.get<engine::AudioPlayer>("Music").play();
            walk_in(film, film.picture("Human"));
            break;
        case 3: {
            face.play("Sad");
            auto& z = film.get<engine::AnimatedSprite>("Logos/Z");
            z.visible = true;
            z.play("IDLE");
            break;
        }
        case 5:
            // The doctor walks to the very place where the doorman stands, so the doorman and his
            // Z are hidden first.
            film.picture("Z").visible = false;
            film.picture("Human").visible = false;
            walk_in(film, film.picture("Dr"));
            break;
        case 7:
            film.picture("Dr").visible = false;
            film.picture("Henry").visible = true;
            break;
        default:
            // Steps 4, 6 and 8 come here too, so closing_step receives numbers from the middle of
            // the film as well as those after the last line.
            film.closing_step(n);
            break;
    }
}

}  // namespace

// The header's extern declaration gives this constant external linkage, which the scene
// registration relies on; without it a const at namespace scope would be local to this file.
const FilmScript NIGHT_FILM{
    .node_name = "Tutorial_Nightmare",
    .office_scene = scene_number::NIGHT_OFFICE,
    .end_step = 11,
    .text_panel_until = 9,
    .music = sound_names::MUSIC_NIGHT_FILM.data(),
    .shock = "Contact",
    .build = build,
    .step = step,
    .pause = [](const Tutorial&, int language, double typing) { return night_film_pause(language, typing); },
};

}  // namespace game

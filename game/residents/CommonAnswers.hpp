// The desk answers most residents give in the same words: the greeting, the papers seen as fine,
// the photos to compare, the list that must be wrong, the door asked for, and the visible
// doppelgangers' usual excuses for papers they cannot show.
#pragma once

#include <string>
#include <vector>

#include "game/art/PictureNames.hpp"
#include "game/residents/ResidentLines.hpp"
#include "game/residents/ResidentUnit.hpp"

namespace game {

inline Lines3 good_afternoon() { return {{"Good afternoon."}, {"Buenas tardes."}, {"下午好。"}}; }

inline Lines3 id_seen_fine() {
    return {{"My ID?", "I don't see anything wrong with it."},
            {"¿Mi identificación?", "No veo nada malo en ella."},
            {"我的身份证？", "我看不出它有什么问题。"}};
}
inline Lines3 entry_seen_fine() {
    return {{"My entry request?", "I think everything is fine with it."},
            {"¿Mi solicitud de ingreso?", "Creo que todo está bien con ella."},
            {"我的入场请求？", "我觉得它一切都好。"}};
}
inline Lines3 appearance_in_order() {
    return {{"What's wrong with my appearance?", "Everything is in order with it."},
            {"¿Qué tiene de malo mi apariencia?", "Todo está en orden con ella."},
            {"我的外貌有什么问题吗？", "它一切正常。"}};
}
inline Lines3 compare_photos() {
    return {{"What's wrong with my appearance?",
             "Look carefully at the photos on my papers and compare them well with me."},
            {"¿Qué tiene de malo mi apariencia?",
             "Mire con atención las fotos de mis papeles y compárelas bien conmigo."},
            {"我的外貌有什么问题吗？", "仔细看看我证件上的照片，好好和我比一比。"}};
}
inline Lines3 list_must_be_wrong() {
    return {{"Am I not on today's list?", "I think there's an error, I should be on it.",
             "Could you look at the list again?"},
            {"¿No estoy en la lista de hoy?", "Creo que hay un error, debería estar en ella.",
             "¿Podría revisar la lista otra vez?"},
            {"我不在今天的名单上吗？", "我觉得是弄错了，我应该在名单上。", "你能再看一遍名单吗？"}};
}
inline Lines3 forgot_id() {
    return {{"Oh yes, sorry, I forgot to show you my ID."},
            {"Ah sí, perdón, olvidé mostrarle mi identificación."},
            {"啊对，抱歉，我忘了给你看我的身份证。"}};
}
inline Lines3 forgot_entry_here_it_is() {
    return {{"Sorry, I forgot to show you my entry request, here it is."},
            {"Perdón, olvidé mostrarle mi solicitud de ingreso, aquí está."},
            {"抱歉，我忘了给你看我的入场请求，给你。"}};
}
inline Lines3 in_order_open_door() {
    return {{"Is everything in order?", "Can you open the door for me?"},
            {"¿Está todo en orden?", "¿Me puede abrir la puerta?"},
            {"一切都没问题吧？", "可以给我开门吗？"}};
}

// The four answer tables of the desk, in the three languages.
inline void give_answers(ResidentUnit& u, const Lines3& id, const Lines3& appearance, const Lines3& entry,
                         const Lines3& today) {
    u.answers_english = {{"id_ok", id.en},
                         {"appearance_ok", appearance.en},
                         {"entry_request_ok", entry.en},
                         {"today_list_ok", today.en}};
    u.answers_spanish = {{"id_ok", id.es},
                         {"appearance_ok", appearance.es},
                         {"entry_request_ok", entry.es},
                         {"today_list_ok", today.es}};
    u.answers_chinese = {{"id_ok", id.zh},
                         {"appearance_ok", appearance.zh},
                         {"entry_request_ok", entry.zh},
                         {"today_list_ok", today.zh}};
}

// The whole desk in the common words: the greeting, the repeat, the door asked for, the apologies
// for a paper forgotten, and the four answers seen as fine.
inline void plain_desk_lines(ResidentUnit& u) {
    u.hello = good_afternoon();
    u.repeat_answer = already_answered();
    u.all_in_order = in_order_open_door();
    u.id_apology = forgot_id();
    u.entry_apology = forgot_entry_here_it_is();
    give_answers(u, id_seen_fine(), compare_photos(), entry_seen_fine(), list_must_be_wrong());
}

// The visible doppelgangers' excuses for a withheld paper.
inline Lines3 id_lost() {
    return {{"My ID?", "I lost it."}, {"¿Mi identificación?", "La perdí."}, {"我的身份证？", "我弄丢了。"}};
}
inline Lines3 what_is_an_id() {
    return {{"My ID?", "What is that?"}, {"¿Mi identificación?", "¿Qué es eso?"}, {"身份证是什么？"}};
}
inline Lines3 what_is_an_entry_request() {
    return {{"My entry request?", "What is an entry request?"},
            {"¿Mi solicitud de ingreso?", "¿Qué es una solicitud de ingreso?"},
            {"入场请求是什么？"}};
}
// "We are neighbours": no entry request needed to get home.
inline Lines3 neighbours_need_no_request() {
    return {{"Is the entry request necessary?", "We are neighbours, you know me.",
             "I don't need an entry request to get into my home."},
            {"¿Es necesaria la solicitud de ingreso?", "Somos vecinos, usted me conoce.",
             "No necesito una solicitud de ingreso para entrar a mi casa."},
            {"入场请求是必须的吗？", "我们是邻居，你认识我的。", "我回自己家不需要入场请求。"}};
}

// Both papers show the empty photo slot in place of a photo.
inline PhotoPair empty_photos() {
    return {std::string(art::pictures::EMPTY_PHOTO), std::string(art::pictures::EMPTY_PHOTO)};
}

// A cluster of extra eyes under `group`, named third_Eye2, third_Eye3 ...: its picture parts, and
// the face changes that show the cluster and start each eye "Moving", `stagger` seconds apart.
struct EyeCluster {
    std::vector<art::ExtraPart> parts;
    std::vector<FaceOp> face;
    std::vector<std::string> eyes;  // the eyes' node paths, for their sway players
};
inline EyeCluster eye_cluster(const std::string& group, const std::vector<engine::Vec2>& at, double size,
                              double stagger = 0) {
    EyeCluster c;
    c.parts.push_back(art::monster(group, art::PartKind::Group));
    c.face.push_back(show(group));
    for (size_t i = 0; i < at.size(); ++i) {
        const std::string eye = group + "/third_Eye" + std::to_string(i + 2);
        art::ExtraPart p = art::monster(eye, art::PartKind::ExtraEye, at[i], size);
        p.visible = true;
        c.parts.push_back(p);
        const double when = stagger * static_cast<double>(i + 1);
        c.face.push_back(later(play(eye, "Moving"), when));
        c.face.push_back(later(play(eye + "/Animation", "Moving"), when));
        c.eyes.push_back(eye);
    }
    return c;
}

}  // namespace game

// What the day and the night visitor fixtures share: voice clips of a known length, scripted
// draws, the office's spawn under Characters at the start point, the walk to the window and the
// questioning of a checklist.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Sound.hpp"
#include "game/residents/ResidentVisitor.hpp"
#include "tests/support/GameFixture.hpp"

namespace testing_support {

inline constexpr engine::Vec2 START_POINT{100, 280};

class ResidentVisitorFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Voice clips of a known length, so the chain of clips can be timed.
        auto clip = std::make_shared<engine::SoundBuffer>();
        clip->samples.assign(static_cast<size_t>(engine::SAMPLE_RATE * CLIP), 0);
        clip_ = clip;
    }

    // Like script_draws, from a list kept in a table of cases.
    void draw(const std::vector<int>& draws) {
        script->insert(script->end(), draws.begin(), draws.end());
        tree->set_random_factory([s = script] { return std::make_unique<engine::ScriptedRandom>(s); });
    }
    // Voice slots 1..4 of `voice` (a sound_names function) play the known clip.
    template <class VoiceName>
    void put_voices(VoiceName voice, const std::string& speaker) {
        for (int i = 1; i <= 4; ++i) sounds.put(voice(speaker, i), clip_);
    }
    // The office's spawn: the scene under `characters` (its entering step runs), the doppelganger
    // if asked, then the start point.
    template <class V>
    V& place(engine::Node& characters, std::unique_ptr<V> visitor, bool doppel) {
        auto& v = dynamic_cast<V&>(characters.add_child(std::move(visitor)));
        if (doppel) v.make_doppelganger();
        v.position = START_POINT;
        return v;
    }
    // Steps the 1.5 s walk, then frame by frame until the visitor has reached the window (a sum of
    // ninety 1/60 s steps falls a hair short of 1.5 s, so the walk may end on the next frame).
    void walk_to_window(game::ResidentVisitor& v, double walked = 0) {
        step(game::ResidentVisitor::TIME_ON_TWEEN - walked - FRAME);
        ASSERT_EQ(v.stage(), game::ResidentVisitor::Stage::WalkingIn);
        for (int i = 0; i < 3 && v.stage() == game::ResidentVisitor::Stage::WalkingIn; ++i) frame();
        ASSERT_NE(v.stage(), game::ResidentVisitor::Stage::WalkingIn);
    }
    // The office's questioning of a submitted checklist with these rows crossed.
    std::vector<std::string> ask(game::Visitor& v, std::initializer_list<int> codes) {
        v.change_current_text(-2);
        for (int c : codes) v.change_current_text(c);
        return v.get_text();
    }
    void clear_question_flags() {
        auto& g = global();
        g.is_id_wrong_answer = g.is_appearance_wrong_answer = false;
        g.is_entry_request_wrong_answer = g.is_today_list_wrong_answer = false;
    }

    static constexpr double CLIP = 0.2;
    std::shared_ptr<engine::SoundBuffer> clip_;
};

}  // namespace testing_support

// Global: the one process-wide state object of the game (settings, records, achievements, the
// shift under way, the residents' constant data, the advertisement and review handles). It lives
// as an autoload node named "Global", outside the current scene, for the whole run.
//
// Fields are public and named as the game's scripts name them; scenes read and write them directly.
// The shift's resident lists are shared list objects (SharedKeyList): after the office has built a
// shift, `char_out_home_list` and `today_list` point at one list, and `reset_values()` gives every
// list field a new object, so a scene holding an old list keeps its old contents.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/SceneTree.hpp"
#include "game/state/FlagDict.hpp"
#include "game/state/KeyList.hpp"
#include "game/state/ResidentRecord.hpp"
#include "game/state/ResidentRoster.hpp"
#include "game/state/ServiceSettings.hpp"

namespace game {

class AdController;
class AdService;
class ReviewService;

class Global final : public engine::Node {
public:
    Global();
    ~Global() override;

    // The Global of the tree that `any` belongs to. Throws engine::NodeError when there is none.
    static Global& of(const engine::Node& any) { return any.tree()->root().get<Global>("Global"); }

    // ---------------------------------------------------------------- settings (save_settings)
    int language = 0;                     // 0 English, 1 Spanish, 2 Simplified Chinese
    double sound_level = -2;              // dB
    double music_level = -12;             // dB
    int window_size = 3;                  // 0 960x540, 1 1280x720, 2 1920x1080, 3 full screen
    bool accessibility_option = false;    // captions for important sounds
    bool accessibility_option_2 = false;  // texts for important colours
    bool fixed_camera = true;
    bool small_textbox = false;
    bool tripo = false;     // trypophobia option
    bool epilepsy = false;  // flashing lights off

    // ---------------------------------------------------------------- navigation (never saved)
    int scene = 0;                 // what the loading screen opens next (0..9)
    bool save_file_exist = false;  // data_settings.save was found by a load_settings
    bool is_first_load = true;     // the loading screen's first-load rule has not fired yet

    // ---------------------------------------------------------------- records (save_record)
    bool tutorial_phone = true;
    bool morvasco = false;
    bool badge = false;
    bool secret = false;      // data_record_02.save
    bool evil_badge = false;  // data_record_02.save
    int doppel_captured_record = 0;
    int doppel_entered_record = 0;
    int chars_killed_record = 0;
    int days_killed_record = 0;
    int days_successfully_complete_record = 0;
    int S_rank_record = 0;
    int A_rank_record = 0;
    int B_rank_record = 0;
    int C_rank_record = 0;
    int D_rank_record = 0;
    int E_rank_record = 0;
    int F_rank_record = 0;

    // ---------------------------------------------------------------- achievements (save_achievements)
    static inline const std::vector<std::string> ACHIEVEMENT_KEYS = {
        "S_RANK",    "KILL_NEIGHBOR", "BE_KILLED", "100_DOPPELS", "ALIVE",
        "NO_FOLDER", "CHESTER_QUIZ",  "MORVASCO",  "40_DAYS",     "F_RANK",
        "100_DAYS",  "CATCH_DOPPEL",  "42",        "PEACH",       "ALL"};
    static inline const std::vector<std::string> ACHIEVEMENT_2_KEYS = {
        "EVIL_CHESTER", "SECRET", "HAUNTED", "NIGHTMARE", "ENTITY", "42", "PEACH", "NURSE"};
    FlagDict achievements{ACHIEVEMENT_KEYS};
    FlagDict achievements_2{ACHIEVEMENT_2_KEYS};

    // ---------------------------------------------------------------- shift state (reset_values)
    bool is_door_locked = true;
    bool checklist_complete = false;
    bool neighbor_gone = false;
    bool neighbor_in = false;
    bool start_tutorial = true;
    SharedKeyList today_list;
    SharedKeyList char_ddd_list;
    SharedKeyList char_at_home_list;    // the 20 keys of CHAR_LIST after a reset
    SharedKeyList char_out_home_list;   // the same object as today_list once a shift is built
    SharedKeyList char_not_today_list;  // the 17 keys of CHAR_NOT_TODAY_DEFAULT after a reset
    bool is_id_wrong_answer = false;
    bool is_appearance_wrong_answer = false;
    bool is_entry_request_wrong_answer = false;
    bool is_today_list_wrong_answer = false;
    int doppel_captured_level = 0;
    int chars_killed_level = 0;
    int doppel_entered_level = 0;
    int doppels_on_level = 0;
    int chars_on_level = 0;
    bool is_3312_active = false;
    bool did_folder_opened = false;
    std::string doppels_info;
    std::string neighbors_killed_info;
    int ghost_count = 0;
    bool killed_by_clown = false;
    bool entity_spawn = false;
    bool is_nightmare = false;

    // ---------------------------------------------------------------- residents (constant)
    // The twenty day resident keys; the offices index records, photos and folder pages by slot.
    static inline const std::vector<std::string> CHAR_LIST = roster_keys(DAY_ROSTER);
    // Slot 0 the clown, slot 1 Chester.
    static inline const std::vector<std::string> SPECIAL_LIST = {"Clown", "Chester"};
    // The residents who may come although not on today's list (all but Voze, Rafttelyn, Anastacha).
    static inline const std::vector<std::string> CHAR_NOT_TODAY_DEFAULT = not_today_keys(DAY_ROSTER);
    // The numbers the dial accepts: the D.D.D. agency, then the twelve apartments.
    std::vector<int> phone_numbers = {3312, 1152, 6431, 4258, 6996, 7332, 5123,
                                      2668, 1425, 5513, 4122, 1346, 4242};

    // Day residents (slot order of CHAR_LIST).
    static const ResidentRecord ROMAN_STINLSKY_DATA, VOZE_STINLSKY_DATA, MARGARETTE_BUBBLES_DATA,
        ALF_CAPPUCCIN_DATA, ELENOIS_SVERCHZT_DATA, SELENNE_SVERCHZT_DATA, IZAACK_GAUSS_DATA,
        RAFTTELLYN_CAPPUCCIN_DATA, ARNOLD_SCHMICHT_DATA, GLORIA_SCHMICHT_DATA, ROBERTOSKY_PEACHMAN_DATA,
        ALBERTOSKY_PEACHMAN_DATA, MIA_STONE_DATA, DR_W_AFTON_DATA, ANGUS_CIPRIANNI_DATA, FRANCIS_MOSSES_DATA,
        ANASTACHA_MIKAELYS_DATA, NACHA_MIKAELYS_DATA, STEVEN_RUDBOYS_DATA, MCLOOY_RUDBOYS_DATA;
    // Nightmare residents (each takes the slot of a day resident in the nightmare office).
    static const ResidentRecord XEZBET_DATA, DRUGIA_DATA, BARBATOS_DATA, EXAEL_DATA, ABDUCIUS_DATA,
        LILITH_DATA, ANAZARETH_DATA, YOG_DATA, QUACHIL_DATA, CHAUGNAR_DATA, NYOGTHA_DATA, ZOTH_DATA,
        SHUB_DATA, YAN_DATA, ORCUS_DATA, ISHTAR_DATA, TEUTATES_DATA, PUCH_DATA, DAGDA_DATA, IZANAMI_DATA;

    // The slot of a day resident key in CHAR_LIST, compared exactly as written; -1 when none.
    static int char_slot(std::string_view key);
    // The record of a day resident key (null for an unknown key) and the records by slot (0..19;
    // throws std::out_of_range outside). The nightmare office shows night_record_at(slot).
    static const ResidentRecord* day_record(std::string_view key);
    static const ResidentRecord& day_record_at(int slot);
    static const ResidentRecord& night_record_at(int slot);
    // The day and the nightmare slot tables, slot 0 to 19.
    static const std::array<const ResidentRecord*, 20>& day_records();
    static const std::array<const ResidentRecord*, 20>& night_records();

    // ---------------------------------------------------------------- save files and window
    static constexpr const char* SETTINGS_FILE = "data_settings.save";
    static constexpr const char* SETTINGS_02_FILE = "data_settings_02.save";
    static constexpr const char* SETTINGS_03_FILE = "data_settings_03.save";
    static constexpr const char* SETTINGS_04_FILE = "data_settings_04.save";
    static constexpr const char* RECORD_FILE = "data_record.save";
    static constexpr const char* RECORD_02_FILE = "data_record_02.save";
    static constexpr const char* ACHIEVEMENTS_FILE = "data_achievements.save";
    static constexpr const char* ACHIEVEMENTS_02_FILE = "data_achievements_02.save";
    static constexpr engine::Vec2 SIZE_960X540{960, 540};
    static constexpr engine::Vec2 SIZE_1280X720{1280, 720};
    static constexpr engine::Vec2 SIZE_1920X1080{1920, 1080};
    // The levels the volume sliders can show: silence, or 100 steps of 0.4 dB from -19.6 to 20 dB.
    // A level read back outside them takes its default.
    static constexpr double SILENT_VOLUME_DB = -80;
    static constexpr double QUIETEST_VOLUME_DB = -19.6;
    static constexpr double LOUDEST_VOLUME_DB = 20;
    static constexpr double VOLUME_STEP_DB = 0.4;

    // ---------------------------------------------------------------- operations
    // Restores the shift state; settings, records, achievements and navigation stay.
    void reset_values();
    // Takes the residents who are out off the at-home and the not-today lists.
    void update_char_at_home_list();

    void load_settings();
    void load_record();
    void load_achievements();
    void save_settings();
    void save_record();
    void save_achievements();
    // Puts the real window in the mode and size of `window_size` (3 full screen; 0..2 a centred
    // window), staying on the screen it is on. load_settings does this when the settings file
    // exists; the size buttons of the menu and the pause panel call it right after setting
    // `window_size`.
    void apply_window_size();
    // The window setting the real window is in now (0 to 3), or -1 for none of them: a window the
    // player resized, or one fixed for the run (--windowed).
    int shown_window_size() const;

    // ---------------------------------------------------------------- ads and review
    // An interstitial: a fresh ads controller counts down 5 s, shows one if it loaded, then goes.
    void Show_Intertitial();
    // A rewarded interstitial; `callback` runs at most once, only when the reward is earned.
    void Show_IntertitialReward(std::function<void()> callback);
    // Asks the review service (if found) to show its dialogue.
    void RequestReview();
    // Looks the review service up by its registered name (a setting).
    void init_review_service();
    void _on_review_completed();
    void _on_review_error(const std::string& err);

    // The ads controller now attached under Global, or null (it clears itself when freed).
    engine::WeakRef<AdController> scene_instance;
    // The review service once found, or null.
    ReviewService* _review_service = nullptr;

    // The advertisement service (the main menu starts it with ad_service().initialize()). The back
    // end is chosen at start-up from the settings (`local`, or `none` with DOORWATCH_ADS=none); tests
    // put a scripted one in place.
    AdService& ad_service() { return *ad_service_; }
    void set_ad_service(std::unique_ptr<AdService> service);
    // The platform's review services by registered name (none on desktop; tests register fakes).
    void register_review_service(const std::string& name, std::unique_ptr<ReviewService> service);
    ServiceSettings service_settings;
    // The system the ads unit ids are picked for ("Android", "iOS"; anything else gets empty ids).
    std::string os_name() const;

private:
    // Frees the controller in scene_instance (if any) and makes a new one under Global.
    AdController& attach_ad_controller();
    // Frees the controller held now, if any, and clears the handle.
    void free_ad_controller();

    std::unique_ptr<AdService> ad_service_;
    std::map<std::string, std::unique_ptr<ReviewService>> review_services_;
    bool review_connected_ = false;
};

}  // namespace game

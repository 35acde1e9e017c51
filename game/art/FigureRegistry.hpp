// The residents' figures by photo name, and the pictures made from them: every part picture and
// every photo (genuine and doppelganger pairs). The texture source of the game answers these names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Image.hpp"
#include "game/art/Figure.hpp"

// cairo's own types, named only so the registry can keep a private drawing helper.
struct _cairo;
struct _cairo_matrix;

namespace game::art {

namespace detail {
struct PartSpec;
}

// Which paper a photo is for.
enum class PhotoKind {
    Small,     // the ID card: Char_<Name>_Small_Photo
    Long,      // the entry request: Char_<Name>_Long_Photo
    Smallest,  // the folder pages and today's list: Char_<Name>_Smallest_Photo
};

inline constexpr int SMALL_PHOTO_W = 180, SMALL_PHOTO_H = 220;
inline constexpr int LONG_PHOTO_W = 200, LONG_PHOTO_H = 300;
inline constexpr int SMALLEST_PHOTO_W = 116, SMALLEST_PHOTO_H = 140;
engine::Vec2 photo_size(PhotoKind kind);

std::string photo_name(const std::string& figure, PhotoKind kind);

// Lets go of the pixels this thread keeps while it makes a run of photos (their wall, light and
// shared starts); the next photo draws them again.
void let_go_of_photo_scratch();

class FigureRegistry final {
public:
    // How many starts of photos each worker keeps for each kind of photo.
    static constexpr std::size_t PHOTO_STARTS = 2;

    FigureRegistry();
    ~FigureRegistry();
    FigureRegistry(const FigureRegistry&) = delete;
    FigureRegistry& operator=(const FigureRegistry&) = delete;

    // Adds a figure under its name, or replaces the one of that name (and forgets the pictures
    // made from the old one). Its three genuine photos get their usual names at once.
    void add(FigureDescription figure);
    // Names one photo of a registered figure in a given state.
    void add_photo(const std::string& figure, PhotoKind kind, FigureState state, std::string picture);
    // A doppelganger's pair: the ID card photo and the entry request photo of one state.
    void add_photo_pair(const std::string& figure, const FigureState& state, std::string small_photo,
                        std::string long_photo);

    const FigureDescription* find(const std::string& figure) const;
    // The picture of that name, made anew on each call (the texture library keeps what it asks
    // for, and lets go of it once drawn); null for a name this registry does not know.
    std::shared_ptr<const engine::Image> picture(const std::string& name);
    // A photo of a registered figure in any state, not kept. Null for an unknown figure.
    std::shared_ptr<const engine::Image> photo(const std::string& figure, const FigureState& state,
                                               PhotoKind kind);
    // The whole figure in a state, on a transparent ground, at a scale of the window size (tools).
    std::shared_ptr<const engine::Image> portrait(const std::string& figure, const FigureState& state,
                                                  double scale);
    // Every name this registry answers: part pictures with their frames, and photos.
    std::vector<std::string> picture_names() const;
    std::vector<std::string> photo_names() const;
    // The names of one figure's pictures alone (what its visitor may show); none for an unknown one.
    std::vector<std::string> picture_names_of(const std::string& figure) const;
    // Its part pictures alone, every frame, no photos.
    std::vector<std::string> part_picture_names_of(const std::string& figure) const;
    // The pictures of the parts a figure shows as it comes, before any look changes it: every part
    // shown with all its parents, with every frame of its animations. No photos.
    std::vector<std::string> first_picture_names_of(const std::string& figure) const;
    // A part picture's or registered photo's size, known without drawing it.
    std::optional<engine::Vec2> picture_size(const std::string& name) const;

private:
    struct Entry;
    struct PhotoEntry {
        std::string figure;
        PhotoKind kind;
        FigureState state;
    };
    Entry* entry(const std::string& figure) const;
    // A part picture's name taken apart: whose, which part, which frame. Empty when unknown.
    struct Resolved {
        Entry* entry;
        const detail::PartSpec* spec;
        std::string frame;
    };
    std::optional<Resolved> resolve(const std::string& name) const;
    std::shared_ptr<const engine::Image> part_picture(Entry& e, const std::string& path,
                                                      const std::string& frame);
    std::shared_ptr<const engine::Image> render_photo(Entry& e, const FigureState& state, PhotoKind kind);
    // Draws every shown part of the figure through the given root transform, or those from `from`
    // up to `to` in drawing order (the ones before are already drawn).
    void compose(Entry& e, const FigureState& state, _cairo* cr, const _cairo_matrix& root,
                 std::size_t from = 0, std::size_t to = SIZE_MAX);
    // How many parts, in drawing order, the registered photos of the figure of that kind share: the
    // starts kept for them, most parts first (0 for none).
    std::array<std::size_t, PHOTO_STARTS> shared_photo_parts(const Entry& e, PhotoKind kind) const;

    std::map<std::string, std::unique_ptr<Entry>> figures_;
    std::map<std::string, PhotoEntry> photos_;
};

}  // namespace game::art

// Draws a frame's DrawList with an SDL renderer: pictures uploaded once per name (again when the
// library replaces one), every item placed by its full affine transform, with its modulate colour
// and straight-alpha blending. Items that miss the view are skipped, and nothing is drawn under
// the last opaque item that covers the whole view. On the software renderer, pictures that are
// only moved, scaled or mirrored are copied one to one: the mirrored or shrunk picture is made once
// (per scale, only the part that shows when most of it is outside the view) and kept while it is
// drawn, one a few pixels off a kept size is stretched from that copy, an enlarged one from the
// picture, and only the part inside the view is copied; a turned or skewed picture is sampled
// by hand over the part of the view being drawn and copied one to one; and since
// its frame stays in the window's buffer, only the areas where the frame changed are drawn again,
// and only those are sent to the window.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/DrawList.hpp"
#include "engine/core/Image.hpp"
#include "engine/platform/sdl/SdlText.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Color;
struct SDL_Rect;

namespace engine {

class TextureLibrary;

class SdlRenderer final {
public:
    // A picture's texture, or a scaled or mirrored copy of it, goes after this many frames
    // undrawn (ten seconds at 60 Hz); so do the library's pixels of a picture drawn before and
    // undrawn that long (a visitor who has gone), while one never drawn yet keeps them.
    static constexpr uint64_t KEEP_UNUSED_COPY_FRAMES = 600;
    // Small pictures (a button, a light, a mark: at most this many pixels) come back often after
    // time off screen and cost little to keep, so they stay ten times as long.
    static constexpr size_t SMALL_PICTURE_PIXELS = 160 * 160;
    static constexpr uint64_t KEEP_UNUSED_SMALL_FRAMES = 10 * KEEP_UNUSED_COPY_FRAMES;
    static constexpr uint64_t keep_unused_frames(size_t pixels) {
        return pixels <= SMALL_PICTURE_PIXELS ? KEEP_UNUSED_SMALL_FRAMES : KEEP_UNUSED_COPY_FRAMES;
    }
    // The frame on screen is kept for at most this many frames (a second at 60 Hz) while
    // pictures or copies are made, then the new one is drawn with whatever is still missing made
    // on it.
    static constexpr int MAX_HELD_FRAMES = 60;
    // An item's box in the view.
    struct Bounds {
        double x0, y0, x1, y1;  // x1 < x0: the item shows nothing
    };

    // plain: every item through the general path, with nothing skipped or copied ahead (what the
    // faster paths are checked against).
    SdlRenderer(SDL_Renderer* renderer, GameFonts fonts, bool plain = false);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the target (unless an opaque item covers it) and draws the list in order (does not
    // present it).
    void draw(const DrawList& list, TextureLibrary& textures);
    // Shows the frame drawn: the software renderer sends the window only the areas that changed
    // since the frame before (nothing when none did), the whole frame when it was drawn whole.
    void present();
    // The window's pixels were lost (it was uncovered or restored): the next frame is sent whole.
    void show_whole_next() { show_whole_ = true; }
    // Pixels of the view the last present sent to the window.
    size_t presented_pixels() const { return presented_pixels_; }
    SdlText& text() { return text_; }
    size_t uploaded_count() const { return uploaded_.size(); }
    size_t copy_count() const { return copies_.size(); }
    // Pixels the copies hold, all together.
    size_t copy_pixels() const;
    // Items the last frame drew, after those that miss the view or lie under an opaque cover.
    size_t drawn_count() const { return drawn_; }
    // Waits for the copy being made off the frame, if any (a runner stepping frames faster than
    // the screen lets the time pass that real frames would give it).
    void finish_copy();
    // What the last frame cost, for finding the slow ones.
    struct FrameCost {
        double draw_seconds = 0, present_seconds = 0;
        size_t changed_pixels = 0;  // of the view drawn again (all of it when drawn whole)
        bool whole = false;         // drawn whole, not by its changed areas
        size_t copies_made = 0;     // scaled or mirrored copies made
        size_t uploads = 0;         // pictures uploaded as textures
        size_t sampled_pixels = 0;  // view pixels of turned pictures sampled by hand
        bool held = false;          // not drawn: the frame before stays while copies are made
    };
    const FrameCost& last_frame() const { return cost_; }

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;  // made when first drawn as it is; null until then
        uint64_t generation = 0;
        Vec2 size;
        bool opaque = false;  // every pixel fully opaque: drawn without blending when untinted
        // How far from its centre its visible pixels reach, in its pixels (the far corner of the
        // farthest): a turned round picture (the dial) changes only the view within that.
        double reach = 0;
        bool failed = false;  // no picture, or it could not be uploaded
        bool drawn = false;   // drawn at least once, at any size
        // Wanted at more than one size (a paper that zooms): its pixels stay in the library for
        // the next copy, rather than being drawn again from scratch each time.
        bool resized = false;
        uint64_t last_used = 0;   // when its texture was last drawn
        uint64_t last_drawn = 0;  // when the picture was last drawn, by any path
        // Its pixels, kept while it is drawn turned or skewed.
        std::shared_ptr<const Image> pixels;
    };
    // A picture scaled and/or mirrored ahead of time, drawn one to one.
    struct Copy {
        SDL_Texture* texture = nullptr;
        uint64_t generation = 0;
        int left = 0, top = 0;      // where it lies in the whole picture at its scale
        int width = 0, height = 0;  // its own size
        bool opaque = false;
        uint64_t last_used = 0;
        bool mirror_x = false, mirror_y = false;
        bool cropped = false;  // holds only part of the picture
    };
    void present_frame();
    Uploaded& picture(const std::string& name, TextureLibrary& textures);
    // keep_pixels: a scaled copy is still to be made from the library's pixels.
    SDL_Texture* base_texture(const std::string& name, Uploaded& u, TextureLibrary& textures,
                              bool keep_pixels = false);
    // Copies an item that is only moved, scaled or mirrored one to one; false when it is not such
    // an item or its copy is not made yet.
    bool blit(const DrawItem& item, Uploaded& u, TextureLibrary& textures, SDL_Color c);
    // Where a picture that is only moved, scaled or mirrored lands when copied one to one.
    struct Placement {
        bool ok = false;        // the item is such a picture
        double kx = 1, ky = 1;  // picture pixels to view units, negative when mirrored
        bool unit = false;      // drawn at its own size: no copy needed
        // Drawn larger than the picture: stretched from it as it is drawn, since a copy would hold
        // more pixels than the picture and copying it costs about as much as stretching.
        bool enlarged = false;
        int width = 0, height = 0;  // the whole picture at that scale
        int x = 0, y = 0;           // the view pixel of the item's top-left corner
        // The part of the whole picture at that scale its copy holds: all of it, unless less
        // than half shows in the view (a panel slid mostly out of it), then what shows.
        int crop_x = 0, crop_y = 0, crop_w = 0, crop_h = 0;
        bool cropped() const { return crop_w != width || crop_h != height; }
    };
    static Placement place(const DrawItem& item, const Uploaded& u, int view_w, int view_h);
    // The picture scaled, mirrored and cropped as its copy for `p` holds it.
    static Image scaled_as(const Image& image, const Placement& p);
    // Stretches the part `from` of a texture (in its pixels) over the view from `origin`, at
    // `scale` view pixels per texture pixel: only what shows in the view.
    void stretch(SDL_Texture* texture, Rect from, Vec2 origin, Vec2 scale, bool opaque, SDL_Color c);
    // A kept whole copy of the picture, mirrored as wanted, within a few pixels of the size
    // wanted; null when there is none.
    Copy* near_copy(const std::string& name, const Uploaded& u, const Placement& p);
    Copy* copy_for(const std::string& name, Uploaded& u, TextureLibrary& textures, const Placement& p);
    // Uploads a picture scaled as `p` says and keeps it as its copy.
    Copy* keep_copy(const std::string& name, Uploaded& u, TextureLibrary& textures, const Placement& p,
                    Image scaled);
    // A new scene's pictures not yet drawn at their scale, when their copies would take longer
    // than a frame to make: the copies are made on a worker, one at a time, while the frame on
    // screen stays; true while some are still being made (the frame is then not drawn, unless it
    // has waited MAX_HELD_FRAMES already).
    bool copies_pending(const DrawList& list, TextureLibrary& textures, size_t first);
    // Pictures this frame would have to make before drawing them (never seen, or shown again
    // after their pixels were let go of) are made on the library's workers instead, while the
    // frame on screen stays; true while some are (for at most MAX_HELD_FRAMES in all).
    bool pictures_pending(const DrawList& list, TextureLibrary& textures, size_t first);
    // The picture has been seen, as the library has it now (its size and looks are known).
    bool known(const std::string& name, TextureLibrary& textures) const;
    // Whether drawing the item as placed needs the library's pixels of its picture.
    bool needs_pixels(const DrawItem& item, const Uploaded& u, const Placement& p);
    // The frame on screen can stay a while longer: there is one, and it has not waited too long.
    bool can_hold() const { return !shown_.empty() && held_frames_ < MAX_HELD_FRAMES; }
    static std::string copy_key(const std::string& name, const Placement& p);
    // Marks the pictures still on screen as in use, drawn again this frame or not.
    void keep_shown(const DrawList& list, size_t first);
    // Draws a turned picture as a turned copy; false when the transform is not a turn.
    bool turned_copy(SDL_Texture* texture, const Transform2D& t, Vec2 origin, Vec2 size, Rect uv,
                     SDL_Color c);
    // Draws a turned or skewed picture by sampling it into the scratch texture over the part of
    // the view being drawn (`area`, or all of it), then copying that one to one; false when it
    // cannot.
    bool sampled(const DrawItem& item, Uploaded& u, TextureLibrary& textures, SDL_Color c, const Bounds& b,
                 const SDL_Rect* area);
    void quad(SDL_Texture* texture, const Transform2D& t, Vec2 origin, Vec2 size, Rect uv, Color color,
              bool opaque = false);
    // The index of the last item that covers the whole view with opaque pixels; 0 when none does.
    size_t first_visible(const DrawList& list, TextureLibrary& textures, bool& covered);
    // Each item's box in the view (boxes_), its text made on the way. A picture never seen is
    // not made for an item out of the view; when the frame can be held, one the library would
    // have to make now is started on a worker instead (see pictures_pending). Their boxes are
    // left empty, and pictures_waited_ set for the latter.
    void measure(const DrawList& list, TextureLibrary& textures, double pixel_scale);
    // Draws the items from `first` on, only those that touch `area` when one is given.
    void draw_items(const DrawList& list, TextureLibrary& textures, size_t first, double pixel_scale,
                    const SDL_Rect* area);
    // The areas where this frame differs from the one shown; false when all of it must be drawn.
    bool changed_areas(const DrawList& list, TextureLibrary& textures, double pixel_scale,
                       std::vector<SDL_Rect>& out);
    bool same_as_shown(const DrawItem& item, size_t index, TextureLibrary& textures) const;
    void remember_shown(const DrawList& list, TextureLibrary& textures, double pixel_scale);
    void evict_copies(TextureLibrary& textures);

    // More areas than this that changed are drawn as their union.
    static constexpr size_t MAX_CHANGED_AREAS = 6;

    SDL_Renderer* renderer_;
    bool software_;
    bool plain_;
    uint32_t texture_format_;  // the renderer's own pixel format, so drawing never converts
    SdlText text_;
    std::unordered_map<std::string, Uploaded> uploaded_;
    std::unordered_map<std::string, Copy> copies_;
    // When each scaled or mirrored use of a picture was last seen: a copy is made only for a use
    // seen two frames running, so a picture being zoomed does not make a copy every frame.
    std::unordered_map<std::string, uint64_t> seen_;
    uint64_t frame_ = 0;
    uint64_t let_go_seen_ = 0;  // the library's let_go_count() when last looked at
    // Where sampled pictures are drawn before being copied, a band of rows at a time.
    static constexpr int SCRATCH_ROWS = 64;
    SDL_Texture* scratch_ = nullptr;
    int scratch_w_ = 0;
    uint64_t scratch_used_ = 0;
    size_t drawn_ = 0;
    FrameCost cost_;
    std::vector<Bounds> boxes_;
    std::vector<Placement> placements_;
    bool made_copy_ = false;  // set when copy_for made a copy
    // The copy a worker is making for a new scene's picture, and for which picture and scale.
    struct MakingCopy {
        std::string name;
        Placement placement;
        uint64_t generation = 0;
        std::future<Image> scaled;
    };
    std::optional<MakingCopy> making_;
    // Held only for copies of at least this many pixels in all (about 40 ms of scaling here).
    static constexpr size_t HOLD_FOR_COPY_PIXELS = size_t{1} << 20;
    int held_frames_ = 0;
    bool pictures_waited_ = false;  // measure() left a picture to the workers this frame
    std::vector<Bounds> redraw_;    // the places of pictures copied last frame, drawn again
    std::vector<SDL_Rect> changed_;
    bool partial_ = false;  // the last frame drew only the areas in changed_
    bool show_whole_ = true;
    size_t presented_pixels_ = 0;
    // The frame last drawn by the software renderer, to find what changed.
    DrawList shown_;
    std::vector<Bounds> shown_boxes_;
    std::vector<Placement> shown_placements_;
    std::vector<uint64_t> shown_generations_;
    double shown_scale_ = 0;
    int shown_view_w_ = 0, shown_view_h_ = 0;
    int shown_output_w_ = 0, shown_output_h_ = 0;
};

}  // namespace engine

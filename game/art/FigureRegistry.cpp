#include "game/art/FigureRegistry.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>

#include "game/art/Canvas.hpp"
#include "game/art/Draw.hpp"
#include "game/art/FigureLayout.hpp"
#include "game/art/PictureNames.hpp"

namespace game::art {

using detail::PartSpec;
using engine::Vec2;

struct FigureRegistry::Entry {
    FigureDescription description;
    detail::FigureLayout layout;
    // Never the same for two entries, so a picture kept from one is never taken for another's.
    std::uint64_t id = next_id();

    static std::uint64_t next_id() {
        static std::atomic<std::uint64_t> count{0};
        return ++count;
    }
};

engine::Vec2 photo_size(PhotoKind kind) {
    switch (kind) {
        case PhotoKind::Small:
            return {SMALL_PHOTO_W, SMALL_PHOTO_H};
        case PhotoKind::Long:
            return {LONG_PHOTO_W, LONG_PHOTO_H};
        case PhotoKind::Smallest:
            break;
    }
    return {SMALLEST_PHOTO_W, SMALLEST_PHOTO_H};
}

namespace {
// A part's picture covers its box, whole pixels, at least one each way.
engine::Vec2 part_size(const PartSpec& part) {
    return {std::max(1.0, std::ceil(part.box.width())), std::max(1.0, std::ceil(part.box.height()))};
}
}  // namespace

std::string photo_name(const std::string& figure, PhotoKind kind) {
    switch (kind) {
        case PhotoKind::Small:
            return pictures::small_photo(figure);
        case PhotoKind::Long:
            return pictures::long_photo(figure);
        case PhotoKind::Smallest:
            break;
    }
    return pictures::smallest_photo(figure);
}

FigureRegistry::FigureRegistry() = default;
FigureRegistry::~FigureRegistry() = default;

void FigureRegistry::add(FigureDescription figure) {
    const std::string name = figure.name;
    auto e = std::make_unique<Entry>();
    e->description = std::move(figure);
    e->layout = detail::layout_figure(e->description);
    figures_[name] = std::move(e);
    for (PhotoKind k : {PhotoKind::Small, PhotoKind::Long, PhotoKind::Smallest})
        photos_[photo_name(name, k)] = {name, k, FigureState{}};
}

void FigureRegistry::add_photo(const std::string& figure, PhotoKind kind, FigureState state,
                               std::string picture) {
    photos_[std::move(picture)] = {figure, kind, std::move(state)};
}

void FigureRegistry::add_photo_pair(const std::string& figure, const FigureState& state,
                                    std::string small_photo, std::string long_photo) {
    add_photo(figure, PhotoKind::Small, state, std::move(small_photo));
    add_photo(figure, PhotoKind::Long, state, std::move(long_photo));
}

FigureRegistry::Entry* FigureRegistry::entry(const std::string& figure) const {
    auto it = figures_.find(figure);
    return it == figures_.end() ? nullptr : it->second.get();
}

const FigureDescription* FigureRegistry::find(const std::string& figure) const {
    Entry* e = entry(figure);
    return e ? &e->description : nullptr;
}

std::shared_ptr<const engine::Image> FigureRegistry::part_picture(Entry& e, const std::string& path,
                                                                  const std::string& frame) {
    const PartSpec* spec = e.layout.find(path);
    if (!spec || spec->frames.empty()) return nullptr;
    bool known = false;
    for (const std::string& f : spec->frames) known = known || f == frame;
    if (!known) return nullptr;
    const engine::Vec2 size = part_size(*spec);
    Canvas canvas(static_cast<int>(size.x), static_cast<int>(size.y));
    cairo_translate(canvas.cr(), -spec->box.x0, -spec->box.y0);
    detail::draw_part(canvas.cr(), e.layout, *spec, frame);
    return canvas.image();
}

std::optional<FigureRegistry::Resolved> FigureRegistry::resolve(const std::string& name) const {
    if (name.rfind("Figure/", 0) != 0) return std::nullopt;
    const auto slash = name.find('/', 7);
    if (slash == std::string::npos) return std::nullopt;
    Entry* e = entry(name.substr(7, slash - 7));
    if (!e) return std::nullopt;
    std::string path = name.substr(slash + 1), frame;
    if (const auto at = path.find('@'); at != std::string::npos) {
        frame = path.substr(at + 1);
        path.resize(at);
    }
    const PartSpec* spec = e->layout.find(path);
    if (!spec || std::find(spec->frames.begin(), spec->frames.end(), frame) == spec->frames.end())
        return std::nullopt;
    return Resolved{e, spec, frame};
}

std::shared_ptr<const engine::Image> FigureRegistry::picture(const std::string& name) {
    if (name.rfind("Figure/", 0) == 0) {
        auto r = resolve(name);
        return r ? part_picture(*r->entry, r->spec->path, r->frame) : nullptr;
    }
    auto it = photos_.find(name);
    if (it == photos_.end()) return nullptr;
    Entry* e = entry(it->second.figure);
    if (!e) return nullptr;
    return render_photo(*e, it->second.state, it->second.kind);
}

std::shared_ptr<const engine::Image> FigureRegistry::photo(const std::string& figure,
                                                           const FigureState& state, PhotoKind kind) {
    Entry* e = entry(figure);
    return e ? render_photo(*e, state, kind) : nullptr;
}

namespace {

// How far above the face a photo starts, so a hat shows without the face getting small.
double hat_height(const FigureDescription& f) {
    switch (f.hat.style) {
        case HatStyle::None:
            break;
        case HatStyle::TopHat:
            return 200;
        case HatStyle::FlatCap:
            return 50;
        case HatStyle::Beanie:
            return 70;
        default:
            return 105;
    }
    if (f.hair == HairStyle::Curly) return 45;
    if (f.hair == HairStyle::Bun) return 80;
    return 30;
}

int photo_index(PhotoKind kind) { return static_cast<int>(kind); }

// How many parts, in drawing order, come before the first one a state changes.
std::size_t unchanged_parts(const detail::FigureLayout& layout, const FigureState& state) {
    for (std::size_t i = 0; i < layout.parts.size(); ++i)
        if (state.change(layout.parts[i].path)) return i;
    return layout.parts.size();
}

// A figure's photos of one kind (its own and its doppelgangers') share the wall and the parts drawn
// before the first one a doppelganger changes: the body, the arms, often the whole face. Each thread
// keeps such starts of the last figure it photographed, two for each kind (a doppelganger that
// changes the body early shares less), and goes on from a copy of one; later drawing depends only
// on the pixels underneath, so the photo comes out the same.
struct PhotoStart {
    std::uint64_t entry = 0;
    std::size_t parts = 0;
    SurfacePtr pixels;
};

thread_local std::array<std::array<PhotoStart, FigureRegistry::PHOTO_STARTS>, 3> photo_starts;

PhotoStart& photo_start(PhotoKind kind, std::size_t level) {
    return photo_starts[static_cast<std::size_t>(photo_index(kind))][level];
}

// The start that saves most for photos that leave the given numbers of parts unchanged (sorted):
// how many parts it holds times how many photos can go on from it; 0 for none worth keeping.
std::size_t best_start(const std::vector<std::size_t>& unchanged) {
    std::size_t best = 0, saved = 0;
    for (std::size_t i = 0; i < unchanged.size(); ++i) {
        const std::size_t photos = unchanged.size() - i;
        if (photos > 1 && unchanged[i] * photos > saved) {
            best = unchanged[i];
            saved = unchanged[i] * photos;
        }
    }
    return best;
}

// A photo's light: the wall with the flash's bright spot behind the head, and the darkening of the
// corners laid over the figure. Both are the same for every photo of a kind, and their radial
// gradients are the dearest thing in a small photo, so each thread draws them once a kind and
// paints the kept pixels after that (a cairo surface is one thread's at a time).
struct PhotoLight {
    SurfacePtr wall, corners;
};

thread_local std::array<PhotoLight, 3> photo_lights;

const PhotoLight& photo_light(PhotoKind kind, int w, int h) {
    PhotoLight& light = photo_lights[static_cast<std::size_t>(photo_index(kind))];
    if (light.wall) return light;
    namespace pal = palette;
    light.wall.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    {
        cairo_t* cr = cairo_create(light.wall.get());
        set_color(cr, pal::PHOTO_WALL);
        cairo_paint(cr);
        cairo_pattern_t* flash =
            cairo_pattern_create_radial(w * 0.42, h * 0.3, 0, w * 0.42, h * 0.3, w * 0.75);
        const Color c = pal::OFF_WHITE;
        cairo_pattern_add_color_stop_rgba(flash, 0, c.r, c.g, c.b, 0.55);
        cairo_pattern_add_color_stop_rgba(flash, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, flash);
        cairo_paint(cr);
        cairo_pattern_destroy(flash);
        cairo_destroy(cr);
    }
    // Less darkening on the smallest photo: at its size it would eat the marks.
    light.corners.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    {
        cairo_t* cr = cairo_create(light.corners.get());
        cairo_pattern_t* g = vignette_pattern(w, h, kind == PhotoKind::Smallest ? 0.22 : 0.35);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        cairo_destroy(cr);
    }
    return light;
}

}  // namespace

void let_go_of_photo_scratch() {
    photo_starts = {};
    photo_lights = {};
}

std::array<std::size_t, FigureRegistry::PHOTO_STARTS> FigureRegistry::shared_photo_parts(
    const Entry& e, PhotoKind kind) const {
    std::vector<std::size_t> unchanged;
    for (const auto& [name, p] : photos_)
        if (p.kind == kind && p.figure == e.description.name)
            unchanged.push_back(unchanged_parts(e.layout, p.state));
    std::sort(unchanged.begin(), unchanged.end());
    // Each start after the first serves the photos that change a part the one before holds.
    std::array<std::size_t, PHOTO_STARTS> starts{};
    for (std::size_t& start : starts) {
        start = best_start(unchanged);
        if (start == 0) break;
        unchanged.erase(std::lower_bound(unchanged.begin(), unchanged.end(), start), unchanged.end());
    }
    return starts;
}

void FigureRegistry::compose(Entry& e, const FigureState& state, cairo_t* cr, const cairo_matrix_t& root,
                             std::size_t from, std::size_t to) {
    const detail::FigureLayout& L = e.layout;
    std::size_t index = 0;
    // Each node's place: its own offset and scale on top of its parent's.
    std::map<std::string, cairo_matrix_t> node_matrix;
    std::map<std::string, bool> node_visible;
    std::map<std::string, Vec2> node_abs;
    for (const PartSpec& p : L.parts) {
        const Vec2 abs = p.kind == PartKind::Group ? L.head_origin : L.absolute(p);
        node_abs[p.path] = abs;
        const auto slash = p.path.rfind('/');
        const std::string parent = slash == std::string::npos ? "" : p.path.substr(0, slash);
        const Vec2 parent_abs = parent.empty() ? Vec2{0, 0} : node_abs[parent];
        const cairo_matrix_t parent_m = parent.empty() ? root : node_matrix[parent];
        const bool parent_visible = parent.empty() ? true : node_visible[parent];
        const PartChange* ch = state.change(p.path);
        const Vec2 pos = abs - parent_abs + (ch ? ch->offset : Vec2{0, 0});
        cairo_matrix_t local;
        cairo_matrix_init_translate(&local, pos.x, pos.y);
        if (ch) cairo_matrix_scale(&local, ch->scale.x, ch->scale.y);
        cairo_matrix_t m;
        cairo_matrix_multiply(&m, &local, &parent_m);
        node_matrix[p.path] = m;
        const bool visible = parent_visible && (ch && ch->visible ? *ch->visible : p.visible);
        node_visible[p.path] = visible;
        const std::size_t at = index++;
        if (at >= to) break;
        if (at < from || !visible || p.frames.empty()) continue;

        // The part is drawn from its own shapes at the photo's scale: the same drawing as its
        // picture, clipped to the picture's bounds, so the photo and the sprite cannot differ.
        const Vec2 offset = Vec2{(p.box.x0 + p.box.x1) / 2, (p.box.y0 + p.box.y1) / 2} - p.anchor;
        cairo_save(cr);
        cairo_set_matrix(cr, &m);
        cairo_translate(cr, offset.x, offset.y);
        const std::string& name =
            ch && ch->texture ? *ch->texture : figure_texture(e.description.name, p.path);
        if (auto drawn = resolve(name)) {
            const PartSpec& q = *drawn->spec;
            cairo_translate(cr, -(q.box.x0 + q.box.x1) / 2, -(q.box.y0 + q.box.y1) / 2);
            cairo_rectangle(cr, q.box.x0, q.box.y0, std::ceil(q.box.width()), std::ceil(q.box.height()));
            cairo_clip(cr);
            detail::draw_part(cr, drawn->entry->layout, q, drawn->frame);
        } else if (auto img = picture(name); img && !img->empty()) {
            // Another kind of picture in the part's place: laid in as it is.
            SurfacePtr surf = surface_from_image(*img);
            cairo_set_source_surface(cr, surf.get(), -img->width / 2.0, -img->height / 2.0);
            cairo_paint(cr);
        }
        cairo_restore(cr);
    }
}

std::shared_ptr<const engine::Image> FigureRegistry::portrait(const std::string& figure,
                                                              const FigureState& state, double scale) {
    Entry* e = entry(figure);
    if (!e) return nullptr;
    // The whole figure from the hat (or a raised head) to the bottom of the clothes.
    const double top = -460, bottom = detail::BODY_TOP + 370, half = 430;
    Canvas canvas(static_cast<int>(2 * half * scale), static_cast<int>((bottom - top) * scale));
    cairo_matrix_t root;
    cairo_matrix_init_identity(&root);
    cairo_matrix_scale(&root, scale, scale);
    cairo_matrix_translate(&root, half, -top);
    compose(*e, state, canvas.cr(), root);
    return canvas.image();
}

std::shared_ptr<const engine::Image> FigureRegistry::render_photo(Entry& e, const FigureState& state,
                                                                  PhotoKind kind) {
    namespace pal = palette;
    const FigureDescription& f = e.description;
    const detail::FigureLayout& L = e.layout;
    const detail::HeadGeometry g = detail::head_geometry(f);
    const engine::Vec2 size = art::photo_size(kind);
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    // The smallest photo is cropped close: the face fills it so its marks read at folder size.
    double top = L.head_origin.y - g.h - std::min(hat_height(f), 60.0) * g.s;
    double bottom = detail::BODY_TOP + 22;
    if (kind == PhotoKind::Small) {
        top = L.head_origin.y - g.h - std::min(hat_height(f), 80.0) * g.s;
        bottom = detail::BODY_TOP + 70;
    } else if (kind == PhotoKind::Long) {
        top = L.head_origin.y - g.h - std::min(hat_height(f), 130.0) * g.s - 10;
        bottom = detail::BODY_TOP + 300;
    }
    // Never so close that the ears, or what hangs from them, leave the photo.
    const double half_width = g.w + 28 * g.s;
    const double scale = std::min(h / (bottom - top), w / 2.0 / half_width);

    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    cairo_matrix_t root;
    cairo_matrix_init_identity(&root);
    cairo_matrix_translate(&root, w / 2.0, 0);
    cairo_matrix_scale(&root, scale, scale);
    cairo_matrix_translate(&root, 0, -top);
    auto paint_copy = [cr](cairo_surface_t* pixels) {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, pixels, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    };

    const auto starts = shared_photo_parts(e, kind);
    const std::size_t own = unchanged_parts(L, state);
    std::size_t level = 0;
    while (level < PHOTO_STARTS && starts[level] > 0 && own < starts[level]) ++level;
    const std::size_t shared = level < PHOTO_STARTS ? starts[level] : 0;
    if (shared == 0) {
        paint_copy(photo_light(kind, w, h).wall.get());
        compose(e, state, cr, root);
    } else if (PhotoStart& start = photo_start(kind, level);
               start.entry == e.id && start.parts == shared && start.pixels) {
        paint_copy(start.pixels.get());
        compose(e, state, cr, root, shared);
    } else {
        // The state changes none of the shared parts, so they are drawn as every photo draws them.
        paint_copy(photo_light(kind, w, h).wall.get());
        compose(e, state, cr, root, 0, shared);
        start.pixels.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
        cairo_t* keep = cairo_create(start.pixels.get());
        cairo_set_operator(keep, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(keep, canvas.surface(), 0, 0);
        cairo_paint(keep);
        cairo_destroy(keep);
        start.entry = e.id;
        start.parts = shared;
        compose(e, state, cr, root, shared);
    }

    // The corners darkened within the photo's alpha, as vignette() lays them; less grain on the
    // smallest photo, where it would eat the marks.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_surface(cr, photo_light(kind, w, h).corners.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    grain(cr, kind == PhotoKind::Smallest ? 0.18 : 0.35, 3);
    set_color(cr, pal::OUTLINE);
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    cairo_stroke(cr);
    return canvas.image();
}

std::vector<std::string> FigureRegistry::first_picture_names_of(const std::string& figure) const {
    std::vector<std::string> out;
    const Entry* e = entry(figure);
    if (!e) return out;
    std::map<std::string, bool> visible;
    for (const PartSpec& p : e->layout.parts) visible[p.path] = p.visible;
    const auto shown = [&](std::string path) {
        for (;;) {
            if (auto it = visible.find(path); it != visible.end() && !it->second) return false;
            const auto slash = path.rfind('/');
            if (slash == std::string::npos) return true;
            path.resize(slash);
        }
    };
    for (const PartSpec& p : e->layout.parts) {
        if (!shown(p.path)) continue;
        // A sprite keeps one animation of each name, the last given (a resident with one mouth
        // talks with its doppelganger's frames). A mouth's doppelganger frames come with a disguise.
        const bool mouth = p.kind == PartKind::Mouth || p.kind == PartKind::MonsterMouth;
        const MouthAnimationNames& n = p.extra && p.extra->mouth_animations ? *p.extra->mouth_animations
                                                                            : e->description.mouth_animations;
        const auto disguise = [&](const std::string& name) {
            return mouth && name != n.talk && name != n.close &&
                   (name == n.doppel_talk || name == n.doppel_close);
        };
        std::map<std::string, const std::vector<std::string>*> animations;
        for (const FrameAnimation& a : p.animations) animations[a.name] = &a.frames;
        std::erase_if(animations, [&](const auto& a) { return disguise(a.first); });
        for (const std::string& frame : p.frames) {
            const bool used = frame.empty() || std::ranges::any_of(animations, [&](const auto& a) {
                                  return std::ranges::find(*a.second, frame) != a.second->end();
                              });
            if (used) out.push_back(figure_texture(figure, p.path, frame));
        }
    }
    return out;
}

std::optional<engine::Vec2> FigureRegistry::picture_size(const std::string& name) const {
    if (name.rfind("Figure/", 0) == 0) {
        const auto r = resolve(name);
        return r ? std::optional<engine::Vec2>(part_size(*r->spec)) : std::nullopt;
    }
    const auto it = photos_.find(name);
    if (it == photos_.end() || !figures_.count(it->second.figure)) return std::nullopt;
    return art::photo_size(it->second.kind);
}

std::vector<std::string> FigureRegistry::photo_names() const {
    std::vector<std::string> out;
    for (const auto& [name, p] : photos_)
        if (figures_.count(p.figure)) out.push_back(name);
    return out;
}

std::vector<std::string> FigureRegistry::picture_names() const {
    std::vector<std::string> out = photo_names();
    for (const auto& [name, e] : figures_)
        for (const PartSpec& p : e->layout.parts)
            for (const std::string& frame : p.frames) out.push_back(figure_texture(name, p.path, frame));
    return out;
}

std::vector<std::string> FigureRegistry::part_picture_names_of(const std::string& figure) const {
    std::vector<std::string> out;
    if (const Entry* e = entry(figure))
        for (const PartSpec& p : e->layout.parts)
            for (const std::string& frame : p.frames) out.push_back(figure_texture(figure, p.path, frame));
    return out;
}

std::vector<std::string> FigureRegistry::picture_names_of(const std::string& figure) const {
    std::vector<std::string> out = part_picture_names_of(figure);
    for (const auto& [name, p] : photos_)
        if (p.figure == figure) out.push_back(name);
    return out;
}

}  // namespace game::art

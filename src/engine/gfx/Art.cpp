/*
 * Reads a drawing's JSON into layers with sprites and builds scene nodes from them. Load has
 * ReadArt parse the file, and ReadArt calls ReadSprite for each layer that has an image. AddArt
 * then loads the drawing and places either one layer on the returned node or a tree of nodes below
 * it. Positions pass through FromDrawing, which turns millimetres into metres and flips x and y;
 * much of the arithmetic here follows from that flip.
 */
#include "engine/gfx/Art.h"

#include <charconv>

#include "engine/assets/Assets.h"
#include "engine/base/Json.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace {

// Square: as many rows as each has cells, four to a hex digit.
std::vector<std::uint64_t> ReadInkMask(const Json& rows) {
    // A missing mask reads as null, which has no items, and gives an empty mask.
    const std::vector<Json> items = rows.Items();
    const size_t cells = items.size();
    std::vector<std::uint64_t> mask;
    for (const Json& row : items) {
        const std::string& digits = row.String();
        std::uint64_t bits = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
        // A row must fill its cells exactly and fit 64 bits: 8 rows need two digits each, such as
        // "3c". The parser stops quietly at the first character that is no hex digit, so the end
        // is compared as well.
        if (cells > 64 || digits.size() * 4 != cells || error != std::errc() || end != digits.data() + digits.size())
            throw AssetError(fmt::format("An ink mask of {} rows has a row \"{}\"", cells, digits));
        mask.push_back(bits);
    }
    return mask;
}

std::shared_ptr<Sprite> ReadSprite(const Json& json, const Vec3& pivot, Sampling sampling) {
    const std::string image = json["image"].String();
    const float tile = json["tile"].Float(0.0f);
    // A tiled sprite needs its texture to repeat sideways whatever the drawing's "wrap" says. This
    // comes before the texture is made, which uses `sampling`.
    sampling.repeatU |= tile > 0.0f;
    const auto texture = Assets::Shared<Texture>(image, [&] {
        const auto made = std::make_shared<Texture>(Assets::PathOf(image, ""), sampling);
        made->name = image;
        return made;
    });

    const Vec4 rect = json["rect"].AsVec4();
    // The flip makes the rectangle's far corner the low one. With the pivot at 0, a rect of 10,
    // 20, 30, 40 mm gets its low corner at -0.04, -0.06 m and a size of 0.03 by 0.04 m.
    const Vec3 lowCorner = Art::FromDrawing(rect.x + rect.z, rect.y + rect.w) - pivot;
    const Vec3 size = -Art::FromDrawing(rect.z, rect.w);
    const auto sprite = std::make_shared<Sprite>(texture, Rect{lowCorner.x, lowCorner.y, size.x, size.y});
    sprite->tileWidth = -Art::FromDrawing(tile, 0.0f).x;
    sprite->opaque = json["opaque"].Bool(false);
    for (const Json& span : json["spans"].Items()) {
        sprite->spans.push_back(span.AsVec2());
    }
    sprite->inkMask = ReadInkMask(json["inkMask"]);
    return sprite;
}

std::shared_ptr<Art> ReadArt(std::string_view name) {
    const Json json = Json::Parse(Assets::Read(name, ".art"), name);
    const bool repeat = json["wrap"].String("") == "repeat";
    const bool nearest = json["filter"].String("") == "nearest";
    // "sharp" is smooth, but never blurred by mipmaps: for a texture that is drawn far more squeezed one way than the
    // other.
    const bool mipmaps = !nearest && json["filter"].String("") != "sharp";

    const auto art = std::make_shared<Art>();
    art->name = name;
    for (const Json& entry : json["layers"].Items()) {
        const Vec2 pivot = entry["pivot"].AsVec2();
        Art::Layer& layer = art->layers.emplace_back(entry["name"].String(), entry["parent"].String(""));
        // Set before ReadSprite, which places the sprite's area relative to this pivot.
        layer.pivot = Art::FromDrawing(pivot.x, pivot.y, entry["z"].Float(0.0f));
        layer.hidden = entry["hidden"].Bool(false);
        if (entry.Has("image")) layer.sprite = ReadSprite(entry, layer.pivot, {repeat, repeat, nearest, mipmaps});
    }
    return art;
}

}  // namespace

std::shared_ptr<Art> Art::Load(std::string_view name) {
    return Assets::Shared<Art>(name, [name] { return ReadArt(name); });
}

const Art::Layer& Art::GetLayer(std::string_view layerName) const {
    // Takes the first match if names repeat. An empty name finds the layer of a drawing without
    // layers, which AddArt relies on.
    const auto found = std::ranges::find(layers, layerName, &Layer::name);
    if (found == layers.end()) throw AssetError(fmt::format("The drawing {} has no layer \"{}\"", name, layerName));
    return *found;
}

Node& AddArt(Node& parent, std::string_view name, const Vec3& localPosition) {
    const auto [file, part] = Assets::Split(name);
    const std::shared_ptr<Art> art = Art::Load(file);
    // "art/tools/scissors" gives "scissors". Without a slash, rfind returns npos, and adding 1
    // wraps to 0, which keeps the whole name.
    Node& top = parent.AddChild(std::string(part.empty() ? file.substr(file.rfind('/') + 1) : part), localPosition);
    // The layer's pivot is not added here: the returned node stands at `localPosition`, and the
    // sprite lies around it.
    if (!part.empty() || (art->layers.size() == 1 && art->layers[0].name.empty())) {
        top.Add<SpriteRenderer>(art->GetLayer(part).sprite);
        return top;
    }
    for (const Art::Layer& layer : art->layers) {
        const bool carried = !layer.parent.empty();
        // Pivots are in the drawing's space but a node's position is relative to its parent, hence
        // the difference: a pivot at 0.05 m under one at 0.03 m gives 0.02 m. Nodes are made in
        // the order of the layers, so a parent has to be listed before what it carries.
        Node& node =
            carried ? top.Require(layer.parent).AddChild(layer.name, layer.pivot - art->GetLayer(layer.parent).pivot)
                    : top.AddChild(layer.name, layer.pivot);
        node.SetActive(!layer.hidden);
        if (layer.sprite) node.Add<SpriteRenderer>(layer.sprite);
    }
    return top;
}

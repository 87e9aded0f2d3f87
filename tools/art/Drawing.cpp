/*
 * Parses an SVG, checks it and renders it, whole or layer by layer, into images with straight
 * alpha. The constructor checks the XML first, then the path data, the sizes and the viewBox, and
 * last the layers, whose attributes become placements. It then rewrites the root's size attributes
 * and hands the changed tree to librsvg, so what ReadLayer alters in that tree shows in later
 * renders. Render places the viewBox so that the requested area fills the image, lets Cairo paint
 * straight into the pixels and undoes the premultiplication. Broken rules end in Fail.
 */
#include "art/Drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>
#include <pugixml.hpp>
#include <sstream>

#include "art/PathData.h"
#include "pipeline/Error.h"

namespace content {
namespace {

constexpr double kDefaultDensity = 0.6;
// The step in z from one layer to the next where data-z is absent.
constexpr double kLayerGap = 0.2;
constexpr int kLargestSide = 16384;
// Tags that draw by themselves. Directly under the root of a layered drawing they would be left
// out of every layer, so ReadLayers fails on them.
constexpr std::string_view kShapes[] = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "use"};

// Reads exactly Count numbers, parted by spaces or commas. An absent attribute gives the values
// passed in, but one that is there and empty fails.
template <size_t Count>
std::array<double, Count> Numbers(pugi::xml_node node, const char* name, std::array<double, Count> values) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return values;
    std::string text = attribute.value();
    // A px at the very end is dropped, so "512px" gives 512, while "10mm" leaves "mm" behind and
    // fails below.
    if (text.ends_with("px")) text.resize(text.size() - 2);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    for (double& value : values) {
        stream >> value;
    }
    // Too few numbers leave the stream failed, and too many leave text for rest: "1 2 3" fails
    // where two are wanted.
    if (std::string rest; !stream || stream >> rest) {
        Fail("{}=\"{}\" should be {} number(s)", name, attribute.value(), Count);
    }
    return values;
}

double Number(pugi::xml_node node, const char* name, double fallback) {
    return Numbers<1>(node, name, {fallback})[0];
}

// The first choice is the usual one.
std::string Choice(pugi::xml_node node, const char* name, const std::vector<std::string>& choices) {
    const std::string value = node.attribute(name).as_string(choices.front().c_str());
    if (std::ranges::count(choices, value) == 0) {
        Fail("{} is \"{}\", not \"{}\"", name, fmt::join(choices, "\" or \""), value);
    }
    return value;
}

// The density and z passed in are fallbacks for a node that states none. The node itself is
// changed, so this has to run before the tree is saved for librsvg.
Drawing::Layer ReadLayer(pugi::xml_node node, double density, double z) {
    Drawing::Layer layer;
    layer.placement.pivot = Numbers<2>(node, "data-pivot", {0.0, 0.0});
    layer.placement.parent = node.attribute("data-parent").value();
    layer.placement.z = Number(node, "data-z", z);
    layer.placement.tile = Number(node, "data-tile", 0.0);
    layer.placement.hidden = std::string_view(node.attribute("display").value()) == "none";
    layer.density = Number(node, "data-density", density);
    layer.touchedOnInk = Choice(node, "data-touch", {"near", "ink"}) == "ink";
    if (layer.density <= 0.0 || layer.placement.tile < 0.0) Fail("data-density and data-tile have to be above 0");
    // With display="none" left in, a hidden layer would render as nothing. The fact lives on in
    // placement.hidden.
    node.remove_attribute("display");
    return layer;
}

std::vector<Drawing::Layer> ReadLayers(pugi::xml_node root) {
    // The root counts as the one layer here. Its name stays empty, which Render takes as the whole
    // drawing.
    if (!root.attribute("data-layers").as_bool()) return {ReadLayer(root, kDefaultDensity, 0.0)};

    std::vector<Drawing::Layer> layers;
    const auto exists = [&layers](const std::string& name) {
        return std::ranges::any_of(layers, [&](const Drawing::Layer& layer) { return layer.placement.name == name; });
    };
    for (const pugi::xml_node node : root.children()) {
        const std::string_view tag = node.name();
        const std::string id = node.attribute("id").value();
        if (std::ranges::count(kShapes, tag) > 0 || (tag == "g" && id.empty())) {
            Fail("a top-level <{}> belongs to no layer: put it in a <g id=\"...\">", tag);
        }
        if (tag != "g") continue;

        // Follows the layer before, even one with its own data-z: no data-z, none, 1 and none
        // again give 0, 0.2, 1 and 1.2.
        const double z = layers.empty() ? 0.0 : layers.back().placement.z + kLayerGap;
        Drawing::Layer layer = ReadLayer(node, Number(root, "data-density", kDefaultDensity), z);
        layer.placement.name = id;
        // pugixml drops text of nothing but whitespace by default, so a <g> holding just a line
        // break is a marker too.
        layer.isMarker = !node.first_child();
        const std::string& parent = layer.placement.parent;
        // find_node goes depth first and returns the first element with this id. If that is
        // another one, even nested inside an earlier layer, rendering by id would be ambiguous.
        if (root.find_node([&](pugi::xml_node other) { return id == other.attribute("id").value(); }) != node) {
            Fail("the id of layer \"{}\" is used twice", id);
        }
        // The layer itself is not in the list yet, so it cannot be its own parent, and parents can
        // form no cycle.
        if (!parent.empty() && !exists(parent)) Fail("the parent \"{}\" of \"{}\" is no earlier layer", parent, id);
        layers.push_back(std::move(layer));
    }
    if (layers.empty()) Fail("data-layers is set, but there is no layer");
    return layers;
}

// A renderer draws a <path> up to where its data stops making sense, and says nothing.
void CheckPaths(pugi::xml_node node, const std::string& svg) {
    for (const pugi::xml_node child : node.children()) {
        CheckPaths(child, svg);
        if (std::string_view(child.name()) != "path") continue;
        const std::string_view data = child.attribute("d").value();
        const std::optional<size_t> unreadable = FindUnreadablePathData(data);
        if (!unreadable) continue;
        const std::string before = svg.substr(0, std::max<std::ptrdiff_t>(child.offset_debug(), 0));
        const std::string id = child.attribute("id") ? fmt::format(" id=\"{}\"", child.attribute("id").value()) : "";
        const auto line = std::ranges::count(before, '\n') + 1;
        // "M 10" lacks its second number: reading stops at 4, the length of the data, so there is
        // no text left to quote.
        if (*unreadable == data.size()) Fail("line {}: the d of <path{}> stops short", line, id);
        constexpr size_t kShown = 24;
        Fail("line {}: the d of <path{}> cannot be read from \"{}\"", line, id, data.substr(*unreadable, kShown));
    }
}

// Removing first covers both cases: an attribute that exists is replaced, and one that is absent
// is added.
void SetAttribute(pugi::xml_node node, const char* name, const char* value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value;
}

void FailOn(GError* error) {
    if (!error) return;
    // Copied before g_error_free releases the text.
    const std::string message = error->message;
    g_error_free(error);
    Fail("{}", message);
}

// Cairo leaves premultiplied ARGB words.
void Straighten(Image& image) {
    for (Pixel& pixel : image.pixels) {
        const auto word = std::bit_cast<std::uint32_t>(pixel);
        const std::uint32_t alpha = word >> 24;
        if (alpha == 0) continue;
        // Divides by alpha, rounding to the nearest: a stored 64 at alpha 128 gives (64 * 255 +
        // 64) / 128 = 128.
        const auto channel = [&](int shift) {
            return static_cast<std::uint8_t>((((word >> shift) & 255) * 255 + alpha / 2) / alpha);
        };
        pixel = {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
    }
}

}  // namespace

Drawing::Drawing(const std::string& svg) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(svg.data(), svg.size()); !parsed) {
        const std::string before = svg.substr(0, parsed.offset);
        Fail("line {}: {}", std::ranges::count(before, '\n') + 1, parsed.description());
    }
    const pugi::xml_node root = document.child("svg");
    if (!root) Fail("there is no <svg> element");
    CheckPaths(root, svg);

    const double width = Number(root, "width", 0.0);
    const double height = Number(root, "height", 0.0);
    // Neither is fine too: both stay 0 and IsTexture is false, but then the viewBox has to be
    // stated.
    if ((width > 0.0) != (height > 0.0)) Fail("a texture states both width and height");
    textureWidth = static_cast<int>(width);
    textureHeight = static_cast<int>(height);
    const auto box = Numbers<4>(root, "viewBox", {0.0, 0.0, width, height});
    viewBox = {box[0], box[1], box[2], box[3]};
    if (viewBox.width <= 0.0 || viewBox.height <= 0.0) Fail("the viewBox is missing or empty");
    wrap = Choice(root, "data-wrap", {"clamp", "repeat"});
    filter = Choice(root, "data-filter", {"linear", "nearest", "sharp"});
    layers = ReadLayers(root);

    // From here on the viewport alone decides where the drawing lands.
    SetAttribute(root, "viewBox", fmt::format("{} {} {} {}", box[0], box[1], box[2], box[3]).c_str());
    // Together with preserveAspectRatio="none", this makes the drawing fill whatever viewport
    // Render passes, even when the two axes scale differently.
    SetAttribute(root, "width", "100%");
    SetAttribute(root, "height", "100%");
    SetAttribute(root, "preserveAspectRatio", "none");
    std::ostringstream stream;
    document.save(stream, "", pugi::format_raw);
    const std::string text = std::move(stream).str();
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    FailOn(error);
    _handle.reset(handle, g_object_unref);
}

Image Drawing::Render(const std::string& layer, const Area& area, int width, int height) const {
    if (std::max(width, height) > kLargestSide) Fail("{} x {} pixels is too large", width, height);
    Image image(width, height);
    const double scaleX = width / area.width;
    const double scaleY = height / area.height;
    // Scales and shifts the whole viewBox so that the area covers the image. For a viewBox of 0 0
    // 100 50, the area 50 0 50 50 and 200 x 200 pixels, both scales are 4 and the viewport is -200
    // 0 400 200, which leaves the right half in view.
    const RsvgRectangle viewport{(viewBox.left - area.left) * scaleX, (viewBox.top - area.top) * scaleY,
                                 viewBox.width * scaleX, viewBox.height * scaleY};
    // Cairo paints into the image's own memory, so the pixels must not be reallocated while the
    // surface lives.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cairo = cairo_create(surface);
    const std::string id = '#' + layer;
    GError* error = nullptr;
    rsvg_handle_render_layer(_handle.get(), cairo, layer.empty() ? nullptr : id.c_str(), &viewport, &error);
    // Both are released before FailOn, so an error leaks neither, and the drawing is finished
    // before Straighten reads the pixels.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    FailOn(error);
    Straighten(image);
    return image;
}

}  // namespace content

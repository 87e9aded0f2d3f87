/*
 * Reads a JSON object of named sounds into recipes, in the order in which the parsed object yields
 * them. Each recipe starts from the defaults or from a copy of an earlier one, and its fields are
 * taken out of the JSON one by one. What remains is then checked: nothing may be left of a recipe,
 * and exactly the timbre of a layer. ParseRecipes puts the sound's name in front of whatever error
 * comes up.
 */
#include "sound/Recipe.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/Json.h"
#include "pipeline/Error.h"
#include "sound/Pitch.h"

namespace content {
namespace {

// Reads a field and removes it, so that whatever is left in the end is a misspelling.
template <typename Value>
void Take(Json& json, const char* key, Value& value) {
    // The present value is the default, so a field that is not given keeps what the struct or the
    // copied model had.
    value = json.value(key, value);
    json.erase(key);
}

Shape ShapeNamed(const std::string& name) {
    if (name == "hit") return Shape::Hit;
    if (name == "swell") return Shape::Swell;
    if (name == "hold") return Shape::Hold;
    if (name == "rise") return Shape::Rise;
    Fail("there is no shape \"{}\"", name);
}

SoundLayer ParseLayer(Json json) {
    SoundLayer layer;
    std::string shape = "hit";
    Take(json, "shape", shape);
    layer.shape = ShapeNamed(shape);
    Take(json, "at", layer.at);
    Take(json, "length", layer.length);
    Take(json, "attack", layer.attack);
    Take(json, "gain", layer.gain);
    Take(json, "q", layer.q);
    Take(json, "cutoff", layer.cutoff);
    Take(json, "vibrato", layer.vibrato);
    Take(json, "tremolo", layer.tremolo);
    Take(json, "steps", layer.steps);
    // Has to stand between the two takes: steps of 0, 4 and 7 alone mean three events, while a
    // written count still overrides that.
    layer.count = static_cast<int>(layer.steps.size());
    Take(json, "count", layer.count);
    Take(json, "every", layer.every);
    Take(json, "slow", layer.slow);
    Take(json, "over", layer.over);
    Take(json, "scatter", layer.scatter);
    Take(json, "rise", layer.rise);
    Take(json, "fade", layer.fade);
    // AddEvents takes its index modulo the number of steps, so an empty list would divide by zero.
    if (layer.steps.empty() || layer.attack <= 0.0 || layer.q <= 0.0) Fail("steps, attack and q cannot be nothing");
    // Each known field is gone by now, so the one key left names the timbre and its value holds
    // the pitches. Any new field must be taken above this line.
    if (json.size() != 1) Fail("a layer has exactly one timbre, not {}", json.dump());
    // The pointer stays good because the timbres live in a static table.
    layer.timbre = &TimbreNamed(json.begin().key());
    layer.keys = ParsePitches(json.front());
    return layer;
}

Recipe ParseRecipe(Json json, const std::vector<Recipe>& earlier) {
    Recipe recipe;
    std::string like;
    Take(json, "like", like);
    if (!like.empty()) {
        const auto model = std::ranges::find(earlier, like, &Recipe::name);
        if (model == earlier.end()) Fail("\"{}\" is no earlier sound of this file", like);
        // Copies the layers as well, and the layers written below are added to them rather than
        // replacing them.
        recipe = *model;
    }
    Take(json, "variants", recipe.variants);
    Take(json, "vary", recipe.vary);
    Take(json, "loop", recipe.loop);
    Take(json, "level", recipe.level);
    Take(json, "room", recipe.room);
    Take(json, "transpose", recipe.transpose);
    Take(json, "stretch", recipe.stretch);
    Json layers = Json::array();
    Take(json, "layers", layers);
    if (!json.empty()) Fail("there is no field \"{}\"", json.begin().key());
    for (const Json& layer : layers) {
        recipe.layers.push_back(ParseLayer(layer));
        // A layer without length is rendered as a drone as long as the loop, so there has to be a
        // loop.
        if (recipe.layers.back().length <= 0.0 && recipe.loop <= 0.0) Fail("only a loop's layers may have no length");
    }
    return recipe;
}

}  // namespace

std::vector<Recipe> ParseRecipes(const std::string& text) {
    std::vector<Recipe> recipes;
    const Json root = ParseJson(text);
    for (const auto& item : root.items()) {
        try {
            recipes.push_back(ParseRecipe(item.value(), recipes));
            // Set after parsing, because a copied model brings its own name along. It also means
            // that a sound cannot be like itself.
            recipes.back().name = item.key();
        } catch (const std::exception& error) {
            Fail("{}: {}", item.key(), error.what());
        }
    }
    return recipes;
}

}  // namespace content

/*
 * Turns JSON into the settings that brushes work with. LoadRecipe fills a BrushSettings in two
 * passes, ReadStroke for how paint is laid down and ReadFeedback for effects, animation and sound,
 * and shares the result by name. MaskBundleOf describes a model's masks and leaves the loading to
 * a callback. Words in the files become enum values through Numbered, which depends on the order
 * of its lists.
 */
#include "scenes/paint/Recipes.h"

#include "core/sound/SoundDefinitions.h"
#include "engine/base/Json.h"
#include "engine/gfx/Texture.h"

namespace {

// The value whose place in `names` has this text.
template <class Enum>
Enum Numbered(const Json& json, std::initializer_list<std::string_view> names) {
    // The place in the list is the enum's value: "Eyebrow" is at place 9 of the mask areas and
    // becomes PaintMaskAreaType(9). Each list must therefore follow its enum without gaps, which
    // is why unused places such as "FREE_6_" are listed too. Text that is not in the list fails.
    const auto found = std::ranges::find(names, json.String());
    if (found == names.end()) json.Fail("is no known choice");
    return Enum(found - names.begin());
}

PaintMaskAreaType MaskAreaOf(const Json& json) {
    return Numbered<PaintMaskAreaType>(
        json, {"None", "Lips", "EyeShadowOuter", "EyeShadowInner", "Blush", "EyeLiner", "FREE_6_", "WhipeMask",
               "_FREE_8_", "Eyebrow", "HairAndBeard", "LipLower", "LipUpper"});
}

// A sound that the file leaves out stays a null pointer, so the fields of BrushSettings::audio may
// be null.
template <class Sound>
std::shared_ptr<Sound> SoundOf(const Json& json) {
    return json.IsNull() ? nullptr : Sound::FromJson(json);
}

// Only "brush" is mandatory. Other keys fall back to what the recipe already holds, so the
// defaults of BrushSettings apply.
void ReadStroke(const Json& json, BrushSettings& recipe) {
    if (json.Has("target")) recipe.paintTarget = Numbered<PaintTarget>(json["target"], {"None", "Makeup", "Stubble"});
    recipe.paintBrushType =
        Numbered<PaintBrushType>(json["brush"], {"None", "Gradient", "HardEdge", "Razor", "WaterDropplets",
                                                 "WaterDroppletsMakeupPickUp", "stubblePainter", "Lipstick", "Mirror"});
    if (json.Has("mode")) {
        recipe.drawMode = Numbered<PaintDrawMode>(
            json["mode"], {"None", "Draw", "Erase", "MaxAlpha", "NoAlpha", "AlphaOnly", "DrawAndErase"});
    }
    recipe.opacity = json["opacity"].Float(recipe.opacity);
    recipe.flow = json["flow"].Float(recipe.flow);
    recipe.opacityTapp = json["tapOpacity"].Float(recipe.opacity);
    recipe.flowTapp = json["tapFlow"].Float(recipe.flowTapp);
    recipe.sizeNormal = json["size"].Float(recipe.sizeNormal);
    // Falls back to the size read just above, so the order of these lines matters: a recipe with
    // "size": 0.3 and no "zoomedSize" gets 0.3 for both.
    recipe.sizeZommed = json["zoomedSize"].Float(recipe.sizeNormal);
    recipe.sizeInMask = json["maskedSize"].Float(recipe.sizeInMask);
    for (const Json& area : json["masks"].Items()) {
        recipe.masksAreas.push_back(MaskAreaOf(area));
    }
    recipe.maskSpeedThreshold = json["breakOutSpeed"].Float(recipe.maskSpeedThreshold);
    recipe.maskTimeThreshold = json["breakOutTime"].Float(recipe.maskTimeThreshold);
}

// Everything here is optional, so a recipe can be silent and without particles or touched areas.
void ReadFeedback(const Json& json, BrushSettings& recipe) {
    if (json.Has("effect")) recipe.particleFXType = MakeupEffectTypeOf(json["effect"]);
    for (const Json& area : json["touches"].Items()) {
        recipe.characterInteractionAreas.push_back(Numbered<CharacterInteractionAreaType>(
            area, {"None", "Face", "Body", "Mouth", "Eyes", "EyeLashesMascara", "EyeLiner", "Nose"}));
    }
    recipe.characterLoopType = json["loop"].OneOf<AnimatorLoopType>({{"MakeupLoop", AnimatorLoopType::MakeupLoop},
                                                                     {"LipstickLoop", AnimatorLoopType::LipstickLoop},
                                                                     {"MascaraLoop", AnimatorLoopType::MascaraLoop}},
                                                                    recipe.characterLoopType);
    if (json.Has("blink")) {
        // "None" comes last in this list, at place 3, and not first as in the others.
        recipe.animationEyeBlinkMode =
            Numbered<EyeBlinkModeType>(json["blink"], {"Normal", "LessFrequent", "MoreFrequent", "None"});
    }
    const Json sounds = json["sounds"];
    recipe.audio = {.actionStart = SoundOf<SAEffect>(sounds["start"]),
                    .actionLoop = SoundOf<SALoop>(sounds["loop"]),
                    .actionEnd = SoundOf<SAEffect>(sounds["end"]),
                    .actionTap = SoundOf<SAEffect>(sounds["tap"]),
                    .select = SoundOf<SAEffect>(sounds["select"]),
                    .deselect = SoundOf<SAEffect>(sounds["deselect"])};
}

// Builds one area per entry of the shared mask list, with the model's letter in the texture paths.
// Each area has a texture for touch and one for paint, named by the same stem.
std::shared_ptr<MakeUpMaskBundle> LoadMaskBundle(const std::string& model) {
    const auto bundle = std::make_shared<MakeUpMaskBundle>();
    for (const Json& entry : Json::Load("characters/masks").Items()) {
        const std::string stem = fmt::format("art/characters/masks/{}-{}", model, entry["textures"].String());
        const std::string channels = entry["channels"].String();
        const auto has = [&](char channel) { return channels.find(channel) != std::string::npos; };
        // The channel text is a set of capital letters: "RG" selects red and green, in any order,
        // and leaves blue and alpha off.
        const MakeUpMaskArea& area = bundle->maskAreas.emplace_back(
            MaskAreaOf(entry["area"]), Texture::Load(stem + "-touch"), Texture::Load(stem + "-paint"),
            MakeUpMaskChannelSelect{has('R'), has('G'), has('B'), has('A')});
        // Decoded now, and not in the middle of the first stroke.
        std::ignore = area.interactionArea->Pixels();
        std::ignore = area.paintArea->Pixels();
    }
    return bundle;
}

}  // namespace

// The object is shared and can be modified, so a change made by one user reaches all others of the
// same recipe. The recipe's own name is just the part of `name` that picks the member.
std::shared_ptr<BrushSettings> LoadRecipe(std::string_view name) {
    return Assets::Shared<BrushSettings>(name, [name] {
        const Json json = Json::Load(name);
        const auto recipe = std::make_shared<BrushSettings>();
        recipe->name = Assets::Split(name).part;
        ReadStroke(json, *recipe);
        ReadFeedback(json, *recipe);
        return recipe;
    });
}

// The callback can run after the caller's text is gone, so it holds its own copy of the letter.
AssetRef<MakeUpMaskBundle> MaskBundleOf(std::string_view model) {
    return {fmt::format("masks of model {}", model), [letter = std::string(model)] { return LoadMaskBundle(letter); }};
}

// Recipes and the effects file both go through this list, so an effect's name means the same type
// in each.
MakeupParticleFXType MakeupEffectTypeOf(const Json& name) {
    return Numbered<MakeupParticleFXType>(
        name, {"None", "BigBrush", "SmallBrush", "Wipes", "CottonSwab", "Lipstick", "Eyeliner", "Spray", "Mascara",
               "EyelashGrow", "EyelashRemove", "WipesSharp"});
}

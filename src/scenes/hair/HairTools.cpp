/*
 * Equips a station with its hair tools. Each tool is made through AddLocatedTool, which adds it to
 * the kit and chooses the hair it affects from its type; the calling function then sets the trail,
 * particles and extra sounds that the tool needs. LetReact sets how likely the character is to
 * answer and in what mood, and the brush goes without it. Head and beard versions of a tool share
 * one function and differ by the type passed in.
 */
#include "scenes/hair/HairTools.h"

#include "core/sound/SoundDefinitions.h"
#include "engine/base/Json.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/TrailRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "hair/tools/combing/ToolBrush.h"
#include "hair/tools/cutting/ToolCut.h"
#include "hair/tools/cutting/ToolTrimmer.h"
#include "hair/tools/shaving/ToolGrow.h"
#include "hair/tools/shaving/ToolRazor.h"
#include "scenes/paint/Recipes.h"
#include "scenes/salon/StationKit.h"

namespace {

// A type missing from this list counts as a tool for the head, so a new beard tool must be added
// here, or it would be set to work on head hair.
bool IsForBeard(ToolType type) {
    using enum ToolType;
    return type == BeardBrush || type == ToolCutBeard || type == ToolBeardTrimmer || type == Razor ||
           type == BeardGrowingLotion;
}

// The head's tools take whichever hair a stroke begins on, so that the first scissors a child finds cut a beard too.
template <class T>
T& AddLocatedTool(StationKit& kit, ToolType type, const ToolSounds& sounds) {
    T& tool = kit.AddTool<T>(type, sounds);
    tool.affectedHairLocationTypes = IsForBeard(type) ? HairLocationType::FacialHair : HairLocationType::HeadHair;
    tool.applySmartAffectedHair = !IsForBeard(type);
    return tool;
}

// One system for all tools.
const Template<ParticleSystem>& StubbleParticles() {
    // Loaded on the first call and kept until the program ends; the razor and the lotion both take
    // it from here.
    static const Template<ParticleSystem> particles = ParticleSystem::TemplateOf("particles/hair-tools#stubble");
    return particles;
}

}  // namespace

void AddBrushTool(StationKit& kit, ToolType type) {
    const ToolSounds sounds{"sounds/tools/brush-select", "sounds/tools/brush-deselect", "sounds/tools/brush-stroke"};
    // This works as one expression because a ToolBeardBrush is a ToolBrush: both branches come out
    // as a ToolBrush reference.
    ToolBrush& brush = IsForBeard(type) ? AddLocatedTool<ToolBeardBrush>(kit, type, sounds)
                                        : AddLocatedTool<ToolBrush>(kit, type, sounds);
    brush.toolTrailPrefab = TrailOf("brush");
}

void AddScissorsTool(StationKit& kit, ToolType type) {
    auto& scissors = AddLocatedTool<ToolCut>(
        kit, type, {"sounds/tools/scissors-select", "sounds/tools/scissors-deselect", "sounds/tools/snip"});
    scissors.toolTrailPrefab = TrailOf("cut");
    scissors.actionParticleSystemPrefab = ParticleSystem::TemplateOf("particles/hair-tools#snip");
    LetReact(scissors, Reaction::Pleased);
}

void AddTrimmerTool(StationKit& kit, ToolType type) {
    auto& trimmer = AddLocatedTool<ToolTrimmer>(
        kit, type, {"sounds/tools/trimmer-select", "sounds/tools/trimmer-deselect", "sounds/tools/trimmer-cut"});
    trimmer.trimmerBuzzSound = SALoop::OfClip("sounds/tools/trimmer-loop");
    trimmer.trimmerBuzzStartSound = SAEffect::OfClip("sounds/tools/trimmer-start");
    trimmer.toolTrailPrefab = TrailOf("shave");
    LetReact(trimmer, Reaction::Doubtful);
}

void AddRazorTool(StationKit& kit, ToolType type) {
    auto& razor = AddLocatedTool<ToolRazor>(
        kit, type, {"sounds/tools/razor-select", "sounds/tools/razor-deselect", "sounds/tools/razor-scrape"});
    razor.foamRemoveSound = SAEffect::OfClip("sounds/tools/foam-remove");
    razor.stubbleBrushSetting = LoadRecipe("recipes/hair-tools#Razor");
    razor.stubbleParticles = StubbleParticles();
    razor.toolTrailPrefab = TrailOf("shave");
    // Shaving the beard pleases and shaving the head raises doubt, whereas the trimmer meets doubt
    // on both.
    LetReact(razor, IsForBeard(type) ? Reaction::Pleased : Reaction::Doubtful);
}

// AddLocatedTool has to run first, because the lotion then overrides its smart setting and widens
// the hair it chose: head or facial hair, plus the eyebrows.
void AddLotionTool(StationKit& kit, ToolType type) {
    // The sounds are named because the lotion has a loop and an ending where the other tools pass
    // a third sound. Fields left out keep their defaults.
    auto& lotion = AddLocatedTool<ToolGrow>(kit, type,
                                            {.select = "sounds/tools/lotion-select",
                                             .deselect = "sounds/tools/lotion-deselect",
                                             .loop = "sounds/tools/lotion-loop",
                                             .loopEnd = "sounds/tools/lotion-end"});
    // It must find roots that have no hair to be nearest to.
    lotion.applySmartAffectedHair = false;
    // Both lotions paint the eyebrows back, and their strands tell the character that something grows.
    lotion.affectedHairLocationTypes = lotion.affectedHairLocationTypes | HairLocationType::Eyebrows;
    lotion.eyebrowGrowBrushSettings = LoadRecipe("recipes/hair-tools#Eyebrows");
    lotion.stubbleParticles = StubbleParticles();
    lotion.actionLoopParticleSystemPrefab = ParticleSystem::TemplateOf("particles/hair-tools#lotion");
    LetReact(lotion, Reaction::Delighted);
}

void LetReact(Tool& tool, Reaction reaction) {
    constexpr float kProbability = 0.5f;
    CharacterReactionSubModule& module = tool.characterReaction;
    module.canTriggerGenericCharacterReaction = true;
    module.reactionProbability = kProbability;
    module.negPosProbability = reaction == Reaction::Doubtful ? -0.2f : 0.8f;
    module.smallBigProbability = reaction == Reaction::Delighted ? 0.5f : -0.4f;
}

Template<TrailRenderer> TrailOf(std::string_view name) {
    const Json json = Json::Load("hair/tools#trails")[name];
    // The builder can run after this function has returned, so it holds its own copy of the JSON.
    // The texture, gradient and curve are loaded when a trail is built, not here.
    return {fmt::format("{} trail", name), [json](Node& node) -> TrailRenderer& {
                auto& trail = node.Add<TrailRenderer>();
                trail.overrides.SetTexture("_MainTex", Texture::Load(json["texture"].String()));
                trail.width = json["width"].Float();
                trail.lifetime = json["lifetime"].Float();
                trail.colors = Gradient::FromJson(json["colors"]);
                // Without widthCurve the trail keeps the renderer's default.
                if (json.Has("widthCurve")) trail.widthCurve = Curve::FromJson(json["widthCurve"]);
                return trail;
            }};
}

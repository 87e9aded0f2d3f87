/*
 * Lends out characters from one idle queue per model and takes them back. Init finds each
 * template's model by building one instance, then fills the queue. GetCharacter moves a character
 * from the queue to a spawn node, and ReturnCharacter strips it, parks it out of the way and
 * queues it again. The queues hold plain pointers to nodes that stay in the scene, so a character
 * on loan is known just to its borrower until it is returned.
 */
#include "mainmenu/loader/MainMenuCharacterLoaderPool.h"

#include "character/Character.h"

namespace {

constexpr float kParkingHeight = 100.0f;

}  // namespace

void MainMenuCharacterLoaderPool::Init(Node& parent) {
    _parrentTransform = &parent;
    for (const CharacterVariationObject& entry : characterTemplates) {
        // Only an instance can tell which model its template is.
        Character& first = SpawnCharacter(entry.characterTemplate);
        // The entry must exist before the next line, because ReturnCharacter looks up the model's
        // queue and uses it without a null check.
        _characterPools.push_back({first.charachterId, entry.characterTemplate, {}});
        ReturnCharacter(first);
        // The first instance counts towards the size: with 5, four more are made.
        EnsureQueue(first.charachterId, startPoolSize - 1);
    }
}

void MainMenuCharacterLoaderPool::EnsureQueue(CharacterId id, int count) {
    for (int i = 0; i < count; ++i) {
        ReturnCharacter(SpawnCharacter(GetCharacterTemplate(id)));
    }
}

MainMenuCharacterLoaderPool::Model* MainMenuCharacterLoaderPool::Find(CharacterId id) {
    const auto found = std::ranges::find(_characterPools, id, &Model::id);
    return found == _characterPools.end() ? nullptr : &*found;
}

Template<Character> MainMenuCharacterLoaderPool::GetCharacterTemplate(CharacterId id) const {
    const auto found = std::ranges::find(_characterPools, id, &Model::id);
    return found == _characterPools.end() ? Template<Character>() : found->characterTemplate;
}

std::vector<CharacterId> MainMenuCharacterLoaderPool::GetCharacterIds() const {
    std::vector<CharacterId> ids;
    std::ranges::transform(_characterPools, std::back_inserter(ids), &Model::id);
    return ids;
}

Character& MainMenuCharacterLoaderPool::SpawnCharacter(const Template<Character>& characterTemplate) {
    Character& character = characterTemplate.Instantiate(_parrentTransform);
    // Taken before the pool rescales anything. ScaleCharacter starts from this value, so repeated
    // loans do not shrink the character further and further.
    character.origScaleInStartScreen = character.GetNode().LocalScale();
    character.InitSubComponents();
    return character;
}

Character* MainMenuCharacterLoaderPool::GetCharacter(CharacterId id, Node& spawnRoot) {
    Model* model = Find(id);
    if (!model) return nullptr;
    // An empty queue grows by one rather than failing. EnsureQueue adds no models, so the pointer
    // from Find stays valid.
    if (model->idle.empty()) EnsureQueue(id, 1);
    Character& character = *model->idle.front();
    model->idle.pop_front();

    Node& node = character.GetNode();
    // Parking gave the character its parent's rotation, so keeping the local pose makes it face
    // the way the new root does.
    node.SetParent(&spawnRoot, Node::Keep::LocalPose);
    node.SetLocalPosition(characterOffset + character.polaroidOffset);
    ScaleCharacter(character, spawnRoot);
    node.SetActive(true);
    return &character;
}

void MainMenuCharacterLoaderPool::ScaleCharacter(Character& character, const Node& spawnRoot) {
    // An original scale of 1 under a root of scale 2 becomes 0.44, 0.44, 0.2: the depth is pressed
    // flatter than the rest.
    character.GetNode().SetLocalScale(character.origScaleInStartScreen * kCharacterScale * spawnRoot.WorldScale().x);
}

void MainMenuCharacterLoaderPool::ReturnCharacter(Character& character) {
    character.UnLoadCharacter();
    character.characterSelectSpawn = nullptr;

    Node& node = character.GetNode();
    node.SetParent(_parrentTransform);
    node.SetPosition(_parrentTransform->Position() + kUp * kParkingHeight);
    node.SetRotation(_parrentTransform->Rotation());
    node.SetActive(false);
    // Returned characters join the back while loans leave from the front, so the one idle longest
    // goes out first.
    Find(character.charachterId)->idle.push_back(&character);
}

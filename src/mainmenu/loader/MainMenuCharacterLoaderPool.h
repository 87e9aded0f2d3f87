#pragma once

#include <deque>
#include <vector>

#include "character/CharacterManager.h"
#include "character/CharacterTypes.h"

// Idle characters of every model, made in advance so that turning a page builds none. They live as long as the scene.
class MainMenuCharacterLoaderPool {
public:
    // Times the scale of the node that a character is put under.
    static constexpr Vec3 kCharacterScale{0.22f, 0.22f, 0.1f};

    void Init(Node& parent);
    // Adds that many.
    void EnsureQueue(CharacterId id, int count);

    // Empty and null for a model that the pool does not have.
    [[nodiscard]] Template<Character> GetCharacterTemplate(CharacterId id) const;
    Character* GetCharacter(CharacterId id, Node& spawnRoot);
    void ReturnCharacter(Character& character);
    [[nodiscard]] std::vector<CharacterId> GetCharacterIds() const;

    std::vector<CharacterVariationObject> characterTemplates;
    int startPoolSize = 5;
    Vec3 characterOffset{0.0f, -0.26f, 0.0f};

private:
    struct Model {
        CharacterId id;
        Template<Character> characterTemplate;
        std::deque<Character*> idle;
    };

    Model* Find(CharacterId id);
    Character& SpawnCharacter(const Template<Character>& characterTemplate);
    static void ScaleCharacter(Character& character, const Node& spawnRoot);

    std::vector<Model> _characterPools;
    Node* _parrentTransform = nullptr;
};

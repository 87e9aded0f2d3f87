#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"
#include "hair/HairEnums.h"

class Hair;
class HairCutOffInfo;
class HairCutoff;
struct HairType;
template <class T>
class ObjectPool;

// A scene's hair types, and its pools of cut pieces. The scene's root calls Init, LateTick and Unsetup.
class HairTypeManager : public Component {
public:
    HairTypeManager();
    ~HairTypeManager() override;

    // The salon's, else the main menu's, else null.
    static HairTypeManager* Instance();
    static bool HairTypeHasPopTransition(HairTypeEnum type);

    void Init(Node* parentTransform);
    void LateTick() { _smallCutOffsDone = 0; }
    void Unsetup();

    // Null when the scene has no such type.
    [[nodiscard]] const HairType* GetHairType(HairTypeEnum type) const;

    // On the hair worker: a copy of the strand from that ribbon point on. Null when too many pieces are falling.
    HairCutOffInfo* GetHairCutoffInfo(const Hair& hair, const Vec3& cutDirection, int startIndex);
    HairCutoff* GetHairCutoff();

    std::vector<std::shared_ptr<HairType>> hairTypes;
    Template<HairCutoff> hairCutOffPrefab;

private:
    int _startIndexForSmallCutOff = 10;
    int _maxSmallCutOffsPerFrame = 10;
    int _smallCutOffsDone = 0;
    std::unique_ptr<ObjectPool<HairCutoff>> _hairCutOffsPool;
    std::vector<HairCutOffInfo> _hairCutOffInfoPool;
};

/*
 * Looks up hair types and rations the pieces that fall when hair is cut. Init sizes the pools and
 * derives the limits, GetHairCutoffInfo claims a record for a cut, and GetHairCutoff draws an
 * object from the other pool. Small pieces count against a limit whose counter LateTick resets,
 * and Unsetup drops both pools.
 */
#include "hair/types/HairTypeManager.h"

#include "core/boot/SharedGameState.h"
#include "core/game/Game.h"
#include "hair/cut/HairCutOffInfo.h"
#include "hair/cut/HairCutoff.h"
#include "hair/types/HairType.h"
#include "mainmenu/MainMenuManager.h"

namespace {

constexpr int kHairCutOffPoolSize = 80;
constexpr float kSmallCutFrom = 0.75f;  // of the ribbon's points
constexpr float kSmallCutShare = 0.4f;  // of the pieces that one step may cut

}  // namespace

// The header only forward-declares the pooled types, and destroying the pools needs them complete.
HairTypeManager::HairTypeManager() = default;
HairTypeManager::~HairTypeManager() = default;

HairTypeManager* HairTypeManager::Instance() {
    if (const Game* game = Game::Instance()) return game->hairTypeManager;
    const MainMenuManager* menu = MainMenuManager::Instance();
    return menu ? menu->hairTypeManager : nullptr;
}

bool HairTypeManager::HairTypeHasPopTransition(HairTypeEnum type) {
    const HairTypeManager* manager = Instance();
    // Without a manager or a matching type the answer is false.
    const HairType* data = manager ? manager->GetHairType(type) : nullptr;
    return data && data->popTransition;
}

void HairTypeManager::Init(Node* parentTransform) {
    for (const auto& type : hairTypes) {
        type->Init();
    }
    // The vector does not grow after this, so the pointers that GetHairCutoffInfo hands out hold
    // until Unsetup.
    _hairCutOffInfoPool.resize(kHairCutOffPoolSize);
    _hairCutOffsPool =
        std::make_unique<ObjectPool<HairCutoff>>(hairCutOffPrefab, kHairCutOffPoolSize, parentTransform, true);
    _startIndexForSmallCutOff = int(SharedGameState::numberOfPointsPerHair * kSmallCutFrom);
    // With 20 cutoffs the limit is 8.
    _maxSmallCutOffsPerFrame = int(float(SharedGameState::Instance()->numberOfCutoffs) * kSmallCutShare);
}

void HairTypeManager::Unsetup() {
    _hairCutOffsPool.reset();
    _hairCutOffInfoPool.clear();
}

const HairType* HairTypeManager::GetHairType(HairTypeEnum type) const {
    const auto found = std::ranges::find(hairTypes, type, &HairType::hairType);
    return found == hairTypes.end() ? nullptr : found->get();
}

HairCutOffInfo* HairTypeManager::GetHairCutoffInfo(const Hair& hair, const Vec3& cutDirection, int startIndex) {
    // A later start leaves a shorter piece. With 20 points the threshold is 15, so cuts from point
    // 16 on are small.
    const bool small = startIndex > _startIndexForSmallCutOff;
    if (small && _smallCutOffsDone > _maxSmallCutOffsPerFrame) return nullptr;

    const auto info = std::ranges::find(_hairCutOffInfoPool, true, &HairCutOffInfo::isFree);
    if (info == _hairCutOffInfoPool.end() || !info->SetHairCutOffInfo(hair, cutDirection, startIndex)) return nullptr;
    // Claimed only once it is filled: a failed fill leaves the record free and uncounted.
    info->isFree = false;
    if (small) ++_smallCutOffsDone;
    return &*info;
}

HairCutoff* HairTypeManager::GetHairCutoff() {
    return _hairCutOffsPool ? _hairCutOffsPool->Get() : nullptr;
}

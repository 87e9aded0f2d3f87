/*
 * Asks the device filters and copies the ordinary or the low-end variant of each setting into the
 * result fields.
 */
#include "core/device/LockFilterManager.h"

void LockFilterManager::InitDeviceFilter() {
    const bool lowEndHair = DeviceLockFilter::Hits(lowEndHairFilter);
    finalHairMaterial = lowEndHair ? hairMaterialLowEnd : hairMaterial;
    finalAlphaCutOffInCharacterSelect = lowEndHair ? alphaCutOffInCharacterSelectLowEnd : alphaCutOffInCharacterSelect;
    finalAntialiasing = DeviceLockFilter::Hits(antialiasingFilter) ? antialiasingLowEnd : antialiasing;
    loadLevelSynchronously = DeviceLockFilter::Hits(loadLevelSynchronouslyFilter);
    // DeviceLockFilter::Hits does not take a filter of this type, so the null check is made here;
    // no filter means no problem.
    hasAdreno2XXProblems = adreno2XXFilter && adreno2XXFilter->Passed();
    finalSprayCanMaterial = hasAdreno2XXProblems ? sprayCanMaterialAdreno : sprayCanMaterial;
    hasTegraProblems = tegraFilter && tegraFilter->Passed();
    renderTextureFactory.Init();
}

#pragma once

class StationKit;

// Each puts one station's tools and icons on its table. Strip.cpp says where the stations stand.

void FillCutting(StationKit& kit);
void FillCurling(StationKit& kit);
void FillColour(StationKit& kit);
void FillBraiding(StationKit& kit);
void FillShower(StationKit& kit);

void FillBeard(StationKit& kit);
void FillBands(StationKit& kit);

void FillMakeUp(StationKit& kit);
void FillFacePaint(StationKit& kit);
void FillEyelashes(StationKit& kit);
void FillMakeupStamps(StationKit& kit);

void FillClothes(StationKit& kit);
void FillHatsGlasses(StationKit& kit);
void FillAccessories(StationKit& kit);

void FillUpStairs(StationKit& kit);
void FillDownStairs(StationKit& kit);
void FillPhoto(StationKit& kit);

#pragma once

class StationKit;

// Makes the station's tools arrive in a parcel on the first visit. Call it when all the icons have been added. A
// newcomer's first visit to the salon opens at the station of the highest priority whose parcel waits.
void DeliverInParcel(StationKit& kit, int priority);

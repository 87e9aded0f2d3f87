#pragma once

class StationKit;

// Makes the station's tools arrive in a parcel on the first visit. Call it when all the icons have been added.
void DeliverInParcel(StationKit& kit);

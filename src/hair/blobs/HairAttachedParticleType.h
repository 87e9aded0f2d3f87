#pragma once

// Bits, so that they can make a mask.
enum class HairAttachedParticleType { Foam = 1, Shampoo = 2 };

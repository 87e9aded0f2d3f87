#pragma once

namespace content {

class LockCanvas;

// Both run from a straight lock, at 0, to their full form, at 1.
void PaintRinglet(LockCanvas& canvas, double curl, double turns);
void PaintWave(LockCanvas& canvas, double wave, double crests);

void PaintPuff(LockCanvas& canvas, int curls);

void PaintPlait(LockCanvas& canvas, int links);
void PaintTwist(LockCanvas& canvas, int links);
void PaintBubbles(LockCanvas& canvas, int links);

}  // namespace content

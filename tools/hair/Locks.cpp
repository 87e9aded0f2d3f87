/*
 * Draws each kind of lock as layered strokes: a path gives a spot and a radius for each share of
 * the way, and a tone goes with it. Painting order decides what lies on top, so hidden parts come
 * first and ties last. The braids share loose ends and leaf-shaped strands, while the ringlet and
 * the wave start from the same straight form, so that their morphs begin alike.
 */
#include "hair/Locks.h"

#include "hair/LockCanvas.h"

namespace content {
namespace {

using Dab = LockCanvas::Dab;

// As shares of the cell's length.
constexpr double kRootAt = LockCanvas::kRootAt;
constexpr double kTipAt = 0.965;
constexpr double kBraidFrom = 0.1;
constexpr double kBraidTo = 0.8;

constexpr double kLockRadius = 0.78;

// A base tone, a shade down one side, a light streak down the other, and a fine parting.
double TressTone(double across, double along) {
    // Greatest about two fifths of the way up and 0 at the tip, which widens the shade and the
    // streak in the middle and lets the streak die out before the point.
    const double swell = std::sin(kPi * Mix(0.15, 1.0, along));
    const double shade = Ramp(0.0, 0.1, across - 0.62 + 0.3 * swell);
    const double light = Ramp(0.05, -0.05, std::abs(across + 0.42) - 0.3 * swell * swell + 0.06);
    // The parting slants from 0.05 at the root to -0.15 at the tip, but shows only from about a
    // third of the way up.
    const double parting = Ramp(0.09, 0.02, std::abs(across - 0.05 + 0.2 * along)) * Ramp(0.35, 0.7, along);
    const double rim = Ramp(0.75, 1.0, std::abs(across));
    return 0.5 - 0.13 * shade + 0.1 * light - 0.08 * parting - 0.07 * rim;
}

// Fainter at the root, so that roots melt into one another.
double RootedTone(double across, double along) {
    return Mix(0.48, TressTone(across, along), Mix(0.55, 1.0, Ramp(0.0, 0.12, along)));
}

// Full for most of its length, and then drawn to a point.
double Taper(double along, double from) {
    // Past `from` the width falls slowly and then fast. At the tip 3 % of it is left, so the
    // radius stays above 0.
    const double past = std::max(along - from, 0.0) / (1.0 - from);
    return Mix(0.92, 1.0, Ramp(0.0, 0.2, along)) * (1.0 - 0.97 * std::pow(past, 1.9));
}

double HeightOf(const LockCanvas& canvas, double along) {
    return Mix(kRootAt, kTipAt, along) * canvas.Length();
}

// A shorter tip that splits off a lock which is still nearly straight.
void PaintWisp(LockCanvas& canvas, double size) {
    if (size <= 0.0) return;
    const auto path = [&](double t) {
        return Dab{{(0.3 + 0.36 * t * t) * size, HeightOf(canvas, Mix(0.45, 0.9, t))}, 0.42 * Taper(t, 0.3) * size};
    };
    canvas.Paint({.path = path, .tone = [](double across, double) { return 0.42 - 0.06 * across; }, .steps = 16});
}

// A leaf-shaped strand of a braid.
void PaintLobe(LockCanvas& canvas, Point from, Point bend, Point to, double radius, double lightness) {
    const auto path = [=](double t) {
        // A quadratic curve: halfway it is a quarter `from`, half `bend` and a quarter `to`, so it
        // leans towards `bend` without reaching it.
        return Dab{Mix(Mix(from, bend, t), Mix(bend, to, t), t), radius * (0.3 + 0.7 * std::sin(kPi * t))};
    };
    const auto tone = [=](double across, double along) {
        return TressTone(across, along) + lightness + 0.2 * (std::sin(kPi * along) - 0.6);
    };
    canvas.Paint({.path = path, .tone = tone, .shadow = 0.16});
}

void PaintTie(LockCanvas& canvas, double height, double halfWidth) {
    const auto path = [=](double t) { return Dab{{Mix(-halfWidth, halfWidth, t), height}, 0.17}; };
    // The stroke runs left to right, so a negative `across` is the side towards the tip, which
    // darkens from 0.55 to 0.35.
    const auto tone = [](double across, double) { return 0.55 - 0.2 * Ramp(-0.2, -0.6, across); };
    canvas.Paint({.path = path, .tone = tone, .steps = 1, .shadow = 0.15, .isTie = true});
}

// The loose hair above a braid, its dark core, and the tuft below.
void PaintBraidEnds(LockCanvas& canvas) {
    const double length = canvas.Length();
    const auto core = [=](double t) {
        return Dab{{0.0, Mix(kRootAt, kBraidTo, t) * length}, Mix(0.55, 0.3, Ramp(0.05, 0.25, t))};
    };
    canvas.Paint({.path = core, .tone = [](double, double along) { return Mix(0.5, 0.25, Ramp(0.0, 0.25, along)); }});
    // The middle tuft comes last, over the two outer ones, and reaches a little farther.
    for (const double side : {-1.0, 1.0, 0.0}) {
        const double end = (kTipAt - 0.025 * std::abs(side)) * length;
        const auto tuft = [=](double t) {
            return Dab{{side * 0.55 * std::sqrt(t), Mix(kBraidTo * length, end, t)},
                       0.3 * std::sin(kPi * Mix(0.2, 0.98, t))};
        };
        canvas.Paint({.path = tuft, .tone = TressTone, .shadow = 0.08});
    }
}

double LinkLength(const LockCanvas& canvas, int links) {
    return (kBraidTo - kBraidFrom) * canvas.Length() / links;
}

}  // namespace

void PaintWave(LockCanvas& canvas, double wave, double crests) {
    // Painted first, so that the lock covers its base; it is gone once the wave is half grown.
    PaintWisp(canvas, 1.0 - 2.0 * wave);
    const auto phase = [=](double t) { return 2.0 * kPi * crests * t; };
    const auto path = [&](double t) {
        // The sway fades in over the first quarter to keep the root centred, and the straight
        // lock's lean to the left fades out as the wave grows.
        const double sway = 0.36 * wave * std::sin(phase(t)) * Ramp(0.0, 0.25, t) - 0.2 * (1.0 - wave) * t * t * t;
        // The lock thins as it sways: at full wave, 0.36 of sway and 0.52 of radius make 0.88,
        // inside the ribbon's edge at 1.
        const double radius = Mix(kLockRadius, 0.52, wave) * Taper(t, Mix(0.5, 0.62, wave));
        return Dab{{sway, HeightOf(canvas, t)}, radius};
    };
    const auto tone = [=](double across, double along) {
        return RootedTone(across, along) + 0.07 * wave * std::cos(phase(along)) * Ramp(0.0, 0.25, along);
    };
    canvas.Paint({.path = path, .tone = tone, .steps = 64});
}

void PaintRinglet(LockCanvas& canvas, double curl, double turns) {
    PaintWisp(canvas, 1.0 - 3.0 * curl);
    const auto phase = [=](double t) { return 2.0 * kPi * turns * t; };
    const auto coiled = [=](double t) { return curl * Ramp(0.0, 0.2, t); };
    const auto path = [&](double t) {
        const double sway = 0.42 * coiled(t) * Mix(1.0, 0.85, t * t) * std::sin(phase(t));
        // Moves the lock up and down as it sways, which bends the wave into loops. It fades out at
        // the tip, so that the height there does not depend on the phase.
        const double loop = 0.13 * curl * coiled(t) * std::cos(phase(t)) * Ramp(1.0, 0.9, t);
        const double radius = Mix(kLockRadius, 0.47, std::sqrt(curl)) * Taper(t, Mix(0.5, 0.72, curl));
        return Dab{{sway - 0.2 * (1.0 - curl) * t * t * t, HeightOf(canvas, t) + loop}, radius};
    };
    const auto tone = [=](double across, double along) {
        const double roundness = 0.15 * coiled(along) * std::cos(phase(along)) * Ramp(1.0, 0.85, along);
        return Mix(RootedTone(across, along), 0.48, 0.3 * curl) + roundness;
    };
    canvas.Paint({.path = path, .tone = tone, .steps = 96});

    // The near half of each turn again, over the far halves.
    for (int turn = 1; turn < turns; ++turn) {
        // Covers 0.6 of a turn around each whole one: for turn 1 of 4 this is 0.175 to 0.325 of
        // the lock. The cap keeps the last from running past the tip.
        const auto whole = [=](double t) { return std::min((turn + Mix(-0.3, 0.3, t)) / turns, 1.0); };
        const auto nearHalf = [&](double t) {
            Dab dab = path(whole(t));
            // Fades at both ends so that no seam shows, and with the curl, so that a straight lock
            // gets no overlay.
            dab.opacity = Ramp(0.5, 0.3, std::abs(t - 0.5)) * curl;
            return dab;
        };
        const auto nearTone = [&](double across, double t) { return tone(across, whole(t)); };
        canvas.Paint({.path = nearHalf, .tone = nearTone, .shadow = 0.14});
    }
}

void PaintPuff(LockCanvas& canvas, int curls) {
    constexpr double kCurlRadius = 0.33;
    const double top = kTipAt * canvas.Length() - kCurlRadius;
    // Widest about two thirds of the way up, where 0.55 and the largest curl radius, 0.363,
    // together stay within 1.
    const auto room = [](double t) { return 0.55 * std::sqrt(std::sin(kPi * Mix(0.15, 0.97, t * t))); };
    const auto body = [&](double t) { return Dab{{0.0, Mix(0.25, top - 0.4, t)}, 0.6}; };
    canvas.Paint({.path = body, .tone = [](double, double) { return 0.43; }});

    for (int i = 0; i < curls; ++i) {
        // Curls are laid from the bottom up, so the higher ones, which tend to be lighter, overlap
        // the lower.
        const double t = (i + 0.5) / curls;
        const Point centre{room(t) * std::sin(i * 2.4), Mix(0.1, top, t)};
        const double radius = kCurlRadius * Mix(0.85, 1.1, Noise("size", i));
        const double base = Mix(0.43, 0.57, t) + 0.05 * (Noise("tone", i) - 0.5);
        canvas.Paint({.path =
                          [=](double) {
                              return Dab{centre, radius};
                          },
                      .tone = [=](double, double) { return base; },
                      .steps = 1,
                      .shadow = 0.05});

        const double start = 2.0 * kPi * Noise("turn", i);
        const auto coil = [=](double s) {
            const double angle = start + 1.2 * kPi * s;
            return Dab{centre + Point{std::cos(angle), std::sin(angle)} * (radius * Mix(0.62, 0.4, s)),
                       0.02 + 0.05 * std::sin(kPi * s)};
        };
        canvas.Paint({.path = coil, .tone = [=](double, double) { return base + (i % 3 == 0 ? -0.13 : 0.13); }});
    }
}

void PaintPlait(LockCanvas& canvas, int links) {
    PaintBraidEnds(canvas);
    const double link = LinkLength(canvas, links);
    // From the tip up, so that each strand comes out from under the one before.
    for (int i = 2 * links - 1; i >= 0; --i) {
        // Strands alternate sides and draw in towards the tip: with 5 links, the highest, i = 9,
        // has a side of about -0.77.
        const double side = (i % 2 == 0 ? 1.0 : -1.0) * Mix(1.0, 0.72, std::pow(i / (2.0 * links), 2.0));
        const double y = kBraidFrom * canvas.Length() + i * link / 2.0;
        PaintLobe(canvas, {side * 0.5, y - 0.35 * link}, {side * 0.62, y + 0.45 * link}, {-side * 0.12, y + link},
                  0.42 * std::abs(side), 0.02);
    }
    PaintTie(canvas, kBraidTo * canvas.Length(), 0.3);
}

void PaintTwist(LockCanvas& canvas, int links) {
    PaintBraidEnds(canvas);
    const double link = LinkLength(canvas, links);
    for (int i = links - 1; i >= 0; --i) {
        const double y = kBraidFrom * canvas.Length() + i * link;
        // Each strand crosses from right to left, and the alternating lightness tells neighbours
        // apart.
        PaintLobe(canvas, {0.5, y - 0.35 * link}, {0.1, y + 0.5 * link}, {-0.5, y + 1.1 * link}, 0.44,
                  i % 2 == 0 ? 0.12 : -0.03);
    }
    PaintTie(canvas, kBraidTo * canvas.Length(), 0.3);
}

void PaintBubbles(LockCanvas& canvas, int links) {
    PaintBraidEnds(canvas);
    const double link = LinkLength(canvas, links);
    for (int i = 0; i < links; ++i) {
        const double y = kBraidFrom * canvas.Length() + i * link;
        for (const double side : {-1.0, 1.0, 0.0}) {
            PaintLobe(canvas, {side * 0.12, y}, {side * 0.78, y + 0.5 * link}, {side * 0.12, y + link}, 0.38,
                      side == 0.0 ? 0.05 : -0.02);
        }
    }
    // Ties wait until all the bubbles are painted, as the next bubble would otherwise cover the
    // tie below it. The last one sits at kBraidTo.
    for (int i = 1; i <= links; ++i) {
        PaintTie(canvas, kBraidFrom * canvas.Length() + i * link, 0.24);
    }
}

}  // namespace content

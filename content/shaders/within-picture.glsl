// For a mesh that reaches beyond its picture: 1 within it and 0 outside, where the edge of a smaller mipmap would
// otherwise be drawn out into a streak.
float WithinPicture(vec2 uv) {
    vec2 fromMiddle = abs(uv - 0.5);
    return step(max(fromMiddle.x, fromMiddle.y), 0.5);
}

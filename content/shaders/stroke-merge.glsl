// How a running stroke meets a face layer. The merge at the end of a stroke and the skin's live preview both go
// through MergeStroke, so paint does not change when the finger lifts. For the fragment stage.

uniform float _Opacity;
// The erasing stroke's own: both strokes are shown and merged at once.
uniform float _WipeOpacity;

vec4 Premultiplied(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}

vec3 StraightColor(vec4 premultiplied) {
    return premultiplied.rgb / max(premultiplied.a, 0.001);
}

vec4 Over(vec4 top, vec4 bottom) {
    return top + bottom * (1.0 - top.a);
}

// The layer, the stroke and the result are premultiplied. `wipe` is how much the running erase takes away.
vec4 MergeStroke(vec4 layer, vec4 stroke, float wipe) {
    layer *= 1.0 - wipe * _WipeOpacity;
    stroke *= _Opacity;
#if defined(MERGE_NORMAL)
    return Over(stroke, layer);
#elif defined(MERGE_MAX_ALPHA) && defined(DISABLE_NICE_COLOR_MERGE)
    return stroke.a > layer.a ? stroke : layer;
#elif defined(MERGE_MAX_ALPHA)
    // The stroke takes its share of what is there, so a faint colour can replace another without adding up.
    float alpha = max(layer.a, stroke.a);
    return vec4(stroke.rgb + StraightColor(layer) * (alpha - stroke.a), alpha);
#elif defined(MERGE_NO_ALPHA)
    return vec4(stroke.rgb * layer.a + layer.rgb * (1.0 - stroke.a), layer.a);
#elif defined(MERGE_ONLY_ALPHA)
    return Premultiplied(vec4(StraightColor(layer), Over(stroke, layer).a));
#else
    return layer;
#endif
}

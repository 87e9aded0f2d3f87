// The passes of the paint engine, one for each keyword: STROKE, MERGE, FILL, and else a plain copy.

varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv0;
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
#include "shaders/stroke-merge"

uniform sampler2D _MainTex;
uniform sampler2D _DestinationTex;
uniform sampler2D _WhipeTex;
uniform sampler2D _MaskTex;
uniform vec4 _MaskFilter;
uniform float _MaskStrength;
uniform float _Flow;
uniform vec4 _Color;

// Adds the camera's picture of the brush to the running stroke or erase.
vec4 Stroke() {
    float mask = mix(1.0, min(dot(texture(_MaskTex, vUv), _MaskFilter), 1.0), _MaskStrength);
    vec4 dab = texture(_MainTex, vUv) * (_Flow * mask);
    vec4 stroke = texelFetch(_DestinationTex, ivec2(gl_FragCoord.xy), 0);
    vec4 sum = Over(dab, stroke);
#ifdef MERGE_MAX_ALPHA
    float limit = dab.a;
#else
    // However often the brush passes, a soft mask stays soft.
    float limit = mask;
#endif
    return sum * min(max(stroke.a, limit) / max(sum.a, 0.001), 1.0);
}

vec4 Merge() {
    ivec2 texel = ivec2(gl_FragCoord.xy);
    vec4 layer = texelFetch(_DestinationTex, texel, 0);
    vec4 merged = MergeStroke(Premultiplied(layer), texelFetch(_MainTex, texel, 0), texelFetch(_WhipeTex, texel, 0).a);
    if (merged.a > 0.002) return vec4(StraightColor(merged), merged.a);

    // Bare texels beside the stroke take its colour, or filtering would give it a dark rim.
    vec2 corner = 0.5 / uTargetSize;
    vec4 around = textureLod(_MainTex, vUv + corner, 0.0) + textureLod(_MainTex, vUv - corner, 0.0);
    corner.x = -corner.x;
    around += textureLod(_MainTex, vUv + corner, 0.0) + textureLod(_MainTex, vUv - corner, 0.0);
    return vec4(around.a > 0.01 ? StraightColor(around) : layer.rgb, 0.0);
}

void main() {
#if defined(STROKE)
    fragColor = Stroke();
#elif defined(MERGE)
    fragColor = Merge();
#elif defined(FILL)
    fragColor = _Color;
#else
    fragColor = texture(_MainTex, vUv);
#endif
}
#endif

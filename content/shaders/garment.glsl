// A garment, worn or loose. Both meshes have UVs over the whole space that garments are drawn in, and _MainTex_ST finds
// this one's picture there.
varying vec2 vUv;
varying vec2 vPictureUv;
uniform float _Floppiness;  // 0 when worn

#ifdef VERTEX
#include "shaders/push"
uniform vec4 _MainTex_ST;
uniform vec4 _InnertiaVector;

// A flat picture cannot be seen edge on, so of its node's pose it takes only the place, the width and the lean. It
// hangs from its collar at the origin, and trails further the lower down it is.
vec3 Loose(vec2 local) {
    float size = length(uModel[0].xyz);
    mat3 turn = mat3(uModel[0].xyz / max(size, 1e-5), uModel[1].xyz / max(length(uModel[1].xyz), 1e-5),
                     uModel[2].xyz / max(length(uModel[2].xyz), 1e-5));
    vec2 trail = clamp((turn * _InnertiaVector.xyz).xy * _Floppiness * 3.0, -0.6, 0.6);
    float drop = max(-local.y, 0.0);
    local.x += (trail.x + local.x * trail.y * 0.5) * drop * drop * 0.8;
    local.y += (trail.y * (0.35 + abs(local.x) * 0.6) + trail.x * local.x * 0.6) * drop;

    vec2 across = normalize(turn[0].xy + vec2(1e-5, 0.0));
    return uModel[3].xyz + vec3(mat2(across, vec2(-across.y, across.x)) * local * size, 0.0);
}

void main() {
    vUv = aUv0;
    vPictureUv = aUv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = Pushed(_Floppiness > 0.0 ? Loose(aPosition.xy) : (uModel * vec4(aPosition, 1.0)).xyz);
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _DetailTexture;  // the hanger, behind a loose garment
uniform vec4 _Color;
uniform vec4 _Tint;

void main() {
    vec4 color = SharpTexture(_MainTex, vPictureUv) * _Color;
    if (vPictureUv != clamp(vPictureUv, 0.0, 1.0)) color.a = 0.0;
    if (_Floppiness > 0.0) {
        vec4 hanger = texture(_DetailTexture, vUv);
        float alpha = color.a + hanger.a * (1.0 - color.a);
        color = vec4(mix(hanger.rgb, color.rgb, color.a / max(alpha, 1e-3)), alpha);
    }
    // What is clear must not mark the stencil for the head's shadow.
    if (color.a < 0.02) discard;
    fragColor = color * _Tint;
}
#endif

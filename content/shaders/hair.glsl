// Locks of hair, in two passes. The first draws their solid cores, which sort themselves by depth. EDGES then blends in
// their last pixel and the shadow that they cast. The atlas holds tone (red), distance from the edge (green), ties (blue)
// and that shadow (alpha), so a lock stays crisp however far it is stretched.
varying vec2 vUv;
varying vec3 vColor;
varying vec2 vLook;  // x: added to the tone; y: opacity
#ifdef EDGES
varying float vShadow;
#else
varying vec3 vShine;  // the highlight map's uv, and its strength
#endif

#ifdef VERTEX
uniform vec3 _HairCenter;
uniform float _CharacterScale;
uniform vec3 kw2_lightPosition;

void main() {
    vec4 world = uModel * vec4(aPosition.xyz, 1.0);
    gl_Position = uViewProjection * world;
    vec3 onHead = (world.xyz - _HairCenter) / _CharacterScale;
    float behind = step(onHead.z, -0.015);
    float wet = (1.0 - aColor.a) * 2.5;
    float lot = fract(float(gl_VertexID / 36) * 0.618034) - 0.5;

    // Every lock has a tone of its own, and the hair behind the neck lies in the head's shade.
    float underHead = smoothstep(0.62, 0.25, abs(onHead.x)) * smoothstep(0.3, -0.2, onHead.y);
    vLook = vec2(0.13 * lot - behind * (0.07 + 0.17 * underHead), 1.0 - aUv2.x);
    vColor = aColor.rgb * (1.0 - 0.34 * wet);
    vUv = aUv0;

#ifdef EDGES
    vShadow = max(floor(aUv1.y + 0.01) - 3.0, 0.0) * 0.1;
#else
    // The shine lies in arcs over the head, which tip towards the light.
    float light = clamp((kw2_lightPosition.x - _HairCenter.x) * 0.2, -1.0, 1.0) * 0.7 + 0.3;
    float belowArc = 0.33 - 0.6 * onHead.x * onHead.x + 0.12 * light * onHead.x - onHead.y + 0.04 * lot;
    float facing = smoothstep(-0.75, 0.25, onHead.x * light) * smoothstep(0.05, 0.22, fract(aUv1.y + 0.01));
    vShine = vec3(aUv1.x, 0.7 - 0.5 * belowArc, facing * (1.0 - 0.7 * behind) * (1.0 + 0.5 * wet));
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _HighlightTex;
uniform float _Cutoff;  // a lower one fattens the locks, for hair that is seen small
uniform vec4 _ShadowColor;
uniform vec4 _TieColor;

void main() {
    vec4 lock = texture(_MainTex, vUv);
    float inside = lock.g - 0.4 - 0.2 * _Cutoff;
    float pixel = clamp(fwidth(lock.g), 0.01, 0.4);
    float cover = clamp(inside / pixel + 0.5, 0.0, 1.0) * min(vLook.y * 2.0, 1.0);
#ifndef EDGES
    if (cover < 0.99) discard;
#endif

    // Lights are added, so that black hair has locks too.
    vec3 base = mix(vColor, _TieColor.rgb, lock.b);
    float tone = (lock.r + vLook.x) * 2.0 - 1.0;
    vec3 color = base + min(tone, 0.0) * (base * vec3(0.7, 0.82, 0.66) + 0.04) + max(tone, 0.0) * (base * 0.35 + 0.2);

#ifdef EDGES
    float alpha = mix(lock.a * vShadow * _ShadowColor.a, 1.0, cover);
    fragColor = vec4(mix(base * 0.25 + _ShadowColor.rgb * 0.5, color, cover / max(alpha, 0.001)), alpha);
#else
    float shine = texture(_HighlightTex, vShine.xy).r * vShine.z * smoothstep(0.35, 0.5, lock.r);
    fragColor = vec4(color + shine * (base * 0.2 + vec3(0.3, 0.27, 0.28)) * (1.0 - 0.5 * base.g), 1.0);
#endif
}
#endif

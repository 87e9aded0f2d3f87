// The glass, which swells while it drops and is true to its UVs once _MagnifyingNumber is 1. With LIGHTS, the ring of
// bulbs, which come on from the top down as _Range goes to 1.

varying vec2 vUv;

#ifdef VERTEX
uniform float _MagnifyingNumber;

void main() {
#ifdef LIGHTS
    vUv = aUv0;
#else
    vUv = 0.5 + (aUv0 - 0.5) * mix(0.7, 1.0, _MagnifyingNumber);
#endif
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _Range;

void main() {
    vec4 color = texture(_MainTex, vUv);
#ifdef LIGHTS
    fragColor = vec4(color.rgb, color.a * clamp((_Range * 1.25 + vUv.y - 1.0) * 4.0, 0.0, 1.0));
#else
    fragColor = vec4(color.rgb, 1.0);
#endif
}
#endif

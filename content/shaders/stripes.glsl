// A grey drawing dyed with ten colours along its height, which is the v of the second UV. With STEPPED the colours
// are not blended, for drivers that dislike two look-ups in an array.

varying vec2 vUv;
varying float vHeight;

#ifdef VERTEX
void main() {
    vUv = aUv0;
    vHeight = aUv1.y;
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _Colors[10];

void main() {
    float place = clamp(vHeight * 9.0, 0.0, 8.999);
#ifdef STEPPED
    vec3 dye = _Colors[int(place + 0.5)].rgb;
#else
    vec3 dye = mix(_Colors[int(place)].rgb, _Colors[int(place) + 1].rgb, fract(place));
#endif
    fragColor = SharpTexture(_MainTex, vUv) * _Color * vec4(dye, 1.0);
}
#endif
